'use strict';

// The forum page answers through "MsgObject". What it shares with the moments page comes from the feed scripts.
Feed.useBridge('MsgObject');

const forum = {
    // The program's fragment for one post, comment or notice.
    element(html) {
        return this.firstElement(Feed.fragment(html));
    },

    firstElement(fragment) {
        for (let node = fragment.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === 1)
                return node;
        }
        return null;
    },

    // The administrators of the board in front, as the program builds and escapes them.
    adminList() {
        const bridge = Feed.bridge();
        const html = bridge ? bridge.strAdminListLine : '';
        return typeof html === 'string' ? html : '';
    },
};
