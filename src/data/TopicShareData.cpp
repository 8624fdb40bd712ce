#include "data/TopicShareData.h"

#include "data/JsonFields.h"

void TopicShareData::fromJson(const QString& text)
{
    jsonFields().readText(text, *this);
}

QString TopicShareData::toJson() const
{
    Json::Value card = jsonFields().write(*this);
    if (m_partakeNum.isEmpty())
        card["partakeNum"] = "0";
    return styledJson(card);
}

const JsonFields<TopicShareData>& TopicShareData::jsonFields()
{
    static const JsonFields<TopicShareData> fields{
        {"topicId", &TopicShareData::m_topicId},       {"name", &TopicShareData::m_topicName},
        {"desc", &TopicShareData::m_topicDesc},        {"photoId", &TopicShareData::m_photoId},
        {"partakeNum", &TopicShareData::m_partakeNum},
    };
    return fields;
}
