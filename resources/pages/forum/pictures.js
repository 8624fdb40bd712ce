'use strict';

// Picture tiles come from the program as divs showing their picture as background. Each also gets a hidden <img> of
// the full picture, marked so, which the program reads when it opens the viewer with all pictures of the page.
// Tiles and their images are touched through attributes only: an element's data set or class list, once asked for,
// keeps its script object in the heap for as long as the element is in the page.
const pictures = {
    viewerMark: '双击查看原图',
    viewerKey: 'doubleclickorginalpic',

    isTile(element) {
        return Feed.hasClass(element, 'box') || Feed.hasClass(element, 'single');
    },

    tiles(root) {
        return Feed.withClass(root, 'box').concat(Feed.withClass(root, 'single'));
    },

    shownUrl(tile) {
        return tile.getAttribute('data-src') || '';
    },

    // A thumbnail is the full picture's file name with the thumbnail size and the extension again behind it.
    fullUrl(url) {
        return url.replace(/\.256x256_100\.[^./]*$/, '');
    },

    show(tile, url) {
        if (!Feed.isPictureUrl(url))
            return;
        tile.setAttribute('data-src', url);
        tile.style.backgroundImage = Feed.cssUrl(url);
        Feed.setClass(tile, 'is-loading', !/^file:/.test(url));
        if (/^file:/.test(url))
            this.mark(tile, url);
    },

    // The full picture is fetched after its thumbnail, so it is looked for again a few times before the viewer
    // makes do with the thumbnail.
    fullTries: 5,
    fullRetryMs: 2000,

    mark(tile, url) {
        let full = Feed.withClass(tile, 'full-picture')[0];
        if (!full) {
            full = document.createElement('img');
            full.className = 'full-picture';
            full.alt = '';
            full.title = this.viewerMark;
            full.setAttribute('data-viewer', this.viewerKey);
            tile.appendChild(full);
        }
        full.src = url;
        const wanted = this.fullUrl(url);
        if (wanted !== url)
            this.lookForFull(full, wanted, this.fullTries);
    },

    // The tiles that wait for a full picture, by its address: one probe looks for it on behalf of them all, however
    // many tiles of the page show that picture.
    waitingForFull: new Map(),

    lookForFull(full, wanted, triesLeft) {
        const waiting = this.waitingForFull.get(wanted);
        if (waiting) {
            waiting.push(full);
            return;
        }
        this.waitingForFull.set(wanted, [full]);
        const probe = new Image();
        probe.onload = () => {
            const found = this.waitingForFull.get(wanted) || [];
            this.waitingForFull.delete(wanted);
            found.forEach((image) => {
                image.src = wanted;
            });
        };
        probe.onerror = () => {
            const found = this.waitingForFull.get(wanted) || [];
            this.waitingForFull.delete(wanted);
            if (triesLeft > 1)
                window.setTimeout(() => found.forEach((image) => this.lookForFull(image, wanted, triesLeft - 1)),
                                  this.fullRetryMs);
        };
        probe.src = wanted;
    },

    // The tiles name their picture in their style; the page takes it from there once.
    adopt(root) {
        this.tiles(root).forEach((tile) => {
            if (tile.hasAttribute('data-src'))
                return;
            const found = /url\((['"]?)([^'")]*)\1\)/.exec(tile.getAttribute('style') || '');
            tile.setAttribute('data-src', found ? found[2] : '');
            Feed.setClass(tile, 'is-loading', !found || !/^file:/.test(found[2]));
            if (found && /^file:/.test(found[2]))
                this.mark(tile, found[2]);
        });
    },

    bestUrl(tile) {
        const full = Feed.withClass(tile, 'full-picture')[0];
        return full && full.complete && full.naturalWidth > 0 ? full.src : this.shownUrl(tile);
    },
};

function showThisPic(tile) {
    const url = pictures.bestUrl(tile);
    if (/^file:/.test(url))
        Feed.call('slot_viewImage', url);
}

function showThisMenu(tile) {
    Feed.actions.menuTaken();
    const url = pictures.bestUrl(tile);
    const post = tile.closest('[data-status-id]');
    if (/^file:/.test(url))
        Feed.call('slot_showImageMenu', url, post ? post.dataset.statusId : '');
}

// A notice shows its post's first picture as a small square.
function loadNoticePic(picture) {
    picture.parentNode.classList.add('with-picture');
    picture.classList.add(picture.naturalWidth >= picture.naturalHeight ? 'wide' : 'tall');
}

// Emoticons in posts and comments: the large set keeps a size of its own.
function resizeImg(picture) {
    picture.classList.add('emotion');
    if ((picture.getAttribute('src') || '').indexOf('kvlarge') >= 0)
        picture.classList.add('emotion-large');
}

function showVcard(element) {
    Feed.call('slot_showVcard', element.id);
}

function refreshPic(pictureId, fileUrl) {
    const url = String(fileUrl);
    // Taken from the page once: a tile's first full picture changes the page, after which the engine would walk the
    // whole page again for every further element of the live list.
    Array.prototype.slice.call(document.getElementsByName(String(pictureId))).forEach((element) => {
        if (pictures.isTile(element))
            pictures.show(element, url);
        else if (element.tagName === 'IMG' && Feed.isPictureUrl(url))
            element.src = url;
    });
}
