// A service account's message, saved as a favourite.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class FavoriteServiceMessage
{
public:
    static const JsonFields<FavoriteServiceMessage>& jsonFields();

    MURMEL_FIELD(QString, iServiceCode, IServiceCode)
    MURMEL_FIELD(QString, serviceName, ServiceName)
    MURMEL_FIELD(QString, serviceIcon, ServiceIcon)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, content, Content)
    MURMEL_FIELD(QString, img, Img)
    MURMEL_FIELD(QString, hlink, Hlink)
    MURMEL_FIELD(QString, plink, Plink)
    MURMEL_FIELD(QString, mlink, Mlink)
};
