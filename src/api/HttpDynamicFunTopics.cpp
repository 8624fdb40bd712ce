// The calls that fetch topics and boards.
#include "api/HttpDynamicFun.h"

#include "api/ServiceReply.h"
#include "api/TopicParsers.h"
#include "common/CUrlInfo.h"
#include "http/Form.h"

void HttpDynamicFun::getTopicClassifyList(bool needTopic, int nSendReqType)
{
    post(CUrlInfo::getClassListUrl(), Form().flag("needTopic", needTopic), nSendReqType,
         &HttpDynamicFun::slot_getTopicClassifyListFinished);
}

void HttpDynamicFun::slot_getTopicClassifyListFinished(const ServiceReply& reply)
{
    const auto [ok, catalogue] = reply.readData(parseTopicClassifyList);
    emit signal_getTopicClassDone(ok, m_sendReqType, catalogue.classes, catalogue.topics);
}

void HttpDynamicFun::getTopicListById(const DynamicRequestData& data, const QString& classifyId, int nSendReqType)
{
    m_id = classifyId;
    const Form form =
        Form().id("classifyId", classifyId).optionalId("count", data.getCount()).optionalId("page", data.getPage());
    post(CUrlInfo::getTopicListByIdUrl(), form, nSendReqType, &HttpDynamicFun::slot_getTopicListByIdFinished);
}

void HttpDynamicFun::slot_getTopicListByIdFinished(const ServiceReply& reply)
{
    const auto [ok, topics] = reply.readData(std::bind_front(parseTopicListById, m_id));
    emit signal_getTopicListByIdDone(ok, m_id, m_sendReqType, topics);
}

void HttpDynamicFun::searchTopic(const DynamicRequestData& data, const QString& keys, int nSendReqType)
{
    const Form form = Form()
                          .text("keys", keys)
                          .optionalId("count", data.getCount())
                          .optionalId("page", data.getPage())
                          .flag("isForum", data.getIsForum());
    post(CUrlInfo::getSearchTopicUrl(), form, nSendReqType, &HttpDynamicFun::slot_searchTopicFinished);
}

void HttpDynamicFun::slot_searchTopicFinished(const ServiceReply& reply)
{
    const auto [ok, topics] = reply.readData(parseSearchTopic);
    emit signal_searchTopicDone(ok, m_sendReqType, topics);
}

void HttpDynamicFun::getLatestTopic(bool isForum, int nSendReqType)
{
    // No count is ever sent, but the "&" after its place is.
    const Form form = Form().optionalId("count", {}).flag("isForum", isForum);
    post(CUrlInfo::getLatestTopicUrl(), form, nSendReqType, &HttpDynamicFun::slot_getLatestTopicFinished);
}

void HttpDynamicFun::slot_getLatestTopicFinished(const ServiceReply& reply)
{
    const auto [ok, topics] = reply.readData(parseLatestTopic, ServiceReply::MissingData::IsEmpty);
    emit signal_getLatestTopicDone(ok, m_sendReqType, topics);
}

void HttpDynamicFun::getHotTopics(const DynamicRequestData& data, int nSendReqType)
{
    post(CUrlInfo::getHotTopicsUrl(), Form().optionalId("count", data.getCount()), nSendReqType,
         &HttpDynamicFun::slot_getHotTopicsFinished, Blockable);
}

void HttpDynamicFun::slot_getHotTopicsFinished(const ServiceReply& reply)
{
    const auto [ok, topics] = reply.readData(parseHotTopics);
    emit signal_getHotTopicsDone(ok, m_sendReqType, topics);
}
