// The body of a chat message that shares a vote.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class VoteBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, voteId, VoteId)
    MURMEL_FIELD(bool, sm, Sm)

private:
    static const JsonFields<VoteBody>& jsonFields()
    {
        static const JsonFields<VoteBody> fields{
            {"uid", &VoteBody::m_userId}, {"n", &VoteBody::m_name}, {"t", &VoteBody::m_title},
            {"vid", &VoteBody::m_voteId}, {"sm", &VoteBody::m_sm},
        };
        return fields;
    }
};
