// The calls that fetch posts, comments and notices.
#include "api/HttpDynamicFun.h"

#include "api/FeedValues.h"
#include "api/PostParsers.h"
#include "api/ServiceReply.h"
#include "api/TopicParsers.h"
#include "common/CUrlInfo.h"
#include "http/Form.h"

namespace {

/// How many of the users who like a post are to be named.
constexpr int praiseNames = 20;

/// What the timeline and the square send after their paging fields.
Form withListOptions(Form form, const DynamicRequestData& data, bool autoFresh)
{
    form.closeGap().flag("withComments", true);
    if (autoFresh)
        form.flag("autoFresh", true);
    return form.flag("isForum", data.getIsForum());
}

QString pageUrl(DynamicRequestData::DynamicReqType kind)
{
    switch (kind) {
    case DynamicRequestData::UserPageType:
        return CUrlInfo::getDynamicUrl();
    case DynamicRequestData::TopicPageType:
        return CUrlInfo::getTopicDynamicUrl();
    }
    return {};
}

/// A topic's page has a header above its posts. The reader keeps copies: it may run off the GUI thread.
auto pageReader(DynamicRequestData::DynamicReqType kind, const QString& id)
{
    return [hasHeader = kind == DynamicRequestData::TopicPageType, id](const JsonNode& data) {
        return std::pair(parseDynamic(data), hasHeader ? parseTopicHeader(id, data) : TopicData());
    };
}

QString pageId(const DynamicRequestData& data)
{
    if (!data.getStatusUid().isEmpty())
        return data.getStatusUid();
    return data.getTopicId().isEmpty() ? data.getUid() : data.getTopicId();
}

} // namespace

void HttpDynamicFun::getHomeTimeline(const DynamicRequestData& data, bool autoFresh, int nSendReqType)
{
    const Form paging = Form().optionalId("count", data.getCount()).optionalId("lastId", data.getLastId());
    post(CUrlInfo::getHomeTimelineUrl(), withListOptions(paging, data, autoFresh), nSendReqType,
         &HttpDynamicFun::slot_getHomeTimelineFinished, Blockable, readAhead(parseHomeTimeline));
}

void HttpDynamicFun::slot_getHomeTimelineFinished(const ServiceReply& reply)
{
    const auto [ok, posts] = reply.readData(parseHomeTimeline);
    emit signal_getHomeTimelineFinished(ok, m_sendReqType, posts);
}

void HttpDynamicFun::getSquareList(const DynamicRequestData& data, bool autoFresh, int nSendReqType)
{
    const Form paging = Form().optionalId("lastId", data.getLastId());
    post(CUrlInfo::getSquareListUrl(), withListOptions(paging, data, autoFresh), nSendReqType,
         &HttpDynamicFun::slot_getSquareListFinished, Blockable, readAhead(parseSquareList));
}

void HttpDynamicFun::slot_getSquareListFinished(const ServiceReply& reply)
{
    const auto [ok, posts] = reply.readData(parseSquareList);
    emit signal_getSquareListFinished(ok, m_sendReqType, posts);
}

void HttpDynamicFun::getHotStatus(const DynamicRequestData& data, int nSendReqType)
{
    const Form form = Form()
                          .id("offset", data.getOffset())
                          .id("count", data.getCount())
                          .flag("withComments", true)
                          .flag("isForum", data.getIsForum());
    post(CUrlInfo::getHotStatusUrl(), form, nSendReqType, &HttpDynamicFun::slot_getHotStatusFinished, Blockable,
         readAhead(parseHotStatus, ServiceReply::MissingData::IsEmpty));
}

void HttpDynamicFun::slot_getHotStatusFinished(const ServiceReply& reply)
{
    const auto [ok, posts] = reply.readData(parseHotStatus, ServiceReply::MissingData::IsEmpty);
    emit signal_getHotStatusDone(ok, m_sendReqType, posts);
}

void HttpDynamicFun::getDynamic(const DynamicRequestData& data, int nSendReqType)
{
    m_reqType = data.getReqType();
    m_id = pageId(data);
    const Form form = Form()
                          .number("nickNum", praiseNames)
                          .optionalId("topicId", data.getTopicId())
                          .optionalId("count", data.getCount())
                          .optionalId("lastId", data.getLastId())
                          .optionalId("uidReq", data.getStatusUid())
                          .flag("withComments", true)
                          .flag("isForum", data.getIsForum());
    post(pageUrl(m_reqType), form, nSendReqType, &HttpDynamicFun::slot_GetDynamicFinished, Blockable,
         readAhead(pageReader(m_reqType, m_id)));
}

void HttpDynamicFun::slot_GetDynamicFinished(const ServiceReply& reply)
{
    const auto [ok, page] = reply.readData(pageReader(m_reqType, m_id));
    const auto& [posts, topic] = page;
    emit signal_getDynamicDone(ok, m_id, m_reqType, m_sendReqType, posts, topic, reply.refusalOr(FeedCode::Success));
}

void HttpDynamicFun::getDynamicById(const DynamicRequestData& data, int nSendReqType)
{
    m_statusId = data.getStatusId();
    const Form form = Form()
                          .id("statusId", m_statusId)
                          .id("statusUid", data.getStatusUid())
                          .optionalId("count", data.getCount())
                          .flag("isForum", data.getIsForum());
    post(CUrlInfo::getShowByIdUrl(), form, nSendReqType, &HttpDynamicFun::slot_getDynamicByIdFinished, Plain,
         readAhead(parseDynamicById));
}

void HttpDynamicFun::slot_getDynamicByIdFinished(const ServiceReply& reply)
{
    auto [ok, record] = reply.readData(parseDynamicById);
    if (!ok)
        record.setStatusId(m_statusId);
    emit signal_getDynamicByIdDone(ok, m_sendReqType, record, reply.refusalOr(FeedCode::Success));
}

void HttpDynamicFun::updateDynamic(const DynamicRequestData& data, int nSendReqType)
{
    m_id = data.getRequestKey();
    const Form form = Form().id("statusIds", data.getStatusIds()).number("nickNum", praiseNames);
    post(CUrlInfo::getUpdateCommentCountUrl(), form, nSendReqType, &HttpDynamicFun::slot_updateDynamicFinished, Plain,
         readAhead(parseUpdateDynamic));
}

void HttpDynamicFun::slot_updateDynamicFinished(const ServiceReply& reply)
{
    const auto [ok, posts] = reply.readData(parseUpdateDynamic);
    emit signal_updateDynamicDone(ok, m_id, m_sendReqType, posts);
}

void HttpDynamicFun::getLatestStatusId(bool isForum, int nSendReqType)
{
    post(CUrlInfo::getLatestStatusIdUrl(), Form().flag("isForum", isForum), nSendReqType,
         &HttpDynamicFun::slot_getLatestStatusIdFinished, Blockable);
}

void HttpDynamicFun::slot_getLatestStatusIdFinished(const ServiceReply& reply)
{
    const auto [ok, record] = reply.readData(parseLatestStatusId, ServiceReply::MissingData::IsEmpty);
    emit signal_getLatestStatusIdDone(ok, m_sendReqType, record);
}

void HttpDynamicFun::getCommentContent(const DynamicRequestData& data, int nSendReqType)
{
    m_id = data.getRequestKey();
    m_statusId = data.getStatusId();
    m_ownerUid = data.getStatusUid();
    const Form form = Form()
                          .id("statusUid", m_ownerUid)
                          .id("statusId", m_statusId)
                          .optionalId("count", data.getCount())
                          .optionalId("lastId", data.getLastId());
    post(CUrlInfo::getCommentContentUrl(), form, nSendReqType, &HttpDynamicFun::slot_getCommentContentFinished, Plain,
         readAhead(parseCommentContent));
}

void HttpDynamicFun::slot_getCommentContentFinished(const ServiceReply& reply)
{
    const auto [ok, comments] = reply.readData(parseCommentContent);
    emit signal_getCommentContentDone(ok, m_id, m_statusId, m_sendReqType, m_ownerUid, comments);
}

void HttpDynamicFun::getNoticeCount(int nSendReqType)
{
    post(CUrlInfo::getNoticeCountUrl(), Form(), nSendReqType, &HttpDynamicFun::slot_getNoticeCountFinished);
}

void HttpDynamicFun::slot_getNoticeCountFinished(const ServiceReply& reply)
{
    const auto [ok, unread] = reply.readData(
        [](const JsonNode& data) { return std::pair(data["countNotice"].toInt(), FeedValues::text(data["imgId"])); });
    const auto& [count, imageId] = unread;
    emit signal_getNoticeCountDone(ok, count, m_sendReqType, imageId);
}

void HttpDynamicFun::clearNotice(const DynamicRequestData&, int nSendReqType)
{
    post(CUrlInfo::getClearNoticeUrl(), Form(), nSendReqType, &HttpDynamicFun::slot_clearNoticeFinished, Unmonitored);
}

void HttpDynamicFun::slot_clearNoticeFinished(const ServiceReply& reply)
{
    emit signal_clearNoticeDone(reply.succeeded(), m_sendReqType);
}

void HttpDynamicFun::getNoticeContent(const DynamicRequestData& data, int nSendReqType)
{
    const Form form = Form()
                          .optionalId("count", data.getCount())
                          .optionalId("lastId", data.getLastId())
                          .flag("isForum", data.getIsForum());
    post(CUrlInfo::getNoticeContentUrl(), form, nSendReqType, &HttpDynamicFun::slot_getNoticeContentFinished, Blockable,
         readAhead(parseNoticeContent));
}

void HttpDynamicFun::slot_getNoticeContentFinished(const ServiceReply& reply)
{
    const auto [ok, notices] = reply.readData(parseNoticeContent);
    emit signal_getNoticeContentDone(ok, m_sendReqType, notices);
}
