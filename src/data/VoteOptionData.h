// One option of a vote.
#pragma once

#include "data/Field.h"

class VoteOptionData
{
    MURMEL_FIELD(QString, title, Title)
    /// The option's picture or file.
    MURMEL_FIELD(QString, objectId, ObjectId)
    MURMEL_FIELD(QString, optionId, OptionId)
    MURMEL_FIELD(int, selectNum, SelectNum)
    /// As the server formats it.
    MURMEL_FIELD(QString, totalPercentage, TotalPercentage)
    /// The signed-in user chose this option.
    MURMEL_FIELD(bool, optionSelect, OptionSelect)
};

/// The options as the request that creates a vote sends them.
QString voteOptionsToJson(const QList<VoteOptionData>& options);
