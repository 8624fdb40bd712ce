'use strict';

// The page has no menus of its own: it asks the program for them. Picture tiles ask from their own markup.
Feed.actions.onMenu((target) => {
    if (target.closest('.notice-text img'))
        return;
    const selected = String(window.getSelection());
    const input = target.closest('.comment-input');
    if (input) {
        const box = input.closest('.comment-box');
        Feed.call('slot_showInputMenu', selected, composer.claim(box), input.textContent);
        return;
    }
    const video = target.closest('.video-card');
    if (video) {
        Feed.call('slot_showVedioMenu', video.dataset.videoId);
        return;
    }
    const comment = target.closest('.comment');
    const post = target.closest('.post');
    if (comment || post && (selected !== '' || target.closest('.post-text'))) {
        Feed.call('slot_showTextMenu', selected, comment ? comment.id : post.dataset.statusId);
        return;
    }
    if (selected !== '') {
        Feed.call('slot_showTextMenu', selected, '');
        return;
    }
    Feed.call('slot_refreashPage');
});
