// One chat message inside a merged message.
#pragma once

#include "data/Field.h"

class MergedMessageItem
{
public:
    /// The sub-types whose bodies a merged message looks into.
    enum SubType : int { RawText = 1, Text = 2, Picture = 3, RichText = 4 };

    MURMEL_FIELD(QString, creatorId, CreatorId)
    /// As HTML.
    MURMEL_FIELD(QString, creatorNickName, CreatorNickName)
    MURMEL_FIELD(int, subType, SubType)
    MURMEL_FIELD(qint64, createTime, CreateTime)
    MURMEL_FIELD(QString, body, Body)
    /// Only the items of a preview have one.
    MURMEL_FIELD(QString, displayText, DisplayText)

private:
    friend class MergedMessageBody;
};
