'use strict';

const posts = {
    // Every copy of a post: it can be in a feed and on a sub page at once.
    copies(statusId) {
        const id = String(statusId);
        return byClass(document, 'post').filter((post) => post.dataset.statusId === id);
    },

    part(post, name) {
        return post.getElementsByClassName(name)[0];
    },

    isShown(value) {
        return value === 'display';
    },

    // Once, when the program's fragment has become part of the page.
    adopt(entry) {
        pictures.adopt(entry);
        byClass(entry, 'card-picture').concat(byClass(entry, 'video-still')).forEach((picture) => {
            const url = filled(picture.dataset.src);
            if (isPictureUrl(url))
                picture.src = url;
        });
        if (!entry.classList.contains('post'))
            return;
        byClass(entry, 'comment-box').forEach((box) => composer.update(box));
        const board = this.part(entry, 'board');
        const boardId = entry.dataset.boardId;
        setShown(board, boardId !== '' && boardId !== '-1' && board.textContent.trim() !== '·');
        setShown(this.part(entry, 'post-title'), this.part(entry, 'post-title').textContent !== '');
        ['service-card', 'link-card'].forEach((name) => {
            const card = this.part(entry, name);
            card.classList.toggle('inert', filled(card.dataset.link) === '');
        });
        skin.adopt(entry);
    },

    place(html, postId, atTop) {
        const entry = fragmentFrom(html);
        if (!entry)
            return;
        const area = areas.current();
        areas.prepare(area);
        const id = postId === undefined ? entry.dataset.postId : String(postId);
        if (areas.entry(area, id))
            return;
        const list = areas.list(area);
        list.insertBefore(entry, atTop ? list.firstChild : null);
        area.classList.toggle('notices', entry.classList.contains('notice'));
        this.adopt(entry);
    },
};

function appendMessage(postId) {
    posts.place(bridge.read('strNewLine'), postId, false);
}

function prependMessage() {
    posts.place(bridge.read('strNewLine'), undefined, true);
    window.scrollTo(0, 0);
}

function deleteDynamicHtml(statusId) {
    posts.copies(statusId).forEach((post) => post.parentNode.removeChild(post));
    checkContentIsEmpty();
}

function updatePraise(flag, statusId, count) {
    const praised = isSet(flag);
    const names = bridge.read('strNewLine');
    posts.copies(statusId).forEach((post) => {
        const glyph = posts.part(post, 'praise-glyph');
        glyph.textContent = praised ? '\uf601' : '\ue601';
        glyph.style.color = praised ? '#fc7143' : '#999999';
        posts.part(post, 'praise-count').textContent = String(count);
        const list = posts.part(post, 'praise-list');
        list.innerHTML = names;
        list.style.display = names === '' ? 'none' : 'block';
        comments.updateBubble(post);
        skin.adopt(post);
    });
}

function showOrCancelBoutique(flag, statusId) {
    posts.copies(statusId).forEach((post) => {
        post.dataset.essence = isSet(flag) ? 'display' : 'none';
        posts.part(post, 'essence').style.display = isSet(flag) ? '' : 'none';
    });
}

function showDynamicDetailBtn(statusId, flag) {
    posts.copies(statusId).forEach((post) => {
        posts.part(post, 'view-detail').style.display = isSet(flag) ? '' : 'none';
    });
}

function showMoreCommentBtn(statusId, flag) {
    posts.copies(statusId).forEach((post) => {
        posts.part(post, 'more-comments').style.display = isSet(flag) ? '' : 'none';
    });
}

function refreshHead(userId, fileUrl) {
    const url = String(fileUrl);
    if (!isPictureUrl(url))
        return;
    byClass(document, 'avatar').forEach((picture) => {
        if (picture.dataset.uid === String(userId))
            picture.src = url;
    });
}

function refreshFriendName(userId, nick) {
    byClass(document, 'name').forEach((name) => {
        if (name.dataset.uid === String(userId)) {
            name.textContent = String(nick);
            name.dataset.nick = String(nick);
        }
    });
}

// A card's picture or a video's still has arrived.
function updatePhoto(fileName, fileUrl) {
    const url = String(fileUrl);
    if (!isPictureUrl(url))
        return;
    const name = String(fileName);
    byClass(document, 'card-picture').forEach((picture) => {
        const wanted = filled(picture.dataset.pictureName);
        if (wanted !== '' && (wanted === name || wanted + '.png' === name))
            picture.src = url;
    });
}

function updateVedioImg(fileId, fileUrl) {
    const url = String(fileUrl);
    if (!isPictureUrl(url))
        return;
    byClass(document, 'video-still').forEach((still) => {
        const id = filled(still.dataset.stillId);
        if (id !== '' && id === String(fileId)) {
            still.src = url;
            still.style.display = '';
        }
    });
}
