#include "api/HttpHistoryMsg.h"

#include "api/DirectoryTypes.h"
#include "common/CUrlInfo.h"
#include "common/log/Log.h"
#include "data/JsonNode.h"

using namespace std::chrono_literals;

namespace {

/// Longer than the transport's own time-out, so that an unanswered send is normally repeated first.
CallPolicy fetchPolicy()
{
    return {.refreshesLogin = true, .timeout = 20s, .maxSends = 3, .repeatsAfterTimeout = false};
}

/// The deletions have no timer of their own and are sent once.
CallPolicy deletionPolicy()
{
    return {};
}

/// Nothing when the reply is no array of messages.
std::optional<QList<ServerMessageData>> resolveServerMessage(const QString& text)
{
    const std::optional<JsonNode> root = JsonNode::parse(text);
    if (!root || !root->isArray())
        return std::nullopt;
    QList<ServerMessageData> messages;
    for (const JsonNode& element : root->elements()) {
        ServerMessageData message;
        message.fromJson(element);
        if (!message.getSid().isEmpty())
            messages << message;
    }
    return root->hadWrongType() ? std::nullopt : std::optional(messages);
}

} // namespace

HttpHistoryMsg::HttpHistoryMsg(QObject* parent, QNetworkAccessManager*)
    : FormClient(deletionPolicy(), parent)
{
    registerDirectoryTypes();
}

void HttpHistoryMsg::getServerMessage(const QString& sessionId, const QList<SeqRegionData>& seqRegions,
                                      const QString& fromClass)
{
    m_fetching = true;
    m_strSessionId = sessionId;
    m_strFromClass = fromClass;
    QStringList ranges;
    for (const SeqRegionData& region : seqRegions)
        ranges << region.toString();
    policy() = fetchPolicy();
    post(CUrlInfo::getServerMsgUrl(), Form().text("sessionId", sessionId).textList("seqRegion", ranges),
         &HttpHistoryMsg::slot_getServerMessageFinished);
}

void HttpHistoryMsg::slot_getServerMessageFinished(const FormReply& formReply)
{
    const std::optional<QList<ServerMessageData>> messages =
        formReply.ok ? resolveServerMessage(formReply.text()) : std::nullopt;
    if (formReply.ok && !messages)
        logInfo("getServerMessage Error,json解析失败,sessionId=" + m_strSessionId);
    emit signal_getServerMessageFinished(messages.has_value(), m_strSessionId, m_strFromClass,
                                         messages.value_or(QList<ServerMessageData>()));
}

void HttpHistoryMsg::deleteMessageBySequence(const QString& sessionId, const QString& startSeq, const QString& endSeq)
{
    postDeletion(CUrlInfo::getDeleteMsgBySequenceUrl(),
                 Form().text("sessionId", sessionId).text("startSeq", startSeq).text("endSeq", endSeq),
                 "slot_deleteMessageBySequencFinished ERROR,根据sequence删除历史消息失败，http返回码为");
}

void HttpHistoryMsg::deleteMessageByTime(const QString& sessionId, const QString& startTime, const QString& endTime)
{
    postDeletion(CUrlInfo::getDeleteMsgByTimeUrl(),
                 Form().text("sessionId", sessionId).text("startTime", startTime).text("endTime", endTime),
                 "slot_deleteMessageByTimeFinished ERROR,根据time删除历史消息失败，http返回码为");
}

void HttpHistoryMsg::deleteMessageBySequenceList(const QString& sessionId, const QStringList& seqList)
{
    postDeletion(CUrlInfo::getDeleteMsgBySeqListUrl(), Form().text("sessionId", sessionId).textList("seqList", seqList),
                 "slot_deleteMessageBySequenceListFinished ERROR,根据seq列表删除历史消息失败，http返回码为");
}

void HttpHistoryMsg::postDeletion(const QString& url, Form form, const char* failureLine)
{
    post(url, form.id("opResource", "pc"), [failureLine](const FormReply& reply) {
        if (!reply.ok)
            logInfo(failureLine + QString::number(reply.status));
    });
}

void HttpHistoryMsg::logFailedSend(const FormReply& reply)
{
    if (!m_fetching)
        return;
    if (reply.timedOut)
        logInfo("slot_getServerMessageTimeOut(),请求消息超时,sessionid is=" + m_strSessionId);
    else
        logInfo("getServerMessage ERRORcode:" + QString::number(reply.status) + " sessionId=" + m_strSessionId);
}

#include "moc_HttpHistoryMsg.cpp"
