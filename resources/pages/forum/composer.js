'use strict';

// Comment boxes: each post has one; a reply box opens under a comment on demand. Their inputs are the feed pages'.
const composer = {
    boxes() {
        return Feed.withClass(document, 'comment-box').filter((box) => box.id !== 'replyBoxModel');
    },

    // A post's own box is its status id and "0", a reply box its comment's element id.
    identity(box) {
        if (box.dataset.box === 'reply')
            return box.closest('.comment').id;
        return box.closest('.post').dataset.statusId + '0';
    },

    input(box) {
        return Feed.first(box, 'comment-input');
    },

    inputId(box) {
        return 'comment_' + this.identity(box);
    },

    // A post may stand in a feed and on a sub page at once: the box in use carries the id that the pickers answer.
    claim(box) {
        return Feed.inputs.claim(this.input(box), this.inputId(box));
    },

    open(box) {
        box.style.display = '';
        comments.updateBubble(box.closest('.post'));
        this.claim(box);
        this.update(box);
        this.input(box).focus();
    },

    close(box) {
        this.clear(box);
        if (box.dataset.box === 'reply') {
            Feed.remove(box);
        } else if (box.closest('.post').dataset.detail !== '1') {
            box.style.display = 'none';
            comments.updateBubble(box.closest('.post'));
        }
    },

    clear(box) {
        Feed.inputs.clear(this.input(box));
        this.update(box);
    },

    isBlank(input) {
        return Feed.inputs.textOf(input).trim() === '' && input.getElementsByTagName('img').length === 0;
    },

    isOver(input) {
        return Feed.inputs.length(input) > Feed.inputs.limit;
    },

    // The counter is the feed pages'; the prompt and the send button are the box's own.
    update(box) {
        const input = this.input(box);
        Feed.inputs.changed(input);
        input.classList.toggle('is-empty', this.isBlank(input));
        Feed.first(box, 'send').classList.toggle('is-disabled', this.isBlank(input) || this.isOver(input));
    },

    openReply(comment) {
        const holder = Feed.first(comment, 'comment-body');
        let box = Feed.withClass(holder, 'reply-box')[0];
        if (!box) {
            box = Feed.byId('replyBoxModel').cloneNode(true);
            box.removeAttribute('id');
            holder.appendChild(box);
        }
        this.input(box).setAttribute('data-placeholder', '回复' + Feed.data(comment, 'nick') + '：');
        this.open(box);
    },

    send(box) {
        const input = this.input(box);
        if (this.isBlank(input) || this.isOver(input))
            return;
        const post = box.closest('.post');
        const statusId = post.dataset.statusId;
        const reply = box.dataset.box === 'reply' ? box.closest('.comment') : null;
        const replyUid = reply ? reply.dataset.uid : post.dataset.uid;
        const replyNick = reply ? reply.dataset.nick : post.dataset.nick;
        const commentId = reply ? reply.dataset.commentId : '0';
        Feed.call('slot_sendComment', statusId, statusId, post.dataset.uid, replyUid, replyNick, commentId,
            input.innerHTML, '');
    },
};

// Whatever changes an input: typing or a paste, a picked emoticon or friend.
function updateBoxOf(input) {
    const box = input && input.closest ? input.closest('.comment-box') : null;
    if (box)
        composer.update(box);
}

document.addEventListener('input', (event) => updateBoxOf(event.target));

document.addEventListener('focusin', (event) => {
    const box = event.target.closest ? event.target.closest('.comment-box') : null;
    if (box && Feed.inputs.isInput(event.target))
        composer.claim(box);
});

function addEmotion(id, shortcut, fileUrl) {
    // The forum's own composer is a native window and hears the same answer.
    if (String(id) === 'PublishForum')
        return;
    Feed.inputs.addEmoticon(id, shortcut, fileUrl);
    updateBoxOf(Feed.inputs.byId(id));
}

function setRemindFriend(name, id, counter, userId) {
    Feed.inputs.addMention(name, id, counter, userId);
    updateBoxOf(Feed.inputs.byId(id));
}

// Select-all of the native menus: an input by its id, else the text of a post or of a comment.
function selectAll(id) {
    if (Feed.inputs.byId(id)) {
        Feed.inputs.selectAll(id);
        return;
    }
    // A post and its comments bear the same ids in every list that holds the post: the copy on the screen is meant.
    const post = posts.copies(id).filter(Feed.views.isShown)[0];
    const comments = Feed.withId(document.body, id).filter((entry) => Feed.hasClass(entry, 'comment'));
    const comment = comments.filter(Feed.views.isShown)[0] || comments[0];
    const target = post ? Feed.first(post, 'post-text') : comment ? Feed.first(comment, 'comment-text') : null;
    if (!target)
        return;
    const range = document.createRange();
    range.selectNodeContents(target);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}
