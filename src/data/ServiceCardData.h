// The card of a service account's message, attached to a post.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class MessageBodyData;

class ServiceCardData
{
    MURMEL_FIELD(QString, serviceCode, ServiceCode)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, content, Content)
    MURMEL_FIELD(QString, image, Image)
    MURMEL_FIELD(QString, hlink, Hlink)
    /// The link for the desktop client.
    MURMEL_FIELD(QString, plink, Plink)
    /// The link for mobile clients.
    MURMEL_FIELD(QString, mlink, Mlink)

public:
    static ServiceCardData fromBody(const MessageBodyData& body);

    /// A text that does not parse changes nothing.
    void fromJson(const QString& text);
    QString toJson() const;

private:
    static const JsonFields<ServiceCardData>& jsonFields();
};

Q_DECLARE_METATYPE(ServiceCardData)
