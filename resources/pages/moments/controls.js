// What the controls of the moments page ask of the program. Every value comes from the data- attributes of the item.
(function () {
    'use strict';

    const Feed = window.Feed;
    const on = Feed.actions.on;
    const call = Feed.call;

    const statusOf = (item) => Feed.data(item, 'status-id');
    const nickNear = (control) => Feed.data(control.closest('[data-nick]'), 'nick');

    function selectedText() {
        return window.getSelection().toString();
    }

    /** The position of a control in the view, for the program's bubbles next to it. */
    function position(control) {
        const box = control.getBoundingClientRect();
        return [String(Math.round(box.left + box.width / 2)), String(Math.round(box.bottom))];
    }

    function inputNear(control) {
        const box = control.closest('.input-box');
        return box ? Feed.first(box, 'feed-input') : null;
    }

    // People
    on('open-user', (control) => call('slot_showFriendDynamic', Feed.data(control, 'uid'), nickNear(control)));
    on('vcard', (control) => call('slot_showVcard', Feed.data(control, 'uid')));
    on('chat', (control, item) => call('slot_showChatDialog', Feed.data(item, 'uid')));
    on('report', (control, item) => call('slot_showTreatMenu', statusOf(item)));
    on('notices', () => call('slot_showNoticePage'));

    // Posts
    on('praise', (control, item) => {
        const status = statusOf(item);
        call('slot_praise', status, status, Feed.data(item, 'uid'), Feed.data(item, 'nick'));
    });
    on('delete-post', (control, item) => call('slot_deleteDynamic', statusOf(item)));
    on('expand', (control, item) => Feed.items.expand(item));
    on('detail', (control, item) => call('slot_showDynamicDetail', statusOf(item), Feed.data(item, 'uid')));
    on('open-notice', (control, item) => call('slot_showDynamicDetail', statusOf(item), Feed.data(item, 'status-uid')));
    on('more-comments', (control, item) => {
        const status = statusOf(item);
        call('slot_getCommentContent', status, status, Feed.data(item, 'uid'), '');
    });

    // Cards
    on('open-topic', (control) => call('slot_showShareTopic', Feed.data(control, 'topic-id'), Feed.data(control, 'topic-name')));
    on('open-service', (control) => call('slot_showShareService', Feed.data(control, 'link')));
    on('open-link', (control) => call('slot_showShareLink', Feed.data(control, 'link')));
    on('play-video', (control) => call('slot_showVedio', Feed.data(control, 'video-id'), Feed.data(control, 'video-path'),
                                        Feed.data(control, 'video-rotate')));
    function voteMenu(card, item) {
        call('slot_showVoteMenu', statusOf(item), Feed.data(card, 'vote-id'), Feed.data(card, 'vote-name'),
             Feed.data(card, 'vote-describe'), Feed.data(card, 'vote-uid'), Feed.data(card, 'vote-share'));
    }
    on('vote', (control) => {
        const card = control.closest('.card-vote');
        call('slot_showVoteDetail', Feed.data(card, 'vote-id'), Feed.data(card, 'vote-name'), Feed.data(card, 'vote-describe'));
    });
    on('vote-menu', (control, item) => voteMenu(control.closest('.card-vote'), item));
    on('save-picture', (control) => {
        const tile = control.closest('[data-file]');
        call('slot_saveImage', Feed.data(tile, 'full') || Feed.data(tile, 'file'));
    });

    // Comments: one box under each post, for the post itself or for a reply to one of its comments.
    function commentBox(item) {
        return Feed.first(item, 'comment-box');
    }

    function openBox(item, reply) {
        const box = commentBox(item);
        box.classList.add('is-open');
        const replyTo = Feed.first(box, 'reply-to');
        box.replyTarget = reply || null;
        Feed.setText(Feed.first(replyTo, 'reply-name'), reply ? reply.nick : '');
        Feed.show(replyTo, !!reply);
        Feed.first(box, 'feed-input').focus();
        Feed.inputs.changed(Feed.first(box, 'feed-input'));
    }

    on('comment', (control, item) => {
        const box = commentBox(item);
        if (box.classList.contains('is-open') && !box.replyTarget && !Feed.isFilled(Feed.first(box, 'feed-input').innerHTML))
            box.classList.remove('is-open');
        else
            openBox(item, null);
    });
    on('reply', (control, item) => {
        const comment = control.closest('.comment');
        openBox(item, {uid: Feed.data(comment, 'uid'), nick: Feed.data(comment, 'nick'), id: Feed.data(comment, 'comment-id')});
    });
    on('cancel-reply', (control, item) => openBox(item, null));

    function sendComment(item) {
        const box = commentBox(item);
        const input = Feed.first(box, 'feed-input');
        const reply = box.replyTarget;
        const status = statusOf(item);
        const replyId = reply ? reply.id : '0';
        // The program answers with the post's id followed by the id of the comment replied to.
        box.setAttribute('data-closing', status + replyId);
        call('slot_sendComment', status, status, Feed.data(item, 'uid'), reply ? reply.uid : '', reply ? reply.nick : '',
             replyId, input.innerHTML, '');
    }
    on('send-comment', (control, item) => sendComment(item));

    on('delete-comment', (control, item) => {
        const comment = control.closest('.comment');
        const at = position(control);
        call('slot_deleteComment', comment.id, statusOf(item), Feed.data(comment, 'status-uid') || Feed.data(item, 'uid'),
             Feed.data(comment, 'comment-id'), at[0], at[1]);
    });

    // Inputs: the pickers put their choice into the input whose id they are given, which the input claims first.
    const claimNear = (control) => Feed.inputs.claim(inputNear(control));
    on('emoticon', (control) => call('slot_selectEmotion', claimNear(control)));
    on('mention', (control) => call('slot_selectFriend', claimNear(control)));
    on('topic', (control) => call('slot_selectTopic', claimNear(control)));
    on('picture', () => call('slot_selectImage'));
    on('vote-page', () => call('slot_showVotePage'));
    on('publish', () => Feed.composer.publish());
    on('close-composer', () => Feed.composer.close());

    Feed.actions.onSubmit = function (target) {
        if (!Feed.inputs.isInput(target))
            return;
        if (target.id === 'moment')
            Feed.composer.publish();
        else if (Feed.items.itemOf(target))
            sendComment(Feed.items.itemOf(target));
    };

    Feed.actions.onEscape = function (target) {
        if (target.id === 'moment' && Feed.composer.isOpen())
            Feed.composer.close();
    };

    // Right clicks: the program shows its own menus for inputs, texts, votes and videos, and a refresh menu elsewhere.
    Feed.actions.onMenu(function (target) {
        const input = target.closest('.feed-input');
        if (input) {
            call('slot_showInputMenu', selectedText(), Feed.inputs.claim(input), input.innerHTML);
            return;
        }
        const item = Feed.items.itemOf(target);
        const text = target.closest('[data-menu="text"]');
        if (text) {
            call('slot_showTextMenu', selectedText(), text.id);
            return;
        }
        const vote = target.closest('[data-menu="vote"]');
        if (vote) {
            voteMenu(vote, item);
            return;
        }
        if (target.closest('[data-menu="video"]')) {
            call('slot_showVedioMenu', 'box_' + statusOf(item));
            return;
        }
        if (!target.closest('a, img, .box, .single'))
            call('slot_refreashPage');
    });

    // A click beside the inputs gives the keyboard back to the page, away from the program's own widgets.
    document.addEventListener('mousedown', (event) => {
        if (!event.target.closest('.feed-input'))
            call('slot_getFocus');
        if (event.target.closest('#inlineComposer'))
            Feed.composer.expand();
        // A press on the dimmed page around the open composer closes it.
        if (event.target === Feed.byId('composerLayer'))
            Feed.composer.close();
    });
})();
