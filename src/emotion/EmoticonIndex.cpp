/*
 * Reads an XML index into a list of records: each child element of the root is one entry, whatever
 * its name, and entries without a shortcut are dropped.
 */
#include "emotion/EmoticonIndex.h"

#include <QDomDocument>

namespace {

EmoData readEntry(const QDomElement& entry, const QString& folder)
{
    // Of repeated tags the last one counts, and a missing tag reads as empty text.
    const auto value = [&entry](const char* tag) { return entry.lastChildElement(tag).text(); };
    // Without this tag the path stays empty; joined all the same, it would be the folder plus "/"
    // and look like a picture.
    const QString showImage = value("showimage");
    return {.explain = value("explain"),
            .shortcut = value("shortcut"),
            .imagePath = folder + '/' + value("image"),
            .showImagePath = showImage.isEmpty() ? QString() : folder + '/' + showImage};
}

} // namespace

std::optional<QList<EmoData>> readEmoticonIndex(QIODevice& index, const QString& folder)
{
    constexpr bool namespaceProcessing = true;
    QDomDocument document;
    if (!document.setContent(&index, namespaceProcessing))
        return std::nullopt;

    QList<EmoData> emoticons;
    for (auto entry = document.documentElement().firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        // An empty shortcut would be found at every position of every text.
        if (const EmoData emoticon = readEntry(entry, folder); !emoticon.shortcut.isEmpty())
            emoticons.append(emoticon);
    }
    return emoticons;
}
