// The body of a chat message that shares a web link.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class LinkBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, image, Image)
    MURMEL_FIELD(QString, link, Link)

private:
    static const JsonFields<LinkBody>& jsonFields()
    {
        static const JsonFields<LinkBody> fields{
            {"t", &LinkBody::m_title},
            {"img", &LinkBody::m_image},
            {"hlk", &LinkBody::m_link},
        };
        return fields;
    }
};
