// The editable inputs of a feed page: where the caret is, what the pickers put in, and what a paste may leave.
(function () {
    'use strict';

    const Feed = window.Feed;
    const inputs = {};
    Feed.inputs = inputs;

    inputs.limit = 1000;

    inputs.isInput = (element) => !!element && element.classList.contains('feed-input');

    /** The id that the input answers to, also while another copy of its post holds it. */
    inputs.idOf = (input) => (input ? input.id || input.getAttribute('data-input-id') || '' : '');

    /** A post may stand in several lists at once, each copy with an input of the same id, and whatever the pickers,
     *  the program's menus or the program itself hand to an input, they hand by that id. The input in use takes the
     *  id from every other element that bears it, so that it alone is found; the others keep it aside for their
     *  own turn. Gives the id. */
    inputs.claim = function (input, id) {
        const wanted = Feed.text(id) || inputs.idOf(input);
        if (!input || wanted === '')
            return wanted;
        Feed.withId(document.body, wanted).forEach((other) => {
            if (other === input)
                return;
            other.setAttribute('data-input-id', wanted);
            other.removeAttribute('id');
        });
        input.id = wanted;
        input.setAttribute('data-input-id', wanted);
        return wanted;
    };

    /** The input of the id: the one that claimed it, else a copy on the screen before one in a list kept behind. */
    inputs.byId = function (id) {
        const found = Feed.withId(document.body, id).filter(inputs.isInput);
        return found.filter(Feed.views.isShown)[0] || found[0] || null;
    };

    function selection() {
        return window.getSelection();
    }

    /** The pickers take the focus away, so each input remembers where its caret was. */
    inputs.remember = function (input) {
        const current = selection();
        if (current.rangeCount && input.contains(current.getRangeAt(0).startContainer))
            input.savedRange = current.getRangeAt(0).cloneRange();
    };

    function caretRange(input) {
        let range = input.savedRange;
        if (!range || !input.contains(range.startContainer)) {
            range = document.createRange();
            range.selectNodeContents(input);
            range.collapse(false);
        }
        return range;
    }

    function placeCaret(input, range) {
        input.focus();
        const current = selection();
        current.removeAllRanges();
        current.addRange(range);
        input.savedRange = range.cloneRange();
    }

    /** Takes away up to count characters in front of the caret, when they are all in one piece of text. */
    function removeBefore(range, count) {
        const node = range.startContainer;
        if (count <= 0 || node.nodeType !== 3 || !range.collapsed)
            return;
        const start = Math.max(0, range.startOffset - count);
        node.deleteData(start, range.startOffset - start);
        range.setStart(node, start);
        range.collapse(true);
    }

    function characterBefore(range) {
        const node = range.startContainer;
        return range.collapsed && node.nodeType === 3 && range.startOffset > 0 ? node.data.charAt(range.startOffset - 1) : '';
    }

    /** Puts nodes in at the caret of the input and the caret after them. */
    inputs.insert = function (input, nodes, removeCount, removeIfBefore) {
        const range = caretRange(input);
        range.deleteContents();
        removeBefore(range, removeCount || 0);
        if (removeIfBefore && characterBefore(range) === removeIfBefore)
            removeBefore(range, 1);
        let last = null;
        nodes.forEach((node) => {
            range.insertNode(node);
            range.setStartAfter(node);
            range.collapse(true);
            last = node;
        });
        if (last) {
            range.setStartAfter(last);
            range.collapse(true);
        }
        placeCaret(input, range);
        inputs.changed(input);
    };

    inputs.addEmoticon = function (id, shortcut, url) {
        const input = inputs.byId(id);
        if (!input || !/^file:\/\/\//i.test(Feed.text(url)))
            return;
        const image = Feed.make('img', 'emotion');
        image.id = Feed.text(shortcut);
        image.alt = Feed.text(shortcut);
        image.setAttribute('src', url);
        inputs.insert(input, [image]);
    };

    /** A mention is a span with the user id and the name; the "@" typed for it becomes part of it. */
    inputs.addMention = function (name, id, counter, userId) {
        const input = inputs.byId(id);
        if (!input || Feed.text(userId) === '')
            return;
        const mention = Feed.make('span', 'mention', '@' + Feed.text(name));
        mention.setAttribute('jid', Feed.text(userId));
        mention.setAttribute('name', Feed.text(name));
        mention.setAttribute('data-remind', Feed.text(counter));
        mention.contentEditable = 'false';
        inputs.insert(input, [mention, document.createTextNode('\u00a0')], 0, '@');
    };

    /** A topic replaces the "#" and what was typed after it to find the topic. */
    inputs.addTopic = function (text, id, typedCount) {
        const input = inputs.byId(id);
        if (!input || Feed.text(text) === '')
            return;
        const typed = Math.max(0, parseInt(typedCount, 10) || 0);
        const removeHash = typedCount !== undefined;
        inputs.insert(input, [document.createTextNode(Feed.text(text) + '\u00a0')], typed, removeHash ? '#' : '');
    };

    /** A text of a post bears the same id in every copy of the post: the one on the screen is meant. */
    inputs.selectAll = function (id) {
        const found = Feed.withId(document.body, id);
        const element = found.filter(Feed.views.isShown)[0] || found[0];
        if (!element)
            return;
        const range = document.createRange();
        range.selectNodeContents(element);
        const current = selection();
        current.removeAllRanges();
        current.addRange(range);
    };

    inputs.textOf = (input) => input.textContent.replace(/\u00a0/g, ' ');

    inputs.length = function (input) {
        return inputs.textOf(input).length + Feed.findAll(input, (element) => element.tagName === 'IMG').length;
    };

    inputs.isBlank = (input) => inputs.textOf(input).trim() === '' && !Feed.findAll(input, (e) => e.tagName === 'IMG').length;

    inputs.isOver = (input) => inputs.length(input) > inputs.limit;

    inputs.clear = function (input) {
        input.innerHTML = '';
        input.savedRange = null;
        inputs.changed(input);
    };

    /** The counter of the input's box, and its way of telling the rest of the page. */
    inputs.changed = function (input) {
        const box = input.closest('.input-box');
        const counter = box ? Feed.first(box, 'input-counter') : null;
        const length = inputs.length(input);
        if (counter) {
            Feed.setText(counter, length + '/' + inputs.limit);
            counter.classList.toggle('is-over', length > inputs.limit);
        }
        input.classList.toggle('is-empty', inputs.isBlank(input));
        if (inputs.onChange)
            inputs.onChange(input, length);
    };

    /** The text up to the caret and where the caret stands in the view, for the pickers. */
    function reportCaret(input) {
        const current = selection();
        if (!current.rangeCount)
            return;
        const caret = current.getRangeAt(0);
        const before = document.createRange();
        before.selectNodeContents(input);
        before.setEnd(caret.startContainer, caret.startOffset);
        let box = caret.getClientRects()[0];
        if (!box || (!box.left && !box.top))
            box = input.getBoundingClientRect();
        // The page has no topic area of its own, so the program's topic picker follows a typed "#".
        Feed.call('slot_showInputContent', before.toString(), inputs.claim(input), false,
                  String(Math.round(box.left)), String(Math.round(box.bottom)));
    }

    const keptTags = {BR: true, DIV: true, P: true};

    /** What a paste may leave in an input: text, line breaks, emoticons and mentions, each rebuilt bare. */
    function cleaned(node) {
        if (node.nodeType === 3)
            return [document.createTextNode(node.data)];
        if (node.nodeType !== 1 || node.tagName === 'SCRIPT' || node.tagName === 'STYLE')
            return [];
        if (node.tagName === 'IMG') {
            const source = node.getAttribute('src') || '';
            if (!/^file:\/\/\//i.test(source) || !node.id)
                return [];
            const image = Feed.make('img', 'emotion');
            image.id = node.id;
            image.setAttribute('src', source);
            return [image];
        }
        if (node.tagName === 'SPAN' && node.hasAttribute('jid') && node.hasAttribute('name')) {
            const mention = Feed.make('span', 'mention', node.textContent);
            mention.setAttribute('jid', node.getAttribute('jid'));
            mention.setAttribute('name', node.getAttribute('name'));
            mention.contentEditable = 'false';
            return [mention];
        }
        const children = [];
        for (let child = node.firstChild; child; child = child.nextSibling)
            Array.prototype.push.apply(children, cleaned(child));
        if (!keptTags[node.tagName])
            return children;
        const kept = document.createElement(node.tagName === 'BR' ? 'br' : 'div');
        children.forEach((child) => kept.appendChild(child));
        return [kept];
    }

    inputs.clean = function (input) {
        const nodes = [];
        for (let child = input.firstChild; child; child = child.nextSibling)
            Array.prototype.push.apply(nodes, cleaned(child));
        input.innerHTML = '';
        nodes.forEach((node) => input.appendChild(node));
        inputs.changed(input);
    };

    inputs.setUp = function () {
        document.addEventListener('input', (event) => {
            const input = event.target;
            if (!inputs.isInput(input))
                return;
            inputs.remember(input);
            inputs.changed(input);
            reportCaret(input);
        });
        // Focus that lands in a list kept behind is sent on before this hears of it.
        document.addEventListener('focusin', (event) => {
            const input = event.target;
            if (inputs.isInput(input) && document.activeElement === input && Feed.views.isShown(input))
                inputs.claim(input);
        });
        ['focusin', 'focusout'].forEach((type) => document.addEventListener(type, (event) => {
            const box = inputs.isInput(event.target) ? event.target.closest('.input-box') : null;
            if (box)
                box.classList.toggle('is-focused', type === 'focusin');
        }));
        ['keyup', 'mouseup', 'focusout'].forEach((type) => document.addEventListener(type, (event) => {
            if (inputs.isInput(event.target))
                inputs.remember(event.target);
        }));
        document.addEventListener('paste', (event) => {
            const input = event.target.closest ? event.target.closest('.feed-input') : null;
            if (!input)
                return;
            // The program rewrites the clipboard before the paste goes on, so that emoticons survive as pictures.
            Feed.call('slot_inputOnPaste', input.id);
            window.setTimeout(() => inputs.clean(input), 0);
        });
    };
})();
