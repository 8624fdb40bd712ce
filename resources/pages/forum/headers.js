'use strict';

const headers = {
    part(header, name) {
        return header.getElementsByClassName(name)[0];
    },

    setAvatar(header, url) {
        const picture = this.part(header, 'header-avatar');
        if (isPictureUrl(url))
            picture.src = url;
        else
            picture.removeAttribute('src');
    },
};

function setHeaderSpaceDisplay(flag, headUrl, name, signature) {
    const header = document.getElementById('userHeader');
    setShown(header, isSet(flag));
    if (!isSet(flag))
        return;
    headers.setAvatar(header, String(headUrl));
    headers.part(header, 'header-name').textContent = String(name);
    headers.part(header, 'header-signature').textContent = String(signature);
}

function setTopicalHeaderSpaceDisplay(flag, name, count, avatarUrl, description, boardId) {
    const header = document.getElementById('boardHeader');
    setShown(header, isSet(flag));
    if (!isSet(flag))
        return;
    header.dataset.boardId = String(boardId);
    headers.setAvatar(header, String(avatarUrl));
    headers.part(header, 'header-name').textContent = String(name);
    headers.part(header, 'board-count').textContent = String(count);
    headers.part(header, 'board-description').textContent = String(description);
}

// On the way back to a board: its name again. The reader's own picture is not shown on this page.
function setTitleNew(name, text) {
    const header = document.getElementById('boardHeader');
    if (String(name))
        headers.part(header, 'header-name').textContent = String(name);
    headers.part(header, 'publish').title = String(text);
}

// The program builds this list and escapes the names in it.
function addTopicalAdminNameListHtml() {
    const header = document.getElementById('boardHeader');
    const html = bridge.read('strAdminListLine');
    headers.part(header, 'admin-list').innerHTML = html;
    setShown(headers.part(header, 'board-admins'), html !== '');
}

function showAboutMeBtn(flag) {
    setShown(headers.part(document.getElementById('userHeader'), 'about-me'), isSet(flag));
}

function setNoticeCount(count) {
    const badge = headers.part(document.getElementById('userHeader'), 'notice-count');
    const number = parseInt(count, 10) || 0;
    badge.textContent = number > 99 ? '99+' : String(number);
    setShown(badge, number > 0);
}

// Only the feeds have an input box; a sub page asks for none, and the feeds keep theirs for the way back.
function showInputBox(flag) {
    byClass(areas.current(), 'input-box').forEach((box) => setShown(box, isSet(flag)));
}
