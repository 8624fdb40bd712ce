// The vote that a page hands to the host to be opened.
#pragma once

#include "data/Field.h"

class VoteStatusData
{
    MURMEL_FIELD(QString, creatorId, CreatorId)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, text, Text)
    MURMEL_FIELD(QString, voteId, VoteId)
    /// The vote may be shared.
    MURMEL_FIELD(bool, flag, Flag)
};

Q_DECLARE_METATYPE(VoteStatusData)
