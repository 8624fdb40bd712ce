// A comment that comes inside a post of a list reply, in the server's naming.
#pragma once

#include "data/Field.h"

class CommentData
{
    MURMEL_FIELD(QString, id, Id)
    /// The user addressed.
    MURMEL_FIELD(QString, uid, Uid)
    MURMEL_FIELD(QString, nick, Nick)
    /// The comment answered; "0" is none.
    MURMEL_FIELD(QString, replyCMTId, ReplyCMTId)
    /// The comment's author, despite the name.
    MURMEL_FIELD(QString, replyUid, ReplyUid)
    MURMEL_FIELD(QString, replyNick, ReplyNick)
    MURMEL_FIELD(QString, comment, Comment)
    /// Milliseconds since the epoch, in decimal.
    MURMEL_FIELD(QString, create, Create)
};
