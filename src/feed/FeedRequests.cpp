#include "feed/FeedRequests.h"

#include "data/FavoriteData.h"
#include "host/MurmelEventProcess.h"

namespace {

DynamicRequestData aboutPost(const QString& id, const QString& statusId, const QString& statusUid)
{
    DynamicRequestData request;
    request.setRequestKey(id);
    request.setStatusId(statusId);
    request.setStatusUid(statusUid);
    return request;
}

void setAuthor(DynamicRequestData& request, const QString& markup)
{
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    request.setUid(self.getUserId());
    request.setNick(self.getShowName());
    request.setContent(markup);
}

} // namespace

namespace FeedRequests {

DynamicRequestData list(const QString& lastId, int count)
{
    DynamicRequestData request;
    request.setLastId(lastId);
    request.setCount(QString::number(count));
    return request;
}

DynamicRequestData listByOffset(int page)
{
    DynamicRequestData request = list({});
    request.setOffset(QString::number((page - 1) * feedPageSize));
    return request;
}

std::optional<DynamicRequestData> nextTopics(int loadedCount)
{
    if (loadedCount % feedPageSize != 0)
        return std::nullopt;
    DynamicRequestData request = list({});
    request.setPage(QString::number(loadedCount / feedPageSize + 1));
    return request;
}

DynamicRequestData postsOf(const QString& userOrTopicId, int reqType, const QString& lastId)
{
    DynamicRequestData request = list(lastId);
    request.setUid(MurmelEventProcess::getSelfInfo().getUserId());
    request.setReqType(static_cast<DynamicRequestData::DynamicReqType>(reqType));
    if (reqType == DynamicRequestData::TopicPageType)
        request.setTopicId(userOrTopicId);
    else if (reqType == DynamicRequestData::UserPageType && userOrTopicId != request.getUid())
        request.setStatusUid(userOrTopicId);
    return request;
}

DynamicRequestData postById(const QString& statusId, const QString& statusUid, int commentCount)
{
    DynamicRequestData request = aboutPost({}, statusId, statusUid);
    request.setCount(QString::number(commentCount));
    return request;
}

DynamicRequestData comments(const QString& id, const QString& statusId, const QString& statusUid, const QString& lastId)
{
    DynamicRequestData request = aboutPost(id, statusId, statusUid);
    request.setLastId(lastId);
    request.setCount(QString::number(feedPageSize));
    return request;
}

DynamicRequestData counts(const QString& id, const QString& statusId, const QString& statusUid)
{
    DynamicRequestData request = aboutPost(id, {}, statusUid);
    request.setStatusIds(statusId + ':' + statusUid);
    return request;
}

DynamicRequestData newPost(const QString& markup, const QStringList& picUrls, const QStringList& picSizes,
                           const QList<QSize>& picRects)
{
    DynamicRequestData request;
    setAuthor(request, markup);
    request.setPicUrls(picUrls);
    request.setPicSizes(picSizes);
    request.setPicRects(picRects);
    return request;
}

DynamicRequestData newComment(const QString& id, const QString& statusId, const QString& statusUid,
                              const QString& replyUid, const QString& replyNick, const QString& replyCommentId,
                              const QString& markup)
{
    DynamicRequestData request = aboutPost(id, statusId, statusUid);
    setAuthor(request, markup);
    request.setReplyUid(replyUid);
    request.setReplyNick(replyNick);
    request.setCmtId(replyCommentId);
    return request;
}

DynamicRequestData praise(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& ownerNick)
{
    DynamicRequestData request = aboutPost(id, statusId, statusUid);
    request.setNick(MurmelEventProcess::getSelfInfo().getShowName());
    request.setStatusNick(ownerNick);
    return request;
}

DynamicRequestData cancelPraise(const QString& id, const QString& statusId, const QString& statusUid)
{
    return aboutPost(id, statusId, statusUid);
}

DynamicRequestData deletePost(const QString& statusId)
{
    return aboutPost({}, statusId, MurmelEventProcess::getSelfInfo().getUserId());
}

DynamicRequestData deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                 const QString& commentId)
{
    DynamicRequestData request = aboutPost(id, statusId, statusUid);
    request.setCmtId(commentId);
    return request;
}

FavoriteData favorite(const DynamicResponseData& post)
{
    FavoriteData favorite;
    favorite.setFavoriteType(FavoriteData::dynamicMessageType);
    favorite.setDynamicRequest(DynamicRequestData::fromStatus(post));
    return favorite;
}

} // namespace FeedRequests
