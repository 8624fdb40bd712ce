'use strict';

// The program adds "MsgObject" once the page has loaded; before that, and in a plain browser, requests go nowhere.
const bridge = {
    call(name) {
        const host = window.MsgObject;
        if (!host || typeof host[name] !== 'function')
            return undefined;
        const args = Array.prototype.slice.call(arguments, 1).map((value) =>
            typeof value === 'boolean' ? value : String(value === undefined || value === null ? '' : value));
        return host[name].apply(host, args);
    },

    // An HTML fragment that the program has just put into one of its properties.
    read(property) {
        const host = window.MsgObject;
        const value = host ? host[property] : '';
        return value === undefined || value === null ? '' : String(value);
    },
};

// Flags come as 0, 1, '0' and '1'.
function isSet(flag) {
    return String(flag) === '1';
}

function each(list, action) {
    Array.prototype.forEach.call(list, action);
}

function byClass(root, name) {
    return Array.prototype.slice.call(root.getElementsByClassName(name));
}

function setShown(element, shown) {
    if (element)
        element.classList.toggle('hidden', !shown);
}

// A placeholder that the program left unfilled reads "@NAME@", which stands for no value.
function filled(value) {
    const text = value === undefined || value === null ? '' : String(value);
    return /^@\w+@$/.test(text) ? '' : text;
}

// Only our own files and pictures are shown; anything else the page would have to fetch.
function isPictureUrl(url) {
    return /^file:\/\/\/[^"'\\\u0000-\u001f]*$/.test(url) || /^\.\/images\/[\w.-]+$/.test(url);
}

function fragmentFrom(html) {
    const holder = document.createElement('div');
    holder.innerHTML = html;
    return holder.firstElementChild;
}
