#include "data/VoteShareData.h"

#include "data/JsonFields.h"

void VoteShareData::fromJson(const QString& text)
{
    jsonFields().readText(text, *this);
}

QString VoteShareData::toJson() const
{
    return styledJson(jsonFields().write(*this));
}

const JsonFields<VoteShareData>& VoteShareData::jsonFields()
{
    static const JsonFields<VoteShareData> fields{
        {"vid", &VoteShareData::m_voteId},
        {"t", &VoteShareData::m_title},
        {"n", &VoteShareData::m_describe},
        {"uid", &VoteShareData::m_creatorId},
        {"sm", &VoteShareData::m_shareMode, JsonRule::KeepUnlessExactType},
    };
    return fields;
}
