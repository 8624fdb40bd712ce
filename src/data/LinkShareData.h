// The card of a web link, attached to a post.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class LinkBody;

class LinkShareData
{
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, image, Image)
    MURMEL_FIELD(QString, link, Link)

public:
    static LinkShareData fromBody(const LinkBody& body);

    /// A text that does not parse changes nothing.
    void fromJson(const QString& text);
    QString toJson() const;

private:
    static const JsonFields<LinkShareData>& jsonFields();
};

Q_DECLARE_METATYPE(LinkShareData)
