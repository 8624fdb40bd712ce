#include "api/HttpMgr.h"

#include "api/HttpDynamicFun.h"

namespace {

constexpr auto noAuthority = &FeedSignals::signal_UserAuthorityError;
constexpr auto blocked = &FeedSignals::signal_inblack;

} // namespace

template <typename... Signals>
HttpDynamicFun* HttpMgr::feedClient(Signals... relayed)
{
    auto* client = new HttpDynamicFun(this);
    (connect(client, relayed, this, relayed), ...);
    return client;
}

void HttpMgr::getHomeTimeline(const DynamicRequestData& data, bool autoFresh, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getHomeTimelineFinished, blocked)->getHomeTimeline(data, autoFresh, nSendReqType);
}

void HttpMgr::getSquareList(const DynamicRequestData& data, bool autoFresh, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getSquareListFinished, blocked)->getSquareList(data, autoFresh, nSendReqType);
}

void HttpMgr::getHotStatus(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getHotStatusDone, blocked)->getHotStatus(data, nSendReqType);
}

void HttpMgr::getDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getDynamicDone, noAuthority, blocked)->getDynamic(data, nSendReqType);
}

void HttpMgr::getDynamicById(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getDynamicByIdDone, noAuthority, blocked)->getDynamicById(data, nSendReqType);
}

void HttpMgr::updateDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_updateDynamicDone, noAuthority, blocked)->updateDynamic(data, nSendReqType);
}

void HttpMgr::getLatestStatusId(bool isForum, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getLatestStatusIdDone, blocked)->getLatestStatusId(isForum, nSendReqType);
}

void HttpMgr::getCommentContent(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getCommentContentDone, noAuthority, blocked)->getCommentContent(data, nSendReqType);
}

void HttpMgr::publishDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_publishDynamicDone, noAuthority)->publishDynamic(data, nSendReqType);
}

void HttpMgr::deleteDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_deleteDynamicDone, noAuthority)->deleteDynamic(data, nSendReqType);
}

void HttpMgr::commentDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_commentDynamicDone, noAuthority)->commentDynamic(data, nSendReqType);
}

void HttpMgr::deleteComment(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_deleteCommentDone, noAuthority)->deleteComment(data, nSendReqType);
}

void HttpMgr::praiseDynamic(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_praiseDynamicDone, noAuthority)->praiseDynamic(data, nSendReqType);
}

void HttpMgr::cancelPraise(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_cancelPraiseDone, noAuthority)->cancelPraise(data, nSendReqType);
}

void HttpMgr::getNoticeCount(int nSendReqType)
{
    feedClient(&HttpMgr::signal_getNoticeCountDone, noAuthority, blocked)->getNoticeCount(nSendReqType);
}

void HttpMgr::clearNotice(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_clearNoticeDone, noAuthority)->clearNotice(data, nSendReqType);
}

void HttpMgr::getNoticeContent(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getNoticeContentDone, noAuthority, blocked)->getNoticeContent(data, nSendReqType);
}

void HttpMgr::getTopicClassifyList(bool needTopic, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getTopicClassDone, noAuthority)->getTopicClassifyList(needTopic, nSendReqType);
}

void HttpMgr::getTopicListById(const DynamicRequestData& data, const QString& classifyId, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getTopicListByIdDone, noAuthority)->getTopicListById(data, classifyId, nSendReqType);
}

void HttpMgr::searchTopic(const DynamicRequestData& data, const QString& keys, int nSendReqType)
{
    feedClient(&HttpMgr::signal_searchTopicDone, noAuthority)->searchTopic(data, keys, nSendReqType);
}

void HttpMgr::getLatestTopic(int nSendReqType)
{
    feedClient(&HttpMgr::signal_getLatestTopicDone, noAuthority)
        ->getLatestTopic(nSendReqType != SendReqType::Moments, nSendReqType);
}

void HttpMgr::getHotTopics(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getHotTopicsDone, blocked)->getHotTopics(data, nSendReqType);
}

void HttpMgr::getForumEssenseStatus(const DynamicRequestData& data, int nSendReqType)
{
    feedClient(&HttpMgr::signal_getForumEssenseStatusFinished, blocked)->getForumEssenseStatus(data, nSendReqType);
}

void HttpMgr::setForumTop(const QString& statusId, int top, const QString& topicId, int timeLimit)
{
    feedClient(&HttpMgr::signal_setForumTopFinished, blocked)->setForumTop(statusId, top, topicId, timeLimit);
}

void HttpMgr::setForumEssense(const QString& statusId, int essense)
{
    feedClient(&HttpMgr::signal_setForumEssenseFinished, blocked)->setForumEssense(statusId, essense);
}

void HttpMgr::addForumBlackList(const QString& statusId, int timeLimit)
{
    feedClient(&HttpMgr::signal_addForumBlackListFinished, blocked)->addForumBlackList(statusId, timeLimit);
}

void HttpMgr::queryForumAdmin()
{
    feedClient(&HttpMgr::signal_queryForumAdminFinished, blocked)->queryForumAdmin();
}
