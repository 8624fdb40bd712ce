// The skin of a feed page: the accent and hover colours that the program hands over.
(function () {
    'use strict';

    const Feed = window.Feed;
    const skin = {};
    Feed.skin = skin;

    // Fixed rules whose colour alone changes; the colour is set as a property value, never as style text.
    const rules = [
        ['.uniteColor, .accent-text, .nick:hover, .action:hover, .action.is-on, .input-tool:hover, .link-action',
         'color', 'accent'],
        ['.comment-more, .comment-detail, .post-expand, .comment-action:hover, .card-more:hover', 'color', 'accent'],
        ['.button', 'background-color', 'accent'],
        ['.button, .input-box.is-focused', 'border-color', 'accent'],
        ['.feed-input .mention, .about-me:hover', 'color', 'accent'],
        ['.button:hover', 'background-color', 'hover'],
        ['.button:hover', 'border-color', 'hover'],
        ['.feed-loading-dot', 'background-color', 'accent'],
        ['.feed-state-icon', 'color', 'accent']
    ];

    const colours = {accent: '#33af56', hover: '#2c9a4b'};
    let sheet = null;

    function isColour(value) {
        const text = Feed.text(value).trim();
        return /^#[0-9a-fA-F]{3}([0-9a-fA-F]{3}([0-9a-fA-F]{2})?)?$/.test(text)
               || /^rgba?\(\s*[\d.]+%?\s*,\s*[\d.]+%?\s*,\s*[\d.]+%?\s*(,\s*[\d.]+\s*)?\)$/.test(text);
    }

    function ensureSheet() {
        if (sheet)
            return sheet;
        const style = document.createElement('style');
        style.id = 'feedSkin';
        document.head.appendChild(style);
        sheet = style.sheet;
        rules.forEach((rule) => sheet.insertRule(Feed.enabledHover(rule[0]) + '{}', sheet.cssRules.length));
        return sheet;
    }

    function apply() {
        const cssRules = ensureSheet().cssRules;
        rules.forEach((rule, index) => cssRules[index].style.setProperty(rule[1], colours[rule[2]], 'important'));
        skin.paint(document.body);
    }

    /** Colours that the program wrote into the markup follow the skin too. */
    skin.paint = function (root) {
        if (!root)
            return;
        const painted = Feed.withClass(root, 'uniteColor');
        if (root.nodeType === 1 && root.classList.contains('uniteColor'))
            painted.unshift(root);
        painted.forEach((element) => { element.style.color = colours.accent; });
    };

    skin.accent = () => colours.accent;

    /** Takes the colours that are colours and leaves the rest as they were. */
    skin.change = function (accent, hover) {
        if (isColour(accent))
            colours.accent = Feed.text(accent).trim();
        if (isColour(hover))
            colours.hover = Feed.text(hover).trim();
        apply();
    };

    skin.setUp = apply;
})();
