// The feed pages' common ground: the bridge, flags, elements found by id, text and file addresses.
(function () {
    'use strict';

    const Feed = {};
    window.Feed = Feed;

    let bridgeName = '';

    /** Names the window object through which the program answers; it appears only once the page has loaded. */
    Feed.useBridge = function (name) {
        bridgeName = name;
    };

    Feed.bridge = function () {
        const bridge = bridgeName ? window[bridgeName] : null;
        return bridge || null;
    };

    /** Calls a slot of the bridge with text arguments; does nothing while there is no bridge. */
    Feed.call = function (slot) {
        const bridge = Feed.bridge();
        if (!bridge || typeof bridge[slot] !== 'function')
            return undefined;
        const args = Array.prototype.slice.call(arguments, 1);
        return bridge[slot].apply(bridge, args);
    };

    /** The HTML that the program left for the call in progress. */
    Feed.newLine = function () {
        const bridge = Feed.bridge();
        const html = bridge ? bridge.strNewLine : '';
        return typeof html === 'string' ? html : '';
    };

    /** Flags come as 1, '1', true, 'true' or their opposites. */
    Feed.isOn = function (flag) {
        return flag === true || flag === 1 || flag === '1' || flag === 'true';
    };

    Feed.text = function (value) {
        return value === undefined || value === null ? '' : String(value);
    };

    /** A placeholder that the program left unfilled counts as no value. */
    Feed.isFilled = function (value) {
        const text = Feed.text(value);
        return text !== '' && !/^@[A-Za-z_][A-Za-z0-9_]*@$/.test(text);
    };

    Feed.data = function (element, name) {
        const value = element ? element.getAttribute('data-' + name) : null;
        return Feed.isFilled(value) ? value : '';
    };

    Feed.byId = function (id) {
        return document.getElementById(Feed.text(id));
    };

    /** Visits root (when an element) and every element below it, in document order. */
    Feed.eachElement = function (root, visit) {
        if (!root)
            return;
        if (root.nodeType === 1)
            visit(root);
        const all = root.getElementsByTagName('*');
        for (let i = 0; i < all.length; ++i)
            visit(all[i]);
    };

    /** Every element below root (root included) for which test holds, in document order. */
    Feed.findAll = function (root, test) {
        const found = [];
        Feed.eachElement(root, (element) => {
            if (test(element))
                found.push(element);
        });
        return found;
    };

    /** Every element below root (root included) that matches the selector, in document order. */
    Feed.matching = function (root, selector) {
        if (!root || !root.querySelectorAll)
            return [];
        const found = Array.prototype.slice.call(root.querySelectorAll(selector));
        if (root.nodeType === 1 && root.matches(selector))
            found.unshift(root);
        return found;
    };

    /** A skin's rule for controls under the pointer, which leaves a disabled control with its disabled look. */
    Feed.enabledHover = function (selector) {
        return selector.replace(/:hover/g, ':not(.is-disabled):not([disabled]):hover');
    };

    /** The text as a quoted CSS string, whatever it holds. */
    Feed.cssString = function (text) {
        return '"' + Feed.text(text).replace(/["\\\n\r\f]/g, (c) => '\\' + c.charCodeAt(0).toString(16) + ' ') + '"';
    };

    /** The text as a CSS identifier: every ASCII character but letters, digits, "_" and an inner "-" escaped. */
    Feed.cssIdentifier = function (text) {
        const plain = Feed.text(text);
        // Nearly every id and class is one already, and is looked for on every call into the page.
        if (/^[A-Za-z_][A-Za-z0-9_-]*$/.test(plain))
            return plain;
        return plain.replace(/[\x00-\x7f]/g, (c, at) => (/[A-Za-z_]/.test(c) || (at > 0 && /[0-9-]/.test(c))
            ? c : '\\' + c.charCodeAt(0).toString(16) + ' '));
    };

    /** Ids are not unique here: a post may stand both in a kept list and in the page in front. The engine keeps
     *  the elements of an id at hand, so they are asked for by id rather than by a walk over root. */
    Feed.withId = function (root, id) {
        const wanted = Feed.text(id);
        if (wanted === '')
            return [];
        return Feed.matching(root, '#' + Feed.cssIdentifier(wanted)).filter((element) => element.id === wanted);
    };

    /** The engine compares the attribute, as the script did before, and passes over the rest without a call. */
    Feed.withData = function (root, name, value) {
        return Feed.matching(root, '[data-' + name + '=' + Feed.cssString(value) + ']');
    };

    // A class's live collection stays with its element for as long as that lives, and so does the collection's
    // script object: over thousands of posts those held the heap. A query leaves nothing behind.
    const classSelector = (className) => '.' + Feed.cssIdentifier(className);

    Feed.withClass = function (root, className) {
        return root ? Array.prototype.slice.call(root.querySelectorAll(classSelector(className))) : [];
    };

    /** Asks only for the first match, which the engine stops at. */
    Feed.first = function (root, className) {
        return (root && root.querySelector(classSelector(className))) || null;
    };

    Feed.make = function (tag, className, text) {
        const element = document.createElement(tag);
        if (className)
            element.className = className;
        if (text !== undefined)
            element.textContent = Feed.text(text);
        return element;
    };

    Feed.setText = function (element, text) {
        if (element)
            element.textContent = Feed.text(text);
    };

    /** Through the class attribute: an element's class list, once asked for, lives as long as the element. */
    Feed.setClass = function (element, className, on) {
        if (!element)
            return;
        const classes = element.className.split(/\s+/).filter((name) => name !== '');
        const at = classes.indexOf(className);
        if (on === at >= 0)
            return;
        if (on)
            classes.push(className);
        else
            classes.splice(at, 1);
        element.className = classes.join(' ');
    };

    Feed.hasClass = function (element, className) {
        return !!element && (' ' + element.className + ' ').replace(/\s+/g, ' ').indexOf(' ' + className + ' ') >= 0;
    };

    Feed.show = function (element, shown) {
        Feed.setClass(element, 'is-hidden', !shown);
    };

    Feed.remove = function (element) {
        if (element && element.parentNode)
            element.parentNode.removeChild(element);
    };

    /** Turns the program's HTML into nodes. The program escapes every value it puts into it. */
    Feed.fragment = function (html) {
        const holder = document.createElement('div');
        holder.innerHTML = html;
        const fragment = document.createDocumentFragment();
        while (holder.firstChild)
            fragment.appendChild(holder.firstChild);
        return fragment;
    };

    function fromCodePoint(code) {
        if (code < 0x10000)
            return String.fromCharCode(code);
        const offset = code - 0x10000;
        return String.fromCharCode(0xd800 + (offset >> 10), 0xdc00 + (offset & 0x3ff));
    }

    const entities = {amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0'};

    /** For the few arguments that arrive HTML-escaped: decoded once, then shown as text. */
    Feed.decodeEntities = function (text) {
        return Feed.text(text).replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
            if (name.charAt(0) !== '#')
                return Object.prototype.hasOwnProperty.call(entities, name) ? entities[name] : whole;
            const code = name.charAt(1) === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
            return code > 0 && code <= 0x10ffff ? fromCodePoint(code) : whole;
        });
    };

    /** Only files and the page's own pictures are shown; anything else would be a request to the world. */
    Feed.isPictureUrl = function (url) {
        const text = Feed.text(url);
        return /^file:\/\/\//i.test(text) || /^\.\/images\/[\w.\-\/]+$/.test(text);
    };

    /** A file address for a plain path, as the program hands some paths over bare. */
    Feed.fileUrl = function (path) {
        const text = Feed.text(path).replace(/\\/g, '/');
        if (text === '')
            return '';
        if (/^file:\/\//i.test(text))
            return text;
        const encoded = encodeURI(text.replace(/^\/+/, '')).replace(/#/g, '%23').replace(/\?/g, '%3F');
        return 'file:///' + encoded;
    };

    /** A CSS url() value for a file address, quoted so that no character of it ends the value. */
    Feed.cssUrl = function (url) {
        return 'url(' + Feed.cssString(url) + ')';
    };

    Feed.withoutExtension = function (name) {
        const text = Feed.text(name);
        const point = text.lastIndexOf('.');
        return point > 0 ? text.slice(0, point) : text;
    };

    /** The attribute value of a file name that the program may give with or without its extension. */
    Feed.sameFileName = function (a, b) {
        return a === b || Feed.withoutExtension(a) === Feed.withoutExtension(b);
    };
})();
