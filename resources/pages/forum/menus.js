'use strict';

// The page has no menus of its own: it asks the program for them.
document.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    const target = event.target;
    // Pictures ask for their own menu from their tile.
    if (target.closest('.box, .single, .notice-text img'))
        return;
    const selected = String(window.getSelection());
    const input = target.closest('.comment-input');
    if (input) {
        const box = input.closest('.comment-box');
        bridge.call('slot_showInputMenu', selected, composer.inputId(box), input.textContent);
        return;
    }
    const video = target.closest('.video-card');
    if (video) {
        bridge.call('slot_showVedioMenu', video.dataset.videoId);
        return;
    }
    const comment = target.closest('.comment');
    const post = target.closest('.post');
    if (comment || post && (selected !== '' || target.closest('.post-text'))) {
        bridge.call('slot_showTextMenu', selected, comment ? comment.id : post.dataset.statusId);
        return;
    }
    if (selected !== '') {
        bridge.call('slot_showTextMenu', selected, '');
        return;
    }
    bridge.call('slot_refreashPage');
});
