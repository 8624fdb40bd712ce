// The lists of a feed page: the main list, and one space per user, topic or post page, kept for the way back.
(function () {
    'use strict';

    const Feed = window.Feed;
    const views = {};
    Feed.views = views;

    let main = null;
    let shown = null;   // the view on the screen
    let target = null;  // the view that new items go to
    const spaces = [];  // the spaces, oldest first
    let keepOnce = false;
    let scrollKept = false; // the view in front has its place saved, and is scrolled away before it is left
    let loading = false;

    function makeView(className) {
        const view = Feed.make('div', 'feed-view ' + className);
        const items = view.appendChild(Feed.make('div', 'feed-items'));
        const state = Feed.make('div', 'feed-state is-hidden');
        state.appendChild(Feed.make('i', 'feed-state-icon'));
        state.appendChild(Feed.make('p', 'feed-state-text'));
        view.appendChild(state);
        const end = view.appendChild(Feed.make('div', 'feed-end is-hidden'));
        // Kept at hand: the state and the end stand behind every item, so a search for them would pass them all.
        view.parts = {items, state, end};
        view.savedScroll = 0;
        return view;
    }

    const partOf = (view, name) => (view ? view.parts[name] : null);

    function container() {
        return Feed.byId('feedViews');
    }

    function saveScroll() {
        if (scrollKept) {
            scrollKept = false;
            return;
        }
        if (shown)
            shown.savedScroll = window.pageYOffset;
    }

    function display(view) {
        if (shown !== view) {
            saveScroll();
            if (shown)
                hideView(shown);
            showView(view);
            shown = view;
        }
        scrollKept = false;
        target = view;
        updateLoading();
        window.scrollTo(0, view.savedScroll || 0);
    }

    // Thousands of posts cost seconds whenever the engine takes down the boxes it drew for them or builds them anew,
    // as it does when a list is taken out, hidden or shown again. A long list stays drawn: hidden, it is clipped to
    // nothing where it stands, at its width so that its posts are not laid out again; taken out, it is clipped so and
    // emptied a few items at each turn of the event loop. An item that comes again first takes its old copy out, so
    // that an id stands once, as it did before.
    const longList = 2;
    const takeDownMilliseconds = 8;
    const leaving = []; // {box, list, byId}: what is being taken out, oldest first, and the list of its items

    const isLong = (list) => list.childElementCount > longList;

    /** Hides the element; one still shown keeps its boxes, clipped to nothing, and counts as hidden all the same. */
    function tuck(element) {
        if (!Feed.hasClass(element, 'is-hidden')) {
            const style = element.style;
            style.width = element.getBoundingClientRect().width + 'px';
            style.height = '0';
            style.overflow = 'hidden';
            style.setProperty('display', 'block', 'important');
        }
        Feed.show(element, false);
    }

    // A list that a refresh replaced may still be leaving the view, with all its boxes.
    function hideView(view) {
        if (isLong(partOf(view, 'items')) || leaving.some((entry) => view.contains(entry.box)))
            tuck(view);
        else
            Feed.show(view, false);
    }

    // The clip goes before the width: given back both at once, the engine laid every forum post out again.
    function showView(view) {
        const style = view.style;
        Feed.show(view, true);
        if (!style.width)
            return;
        ['height', 'overflow', 'display'].forEach((name) => style.removeProperty(name));
        void view.offsetHeight;
        style.removeProperty('width');
    }

    // Tab would walk into a hidden list that keeps its boxes, where display:none let it pass: focus that lands in a
    // hidden part moves on to what is shown beyond it, in the direction of the key, or leaves when nothing is.
    const focusable = 'a[href], [contenteditable="true"], input, textarea, select, button, [tabindex]';
    let tabBackwards = null; // the Tab being handled: true with Shift; null when focus comes another way

    function shownFocusableBeside(box, backwards) {
        const step = backwards ? 'previousElementSibling' : 'nextElementSibling';
        for (let node = box; node && node !== document.body; node = node.parentNode) {
            for (let sibling = node[step]; sibling; sibling = sibling[step]) {
                if (Feed.hasClass(sibling, 'is-hidden'))
                    continue;
                const found = Array.prototype.filter.call(sibling.querySelectorAll(focusable), views.isShown);
                if (found.length)
                    return found[backwards ? found.length - 1 : 0];
            }
        }
        return null;
    }

    function keepFocusShown(event) {
        const element = event.target;
        const box = element.closest ? element.closest('.is-hidden') : null;
        if (!box)
            return;
        const beside = tabBackwards === null ? null : shownFocusableBeside(box, tabBackwards);
        if (beside)
            beside.focus();
        else
            element.blur();
    }

    function watchFocus() {
        document.addEventListener('keydown', (event) => {
            tabBackwards = event.keyCode === 9 ? event.shiftKey : null;
        }, true);
        document.addEventListener('keyup', () => {
            tabBackwards = null;
        }, true);
        document.addEventListener('focusin', keepFocusShown);
    }

    function takeDownSome() {
        const end = Date.now() + takeDownMilliseconds;
        while (leaving.length && Date.now() < end) {
            const list = leaving[0].list;
            const group = list.lastElementChild;
            const entry = group ? group.lastElementChild : null;
            if (entry) {
                group.removeChild(entry);
            } else if (group) {
                list.removeChild(group);
            } else {
                Feed.remove(leaving.shift().box);
            }
        }
        if (leaving.length)
            setTimeout(takeDownSome, 0);
    }

    /** Takes the box out of the page, a long list of items in it a part at a time. */
    function takeDown(box, list) {
        if (!isLong(list)) {
            Feed.remove(box);
            return;
        }
        const byId = Object.create(null);
        for (let group = list.firstElementChild; group; group = group.nextElementSibling) {
            for (let entry = group.firstElementChild; entry; entry = entry.nextElementSibling) {
                if (entry.id)
                    byId[entry.id] = entry;
            }
        }
        tuck(box);
        leaving.push({box, list, byId});
        if (leaving.length === 1)
            setTimeout(takeDownSome, 0);
    }

    const takeDownView = (view) => takeDown(view, partOf(view, 'items'));

    /** Takes out the copies of the items that a list being taken out still holds. */
    function takeOutOldCopies(added) {
        added.forEach((node) => {
            leaving.forEach((entry) => {
                const old = node.id ? entry.byId[node.id] : null;
                if (!old)
                    return;
                delete entry.byId[node.id];
                Feed.remove(old);
            });
        });
    }

    function clearView(view) {
        const items = partOf(view, 'items');
        if (isLong(items)) {
            view.parts.items = Feed.make('div', 'feed-items');
            items.parentNode.insertBefore(view.parts.items, items);
            takeDown(items, items);
        } else {
            items.innerHTML = '';
        }
        Feed.show(partOf(view, 'state'), false);
        Feed.show(partOf(view, 'end'), false);
        view.savedScroll = 0;
    }

    function topSpace(id) {
        for (let i = spaces.length - 1; i >= 0; --i) {
            if (spaces[i].getAttribute('data-space') === id)
                return i;
        }
        return -1;
    }

    function updateLoading() {
        const indicator = Feed.byId('feedLoading');
        if (!indicator)
            return;
        const empty = !target || !Feed.first(views.items(target), 'feed-item');
        Feed.show(indicator, loading);
        indicator.classList.toggle('is-first', empty);
    }

    views.setUp = function () {
        main = makeView('feed-main');
        main.id = 'mainList';
        container().appendChild(main);
        shown = target = main;
        window.addEventListener('scroll', reportScroll);
        watchFocus();
    };

    views.main = () => main;
    views.shown = () => shown;
    views.target = () => target;
    /** Where an item of the program is looked for first: the list that its results go to. */
    views.scope = () => target || main;
    views.items = (view) => partOf(view || target, 'items');
    views.itemCount = (view) => Feed.withClass(views.items(view), 'feed-item').length;

    /** Empties the main list for a new one. The spaces stay, so that the way back still finds them. */
    views.init = function () {
        keepOnce = false;
        clearView(main);
        display(main);
    };

    /** Empties the list in front, unless a space was just opened or left: then the lists are kept. */
    views.refresh = function () {
        if (keepOnce) {
            keepOnce = false;
            return;
        }
        if (target === main) {
            clearView(main);
            window.scrollTo(0, 0);
        }
    };

    /** Called before a space opens, so that the way back finds the list where it was. */
    views.keepScroll = function () {
        scrollKept = false;
        saveScroll();
        scrollKept = true;
        keepOnce = true;
        return shown ? shown.savedScroll : 0;
    };

    views.openSpace = function (id) {
        const space = makeView('feed-space is-hidden');
        space.setAttribute('data-space', Feed.text(id));
        container().appendChild(space);
        spaces.push(space);
        display(space);
    };

    views.showSpace = function (id) {
        const index = topSpace(Feed.text(id));
        if (index >= 0)
            display(spaces[index]);
        else
            views.openSpace(id);
    };

    views.clearSpace = function (id) {
        keepOnce = true;
        const index = topSpace(Feed.text(id));
        if (index < 0)
            return;
        const space = spaces.splice(index, 1)[0];
        if (shown === space)
            shown = null;
        if (target === space)
            target = spaces.length ? spaces[spaces.length - 1] : main;
        takeDownView(space);
    };

    views.showMain = function () {
        display(main);
    };

    // Main lists that another main list took the place of, by the program's name for them, for the way back.
    const keptMains = Object.create(null);

    /** Puts the main list aside under the name, as it is, and gives a new empty one its place. */
    views.keepMain = function (name) {
        const key = Feed.text(name);
        saveScroll();
        if (keptMains[key])
            takeDownView(keptMains[key]);
        const left = main;
        left.removeAttribute('id');
        hideView(left);
        keptMains[key] = left;
        main = makeView('feed-main');
        main.id = 'mainList';
        container().insertBefore(main, left);
        if (shown === left)
            shown = null;
        if (target === left)
            target = main;
    };

    /** Shows the main list kept under the name in place of the one there; false when none is kept. */
    views.restoreMain = function (name) {
        const key = Feed.text(name);
        const list = keptMains[key];
        if (!list)
            return false;
        delete keptMains[key];
        const replaced = main;
        list.id = 'mainList';
        main = list;
        if (shown === replaced)
            shown = null;
        if (target === replaced)
            target = main;
        takeDownView(replaced);
        display(main);
        return true;
    };

    views.setLoading = function (on) {
        loading = on;
        if (on)
            Feed.show(partOf(target, 'state'), false);
        updateLoading();
    };

    views.isLoading = () => loading;

    views.showState = function (text, kind) {
        const state = partOf(target, 'state');
        state.className = 'feed-state feed-state-' + (kind || 'empty');
        Feed.setText(Feed.first(state, 'feed-state-text'), text);
        loading = false;
        updateLoading();
    };

    views.hideState = function (view) {
        Feed.show(partOf(view || target, 'state'), false);
    };

    /** Without a text there is nothing to say: the end is not drawn, rather than as bare lines. */
    views.showEnd = function (text) {
        const end = partOf(target, 'end');
        Feed.setText(end, text);
        Feed.show(end, Feed.text(text) !== '');
    };

    // The engine visits every child of a box at each layout, so that a flat list of thousands of posts would cost
    // more with every post it is given. Items stand in groups of a hundred: a layout passes the groups and the
    // children of the one that changed.
    const groupSize = 100;

    function openGroup(items) {
        const last = items.lastElementChild;
        return last && last.childElementCount < groupSize ? last : items.appendChild(Feed.make('div', 'feed-group'));
    }

    /** The first item of the view, in order, for which the test holds; null when none does. */
    views.find = function (view, test) {
        for (let group = views.items(view).firstElementChild; group; group = group.nextElementSibling) {
            for (let entry = group.firstElementChild; entry; entry = entry.nextElementSibling) {
                if (test(entry))
                    return entry;
            }
        }
        return null;
    };

    /** Whether the element is on the screen's page: neither hidden itself nor in a list that is hidden or leaving,
     *  which may still be drawn, clipped to nothing. */
    views.isShown = (element) => element.offsetParent !== null && !element.closest('.is-hidden');

    /** Whether the element is an item of the view's list, not one nested in an item or in another list. */
    views.holds = (view, element) => !!element.parentNode && element.parentNode.parentNode === views.items(view);

    /** Puts an item of the program into the list that results go to: its HTML, or the fragment already made of it.
     *  Given an item, it goes before that one; given true, before the first. */
    views.add = function (html, atTop) {
        const items = views.items();
        const fragment = typeof html === 'string' ? Feed.fragment(html) : html;
        const added = [];
        for (let node = fragment.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === 1)
                added.push(node);
        }
        if (leaving.length)
            takeOutOldCopies(added);
        const before = atTop === true ? views.find(target, () => true) : atTop || null;
        if (before) {
            before.parentNode.insertBefore(fragment, before);
        } else {
            added.forEach((node) => openGroup(items).appendChild(node));
        }
        views.hideState();
        updateLoading();
        return added;
    };

    // The program asks for the next page when the list reaches the bottom, and closes its pickers on any scroll.
    let lastReport = 0;
    function reportScroll() {
        const page = document.documentElement;
        const bottom = window.pageYOffset + window.innerHeight >= page.scrollHeight - 60;
        const now = Date.now();
        if (!bottom && now - lastReport < 250)
            return;
        lastReport = now;
        Feed.call('slot_scrollToBottom', bottom);
    }
})();
