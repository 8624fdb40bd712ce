'use strict';

// The lists are the feed pages' own: the main list, and a space for each user, board or post page, kept for the
// way back. The forum shows a post once in a list, also when a later batch brings it again.
const areas = {
    current() {
        return Feed.views.target();
    },

    main() {
        return Feed.byId('mainList');
    },

    // An entry's element id is its post id: the kept entries answer without a pass over the whole list.
    holds(view, postId) {
        return Feed.items.copies(postId).some((entry) => Feed.views.holds(view, entry) && entry.getAttribute('data-post-id') === postId);
    },

    // Only the main list offers to write a post; it moves there when the page is set up.
    setUp() {
        Feed.views.setUp();
        const main = this.main();
        main.insertBefore(Feed.byId('publishEntry'), main.firstChild);
        window.addEventListener('scroll', () =>
            Feed.show(Feed.byId('toTop'), window.pageYOffset > window.innerHeight));
    },
};

// A feed starts afresh with its way to write a post, which the notices put away.
function init() {
    Feed.views.init();
    areas.main().classList.remove('notices');
    Feed.show(Feed.byId('publishEntry'), true);
}

function refreash() {
    Feed.views.refresh();
}

function showLoading(flag) {
    Feed.views.setLoading(Feed.isOn(flag));
}

function isLoadDynamic() {
    return Feed.views.isLoading();
}

function getScroll() {
    return Feed.views.keepScroll();
}

function appendSpace(id) {
    Feed.views.openSpace(id);
}

function showDynamic(id) {
    Feed.views.showSpace(id);
}

function clearUidContent(id) {
    Feed.views.clearSpace(id);
}

function showMoments() {
    Feed.views.showMain();
}

function checkContentIsEmpty() {
    const empty = Feed.views.itemCount(Feed.views.shown() || Feed.views.target()) === 0;
    if (empty)
        Feed.call('slot_showNoContent');
    return empty;
}

function showInfo(flag, text) {
    if (Feed.isOn(flag))
        Feed.views.showState(text, 'empty');
    else
        Feed.views.hideState();
}

document.addEventListener('DOMContentLoaded', () => areas.setUp());
