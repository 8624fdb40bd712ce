// The controller of the moments feed: sends the page's requests, keeps what paging and liking need, and renders
// the results into the page.
#pragma once

#include "api/FeedCodes.h"
#include "data/DynamicRequestData.h"
#include "data/DynamicResponseData.h"
#include "data/TopicClassData.h"
#include "dynamic/MomentsViewState.h"
#include "feed/CommentPaging.h"
#include "feed/FirstBatches.h"
#include "feed/PendingCards.h"
#include "feed/PendingComments.h"
#include "feed/PraiseLists.h"
#include "feed/RenderSlices.h"
#include "feed/ReplyTickets.h"
#include "feed/TopicCache.h"

#include <QObject>

class FeedDownloads;
class HtmlTemplate;
struct RenderContext;

/// No request checks whether the client is online, and none reports a failure: that comes as its result.
/// Where an operation takes an id beside a status id, it is the page's own name for the item.
class DynamicManager : public QObject
{
    Q_OBJECT

public:
    static DynamicManager* instance();
    ~DynamicManager() override;

    // Views and their history (DynamicManager.cpp)

    /// The key of the view that results are wanted for. Every list request sets it.
    QString pageKey() const { return m_pageKey; }
    /// Which views wait for the first batch of their list, or had it come while another was in front.
    FirstBatches& firstBatches() { return m_firstBatches; }
    /// What a result must echo to answer the list's latest request; for whoever stands in for the services' reply.
    int latestRequestKind(const QString& list) const { return m_listTickets.latest(list); }
    void setPageKey(const QString& key);
    /// Pushing keeps the paging of the view that is left, so it comes before clearCache(). Popping ignores the
    /// key, and brings back the paging and the key of the view before.
    void pushPageHistory(bool push, const QString& key);
    /// The key before the last; empty when there is none.
    QString getHistoryBackKey() const;
    /// The page's record of the view in front, as last saved; a default record when the history is empty.
    MomentsViewState viewState() const;
    /// Keeps the record with the view in front, for the way back to it.
    void saveViewState(const MomentsViewState& state);
    void clearHistory();
    /// Starts the paging of posts, comments and notices afresh.
    void clearCache();
    /// Also forgets the history, the page key, the praises and the last search.
    void clearData();

    bool isPraisedBySelf(const QString& statusId) const;

    void setNoticeCount(int count, const QString& avatarId);
    /// Asks the host for the unread notices, and keeps the answer when there are any.
    void getNoticeCount();
    int noticeCount() const { return m_unreadNoticeCount; }
    QString noticeAvatarId() const { return m_noticeAvatarId; }

    // Lists (DynamicManagerLists.cpp)

    /// With both flags this is the periodic check, which only marks the moments tab when there is a newer post.
    void requestTimeline(bool refresh, int count, bool autoRefresh);
    void requestSquare(bool refresh, int count, bool autoRefresh);
    void requestHotDynamics(bool first);
    /// The posts of a user or a topic, as the DynamicRequestData::DynamicReqType says.
    void requestPageDynamics(const QString& id, int reqType);
    void requestDynamicById(const QString& statusId, const QString& statusUid, int count);
    void requestNotices(bool refresh);
    void clearNotice();
    void noticeListFinished(bool finished);
    /// The count is the number of comments that the post shows it has.
    void requestComments(const QString& id, const QString& statusId, const QString& ownerUid, const QString& count);

    // Actions (DynamicManagerActions.cpp)

    /// The texts are a composer's HTML as it stands. The topic's tag is put in front unless the text holds it.
    void publishDynamic(const QString& contentHtml, const QString& topicId, const QStringList& picUrls,
                        const QStringList& picSizes, const QList<QSize>& picRects, bool withVote);
    /// The topic travels as a card. Of several cards, the last decides the post's kind.
    void publishShareDynamic(const QString& contentHtml, const QStringList& picUrls, const QStringList& picSizes,
                             const QList<QSize>& picRects, const QString& topicId, bool withService, bool withVote,
                             bool withLink);
    // The cards that the next post can ask for.
    void setServiceCard(const ServiceCardData& card) { m_cards.service = card; }
    void setVoteCard(const VoteShareData& card) { m_cards.vote = card; }
    void setLinkCard(const LinkShareData& card) { m_cards.link = card; }
    /// Hands the card to the page, which offers it in its composer.
    void shareServiceCard(const ServiceCardData& card);

    void commentDynamic(const QString& id, const QString& statusId, const QString& statusUid, const QString& replyUid,
                        const QString& replyNick, const QString& replyCommentId, const QString& commentHtml);
    /// Whether the comment box of the item has a comment on its way. The page has one box under each post, for a
    /// comment on it or a reply to one of its comments.
    bool isCommentPending(const QString& id) const { return m_comments.isPending(id, id); }
    void praiseDynamic(const QString& id, const QString& statusId, const QString& statusUid, const QString& ownerNick);
    void cancelPraise(const QString& id, const QString& statusUid, const QString& statusId);
    void requestCounts(const QString& id, const QString& statusUid, const QString& statusId);
    void deleteDynamic(const QString& statusId);
    void deleteComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& commentId);
    /// Saves a post that was shown as a favourite.
    void collectDynamic(const QString& statusId);

    // Topics (DynamicManagerTopics.cpp)

    void requestHotTopics(int count);
    void requestLatestTopic();
    void requestTopicClasses(bool needTopic);
    /// Asks for the next page of the class, if there can be one.
    void requestTopicListById(const QString& classId);
    /// The keyword of the last search goes on after the results that the caller has loaded.
    void requestSearchTopic(const QString& keyword, int loadedCount);

    /// Asks for the classes as long as none are known.
    QList<TopicClassData> getTopicClassList();
    /// An empty record for a topic that is not known.
    TopicData getTopicData(const QString& topicId) const { return m_topics.topic(topicId); }
    TopicData findTopicByName(const QString& name) const { return m_topics.findByName(name); }
    QList<TopicData> getTopicDataList(const QString& classId) const { return m_topics.topicsOfClass(classId); }
    bool isCachedTopicList(const QString& classId) const { return m_topics.hasClass(classId); }
    void clearTopicList(const QString& classId) { m_topics.forgetClass(classId); }

    // Files (DynamicManagerFiles.cpp)

    void downPic(const QString& picId, bool thumbnail);
    void downOriginalPic(const QString& picId);
    /// Reports before it returns when the picture is on disk.
    void downTopicAvatar(const QString& topicId, const QString& photoId);
    /// Fetches a video or its preview. The path must lie directly in the video folder.
    void downloadFile(const QString& fileId, const QString& filePath);
    void uploadPicture(const QString& uploadId, const QString& filePath);
    QString headImageUrl(const QString& uid);
    static QString getNickName(const QString& jid);

    // Rendering (DynamicManagerRendering.cpp)

    static const HtmlTemplate& commentTemplate();
    static const HtmlTemplate& contentTemplate();
    static const HtmlTemplate& noticeTemplate();
    static const HtmlTemplate& pictureTemplate();

    void renderDynamicHtml(const DynamicResponseData& post, bool prepend, bool fullText);
    void renderCommentHtml(const QString& itemId, const QString& statusId, const QString& ownerUid,
                           const QList<DynamicResponseData>& comments, bool flag, bool detail);
    void renderNoticeHtml(const DynamicResponseData& notice);
    /// One step for each comment, for a list of any length.
    QList<RenderSlices::Step> commentSteps(const QString& itemId, const QString& statusId, const QString& ownerUid,
                                           const QList<DynamicResponseData>& comments, bool detail);

public slots:
    /// The short form of converted markup, and the whole of it.
    QStringList splitContent(const QString& content) const;

signals:
    void signal_uploadPictureDone(bool bSucced, const QString& uploadId = {}, const QString& picId = {});
    void signal_getTopicClassDone(bool bSucced, const QList<TopicClassData>& classList,
                                  const QList<TopicData>& topiclist);
    void signal_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList);
    void signal_downTopicAvatarDone(bool bSucced, const QString& id, const QString& filePath);

private slots:
    void slot_getHomeTimelineFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getSquareListFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getHotStatusDone(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getDynamicDone(bool success, const QString& id, DynamicRequestData::DynamicReqType reqType, int feedKind,
                             const QList<DynamicResponseData>& posts, const TopicData& topic);
    void slot_getDynamicByIdDone(bool success, int feedKind, const DynamicResponseData& post, int code);
    void slot_getNoticeContentDone(bool success, int feedKind, const QList<DynamicResponseData>& notices);
    void slot_getCommentContentDone(bool success, const QString& id, const QString& statusId, int feedKind,
                                    const QString& ownerUid, const QList<DynamicResponseData>& comments);
    void slot_inblack(int feedKind);

    void slot_publishDone(bool success, int code, int feedKind, const DynamicResponseData& post);
    void slot_commentDynamicDone(bool success, int code, int feedKind, const QString& id, const QString& statusId,
                                 const DynamicResponseData& comment);
    void slot_praiseDynamicDone(bool success, int code, const QString& id, const QString& statusId, int feedKind);
    void slot_cancelPraiseDone(bool success, int code, const QString& id, const QString& statusId, int feedKind);
    void slot_updateDynamicDone(bool success, const QString& id, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_deleteCommentDone(bool success, int code, const QString& statusId, const QString& id, int feedKind);
    void slot_deleteDynamicDone(bool success, const QString& statusId, int feedKind);
    void slot_addFavoriteFinished(bool success);
    void slot_UserAuthorityError(const QString& code);

    void slot_getHotTopicsDone(bool success, int feedKind, const QList<TopicData>& topics);
    void slot_getLatestTopicDone(bool success, int feedKind, const QList<TopicData>& topics);
    void slot_getTopicClassDone(bool success, int feedKind, const QList<TopicClassData>& classes,
                                const QList<TopicData>& topics);
    void slot_getTopicListByIdDone(bool success, const QString& classId, int feedKind, QList<TopicData> topics);
    void slot_searchTopicDone(bool success, int feedKind, const QList<TopicData>& topics);

    void slot_downPicDone(const QString& picId, const QString& path);
    void slot_downOriginalPicDone(const QString& picId, const QString& path);
    void slot_downTopicAvatarDone(bool success, const QString& topicId, const QString& photoId, const QString& path);
    void slot_downloadServicePhotoSucess(const QString& path);
    void slot_downloadFileFinished(const QString& fileId, const QString& path);

private:
    /// How far the view in front has been loaded.
    struct Paging
    {
        QHash<QString, QString> lastStatusIds; ///< By page key.
        CommentPaging comments;
        ReplyTickets commentTickets{SendReqType::Moments}; ///< By the page's id of the post.
        int noticesReceived = 0;
        int hotPage = 1;
        QString lastNoticeId;
    };

    struct VisitedView
    {
        QString key;
        Paging paging; ///< As it was when the view was left.
        MomentsViewState view;
    };

    DynamicManager();

    void connectResults();
    void connectDownloads();

    DynamicRequestData openList(const QString& key, bool refresh, int count);
    /// Whether a result for the view is taken: only the answer to its latest request, and only while it is in front.
    bool acceptResult(int feedKind, const QString& key);
    /// Renders the posts in slices; then, once they are all shown, runs the last step.
    void showPosts(bool success, const QList<DynamicResponseData>& posts, RenderSlices::Step then = {});
    RenderSlices::Turn turnOf(const QString& view) const;
    void checkForNewPosts(const QList<DynamicResponseData>& posts);
    QString typedMarkup(const QString& html) const;
    void cacheTopic(const TopicData& topic);
    void fileTopics(const QList<TopicData>& topics);
    RenderContext renderContext() const;

    QString m_pageKey;
    /// By page key. Apart from the paging, so that a request stays answerable whatever the view does meanwhile.
    FirstBatches m_firstBatches;
    ReplyTickets m_listTickets{SendReqType::Moments};
    QList<VisitedView> m_pageHistory;
    Paging m_paging;
    QString m_newestTimelineId;

    QHash<QString, DynamicResponseData> m_shownStatuses;
    PraiseLists m_praiseLists;

    TopicCache m_topics;
    QList<TopicClassData> m_topicClasses;
    QString m_lastSearchKey;

    int m_unreadNoticeCount = 0;
    QString m_noticeAvatarId;

    PendingCards m_cards;
    PendingComments m_comments;
    FeedDownloads* m_downloads;
    RenderSlices m_slices;
};
