// The composer of the moments page: inline above a topic's posts, or as a panel over the page with a share card.
(function () {
    'use strict';

    const Feed = window.Feed;
    const composer = {};
    Feed.composer = composer;

    // The kinds of showMomentInput, and the share type that each sends.
    const shareTypes = {'1': '', '2': '1', '3': '2', '4': '4', '5': '5'};

    let kind = '';          // the open panel's kind; empty while the panel is closed
    let keptKind = '';      // the kind of a share put away with its draft by another view, which the pencil reopens
    let topicTitle = '';    // "#name#" on a topic's page, which its posts begin with
    let placedTag = '';     // the tag that the composer put at the input's start, while the input begins with it
    let publishEnabled = true;

    const panel = () => Feed.byId('composer');
    composer.input = () => Feed.byId('moment');

    composer.isOpen = () => kind !== '';
    composer.isInline = () => panel().parentNode === Feed.byId('inlineComposer');

    function setEnabled(control, enabled) {
        if (control)
            control.classList.toggle('is-disabled', !enabled);
    }

    function hideCard() {
        Feed.show(Feed.byId('shareCard'), false);
        const picture = Feed.byId('shareCardPicture');
        picture.removeAttribute('src');
        ['shareCardTitle', 'shareCardText', 'shareCardMeta'].forEach((id) => Feed.setText(Feed.byId(id), ''));
    }

    /** Fills the card under the input. Texts are shown as text; a picture only from a file. */
    composer.showCard = function (title, text, meta, pictureUrl, isVote) {
        Feed.setText(Feed.byId('shareCardTitle'), title);
        Feed.setText(Feed.byId('shareCardText'), text);
        Feed.setText(Feed.byId('shareCardMeta'), meta);
        const picture = Feed.byId('shareCardPicture');
        const url = Feed.fileUrl(pictureUrl);
        if (!isVote && Feed.isPictureUrl(url))
            picture.setAttribute('src', url);
        else
            picture.removeAttribute('src');
        Feed.show(picture, !isVote);
        Feed.show(Feed.byId('shareCardIcon'), !!isVote);
        Feed.show(Feed.byId('shareCard'), true);
    };

    /** The inline input of a topic's page begins with that topic's tag, and with no other: the tag of a topic
     *  left behind goes, and the general composer has none. What the user wrote stays. */
    function retag() {
        const input = composer.input();
        const wanted = composer.isInline() && composer.inlineShown ? topicTitle : '';
        if (placedTag !== wanted) {
            const first = input.firstChild;
            if (placedTag && first && first.nodeType === Node.TEXT_NODE && first.data.startsWith(placedTag))
                first.data = first.data.slice(placedTag.length).replace(/^\u00a0/, '');
            placedTag = '';
            if (wanted) {
                input.insertBefore(document.createTextNode(wanted + '\u00a0'), input.firstChild);
                placedTag = wanted;
            }
            input.savedRange = null;
        }
        Feed.inputs.changed(input);
    }

    function moveInto(holderId) {
        const holder = Feed.byId(holderId);
        if (panel().parentNode !== holder)
            holder.appendChild(panel());
    }

    /** The panel over the page; the program dims its own parts around the page meanwhile. Returns the kind that
     *  opened. */
    composer.open = function (newKind) {
        kind = Object.prototype.hasOwnProperty.call(shareTypes, newKind) ? newKind : '1';
        // The plain composer reopens a draft that another view put away, with its card; a share that the user closed
        // unsent is given up, and a new card takes the old one's place.
        if (kind === '1' && keptKind !== '') {
            kind = keptKind;
            Feed.show(Feed.byId('shareCard'), true);
        } else {
            hideCard();
        }
        keptKind = '';
        moveInto('composerLayer');
        retag();
        Feed.show(Feed.byId('composerLayer'), true);
        panel().classList.remove('is-collapsed');
        Feed.inputs.changed(composer.input());
        composer.input().focus();
        return kind;
    };

    function shut() {
        kind = '';
        // Out of sight meanwhile, also in the input on a topic's page.
        Feed.show(Feed.byId('shareCard'), false);
        Feed.show(Feed.byId('composerLayer'), false);
        document.body.classList.remove('no-scroll');
        if (composer.inlineShown)
            moveInto('inlineComposer');
        retag();
        Feed.call('slot_hideMaskWidget', 0);
    }

    /** The user's close: a share goes with it, the draft's text stays. */
    composer.close = function () {
        if (!composer.isOpen())
            return;
        keptKind = '';
        shut();
    };

    /** Another view comes in front: the draft is put away whole, with the card that was shared to it. A topic's card
     *  is the card of the topic's page, which is no longer in front. */
    composer.putAway = function () {
        if (!composer.isOpen())
            return;
        keptKind = kind === '1' || kind === '2' ? '' : kind;
        shut();
    };

    composer.inlineShown = false;

    composer.showInline = function (shown) {
        composer.inlineShown = shown;
        Feed.show(Feed.byId('inlineComposer'), shown);
        if (shown && !composer.isOpen())
            moveInto('inlineComposer');
        retag();
    };

    /** Folds the inline composer to its input; a click in it opens the tools again. */
    composer.collapse = function () {
        if (composer.isInline())
            panel().classList.add('is-collapsed');
        composer.input().blur();
    };

    composer.expand = function () {
        panel().classList.remove('is-collapsed');
    };

    /** Whether the composer's tools show: in the open panel, or in the inline composer while it is not folded. */
    composer.toolsShown = function () {
        if (composer.isOpen())
            return true;
        return composer.isInline() && composer.inlineShown && !panel().classList.contains('is-collapsed');
    };

    composer.setOwnAvatar = function (url) {
        const avatar = Feed.byId('composerAvatar');
        if (Feed.isPictureUrl(url))
            avatar.setAttribute('src', url);
    };

    /** The topic's picture, once it is on disk, for a topic card that waits for it. */
    composer.setTopicPicture = function (url) {
        const picture = Feed.byId('shareCardPicture');
        if (kind === '2' && Feed.isPictureUrl(url))
            picture.setAttribute('src', url);
    };

    /** Where a tool of the composer is in the view, for a pop-up of the program that opens as at a click on it: the
     *  tool's middle, or the input's lower left corner while the folded composer hides its tools. */
    composer.toolPlace = function (toolId) {
        const tool = Feed.byId(toolId);
        const box = tool ? tool.getBoundingClientRect() : null;
        if (box && box.width > 0 && box.height > 0)
            return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
        const input = composer.input().getBoundingClientRect();
        return [Math.round(input.left), Math.round(input.bottom)];
    };

    composer.setTopicTitle = function (title) {
        topicTitle = Feed.text(title);
        retag();
    };

    composer.setMargin = function (margin) {
        Feed.byId('composerLayer').classList.toggle('is-lower', margin === '2');
    };

    composer.setPublishEnabled = function (enabled) {
        publishEnabled = enabled;
        setEnabled(Feed.byId('publishButton'), enabled);
    };

    composer.setVoteEnabled = function (enabled) {
        setEnabled(Feed.byId('voteTool'), enabled);
    };

    /** After a post went out: the panel closes for a shared post, the inline input starts again. */
    composer.clear = function (shared) {
        const input = composer.input();
        Feed.inputs.clear(input);
        placedTag = '';
        // A post from a topic's input carries no card: one that a draft put away holds stays for the pencil.
        if (shared || keptKind === '') {
            keptKind = '';
            hideCard();
        }
        if (shared)
            composer.close();
        retag();
        composer.setVoteEnabled(true);
    };

    composer.publish = function () {
        if (!publishEnabled)
            return;
        const input = composer.input();
        const inPanel = composer.isOpen();
        Feed.call('slot_publish', input.innerHTML, inPanel, inPanel ? shareTypes[kind] : '');
    };
})();
