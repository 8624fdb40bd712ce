'use strict';

// What a click on an element with a data-action asks of the program. Values come from data- attributes only.
const actions = {
    user(element) {
        const uid = element.dataset.uid;
        if (Feed.isFilled(uid))
            Feed.call('slot_showFriendDynamic', uid, element.dataset.nick || '');
    },
    board(element) {
        const id = element.dataset.boardId;
        if (id !== '' && id !== '-1')
            Feed.call('slot_showTopicalDetail', id);
    },
    detail(element, post) {
        Feed.call('slot_showDynamicDetail', post.dataset.statusId, post.dataset.uid,
            posts.isShown(post.dataset.stick) ? '1' : '0');
    },
    notice(element) {
        Feed.call('slot_showDynamicDetail', element.dataset.statusId, element.dataset.statusUid, '0');
    },
    expand(element, post) {
        const expanded = post.classList.toggle('expanded');
        if (!element.dataset.label)
            element.dataset.label = element.textContent;
        element.textContent = expanded ? '收起' : element.dataset.label;
    },
    operate(element, post) {
        Feed.call('slot_showOperateMenu', element.id, post.dataset.boardId, post.dataset.uid,
            posts.isShown(post.dataset.stick) ? '1' : '0', posts.isShown(post.dataset.essence) ? '1' : '0');
    },
    chat(element, post) {
        Feed.call('slot_showChatDialog', post.dataset.uid);
    },
    deletePost(element, post) {
        Feed.call('slot_deleteDynamic', post.dataset.statusId);
    },
    praise(element, post) {
        Feed.call('slot_praise', post.dataset.statusId, post.dataset.statusId, post.dataset.uid, post.dataset.nick);
    },
    comment(element, post) {
        // A post is open to comments once it has been approved.
        if (posts.isShown(post.dataset.audit)) {
            Feed.call('slot_showCanNotCommentTip');
            return;
        }
        const box = Feed.first(post, 'post-box');
        if (box.style.display === 'none')
            composer.open(box);
        else if (post.dataset.detail === '1')
            composer.input(box).focus();
        else
            composer.close(box);
    },
    moreComments(element, post) {
        Feed.call('slot_getCommentContent', post.dataset.statusId, post.dataset.statusId, post.dataset.uid, '20');
    },
    reply(element, post) {
        composer.openReply(element.closest('.comment'));
    },
    deleteComment(element, post) {
        const comment = element.closest('.comment');
        const place = element.getBoundingClientRect();
        Feed.call('slot_deleteComment', comment.id, post.dataset.statusId, comment.dataset.statusUid,
            comment.dataset.commentId, Math.round(place.left + place.width / 2), Math.round(place.bottom));
    },
    emotion(element) {
        Feed.call('slot_selectEmotion', composer.claim(element.closest('.comment-box')));
    },
    mention(element) {
        Feed.call('slot_selectFriend', composer.claim(element.closest('.comment-box')));
    },
    send(element) {
        composer.send(element.closest('.comment-box'));
    },
    topicCard(element) {
        Feed.call('slot_showShareTopic', Feed.data(element, 'topic-id'), Feed.data(element, 'topic-name'));
    },
    serviceCard(element) {
        const link = Feed.data(element, 'link');
        if (link !== '')
            Feed.call('slot_showShareService', link);
    },
    linkCard(element) {
        const link = Feed.data(element, 'link');
        if (link !== '')
            Feed.call('slot_showShareLink', link);
    },
    video(element) {
        Feed.call('slot_showVedio', Feed.data(element, 'video-id'), Feed.data(element, 'path'),
            Feed.data(element, 'rotate'));
    },
    vote(element) {
        Feed.call('slot_showVoteDetail', Feed.data(element, 'vote-id'), Feed.data(element, 'vote-name'),
            Feed.data(element, 'vote-describe'));
    },
    publish(element) {
        const header = element.closest('#boardHeader');
        Feed.call('slot_showPushForumDynamicWidget', header ? header.dataset.boardId || '' : '');
    },
    aboutMe() {
        Feed.call('slot_showNoticePage');
    },
    top() {
        window.scrollTo(0, 0);
    },
};

Object.keys(actions).forEach((name) => {
    Feed.actions.on(name, (control) => actions[name](control, control.closest('.post')));
});

Feed.actions.onSubmit = (target) => {
    const box = Feed.inputs.isInput(target) ? target.closest('.comment-box') : null;
    if (box) {
        const send = Feed.first(box, 'send');
        if (!send.classList.contains('is-disabled'))
            composer.send(box);
    }
};

Feed.actions.onEscape = (target) => {
    const box = Feed.inputs.isInput(target) ? target.closest('.comment-box') : null;
    if (box && box.dataset.box === 'reply')
        composer.close(box);
    else
        Feed.call('slot_getFocus');
};

// Pictures that cannot be read give way to a quiet stand-in rather than a broken sign.
document.addEventListener('error', (event) => {
    const picture = event.target;
    if (picture.tagName !== 'IMG' || picture.classList.contains('full-picture') || picture.dataset.failed)
        return;
    picture.dataset.failed = '1';
    // A person without a picture keeps the plain round background.
    if (picture.classList.contains('avatar') || picture.classList.contains('header-avatar'))
        picture.removeAttribute('src');
    else
        picture.src = './images/failed.png';
}, true);

document.addEventListener('DOMContentLoaded', () => {
    Feed.actions.setUp();
    Feed.inputs.setUp();
});
