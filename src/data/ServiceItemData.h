// One card of a service account's article.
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

/// Copies the six texts of a card between the records that have them.
template <typename From, typename To>
void copyServiceCardTexts(const From& from, To& to)
{
    to.setTitle(from.getTitle());
    to.setContent(from.getContent());
    to.setImg(from.getImg());
    to.setHlink(from.getHlink());
    to.setPlink(from.getPlink());
    to.setMlink(from.getMlink());
}
