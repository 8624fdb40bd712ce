#include "data/chat/MergedMessageBody.h"

#include "data/chat/RichTextBody.h"

namespace {

constexpr int previewLength = 4;
constexpr char picturePlaceholder[] = "[图片]";

template <typename Body>
Body bodyOf(const MergedMessageItem& item)
{
    Body body;
    body.parseJson(item.getBody());
    return body;
}

QList<PictureBody> picturesOf(const MergedMessageItem& item)
{
    switch (item.getSubType()) {
    case MergedMessageItem::Picture:
        return {bodyOf<PictureBody>(item)};
    case MergedMessageItem::RichText:
        return bodyOf<RichTextBody>(item).getPictures();
    default:
        return {};
    }
}

QString displayTextOf(const MergedMessageItem& item)
{
    switch (item.getSubType()) {
    case MergedMessageItem::Text:
        return bodyOf<TextBody>(item).getText();
    case MergedMessageItem::Picture:
        return picturePlaceholder;
    case MergedMessageItem::RichText:
        return bodyOf<RichTextBody>(item).getText().replace(RichTextBody::pictureMark, picturePlaceholder);
    default:
        return item.getBody();
    }
}

} // namespace

void MergedMessageBody::parseJson(const QString& text)
{
    const auto root = JsonNode::parseRecord(text);
    if (!root)
        return;

    m_title = (*root)["tt"].toHtmlEscapedText();

    QStringList fileIds;
    for (const MergedMessageItem& item : itemFields().readList((*root)["subMsgs"])) {
        m_items.append(item);
        for (const PictureBody& picture : picturesOf(item))
            fileIds.append(picture.getFileId());
    }
    fileIds.removeAll(QString());
    if (!fileIds.isEmpty())
        m_fileIds = fileIds;
}

QString MergedMessageBody::createJson() const
{
    Json::Value root;
    root["tt"] = jsonValue(m_title);
    root["subMsgs"] = itemFields().writeList(m_items);
    return compactJson(root);
}

QList<MergedMessageItem> MergedMessageBody::getPreviewItems() const
{
    QList<MergedMessageItem> preview = m_items.mid(0, previewLength);
    for (MergedMessageItem& item : preview)
        item.setDisplayText(displayTextOf(item));
    return preview;
}

const JsonFields<MergedMessageItem>& MergedMessageBody::itemFields()
{
    static const JsonFields<MergedMessageItem> fields{
        {"ctr", &MergedMessageItem::m_creatorId},
        {"ctrNn", &MergedMessageItem::m_creatorNickName, &JsonNode::toHtmlEscapedText},
        {"subtp", &MergedMessageItem::m_subType},
        {"ct", &MergedMessageItem::m_createTime},
        {"bd", &MergedMessageItem::m_body},
    };
    return fields;
}
