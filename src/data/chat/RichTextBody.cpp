/*
 * Reads and writes a rich text as one JSON object, with the inherited text fields at its top level
 * and the pictures as a list under "img".
 */
#include "data/chat/RichTextBody.h"

bool RichTextBody::parseJson(const QString& text)
{
    const auto root = JsonNode::parseRecord(text);
    if (!root)
        return false;

    jsonFields().read(*root, *this);
    m_pictures += PictureBody::listFields().readList((*root)["img"]);
    return true;
}

QString RichTextBody::toJson() const
{
    Json::Value root = jsonFields().write(*this);
    root["img"] = PictureBody::listFields().writeList(m_pictures);
    return compactJson(root);
}
