// A user who chose an option of a vote.
#pragma once

#include "data/Field.h"

class VoteOptionSelectInfo
{
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, objectId, ObjectId)
    MURMEL_FIELD(QString, userName, UserName)
    /// When the choice was made.
    MURMEL_FIELD(qint64, subTime, SubTime)
};

Q_DECLARE_METATYPE(VoteOptionSelectInfo)
