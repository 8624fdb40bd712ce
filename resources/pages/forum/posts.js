'use strict';

const posts = {
    // Every copy of a post: it can be in a feed and on a sub page at once. A post's element id is its status id, so
    // the copies come from the table of entries kept as they are placed, not from a walk over every post.
    copies(statusId) {
        const id = String(statusId);
        return Feed.items.copies(id).filter((post) => Feed.hasClass(post, 'post') && post.getAttribute('data-status-id') === id);
    },

    // A call for a post's detail is for the detail's copy alone: the copy in the list behind it keeps its comments
    // and buttons for the way back.
    copiesInFront(statusId) {
        return Feed.items.inFront(this.copies(statusId));
    },

    controlled(statusId) {
        return Feed.items.controlled(this.copies(statusId));
    },

    // The longest name, and name and board, that fit the poster's line of the narrowest post without an ellipsis,
    // in half widths: a wide character takes about two.
    nameFits: 16,
    lineFits: 28,

    halfWidths(text) {
        return text.length + (text.match(/[\u1100-\uffff]/g) || []).length;
    },

    isShown(value) {
        return value === 'display';
    },

    // Only a poster's line too long for the narrowest post clips for its ellipsis: a clipping box costs every layout.
    fitWho(entry) {
        const board = Feed.first(entry, 'board');
        const name = this.halfWidths(Feed.first(entry, 'name').textContent);
        const line = name + (Feed.hasClass(board, 'is-hidden') ? 0 : this.halfWidths(board.textContent.trim()));
        Feed.setClass(entry, 'is-long-who', name > this.nameFits || line > this.lineFits);
    },

    // Once, when the program's fragment has become part of the page. Only what needs it is touched: every element
    // that script reaches stays in the script's heap for as long as it is in the page.
    adopt(entry) {
        pictures.adopt(entry);
        if (!Feed.hasClass(entry, 'post'))
            return;
        // Only a post's detail page shows its comment box from the start, and keeps it.
        if (Feed.matching(entry, '.post-box:not([style*="none"])').length > 0)
            entry.setAttribute('data-detail', '1');
        // A closed box is brought up to date as it opens.
        Feed.matching(entry, '.comment-box:not([style*="none"])').forEach((box) => composer.update(box));
        const board = Feed.first(entry, 'board');
        const boardId = entry.getAttribute('data-board-id');
        Feed.show(board, boardId !== '' && boardId !== '-1' && board.textContent.trim() !== '·');
        this.fitWho(entry);
        Feed.show(Feed.first(entry, 'post-title'), Feed.first(entry, 'post-title').textContent !== '');
        ['service-card', 'link-card'].forEach((name) => {
            const card = Feed.first(entry, name);
            Feed.setClass(card, 'inert', Feed.data(card, 'link') === '');
        });
    },

    // A new post goes above every other, but below the pinned ones.
    firstUnpinned(view) {
        return Feed.views.find(view, (entry) => !this.isShown(entry.getAttribute('data-stick')));
    },

    place(html, postId, atTop) {
        // Made into nodes once: the entry that is placed is the one that was asked for its id.
        const fragment = Feed.fragment(Feed.items.withFiles(html));
        const probe = forum.firstElement(fragment);
        if (!probe)
            return;
        const view = areas.current();
        const id = postId === undefined ? probe.getAttribute('data-post-id') : String(postId);
        if (areas.holds(view, id))
            return;
        const before = atTop ? this.firstUnpinned(view) : null;
        const added = Feed.views.add(fragment, before || false);
        Feed.items.keep(added);
        added.forEach((entry) => {
            view.classList.toggle('notices', Feed.hasClass(entry, 'notice'));
            this.adopt(entry);
        });
    },
};

function appendMessage(postId) {
    posts.place(Feed.newLine(), postId, false);
}

function prependMessage() {
    posts.place(Feed.newLine(), undefined, true);
    window.scrollTo(0, 0);
}

function deleteDynamicHtml(statusId) {
    posts.copies(statusId).forEach((post) => post.parentNode.removeChild(post));
    checkContentIsEmpty();
}

function updatePraise(flag, statusId, count) {
    const praised = Feed.isOn(flag);
    const names = Feed.newLine();
    posts.copies(statusId).forEach((post) => {
        const glyph = Feed.first(post, 'praise-glyph');
        glyph.textContent = praised ? '\uf601' : '\ue601';
        glyph.style.color = praised ? '#fc7143' : '#999999';
        Feed.first(post, 'praise-count').textContent = String(count);
        const list = Feed.first(post, 'praise-list');
        list.innerHTML = names;
        list.style.display = names === '' ? 'none' : 'block';
        comments.updateBubble(post);
    });
}

function showOrCancelBoutique(flag, statusId) {
    posts.copies(statusId).forEach((post) => {
        post.setAttribute('data-essence', Feed.isOn(flag) ? 'display' : 'none');
        Feed.first(post, 'essence').style.display = Feed.isOn(flag) ? '' : 'none';
    });
}

function showDynamicDetailBtn(statusId, flag) {
    posts.controlled(statusId).forEach((post) => {
        Feed.first(post, 'view-detail').style.display = Feed.isOn(flag) ? '' : 'none';
    });
}

function showMoreCommentBtn(statusId, flag) {
    posts.controlled(statusId).forEach((post) => {
        Feed.first(post, 'more-comments').style.display = Feed.isOn(flag) ? '' : 'none';
    });
}

function refreshHead(userId, fileUrl) {
    Feed.items.refreshHead(userId, fileUrl);
}

function refreshFriendName(userId, nick) {
    Feed.items.refreshName(userId, nick);
    // A poster's line may have grown past the narrowest post, or shrunk back.
    Feed.withData(document.body, 'uid', userId).forEach((element) => {
        const post = Feed.hasClass(element, 'name') ? element.closest('.post') : null;
        if (post && Feed.first(post, 'name') === element)
            posts.fitWho(post);
    });
}

// A card's picture or a video's still has arrived.
function updatePhoto(fileName, fileUrl) {
    Feed.items.updatePhoto(fileName, fileUrl);
}

function updateVedioImg(fileId, fileUrl) {
    Feed.items.updateVideoPreview(fileId, fileUrl);
}
