#include "data/chat/ListNoticeBody.h"

#include "data/JsonFields.h"

namespace {

void appendSeparated(QString& list, QChar separator, const QString& item)
{
    if (!list.isEmpty())
        list += separator;
    list += item;
}

} // namespace

bool ListNoticeBody::parseJson(const QString& text)
{
    const auto readEntries = [](ListNoticeBody& body, const JsonNode& entries) {
        for (const JsonNode& entry : entries.elements())
            body.appendEntry({entry["id"].toText(), entry["n"].toHtmlEscapedText()});
    };
    static const JsonFields<ListNoticeBody> fields{
        {"s", &ListNoticeBody::m_s, &JsonNode::toHtmlEscapedText},
        {"sid", &ListNoticeBody::m_sid},
        {"rs", &ListNoticeBody::m_rs},
        {"rn", &ListNoticeBody::m_rn, &JsonNode::toHtmlEscapedText},
        {"rid", &ListNoticeBody::m_rid},
        {"info", &ListNoticeBody::m_info, &JsonNode::toHtmlEscapedText},
        {"us", readEntries},
        {"st", &ListNoticeBody::m_st},
        {"hsy", &ListNoticeBody::m_hsy},
    };
    return fields.readText(text, *this);
}

void ListNoticeBody::appendEntry(const Entry& entry)
{
    m_entries.append(entry);
    appendSeparated(m_entryNames, u'、', entry.name);
    appendSeparated(m_entryIds, u',', entry.id);
}
