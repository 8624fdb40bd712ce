// The card of a vote, attached to a post.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class VoteShareData
{
    MURMEL_FIELD(QString, voteId, VoteId)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, describe, Describe)
    MURMEL_FIELD(QString, creatorId, CreatorId)
    /// The vote may be shared.
    MURMEL_FIELD(bool, shareMode, ShareMode)

public:
    /// A text that does not parse changes nothing.
    void fromJson(const QString& text);
    QString toJson() const;

private:
    static const JsonFields<VoteShareData>& jsonFields();
};

Q_DECLARE_METATYPE(VoteShareData)
