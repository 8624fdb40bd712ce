'use strict';

// The skin gives three colours: the accent, the background of buttons under the pointer, and people's names.
const skin = {
    colours: {accent: '#33af56', button: '#33af56', name: '#33af56'},
    sheet: null,

    // Fixed rules of which only the colour changes; a colour is set as a property value, never as style text.
    rules: [
        ['.header-button, .publish-entry .glyph, .more-comments, .view-detail, .expand, '
            + '.feed-state-icon, .card-button, .comment-input .mention', 'color', 'accent'],
        ['.send', 'background-color', 'accent'],
        ['.send:hover, .header-button:hover, .card-button:hover', 'background-color', 'button'],
        ['.header-button:hover, .card-button:hover', 'color', '#ffffff'],
        ['.header, .comment-input:focus, .card-button', 'border-color', 'accent'],
        ['.board:hover, .bar-action:hover, .tool:hover, .comment-action:hover, .operate:hover', 'color', 'accent'],
        ['.name, .board-admins span[id], .praise-list a', 'color', 'name'],
        // The colours that the program wrote into its markup follow the skin through these two, not element by element.
        ['.uniteColor', 'color', 'accent'],
        ['.uniteColor.name, .uniteColor[href^="dynamic://firendlink//"], .uniteColor[name^="nickname_"]', 'color', 'name'],
    ],

    isColour(value) {
        return /^#[0-9a-fA-F]{3}([0-9a-fA-F]{3})?$/.test(value) || /^rgba?\([\d\s.,%]+\)$/.test(value);
    },

    colour(kind) {
        return kind.charAt(0) === '#' ? kind : this.colours[kind];
    },

    apply() {
        if (!this.sheet) {
            const style = document.createElement('style');
            document.head.appendChild(style);
            this.sheet = style.sheet;
            this.rules.forEach((rule) =>
                this.sheet.insertRule(Feed.enabledHover(rule[0]) + ' {}', this.sheet.cssRules.length));
        }
        this.rules.forEach((rule, index) =>
            this.sheet.cssRules[index].style.setProperty(rule[1], this.colour(rule[2]), 'important'));
        this.paint(document);
    },

    isName(element) {
        const link = element.getAttribute('href') || '';
        return element.classList.contains('name') || /^dynamic:\/\/firendlink\/\//.test(link)
            || /^nickname_/.test(element.getAttribute('name') || '');
    },

    // The program writes the colours of its time into its markup; they follow the skin from then on.
    paint(root) {
        Feed.withClass(root, 'uniteColor').forEach((element) => {
            element.style.color = this.isName(element) ? this.colours.name : this.colours.accent;
        });
    },

};

function changSkin(theme, hover, page) {
    const colours = {accent: String(theme), button: String(hover), name: String(page)};
    if (![colours.accent, colours.button, colours.name].every((value) => skin.isColour(value)))
        return;
    skin.colours = colours;
    skin.apply();
}

document.addEventListener('DOMContentLoaded', () => skin.apply());
