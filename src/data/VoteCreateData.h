// A vote that is to be created.
#pragma once

#include "data/Field.h"
#include "data/VoteOptionData.h"

class VoteCreateData
{
    MURMEL_FIELD(qint64, endTime, EndTime)
    MURMEL_FIELD(int, voteType, VoteType)
    MURMEL_FIELD(qint8, voteResType, VoteResType)
    MURMEL_FIELD(bool, sharingMode, SharingMode)
    MURMEL_FIELD(bool, anonYmous, AnonYmous)
    MURMEL_FIELD(QString, voteTitle, VoteTitle)
    MURMEL_FIELD(qint8, voteSubType, VoteSubType)
    MURMEL_FIELD(QList<VoteOptionData>, sublist, Sublist)
};
