'use strict';

// The main area holds the feeds and the notices; each sub page (a user, a board, a post) gets an area of its own,
// kept until it is left, so that back shows it again as it was.
const areas = {
    root() {
        return document.getElementById('areas');
    },

    main() {
        return this.root().firstElementChild;
    },

    all() {
        return Array.prototype.slice.call(this.root().children);
    },

    current() {
        return this.all().filter((area) => !area.classList.contains('is-hidden'))[0] || this.main();
    },

    space(id) {
        return this.all().filter((area) => area !== this.main() && area.dataset.space === id)[0] || null;
    },

    list(area) {
        return area.getElementsByClassName('list')[0];
    },

    entries(area) {
        return Array.prototype.slice.call(this.list(area).children);
    },

    entry(area, postId) {
        return this.entries(area).filter((entry) => entry.dataset.postId === postId)[0] || null;
    },

    create(id) {
        const area = document.createElement('div');
        area.className = 'area is-hidden';
        area.dataset.space = id;
        const info = this.main().getElementsByClassName('info')[0].cloneNode(true);
        info.classList.add('is-hidden');
        area.appendChild(info);
        const list = document.createElement('div');
        list.className = 'list';
        area.appendChild(list);
        this.root().appendChild(area);
        return area;
    },

    // Each area keeps its own scroll position.
    show(area) {
        const shown = this.current();
        if (shown !== area && !shown.classList.contains('is-hidden'))
            shown.dataset.scroll = String(window.pageYOffset);
        this.all().forEach((other) => {
            other.classList.toggle('is-hidden', other !== area);
            other.removeAttribute('data-stale');
        });
        window.scrollTo(0, Number(area.dataset.scroll || 0));
        paging.rearm();
    },

    // Content for an area that was to be dropped replaces what it shows.
    prepare(area) {
        if (area.dataset.stale) {
            this.list(area).innerHTML = '';
            area.classList.remove('notices');
            area.removeAttribute('data-stale');
        }
        Feed.show(area.getElementsByClassName('info')[0], false);
    },
};

const paging = {
    reported: false,

    rearm() {
        this.reported = false;
    },

    isBusy() {
        return !document.getElementById('loading').classList.contains('is-hidden');
    },

    check() {
        const page = document.documentElement;
        const atBottom = window.pageYOffset + window.innerHeight >= page.scrollHeight - 40;
        Feed.show(document.getElementById('toTop'), window.pageYOffset > window.innerHeight);
        if (!atBottom) {
            this.reported = false;
            return;
        }
        if (this.reported || this.isBusy() || areas.entries(areas.current()).length === 0)
            return;
        this.reported = true;
        Feed.call('slot_scrollToBottom', true);
    },
};

window.addEventListener('scroll', () => paging.check());

// A feed starts afresh. The sub pages stay, as the way back may still lead to them.
function init() {
    const main = areas.main();
    areas.list(main).innerHTML = '';
    main.classList.remove('notices');
    main.dataset.scroll = '0';
    Feed.show(main.getElementsByClassName('publish-entry')[0], true);
    areas.show(main);
    areas.prepare(main);
    showLoading('0');
}

function refreash() {
    const area = areas.current();
    area.dataset.stale = '1';
    Feed.show(area.getElementsByClassName('info')[0], false);
    showLoading('0');
}

function showLoading(flag) {
    Feed.show(document.getElementById('loading'), Feed.isOn(flag));
    if (!Feed.isOn(flag))
        paging.rearm();
}

function appendSpace(id) {
    const spaceId = String(id);
    let area = areas.space(spaceId);
    if (area)
        areas.list(area).innerHTML = '';
    else
        area = areas.create(spaceId);
    area.dataset.scroll = '0';
    areas.show(area);
}

function showDynamic(id) {
    areas.show(areas.space(String(id)) || areas.create(String(id)));
}

function clearUidContent(id) {
    const area = areas.space(String(id));
    if (!area)
        return;
    const wasShown = area === areas.current();
    area.parentNode.removeChild(area);
    if (wasShown)
        areas.show(areas.main());
}

function showMoments() {
    areas.show(areas.main());
}

function getScroll() {
    const area = areas.current();
    area.dataset.scroll = String(window.pageYOffset);
    return window.pageYOffset;
}

function isLoadDynamic() {
    return paging.isBusy();
}

function checkContentIsEmpty() {
    const empty = areas.entries(areas.current()).length === 0;
    if (empty)
        Feed.call('slot_showNoContent');
    return empty;
}

function showInfo(flag, text) {
    const area = areas.current();
    if (Feed.isOn(flag))
        areas.prepare(area);
    const info = area.getElementsByClassName('info')[0];
    info.getElementsByClassName('info-text')[0].textContent = String(text);
    Feed.show(info, Feed.isOn(flag));
}
