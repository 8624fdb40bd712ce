// The posts, comments and notices that the program renders: putting them in, keeping them current, taking them out.
(function () {
    'use strict';

    const Feed = window.Feed;
    const items = {};
    Feed.items = items;

    const praisedGlyph = '\uf601';
    const unpraisedGlyph = '\ue601';
    const praisedColor = '#fc7143';
    const unpraisedColor = '#999999';
    const smallestSingle = {width: 36, height: 50};

    // Ids repeat (a kept list may hold the same post as the list in front), so the page's own id lookup finds only
    // the first copy. Walking the page for the others grew with every page read; the items are kept by id instead,
    // as they are added, and those no longer in the page are dropped when looked up or when the table grows.
    // An id with one copy, nearly every one, keeps its element alone rather than in a list of its own.
    const kept = Object.create(null);
    let keptCount = 0;
    let pruneAbove = 256;

    const inPage = (element, id) => element.id === id && document.body.contains(element);

    function keptOf(id) {
        const entry = kept[id];
        return !entry ? [] : Array.isArray(entry) ? entry : [entry];
    }

    function setKept(id, elements) {
        if (elements.length === 0)
            delete kept[id];
        else
            kept[id] = elements.length === 1 ? elements[0] : elements;
    }

    /** The copies of the id that are still in the page, which are all that it keeps from then on. */
    function keptInPage(id) {
        const known = keptOf(id).filter((element) => inPage(element, id));
        setKept(id, known);
        return known;
    }

    function prune() {
        keptCount = 0;
        Object.keys(kept).forEach((id) => {
            keptCount += keptInPage(id).length;
        });
        pruneAbove = Math.max(256, keptCount * 2);
    }

    function keep(nodes) {
        nodes.forEach((node) => {
            if (!node.id)
                return;
            const copies = keptOf(node.id);
            if (copies.indexOf(node) < 0) {
                setKept(node.id, copies.concat([node]));
                ++keptCount;
            }
        });
        if (keptCount > pruneAbove)
            prune();
    }

    const inDocumentOrder = (a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1);

    /** The copies of an item in the page, in document order. */
    function copies(id) {
        const first = document.getElementById(id);
        const known = keptInPage(id);
        if (!first)
            return [];
        // A copy that came in another way than through the list is found by walking the page, as before.
        if (known.indexOf(first) < 0)
            return Feed.withId(document.body, id);
        return known.sort(inDocumentOrder);
    }

    /** The forum page puts its entries in itself; it hands them here so that their copies are found the same way. */
    items.keep = keep;
    items.copies = copies;

    /** The copies that the list in front holds. */
    items.inFront = function (all) {
        const scope = Feed.views.scope();
        return all.filter((post) => scope.contains(post));
    };

    /** The controls belong to the copies in the list in front: the post in detail has none, while the copy in the
     *  list behind it keeps its own for the way back. Where the list in front holds none, every copy has them. */
    items.controlled = function (all) {
        const near = items.inFront(all);
        return near.length ? near : all;
    };

    /** The posts of a status: those of the list in front first, then any that a kept list holds. */
    items.posts = function (statusId) {
        const all = copies('box_' + Feed.text(statusId));
        const near = items.inFront(all);
        return near.concat(all.filter((post) => near.indexOf(post) < 0));
    };

    items.post = (statusId) => items.posts(statusId)[0] || null;

    items.itemOf = (element) => (element ? element.closest('.feed-item') : null);

    function setSource(image, url) {
        if (!Feed.isPictureUrl(url))
            return false;
        image.setAttribute('src', url);
        Feed.setClass(image, 'is-broken', false);
        return true;
    }

    const isPicture = (element) => Feed.hasClass(element, 'box') || Feed.hasClass(element, 'single');

    /** The file of a picture that the program built with its file already in place, as the program wrote it. */
    function backgroundFile(element) {
        const found = /background-image:\s*url\(["']?([^"')]*)["']?\)/.exec(element.getAttribute('style') || '');
        return found && /^file:\/\/\//i.test(found[1]) ? found[1] : '';
    }

    // The program names an image's file in data-src; a picture of the page's own is given to the image in the markup,
    // before it becomes nodes. Touched from script, every image would stay in the script's heap as long as its post.
    const imageTag = /<img\b[^>]*>/gi;
    const namedFile = /\sdata-src="([^"]*)"/;

    // An emoticon asks, once loaded, for the classes that size it. Each handler that runs is compiled for its own
    // element, and stays in the script's heap with it: with thousands of posts they made a quarter of its objects.
    // The classes are written into the tag instead, which then needs no handler.
    const emoticonLoad = ' onload="javascript:resizeImg(this);"';
    const classAttribute = /(\sclass\s*=\s*)(["'])([^"']*)\2/i;

    function withClasses(tag, wanted) {
        const found = classAttribute.exec(tag);
        if (!found)
            return tag.replace(/\s*\/?>$/, (end) => ' class="' + wanted.join(' ') + '"' + end);
        const had = found[3].split(/\s+/).filter((name) => name !== '');
        const all = had.concat(wanted.filter((name) => had.indexOf(name) < 0));
        return tag.slice(0, found.index) + found[1] + found[2] + all.join(' ') + found[2]
               + tag.slice(found.index + found[0].length);
    }

    function sizedEmoticon(tag) {
        if (tag.indexOf(emoticonLoad) < 0)
            return tag;
        const source = /\ssrc\s*=\s*"([^"]*)"/i.exec(tag);
        const large = !!source && source[1].indexOf('kvlarge') >= 0;
        return withClasses(tag.replace(emoticonLoad, ''), large ? ['emotion', 'emotion-large'] : ['emotion']);
    }

    function withFile(tag) {
        const found = namedFile.exec(tag);
        if (!found || /\ssrc=/i.test(tag) || !Feed.isPictureUrl(found[1]))
            return tag;
        return tag.slice(0, found.index) + ' src="' + found[1] + '"' + tag.slice(found.index);
    }

    // At each frame of an animated picture the engine visits every element that shows it, on the screen or not:
    // thousands of posts waiting for their pictures kept the window busy with the loading picture alone. Given a
    // name of its own for every few hundred pictures, the loading picture of posts away from the screen stops, as
    // none of its elements is drawn. Only what the engine loads is renamed; the program's own names stay.
    const loadingPicture = /(\bsrc=["']?|url\(["']?)(\.\/images\/loading\.gif)(?=["')\s>])/g;
    const picturesPerName = 400;
    let loadingShown = 0;

    function withFiles(html) {
        const named = html.replace(imageTag, (tag) => sizedEmoticon(withFile(tag)));
        return named.replace(loadingPicture, (whole, before, address) =>
            before + address + '?shown=' + Math.floor(loadingShown++ / picturesPerName));
    }

    items.withFiles = withFiles;

    // A tile whose file the program wrote into its style is given what a shown picture has in its markup, as the
    // emoticons are: every tile reached from script would stay in the heap with its post. Tiles are found by the one
    // class that the program gives them, not by a look at every tag, which took as long as the rest of the page's
    // work on a post. A tile whose address would need its characters read as the page reads them is left to hydrate.
    const plainFile = /^file:\/\/\/[^"'<>&\s()\\]*$/i;
    const saveMark = '<a class="picture-save" data-action="save-picture">\ue811</a>';
    const tileClass = /\sclass\s*=\s*(["'])(?:box|single)\1/gi;
    const tileFile = /\sstyle\s*=\s*(["'])background-image:\s*url\(([^"')]*)\)/i;
    const givenFile = /\sdata-(file|full)\s*=/i;

    function withShownPictures(html) {
        let shown = '';
        let done = 0;
        tileClass.lastIndex = 0;
        for (let found = tileClass.exec(html); found; found = tileClass.exec(html)) {
            const start = html.lastIndexOf('<', found.index);
            const end = html.indexOf('>', found.index);
            const tag = html.slice(start, end + 1);
            const file = tileFile.exec(tag);
            if (start < done || end < 0 || !/^<div\s/i.test(tag) || !file || !plainFile.test(file[2])
                || givenFile.test(tag))
                continue;
            const opening = withClasses(tag, ['is-loaded']).replace(/\s*>$/, ' data-file="' + file[2] + '">');
            shown += html.slice(done, start) + opening + '<img class="picture-file" alt="" src="' + file[2] + '">'
                     + saveMark;
            done = end + 1;
            tileClass.lastIndex = done;
        }
        return shown + html.slice(done);
    }

    /** Gives the picture tiles whose file the program wrote into their style, and that the markup could not give
     *  it, what a shown picture has, and shows the counters of the inputs that are open from the start. The engine
     *  finds them, so that nothing else is touched. */
    items.hydrate = function (nodes) {
        nodes.forEach((node) => {
            Feed.matching(node, '.box[style*="file:"]:not(.is-loaded), .single[style*="file:"]:not(.is-loaded)')
                .forEach((element) => {
                    const file = backgroundFile(element);
                    if (file)
                        showPicture(element, file);
                });
            // A closed box's counter is set as it opens.
            if (Feed.inputs)
                Feed.matching(node, '.comment-box:not([style*="none"]) .feed-input').forEach(Feed.inputs.changed);
            // The skin's own rules colour the rest.
        });
    };

    items.add = function (html, atTop) {
        const added = Feed.views.add(withShownPictures(withFiles(html)), atTop);
        keep(added);
        items.hydrate(added);
        return added;
    };

    /** A new post goes above every other, but below the pinned ones. */
    items.firstUnpinned = function () {
        return Feed.views.find(Feed.views.target(), (entry) => {
            const pin = Feed.first(entry, 'post-pin');
            return !(pin && pin.style.display !== 'none');
        });
    };

    function insertComment(post, html, elementId, atTop) {
        const list = Feed.first(post, 'comment-list');
        Feed.withId(list, elementId).forEach(Feed.remove);
        const fragment = Feed.fragment(withShownPictures(withFiles(html)));
        const added = [];
        for (let node = fragment.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === 1)
                added.push(node);
        }
        list.insertBefore(fragment, atTop ? list.firstChild : null);
        Feed.show(Feed.first(post, 'comment-sofa'), false);
        items.hydrate(added);
    }

    /** Puts the comment into the post in front, in place of one of its id. A comment of a list or one just written
     *  joins every other copy of the post too that does not show it yet, so that the way back shows what was
     *  written; the comments of a detail belong to the detail alone. */
    items.appendComment = function (itemId, html, elementId, atTop, everyCopy) {
        const post = items.post(itemId);
        if (!post || html === '')
            return;
        insertComment(post, html, elementId, atTop);
        if (!everyCopy)
            return;
        items.posts(itemId).forEach((copy) => {
            const list = Feed.first(copy, 'comment-list');
            if (copy !== post && list && Feed.withId(list, elementId).length === 0)
                insertComment(copy, html, elementId, atTop);
        });
    };

    /** The line that tells how many of the post's comments its list leaves out: the total less the comments that
     *  this copy shows. A listed post is drawn with the first few, which the program counts; a comment written or
     *  deleted since then is in some copies of the post and not in others. */
    items.showUnseen = function (post, count) {
        const line = Feed.first(post, 'comment-unseen');
        if (!line)
            return;
        const unseen = count - Feed.withClass(post, 'comment').length;
        Feed.setText(line, unseen > 0 ? Feed.data(line, 'before') + unseen + Feed.data(line, 'after') : '');
    };

    /** Takes the comment out of every post that shows it; the posts of those, every copy, once each. */
    items.removeComment = function (commentId) {
        const id = Feed.cssString(commentId);
        const posts = [];
        Feed.matching(document.body, '.comment[id=' + id + '], .comment[data-comment-id=' + id + ']')
            .forEach((comment) => {
                const post = comment.closest('.post');
                Feed.remove(comment);
                // A copy in a list that does not show the comment counts it all the same.
                (post ? copies(post.id) : []).forEach((copy) => {
                    if (Feed.hasClass(copy, 'post') && posts.indexOf(copy) < 0)
                        posts.push(copy);
                });
            });
        return posts;
    };

    function changeCount(post, change) {
        const count = Feed.first(post, 'comment-count');
        const value = Math.max(0, (parseInt(count.textContent, 10) || 0) + change);
        Feed.setText(count, value > 0 ? value : '');
        items.showUnseen(post, value);
        const arrow = Feed.first(post, 'feedback-arrow');
        if (arrow && value > 0)
            arrow.style.display = '';
    }

    items.addCommentCount = function (statusId) {
        items.posts(statusId).forEach((post) => changeCount(post, 1));
    };

    items.deleteComment = function (commentId) {
        items.removeComment(commentId).forEach((post) => changeCount(post, -1));
    };

    /** Takes the post out of every list; an emptied list in front asks the program for its notice. */
    items.deletePost = function (statusId) {
        items.posts(statusId).forEach(Feed.remove);
        if (Feed.views.itemCount(Feed.views.shown() || Feed.views.target()) === 0)
            Feed.call('slot_showNoContent');
    };

    items.showControl = function (statusId, className, shown) {
        items.controlled(items.posts(statusId)).forEach((post) => Feed.show(Feed.first(post, className), shown));
    };

    items.updatePraise = function (praised, statusId, count, html) {
        items.posts(statusId).forEach((post) => {
            const icon = Feed.first(post, 'praise-icon');
            Feed.setText(icon, praised ? praisedGlyph : unpraisedGlyph);
            icon.style.color = praised ? praisedColor : unpraisedColor;
            Feed.first(post, 'action-praise').classList.toggle('is-on', praised);
            Feed.setText(Feed.first(post, 'praise-count'), count);
            const list = Feed.first(post, 'praise-list');
            list.innerHTML = html;
            list.style.display = html === '' ? 'none' : '';
            Feed.skin.paint(list);
        });
    };

    /** Picture elements carry the picture id as their id and as their name. */
    function pictures(pictureId) {
        return Feed.withId(document.body, pictureId).filter((element) => isPicture(element) || element.tagName === 'IMG');
    }

    /** A length in design pixels at the scale that the program wrote into the page, by the program's own rule:
     *  whole pixels, cut toward zero, and the length itself at a factor of 1. */
    function scaled(length) {
        const factor = parseFloat(Feed.data(document.documentElement, 'scale')) || 1;
        return factor === 1 ? length : Math.floor(length * factor);
    }

    /** A picture's own pixels are design pixels, as the program sizes the tile when it draws it. */
    function fitSingle(element, url) {
        const probe = new Image();
        probe.onload = () => {
            element.style.width = scaled(Math.max(probe.naturalWidth, smallestSingle.width)) + 'px';
            element.style.height = scaled(Math.max(probe.naturalHeight, smallestSingle.height)) + 'px';
        };
        probe.src = url;
    }

    /** The hidden copy lets the picture viewer find the pictures of the page among its images: the full picture
        once that is here, else the one shown. */
    function keepCopy(element, url) {
        let copy = Feed.first(element, 'picture-file');
        if (!copy) {
            copy = Feed.make('img', 'picture-file');
            copy.alt = '';
            element.appendChild(copy);
        }
        copy.setAttribute('src', url);
    }

    function showPicture(element, url) {
        element.style.backgroundImage = Feed.cssUrl(url);
        Feed.setClass(element, 'is-loaded', true);
        element.setAttribute('data-file', url);
        keepCopy(element, element.getAttribute('data-full') || url);
        if (!Feed.first(element, 'picture-save'))
            element.insertAdjacentHTML('beforeend', saveMark);
    }

    items.refreshPicture = function (pictureId, url) {
        if (!Feed.isPictureUrl(url))
            return;
        pictures(pictureId).forEach((element) => {
            if (element.tagName === 'IMG') {
                setSource(element, url);
                return;
            }
            showPicture(element, url);
            if (Feed.hasClass(element, 'single'))
                fitSingle(element, url);
        });
    };

    items.setFullPicture = function (transferId, url) {
        if (!Feed.isPictureUrl(url))
            return [];
        const id = Feed.text(transferId);
        const found = Feed.matching(document.body, '.box, .single')
            .filter((element) => element.id === id || Feed.withoutExtension(element.id) === id);
        found.forEach((element) => {
            element.setAttribute('data-full', url);
            keepCopy(element, url);
        });
        return found;
    };

    items.updatePhoto = function (fileName, url) {
        const name = Feed.text(fileName);
        if (name === '' || !Feed.isPictureUrl(url))
            return;
        Feed.matching(document.body, 'img[data-photo-name]')
            .filter((element) => Feed.isFilled(element.getAttribute('data-photo-name'))
                                 && Feed.sameFileName(element.getAttribute('data-photo-name'), name))
            .forEach((image) => setSource(image, url));
    };

    items.updateVideoPreview = function (previewId, url) {
        if (!Feed.isPictureUrl(url))
            return;
        Feed.withData(document.body, 'video-pid', previewId).forEach((image) => {
            if (image.tagName === 'IMG' && setSource(image, url))
                image.style.display = '';
        });
    };

    items.refreshHead = function (userId, url) {
        if (!Feed.isPictureUrl(url))
            return;
        Feed.withData(document.body, 'uid', userId).forEach((element) => {
            if (Feed.hasClass(element, 'avatar'))
                setSource(element, url);
        });
    };

    items.refreshName = function (userId, nick) {
        Feed.withData(document.body, 'uid', userId).forEach((element) => {
            if (Feed.hasClass(element, 'nick'))
                Feed.setText(element, nick);
            else if (element.hasAttribute('data-nick'))
                element.setAttribute('data-nick', Feed.text(nick));
        });
    };

    /** Swaps the short form of a post's text for the whole text. */
    items.expand = function (post) {
        const text = Feed.first(post, 'post-text');
        const whole = Feed.first(post, 'post-whole');
        if (!whole || !Feed.isFilled(whole.innerHTML.trim()))
            return;
        text.innerHTML = '';
        while (whole.firstChild)
            text.appendChild(whole.firstChild);
        Feed.remove(whole);
        Feed.first(post, 'post-expand').style.display = 'none';
    };
})();
