'use strict';

// What a click on an element with a data-action asks of the program. Values come from data- attributes only.
const actions = {
    user(element) {
        const uid = element.dataset.uid;
        if (filled(uid) !== '')
            bridge.call('slot_showFriendDynamic', uid, element.dataset.nick || '');
    },
    board(element) {
        const id = element.dataset.boardId;
        if (id !== '' && id !== '-1')
            bridge.call('slot_showTopicalDetail', id);
    },
    detail(element, post) {
        bridge.call('slot_showDynamicDetail', post.dataset.statusId, post.dataset.uid,
            posts.isShown(post.dataset.stick) ? '1' : '0');
    },
    notice(element) {
        bridge.call('slot_showDynamicDetail', element.dataset.statusId, element.dataset.statusUid, '0');
    },
    expand(element, post) {
        const expanded = post.classList.toggle('expanded');
        if (!element.dataset.label)
            element.dataset.label = element.textContent;
        element.textContent = expanded ? '收起' : element.dataset.label;
    },
    operate(element, post) {
        bridge.call('slot_showOperateMenu', element.id, post.dataset.boardId, post.dataset.uid,
            posts.isShown(post.dataset.stick) ? '1' : '0', posts.isShown(post.dataset.essence) ? '1' : '0');
    },
    chat(element, post) {
        bridge.call('slot_showChatDialog', post.dataset.uid);
    },
    deletePost(element, post) {
        bridge.call('slot_deleteDynamic', post.dataset.statusId);
    },
    praise(element, post) {
        bridge.call('slot_praise', post.dataset.statusId, post.dataset.statusId, post.dataset.uid, post.dataset.nick);
    },
    comment(element, post) {
        // A post is open to comments once it has been approved.
        if (posts.isShown(post.dataset.audit)) {
            bridge.call('slot_showCanNotCommentTip');
            return;
        }
        const box = posts.part(post, 'post-box');
        if (box.style.display === 'none')
            composer.open(box);
        else if (post.dataset.detail === '1')
            composer.input(box).focus();
        else
            composer.close(box);
    },
    moreComments(element, post) {
        bridge.call('slot_getCommentContent', post.dataset.statusId, post.dataset.statusId, post.dataset.uid, '20');
    },
    reply(element, post) {
        composer.openReply(element.closest('.comment'));
    },
    deleteComment(element, post) {
        const comment = element.closest('.comment');
        const place = element.getBoundingClientRect();
        bridge.call('slot_deleteComment', comment.id, post.dataset.statusId, comment.dataset.statusUid,
            comment.dataset.commentId, Math.round(place.left + place.width / 2), Math.round(place.bottom));
    },
    emotion(element) {
        bridge.call('slot_selectEmotion', composer.inputId(element.closest('.comment-box')));
    },
    mention(element) {
        bridge.call('slot_selectFriend', composer.inputId(element.closest('.comment-box')));
    },
    send(element) {
        if (!element.classList.contains('disabled'))
            composer.send(element.closest('.comment-box'));
    },
    topicCard(element) {
        bridge.call('slot_showShareTopic', filled(element.dataset.topicId), filled(element.dataset.topicName));
    },
    serviceCard(element) {
        const link = filled(element.dataset.link);
        if (link !== '')
            bridge.call('slot_showShareService', link);
    },
    linkCard(element) {
        const link = filled(element.dataset.link);
        if (link !== '')
            bridge.call('slot_showShareLink', link);
    },
    video(element) {
        bridge.call('slot_showVedio', filled(element.dataset.videoId), filled(element.dataset.path),
            filled(element.dataset.rotate));
    },
    vote(element) {
        bridge.call('slot_showVoteDetail', filled(element.dataset.voteId), filled(element.dataset.voteName),
            filled(element.dataset.voteDescribe));
    },
    publish(element) {
        const header = element.closest('#boardHeader');
        bridge.call('slot_showPushForumDynamicWidget', header ? header.dataset.boardId || '' : '');
    },
    aboutMe() {
        bridge.call('slot_showNoticePage');
    },
    top() {
        window.scrollTo(0, 0);
    },
};

document.addEventListener('click', (event) => {
    const element = event.target.closest('[data-action]');
    if (!element || !actions.hasOwnProperty(element.dataset.action))
        return;
    event.preventDefault();
    actions[element.dataset.action](element, element.closest('.post'));
});

// Resting on a person opens their card after a moment; the program keeps the time.
document.addEventListener('mouseover', (event) => {
    const person = event.target.closest('[data-card]');
    if (person && !person.contains(event.relatedTarget))
        bridge.call('slot_showPersonInfo', person.dataset.uid);
});

document.addEventListener('mouseout', (event) => {
    const person = event.target.closest('[data-card]');
    if (person && !person.contains(event.relatedTarget))
        bridge.call('slot_hidePersonInfo', person.dataset.uid);
});

document.addEventListener('input', (event) => {
    const box = event.target.closest('.comment-box');
    if (box)
        composer.update(box);
});

['keyup', 'mouseup', 'focusout'].forEach((kind) => document.addEventListener(kind, (event) => {
    const input = event.target.closest && event.target.closest('.comment-input');
    if (input)
        composer.remember(input);
}));

document.addEventListener('keydown', (event) => {
    const input = event.target.closest && event.target.closest('.comment-input');
    if (input && (event.key === 'Enter' || event.keyCode === 13) && event.ctrlKey) {
        event.preventDefault();
        actions.send(input.closest('.comment-box').getElementsByClassName('send')[0]);
    } else if (event.key === 'Escape' || event.keyCode === 27) {
        const box = input ? input.closest('.comment-box') : null;
        if (box && box.dataset.box === 'reply')
            composer.close(box);
        else
            bridge.call('slot_getFocus');
    }
});

// The program rewrites the clipboard before the paste goes on, so that only emoticons arrive as pictures.
document.addEventListener('paste', (event) => {
    const input = event.target.closest && event.target.closest('.comment-input');
    if (input)
        bridge.call('slot_inputOnPaste', composer.inputId(input.closest('.comment-box')));
});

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
