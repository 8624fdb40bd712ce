// The controls of a feed page: every control names its action in data-action, and one listener serves them all.
(function () {
    'use strict';

    const Feed = window.Feed;
    const actions = {};
    Feed.actions = actions;

    const enterKey = 13;
    const escapeKey = 27;
    const handlers = {};
    let menuHandler = null;
    let menuTaken = false;

    actions.on = function (name, handler) {
        handlers[name] = handler;
    };

    /** The handler of right clicks that no built-in control took. */
    actions.onMenu = function (handler) {
        menuHandler = handler;
    };

    /** Built-in markup shows its own menu first; the page's listener then leaves that click alone. */
    actions.menuTaken = function () {
        menuTaken = true;
    };

    function isDisabled(control) {
        return control.classList.contains('is-disabled') || control.hasAttribute('disabled');
    }

    function onClick(event) {
        const control = event.target.closest('[data-action]');
        if (!control)
            return;
        const handler = handlers[control.getAttribute('data-action')];
        if (!handler)
            return;
        event.preventDefault();
        event.stopPropagation();
        if (!isDisabled(control))
            handler(control, Feed.items.itemOf(control), event);
    }

    function onMenu(event) {
        event.preventDefault();
        if (menuTaken) {
            menuTaken = false;
            return;
        }
        if (menuHandler)
            menuHandler(event.target, event);
    }

    function personOf(event) {
        const element = event.target.closest ? event.target.closest('[data-person]') : null;
        return element && !element.contains(event.relatedTarget) ? Feed.data(element, 'person') : '';
    }

    actions.setUp = function () {
        // Caught on the way down, so that a control inside a picture is one action, not also the picture's click.
        document.addEventListener('click', onClick, true);
        document.addEventListener('contextmenu', onMenu);
        document.addEventListener('mouseover', (event) => {
            const person = personOf(event);
            if (person)
                Feed.call('slot_showPersonInfo', person);
        });
        document.addEventListener('mouseout', (event) => {
            const person = personOf(event);
            if (person)
                Feed.call('slot_hidePersonInfo', person);
        });
        // This engine knows key codes, not key names.
        document.addEventListener('keydown', (event) => {
            if (event.keyCode === enterKey && (event.ctrlKey || event.metaKey) && actions.onSubmit) {
                event.preventDefault();
                actions.onSubmit(event.target, event);
            } else if (event.keyCode === escapeKey) {
                // Left alone, the engine types the key's invisible character into the input.
                event.preventDefault();
                if (actions.onEscape)
                    actions.onEscape(event.target, event);
            }
        });
    };
})();
