'use strict';

// Comment boxes: each post has one; a reply box opens under a comment on demand.
const composer = {
    limit: 300,
    ranges: new WeakMap(),

    boxes() {
        return byClass(document, 'comment-box').filter((box) => box.id !== 'replyBoxModel');
    },

    identity(box) {
        if (box.dataset.box === 'reply')
            return box.closest('.comment').id;
        return box.closest('.post').dataset.statusId + '0';
    },

    input(box) {
        return box.getElementsByClassName('comment-input')[0];
    },

    inputId(box) {
        return 'comment_' + this.identity(box);
    },

    // Inputs are named for the program by their box; the one on the page in front wins.
    findInput(id) {
        const wanted = String(id);
        const found = this.boxes().filter((box) => this.inputId(box) === wanted).map((box) => this.input(box));
        const shown = found.filter((input) => input.offsetParent !== null);
        return shown[0] || found[0] || null;
    },

    open(box) {
        box.style.display = '';
        const post = box.closest('.post');
        comments.updateBubble(post);
        this.update(box);
        this.input(box).focus();
    },

    close(box) {
        this.clear(box);
        if (box.dataset.box === 'reply') {
            box.parentNode.removeChild(box);
        } else if (box.closest('.post').dataset.detail !== '1') {
            box.style.display = 'none';
            comments.updateBubble(box.closest('.post'));
        }
    },

    clear(box) {
        this.input(box).innerHTML = '';
        this.ranges.delete(this.input(box));
        this.update(box);
    },

    openReply(comment) {
        const holder = comment.getElementsByClassName('comment-body')[0];
        let box = byClass(holder, 'reply-box')[0];
        if (!box) {
            box = document.getElementById('replyBoxModel').cloneNode(true);
            box.removeAttribute('id');
            holder.appendChild(box);
        }
        this.input(box).dataset.placeholder = '回复' + comment.dataset.nick + '：';
        this.open(box);
    },

    // Emoticons count as one character each.
    length(input) {
        return input.textContent.length + input.getElementsByTagName('img').length;
    },

    isEmpty(input) {
        return input.textContent.replace(/[\s\u00a0]/g, '') === '' && input.getElementsByTagName('img').length === 0;
    },

    update(box) {
        const input = this.input(box);
        const used = this.length(input);
        const counter = box.getElementsByClassName('counter')[0];
        counter.textContent = used > 0 ? used + '/' + this.limit : '';
        counter.classList.toggle('over', used > this.limit);
        box.getElementsByClassName('send')[0].classList.toggle('disabled', used > this.limit || this.isEmpty(input));
    },

    send(box) {
        const input = this.input(box);
        if (this.length(input) > this.limit)
            return;
        const post = box.closest('.post');
        const statusId = post.dataset.statusId;
        const reply = box.dataset.box === 'reply' ? box.closest('.comment') : null;
        const replyUid = reply ? reply.dataset.uid : post.dataset.uid;
        const replyNick = reply ? reply.dataset.nick : post.dataset.nick;
        const commentId = reply ? reply.dataset.commentId : '0';
        bridge.call('slot_sendComment', statusId, statusId, post.dataset.uid, replyUid, replyNick, commentId,
            input.innerHTML, '');
    },

    remember(input) {
        const selection = window.getSelection();
        if (selection.rangeCount > 0 && input.contains(selection.getRangeAt(0).startContainer))
            this.ranges.set(input, selection.getRangeAt(0).cloneRange());
    },

    // Puts a node where the caret was, or at the end.
    insert(input, nodes) {
        let range = this.ranges.get(input);
        if (!range || !input.contains(range.startContainer)) {
            range = document.createRange();
            range.selectNodeContents(input);
            range.collapse(false);
        }
        range.deleteContents();
        nodes.slice().reverse().forEach((node) => range.insertNode(node));
        range.setStartAfter(nodes[nodes.length - 1]);
        range.collapse(true);
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        this.ranges.set(input, range.cloneRange());
        this.update(input.closest('.comment-box'));
    },
};

function addEmotion(id, shortcut, fileUrl) {
    // The forum's own composer is a native window and gets the same answer.
    if (String(id) === 'PublishForum')
        return;
    const input = composer.findInput(id);
    const url = String(fileUrl);
    if (!input || !isPictureUrl(url))
        return;
    const picture = document.createElement('img');
    picture.className = 'emotion';
    picture.src = url;
    picture.setAttribute('id', String(shortcut));
    composer.insert(input, [picture]);
}

function setRemindFriend(name, id, counter, userId) {
    const input = composer.findInput(id);
    if (!input)
        return;
    const mention = document.createElement('span');
    mention.className = 'mention';
    mention.setAttribute('contenteditable', 'false');
    mention.setAttribute('jid', String(userId));
    mention.setAttribute('name', String(name));
    mention.dataset.mention = String(counter);
    mention.textContent = '@' + String(name);
    composer.insert(input, [mention, document.createTextNode('\u00a0')]);
}

// Select-all of the native menus: an input by its id, else the text of a post or of a comment.
function selectAll(id) {
    const wanted = String(id);
    let target = composer.findInput(wanted);
    if (!target) {
        const post = posts.copies(wanted).filter((copy) => copy.offsetParent !== null)[0];
        target = post ? posts.part(post, 'post-text') : null;
    }
    if (!target) {
        const comment = comments.all().filter((entry) => entry.id === wanted)[0];
        target = comment ? comment.getElementsByClassName('comment-text')[0] : null;
    }
    if (!target)
        return;
    const range = document.createRange();
    range.selectNodeContents(target);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}
