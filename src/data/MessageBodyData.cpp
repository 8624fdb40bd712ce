#include "data/MessageBodyData.h"

#include "common/CommonFun.h"
#include "common/XmlNesting.h"
#include "data/JsonFields.h"
#include "data/VirtualTeamNotice.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

const JsonFields<ServiceItemData> cardFields{
    {"t", &ServiceItemData::setTitle},   {"c", &ServiceItemData::setContent}, {"img", &ServiceItemData::setImg},
    {"hlk", &ServiceItemData::setHlink}, {"plk", &ServiceItemData::setPlink}, {"mlk", &ServiceItemData::setMlink},
};

const JsonFields<MessageBodyData> fileFields{
    {"fn", &MessageBodyData::setFileName},
    {"obj", &MessageBodyData::setObjectId},
    {"du", &MessageBodyData::setDuration},
};

const JsonFields<MessageBodyData> referenceFields{
    {"s", &MessageBodyData::setS},
    {"ak", &MessageBodyData::setAk},
    {"rId", &MessageBodyData::setRId},
    {"r", &MessageBodyData::setR},
};

QString toDisplayHtml(const QString& text)
{
    // Piece by piece, or an address would swallow the entity of the quote or bracket that closes it.
    static const QRegularExpression beforeDelimiter("(?=[<>\"])");
    QString html;
    for (const QString& piece : text.split(beforeDelimiter)) {
        QString escaped = piece.toHtmlEscaped();
        CommonFun::escapeDoubleSpaces(escaped);
        CommonFun::linkifyUrls(&escaped, {});
        html += escaped;
    }
    return html.replace(u'\n', "<br/>\n");
}

QString childText(const QDomElement& parent, const char* name)
{
    return parent.firstChildElement(name).text();
}

template <typename Card>
void readPictureAndLinks(const QDomElement& element, Card& card)
{
    card.setImg(childText(element, "img"));
    card.setHlink(childText(element, "hlink"));
    card.setPlink(childText(element, "plink"));
    card.setMlink(childText(element, "mlink"));
}

} // namespace

void MessageBodyData::parseServiceBody(const QString& text)
{
    if (text.startsWith(u'{'))
        parseServiceJson(text);
    else
        parseServiceXml(text);
}

void MessageBodyData::parseServiceJson(const QString& text)
{
    const auto parsed = JsonNode::parseObject(text);
    if (!parsed) {
        readPlainText(text);
        return;
    }

    const JsonNode& root = *parsed;
    if (const JsonNode type = root["tp"]; type.isInt() || type.isString())
        m_type = type.isInt() ? type.toNumberText() : type.toText();
    if (root["at"].isString())
        m_at = root["at"].toText();

    if (m_type == textType) {
        m_title = root["t"].toText();
        m_content = toDisplayHtml(root["c"].toText());
    } else if (m_type == cardType) {
        readJsonCard(root);
    } else if (m_type == fileType) {
        fileFields.read(root, *this);
    } else if (m_type == referenceType) {
        referenceFields.read(root, *this);
    } else if (readVirtualTeamNotice(root, *this)) {
        m_content = toDisplayHtml(m_content);
    }
}

void MessageBodyData::parseServiceXml(const QString& text)
{
    QDomDocument document;
    if (!text.startsWith("<service>") || isNestedTooDeeply(text) || !document.setContent(text)) {
        readPlainText(text);
        return;
    }

    const QDomElement root = document.documentElement();
    m_type = childText(root, "type");
    m_content = toDisplayHtml(childText(root, "content"));
    if (m_title.isEmpty())
        m_title = childText(root, "title");

    if (m_type == cardType) {
        readXmlCard(root);
    } else if (m_type == fileType) {
        m_fileName = childText(root, "fileName");
        m_objectId = childText(root, "objectId");
        m_duration = childText(root, "duration").toInt();
    }
}

QString MessageBodyData::toServiceStateJson() const
{
    Json::Value state;
    state["srvType"] = m_srvType;
    state["sc"] = jsonValue(m_serviceContent);
    if (m_srvType != 0) {
        state["businessCode"] = jsonValue(m_businessCode);
        state["status"] = m_status;
    }
    return styledJson(state);
}

void MessageBodyData::fromServiceStateJson(const QString& text)
{
    if (text.isEmpty()) {
        m_srvType = 0;
        return;
    }
    const auto parsed = JsonNode::parseRecord(text);
    if (!parsed)
        return;

    const JsonNode& state = *parsed;
    m_srvType = state["srvType"].toInt();
    if (!state["sc"].isNull())
        m_serviceContent = state["sc"].toText();
    if (m_srvType != 0) {
        m_businessCode = state["businessCode"].toText();
        m_status = state["status"].toInt();
    }
}

QString MessageBodyData::toCardJson() const
{
    static const JsonFields<MessageBodyData> fields{
        {"t", &MessageBodyData::m_title},   {"c", &MessageBodyData::m_content}, {"img", &MessageBodyData::m_img},
        {"hlk", &MessageBodyData::m_hlink}, {"plk", &MessageBodyData::m_plink}, {"mlk", &MessageBodyData::m_mlink},
    };
    Json::Value card = fields.write(*this);
    card["tp"] = m_type.toInt();
    return compactJson(card) + u'\n';
}

void MessageBodyData::readPlainText(const QString& text)
{
    m_type = textType;
    m_content = toDisplayHtml(text);
}

void MessageBodyData::readJsonCard(const JsonNode& root)
{
    copyServiceCardTexts(cardFields.read(root), *this);
    m_content = toDisplayHtml(m_content);
    m_label = root["lb"].toText();
    m_items += cardFields.readList(root["items"]);
}

void MessageBodyData::readXmlCard(const QDomElement& root)
{
    readPictureAndLinks(root, *this);
    m_label = childText(root, "label");

    QDomElement element = root.firstChildElement("sub").firstChildElement("item");
    for (; !element.isNull(); element = element.nextSiblingElement("item")) {
        ServiceItemData item;
        item.setTitle(childText(element, "title"));
        item.setContent(childText(element, "content"));
        readPictureAndLinks(element, item);
        m_items.append(item);
    }
}

MessageBodyData serviceCardAt(const MessageBodyData& body, int index)
{
    MessageBodyData card;
    card.setServiceContent(body.getServiceContent());
    const QList<ServiceItemData> items = body.getItems();
    if (index < 0 || index > items.size())
        return card;

    card.setType(body.getType());
    if (index == 0)
        copyServiceCardTexts(body, card);
    else
        copyServiceCardTexts(items[index - 1], card);
    return card;
}

QString approvalStatusText(const QString& status)
{
    enum ApprovalStatus : int { Agreed = 1, Disagreed, Rejected, Approved };
    switch (status.toInt()) {
    case Agreed:
        return QObject::tr("agreed");
    case Disagreed:
        return QObject::tr("disagreed");
    case Rejected:
        return QObject::tr("rejected");
    case Approved:
        return QObject::tr("approved");
    default:
        return {};
    }
}
