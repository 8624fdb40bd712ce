// The body of a chat message that carries several others under one title.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"
#include "data/chat/MergedMessageItem.h"

#include <QStringList>

class MergedMessageBody
{
public:
    /// Appends to the items. A text that does not parse changes nothing.
    void parseJson(const QString& text);
    QString createJson() const;
    /// The first four items, each with its display text.
    QList<MergedMessageItem> getPreviewItems() const;

    /// As HTML.
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(QList<MergedMessageItem>, items, Items)
    /// The pictures that a receiver has to fetch.
    MURMEL_FIELD(QStringList, fileIds, FileIds)

private:
    static const JsonFields<MergedMessageItem>& itemFields();
};
