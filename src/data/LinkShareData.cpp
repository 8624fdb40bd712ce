#include "data/LinkShareData.h"

#include "data/JsonFields.h"
#include "data/chat/LinkBody.h"

LinkShareData LinkShareData::fromBody(const LinkBody& body)
{
    LinkShareData card;
    card.m_title = body.getTitle();
    card.m_image = body.getImage();
    card.m_link = body.getLink();
    return card;
}

void LinkShareData::fromJson(const QString& text)
{
    jsonFields().readText(text, *this);
}

QString LinkShareData::toJson() const
{
    return styledJson(jsonFields().write(*this));
}

const JsonFields<LinkShareData>& LinkShareData::jsonFields()
{
    static const JsonFields<LinkShareData> fields{
        {"t", &LinkShareData::m_title},
        {"img", &LinkShareData::m_image},
        {"hlk", &LinkShareData::m_link},
    };
    return fields;
}
