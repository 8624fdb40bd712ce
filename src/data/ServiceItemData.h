// One further card of a service account's article.
#pragma once

#include "data/Field.h"

class ServiceItemData
{
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QString, content, Content)
    MURMEL_FIELD(QString, img, Img)
    MURMEL_FIELD(QString, hlink, Hlink)
    MURMEL_FIELD(QString, plink, Plink)
    MURMEL_FIELD(QString, mlink, Mlink)
};
