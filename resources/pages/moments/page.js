// The functions by which the program drives the moments page. Every argument arrives as text and is used as text;
// HTML comes only from the program's own renderers, through the bridge.
(function () {
    'use strict';

    const Feed = window.Feed;
    const views = Feed.views;
    const items = Feed.items;
    const inputs = Feed.inputs;
    const composer = Feed.composer;
    const page = window;

    Feed.useBridge('messageObject');

    let noticeCount = 0;
    let pendingView = null; // the picture that waits for its full size to be viewed

    // Lists and views

    // A view that comes in front of the open composer puts it away with its draft, which the pencil brings back.
    page.init = function () {
        views.init();
        composer.putAway();
    };
    page.refreash = function () {
        views.refresh();
        composer.putAway();
    };
    page.showLoading = (flag) => views.setLoading(Feed.isOn(flag));
    page.isLoadDynamic = () => views.isLoading();
    page.getScroll = () => views.keepScroll();
    page.appendSpace = (id) => views.openSpace(id);
    page.showDynamic = (id) => views.showSpace(id);
    page.clearUidContent = (id) => views.clearSpace(id);
    page.showMoments = () => views.showMain();
    page.keepMainList = (name) => views.keepMain(name);
    page.restoreMainList = (name) => views.restoreMain(name);

    page.showInfo = function (flag, text) {
        if (Feed.isOn(flag))
            views.showState(text, 'empty');
        else
            views.hideState();
    };

    /** Offered for a post without comments; shown in the view in front. */
    page.showSofa = (text) => views.showState(text, 'sofa');

    /** Other posts of the list in front with the id of this newly added one, found through the items' table:
     *  walking the list for them took longer with every post it held. */
    function otherCopies(post) {
        if (!post.id)
            return [];
        const list = Feed.views.items();
        return items.copies(post.id).filter((other) => other !== post && list.contains(other));
    }

    // A post just published is put at the top at once, and the list that was asked for meanwhile brings it again:
    // the post is listed once, where it was first put.
    page.appendMessage = function () {
        const html = Feed.newLine();
        if (html === '')
            return;
        items.add(html).forEach((post) => {
            if (otherCopies(post).some((other) => other.hasAttribute('data-published')))
                Feed.remove(post);
        });
    };

    page.prependMessage = function () {
        const html = Feed.newLine();
        if (html !== '') {
            items.add(html, items.firstUnpinned() || true).forEach((post) => {
                if (otherCopies(post).length > 0)
                    Feed.remove(post);
                else
                    post.setAttribute('data-published', '');
            });
        }
        window.scrollTo(0, 0);
    };

    page.prependTopMessage = function () {
        const html = Feed.newLine();
        if (html !== '')
            items.add(html, true);
    };

    page.appendNoticeFinished = function (done) {
        if (Feed.isOn(done))
            views.showEnd('');
    };

    // Posts and comments

    page.appendComment = function (itemId, atTop, elementId, detail) {
        items.appendComment(itemId, Feed.newLine(), elementId, Feed.isOn(atTop), !Feed.isOn(detail));
    };

    page.addCommentCount = (statusId) => items.addCommentCount(statusId);
    page.deleteCommentHtml = (commentId) => items.deleteComment(commentId);
    page.deleteDynamicHtml = (statusId) => items.deletePost(statusId);
    page.showDynamicDetailBtn = (statusId, flag) => items.showControl(statusId, 'comment-detail', Feed.isOn(flag));
    page.showMoreCommentBtn = (statusId, flag) => items.showControl(statusId, 'comment-more', Feed.isOn(flag));

    /** The comment went out: its box is emptied and, for a reply, goes back to commenting on the post. */
    page.closeCommentComment = function (id) {
        Feed.withData(document.body, 'closing', id).forEach((box) => {
            box.removeAttribute('data-closing');
            box.replyTarget = null;
            Feed.show(Feed.first(box, 'reply-to'), false);
            inputs.clear(Feed.first(box, 'feed-input'));
            box.classList.remove('is-open');
        });
    };

    page.updatePraise = function (flag, statusId, count) {
        items.updatePraise(Feed.isOn(flag), statusId, Feed.text(count), Feed.newLine());
    };

    // Pictures

    page.refreshPic = (pictureId, url) => items.refreshPicture(pictureId, url);
    page.updatePhoto = (fileName, url) => items.updatePhoto(fileName, url);
    page.updateVedioImg = (previewId, url) => items.updateVideoPreview(previewId, url);

    page.updateBigPic = function (transferId, url) {
        const pictures = items.setFullPicture(transferId, url);
        if (pendingView && pictures.indexOf(pendingView) >= 0) {
            pendingView = null;
            Feed.call('slot_viewImage', url);
        }
    };

    /** A plain path: the topic's picture, for its card in the composer. */
    page.updateTopicAvatar = (path) => composer.setTopicPicture(Feed.fileUrl(path));

    // People and skin

    page.refreshHead = (userId, url) => items.refreshHead(userId, url);
    page.refreshFriendName = (userId, nick) => items.refreshName(userId, nick);
    page.changSkin = (accent, hover) => Feed.skin.change(accent, hover);

    // The parts around the list

    page.showAboutMeBtn = (flag) => Feed.show(Feed.byId('pageBar'), Feed.isOn(flag));

    page.setNoticeCount = function (count) {
        noticeCount = Math.max(0, parseInt(count, 10) || 0);
        const badge = Feed.byId('noticeCount');
        Feed.setText(badge, noticeCount > 99 ? '99+' : noticeCount);
        Feed.show(badge, noticeCount > 0);
    };

    /** The notices give the own name and id; a topic's page its title, with which its posts begin. */
    page.setTitleNew = function (title, userId, avatarPath) {
        const onTopic = Feed.text(userId) === '';
        composer.setTopicTitle(onTopic ? title : '');
        if (onTopic)
            composer.setOwnAvatar(Feed.fileUrl(avatarPath));
    };

    page.showInputBox = (flag) => composer.showInline(Feed.isOn(flag));
    page.closeInput = () => composer.collapse();
    page.showMomentInput = (kind) => composer.open(Feed.text(kind));
    page.setMomentMargin = (margin) => composer.setMargin(Feed.text(margin));
    // A moment after a card opened the composer: one that has gone meanwhile leaves the page scrolling.
    page.hideScrollBar = function () {
        if (composer.isOpen())
            document.body.classList.add('no-scroll');
    };
    page.clearDynamicInput = (shared) => composer.clear(Feed.isOn(shared));
    page.setVoteBtnEnable = (flag) => composer.setVoteEnabled(Feed.isOn(flag));
    page.setPublishBtnEnable = (flag) => composer.setPublishEnabled(Feed.isOn(flag));
    page.composerToolPlace = (toolId) => composer.toolPlace(Feed.text(toolId));
    page.composerToolsShown = () => composer.toolsShown();

    // The share cards arrive HTML-escaped where their texts come from outside.
    page.showServiceInfo = (text, url) => composer.showCard(Feed.decodeEntities(text), '', '', url, false);
    page.showWebInfo = (title, url) => composer.showCard(Feed.decodeEntities(title), '', '', url, false);
    page.showVoteInfo = (title, text) => composer.showCard(Feed.decodeEntities(title), Feed.decodeEntities(text), '', '', true);
    page.showTopicInfo = function (title, description, count, url) {
        // Counted as on the card that the post will carry.
        const discussions = count ? count + '讨论' : '';
        composer.showCard(Feed.decodeEntities(title), Feed.decodeEntities(description), discussions, url, false);
    };

    // What the pickers chose

    page.addTopic = (text, inputId) => inputs.addTopic(text, inputId);
    page.addTopicWithCount = (text, inputId, typed) => inputs.addTopic(text, inputId, typed);
    page.addEmotion = (inputId, shortcut, url) => inputs.addEmoticon(inputId, shortcut, url);
    page.setRemindFriend = (name, inputId, counter, userId) => inputs.addMention(name, inputId, counter, userId);
    page.selectAll = (elementId) => inputs.selectAll(elementId);

    // Called by the markup that the program builds

    function fileOf(element) {
        return Feed.data(element, 'file');
    }

    /** The full picture when the page has it, else the one shown. */
    function bestFileOf(element) {
        return Feed.data(element, 'full') || fileOf(element);
    }

    /** Opens the picture in the viewer at its full size, which is fetched first when only the thumbnail is here. */
    page.showThisPic = function (element) {
        const file = fileOf(element);
        if (!file)
            return;
        const marker = file.indexOf('.256x256_100');
        if (marker < 0) {
            Feed.call('slot_viewImage', file);
            return;
        }
        const full = file.slice(0, marker);
        const view = () => {
            items.setFullPicture(element.id, full);
            Feed.call('slot_viewImage', full);
        };
        const probe = new Image();
        probe.onload = view;
        probe.onerror = () => {
            pendingView = element;
            Feed.call('slot_downImage', file);
            // The forum fetches full pictures into the same folder. One that came after the first look is neither
            // fetched nor told of by the program: a second look finds it.
            const again = new Image();
            again.onload = () => {
                if (pendingView !== element)
                    return;
                pendingView = null;
                view();
            };
            again.src = full;
        };
        probe.src = full;
    };

    page.showThisMenu = function (element) {
        Feed.actions.menuTaken();
        const item = items.itemOf(element);
        Feed.call('slot_showImageMenu', bestFileOf(element), 'box_' + Feed.data(item, 'status-id'));
    };

    page.loadNoticePic = function (image) {
        image.classList.add('notice-picture');
    };

    page.resizeImg = function (image) {
        image.classList.add('emotion');
        if ((image.getAttribute('src') || '').indexOf('kvlarge') >= 0)
            image.classList.add('emotion-large');
    };

    function setUp() {
        views.setUp();
        Feed.skin.setUp();
        Feed.actions.setUp();
        inputs.setUp();
        const input = composer.input();
        inputs.changed(input);
        composer.setPublishEnabled(true);
        composer.setVoteEnabled(true);
    }

    setUp();
})();
