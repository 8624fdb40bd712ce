// The calls that only the forum makes: its essence list, and the administration of its boards.
#include "api/HttpDynamicFun.h"

#include "api/FeedValues.h"
#include "api/PostParsers.h"
#include "api/ServiceReply.h"
#include "common/CUrlInfo.h"
#include "http/Form.h"

void HttpDynamicFun::getForumEssenseStatus(const DynamicRequestData& data, int nSendReqType)
{
    const Form form = Form().id("offset", data.getOffset()).id("count", data.getCount());
    // The parser given to readAhead() must be the one the slot uses, since the reply is prepared
    // for that reading. With Blockable, a blocked user gets signal_inblack and the slot does not
    // run.
    post(CUrlInfo::getForumEssenseStatusUrl(), form, nSendReqType, &HttpDynamicFun::slot_getForumEssenseStatusFinished,
         Blockable, readAhead(parseForumEssenseStatus));
}

void HttpDynamicFun::slot_getForumEssenseStatusFinished(const ServiceReply& reply)
{
    const auto [ok, posts] = reply.readData(parseForumEssenseStatus);
    emit signal_getForumEssenseStatusFinished(ok, m_sendReqType, posts);
}

void HttpDynamicFun::setForumTop(const QString& statusId, int top, const QString& topicId, int timeLimit)
{
    // Kept for the signal, as the slot sees only the reply. m_operateType holds "top" here and
    // "essense" in setForumEssense().
    m_statusId = statusId;
    m_operateType = top;
    const Form form =
        Form().id("statusId", statusId).number("top", top).id("topicId", topicId).number("timeLimit", timeLimit);
    // A refusal still reaches the slot and gives false; it is only left out of the monitor record.
    post(CUrlInfo::getSetForumTopUrl(), form, SendReqType::Forum, &HttpDynamicFun::slot_setForumTopFinished,
         RefusalsUnrecorded);
}

void HttpDynamicFun::slot_setForumTopFinished(const ServiceReply& reply)
{
    emit signal_setForumTopFinished(reply.succeeded(), m_operateType, m_statusId);
}

void HttpDynamicFun::setForumEssense(const QString& statusId, int essense)
{
    m_statusId = statusId;
    m_operateType = essense;
    const Form form = Form().id("statusId", statusId).number("essense", essense);
    post(CUrlInfo::getSetForumEssenseUrl(), form, SendReqType::Forum, &HttpDynamicFun::slot_setForumEssenseFinished,
         RefusalsUnrecorded);
}

void HttpDynamicFun::slot_setForumEssenseFinished(const ServiceReply& reply)
{
    // The post's id comes before the operation here, while signal_setForumTopFinished takes the
    // operation first.
    emit signal_setForumEssenseFinished(reply.succeeded(), m_statusId, m_operateType);
}

// Keeps nothing of the request: the result is a bare success flag, so the caller must remember
// which post it concerned.
void HttpDynamicFun::addForumBlackList(const QString& statusId, int timeLimit)
{
    const Form form = Form().text("statusId", statusId).number("timeLimit", timeLimit);
    post(CUrlInfo::getAddForumBlackListUrl(), form, SendReqType::Forum, &HttpDynamicFun::slot_addForumBlackListFinished,
         RefusalsUnrecorded);
}

void HttpDynamicFun::slot_addForumBlackListFinished(const ServiceReply& reply)
{
    emit signal_addForumBlackListFinished(reply.succeeded());
}

void HttpDynamicFun::queryForumAdmin()
{
    post(CUrlInfo::getQueryForumAdminUrl(), Form(), SendReqType::Forum, &HttpDynamicFun::slot_queryForumAdminFinished,
         RefusalsUnrecorded);
}

void HttpDynamicFun::slot_queryForumAdminFinished(const ServiceReply& reply)
{
    // Collects the entries of "topics" as text, in the order of the reply. An empty array gives
    // success with an empty list, which differs from a failed call only by the flag.
    const auto [ok, boardIds] = reply.readData([](const JsonNode& data) {
        QStringList ids;
        for (const JsonNode& id : data["topics"].elements())
            ids << FeedValues::text(id);
        return ids;
    });
    emit signal_queryForumAdminFinished(ok, boardIds);
}
