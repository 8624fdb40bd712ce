'use strict';

const headers = {
    setAvatar(header, url) {
        const picture = Feed.first(header, 'header-avatar');
        if (Feed.isPictureUrl(url))
            picture.src = url;
        else
            picture.removeAttribute('src');
    },
};

function setHeaderSpaceDisplay(flag, headUrl, name, signature) {
    const header = Feed.byId('userHeader');
    Feed.show(header, Feed.isOn(flag));
    if (!Feed.isOn(flag))
        return;
    headers.setAvatar(header, String(headUrl));
    Feed.first(header, 'header-name').textContent = String(name);
    Feed.first(header, 'header-signature').textContent = String(signature);
}

function setTopicalHeaderSpaceDisplay(flag, name, count, avatarUrl, description, boardId) {
    const header = Feed.byId('boardHeader');
    Feed.show(header, Feed.isOn(flag));
    if (!Feed.isOn(flag))
        return;
    header.dataset.boardId = String(boardId);
    headers.setAvatar(header, String(avatarUrl));
    Feed.first(header, 'header-name').textContent = String(name);
    Feed.first(header, 'board-count').textContent = String(count);
    Feed.first(header, 'board-description').textContent = String(description);
}

// On the way back to a board: its name again. The reader's own picture, which comes too, is not shown here.
function setTitleNew(name) {
    if (Feed.text(name) !== '')
        Feed.setText(Feed.first(Feed.byId('boardHeader'), 'header-name'), name);
}

// The program builds this list and escapes the names in it.
function addTopicalAdminNameListHtml() {
    const header = Feed.byId('boardHeader');
    const html = forum.adminList();
    Feed.first(header, 'admin-list').innerHTML = html;
    Feed.show(Feed.first(header, 'board-admins'), html !== '');
}

function showAboutMeBtn(flag) {
    Feed.show(Feed.first(Feed.byId('userHeader'), 'about-me'), Feed.isOn(flag));
}

function setNoticeCount(count) {
    const badge = Feed.first(Feed.byId('userHeader'), 'notice-count');
    const number = parseInt(count, 10) || 0;
    badge.textContent = number > 99 ? '99+' : String(number);
    Feed.show(badge, number > 0);
}

// Only the feeds have an input box; a sub page asks for none, and the feeds keep theirs for the way back.
function showInputBox(flag) {
    Feed.withClass(areas.current(), 'publish-entry').forEach((box) => Feed.show(box, Feed.isOn(flag)));
}
