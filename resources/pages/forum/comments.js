'use strict';

const comments = {
    ofPost(post) {
        return Array.prototype.slice.call(Feed.first(post, 'comments').children);
    },

    all() {
        return Feed.withClass(document, 'comment');
    },

    count(post) {
        return parseInt(Feed.first(post, 'comment-count').textContent, 10) || 0;
    },

    setCount(post, count) {
        Feed.first(post, 'comment-count').textContent = count > 0 ? String(count) : '';
        Feed.items.showUnseen(post, count);
        Feed.first(post, 'bubble-arrow').style.display = count > 0 ? '' : 'none';
        this.updateBubble(post);
    },

    // The bubble under a post shows while it has anything to hold.
    updateBubble(post) {
        const box = Feed.first(post, 'post-box');
        const holdsSomething = this.ofPost(post).length > 0 || box.style.display !== 'none'
            || Feed.first(post, 'praise-list').style.display !== 'none' || post.getAttribute('data-detail') === '1';
        Feed.first(post, 'bubble').style.display = holdsSomething ? '' : 'none';
        Feed.first(post, 'sofa').style.display = post.getAttribute('data-detail') === '1' && this.ofPost(post).length === 0
            ? 'block' : 'none';
    },
};

function appendComment(statusId, flag, elementId, detail) {
    const html = Feed.newLine();
    const id = String(elementId);
    (Feed.isOn(detail) ? posts.copiesInFront(statusId) : posts.copies(statusId)).forEach((post) => {
        if (comments.ofPost(post).some((comment) => comment.id === id))
            return;
        const comment = forum.element(Feed.items.withFiles(html));
        if (!comment)
            return;
        Feed.first(post, 'comments').appendChild(comment);
        posts.adopt(comment);
        comments.updateBubble(post);
    });
}

function addCommentCount(statusId) {
    posts.copies(statusId).forEach((post) => comments.setCount(post, comments.count(post) + 1));
}

// The box that a comment was written in: a post's own box is the status id and "0", a reply box the comment's id.
function closeCommentComment(boxId) {
    composer.boxes().forEach((box) => {
        if (composer.identity(box) === String(boxId))
            composer.close(box);
    });
}

function clearCommentContent(statusId) {
    posts.copies(statusId).forEach((post) => {
        Feed.withClass(post, 'comment-box').forEach((box) => composer.clear(box));
    });
}

function deleteCommentHtml(commentId) {
    Feed.items.removeComment(commentId).forEach((post) => {
        comments.setCount(post, Math.max(0, comments.count(post) - 1));
    });
}

function showCommentInput(statusId, flag) {
    posts.copies(statusId).forEach((post) => {
        const box = Feed.first(post, 'post-box');
        if (Feed.isOn(flag))
            composer.open(box);
        else
            composer.close(box);
    });
}
