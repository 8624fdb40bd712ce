// The one object through which the controllers call the services and hear the results.
#pragma once

#include "api/FeedSignals.h"

class HttpDynamicFun;

/// Each operation starts a client of its own, which ends by itself, and returns at once. Results reach every listener,
/// whoever made the call: "nSendReqType" tells the two feeds apart.
class HttpMgr : public FeedSignals
{
    Q_OBJECT

public:
    /// Created on first use and never deleted.
    static HttpMgr* instance();

    explicit HttpMgr(QObject* parent = nullptr);

    void getHomeTimeline(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getSquareList(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getHotStatus(const DynamicRequestData& data, int nSendReqType);
    /// The page of a user or of a topic, as the request's kind says.
    void getDynamic(const DynamicRequestData& data, int nSendReqType);
    void getDynamicById(const DynamicRequestData& data, int nSendReqType);
    /// The current counts, likes and comments of posts that are shown already.
    void updateDynamic(const DynamicRequestData& data, int nSendReqType);
    void getLatestStatusId(bool isForum, int nSendReqType);
    void getCommentContent(const DynamicRequestData& data, int nSendReqType);

    void publishDynamic(const DynamicRequestData& data, int nSendReqType);
    /// Sends and reports nothing for the status id "0".
    void deleteDynamic(const DynamicRequestData& data, int nSendReqType);
    void commentDynamic(const DynamicRequestData& data, int nSendReqType);
    void deleteComment(const DynamicRequestData& data, int nSendReqType);
    void praiseDynamic(const DynamicRequestData& data, int nSendReqType);
    void cancelPraise(const DynamicRequestData& data, int nSendReqType);

    void getNoticeCount(int nSendReqType);
    void clearNotice(const DynamicRequestData& data, int nSendReqType);
    void getNoticeContent(const DynamicRequestData& data, int nSendReqType);

    void getTopicClassifyList(bool needTopic, int nSendReqType);
    void getTopicListById(const DynamicRequestData& data, const QString& classifyId, int nSendReqType);
    void searchTopic(const DynamicRequestData& data, const QString& keys, int nSendReqType);
    /// The topics or boards in which the user has lately taken part.
    void getLatestTopic(int nSendReqType);
    void getHotTopics(const DynamicRequestData& data, int nSendReqType);

    void getForumEssenseStatus(const DynamicRequestData& data);
    /// Sticks a post for a number of days (top 1) or unsticks it (2).
    void setForumTop(const QString& statusId, int top, const QString& topicId, int timeLimit);
    /// Sets the mark (essense 1) or takes it off (2).
    void setForumEssense(const QString& statusId, int essense);
    /// Blocks the post's author for a number of days, or for good with -1.
    void addForumBlackList(const QString& statusId, int timeLimit);
    void queryForumAdmin();

private:
    /// A new client of which just these signals are passed on.
    template <typename... Signals>
    HttpDynamicFun* feedClient(Signals... relayed);
};
