/*
 * Builds a post's card from a message body and carries it to and from JSON text. Reading and
 * writing share the table in jsonFields(), so a key changed there changes both directions alike.
 */
#include "data/ServiceCardData.h"

#include "data/JsonFields.h"
#include "data/MessageBodyData.h"

ServiceCardData ServiceCardData::fromBody(const MessageBodyData& body)
{
    ServiceCardData card;
    // The body's service content becomes the card's service code, written to JSON as
    // "iServiceCode".
    card.m_serviceCode = body.getServiceContent();
    card.m_title = body.getTitle();
    card.m_content = body.getContent();
    card.m_image = body.getImg();
    card.m_hlink = body.getHlink();
    card.m_plink = body.getPlink();
    card.m_mlink = body.getMlink();
    return card;
}

void ServiceCardData::fromJson(const QString& text)
{
    jsonFields().readText(text, *this);
}

QString ServiceCardData::toJson() const
{
    return styledJson(jsonFields().write(*this));
}

const JsonFields<ServiceCardData>& ServiceCardData::jsonFields()
{
    // Built once, on the first call, so it does not depend on the order in which other globals are
    // initialised.
    static const JsonFields<ServiceCardData> fields{
        {"iServiceCode", &ServiceCardData::m_serviceCode},
        {"title", &ServiceCardData::m_title},
        {"content", &ServiceCardData::m_content},
        {"img", &ServiceCardData::m_image},
        {"hlink", &ServiceCardData::m_hlink},
        {"plink", &ServiceCardData::m_plink},
        {"mlink", &ServiceCardData::m_mlink},
    };
    return fields;
}
