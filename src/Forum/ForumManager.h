// The controller of the forum: sends the page's requests, keeps what paging, going back and liking need, and
// renders the results into the page.
#pragma once

#include "api/FeedCodes.h"
#include "data/DynamicResponseData.h"
#include "feed/CommentPaging.h"
#include "feed/FirstBatches.h"
#include "feed/PendingCards.h"
#include "feed/PendingComments.h"
#include "feed/PraiseLists.h"
#include "feed/RenderSlices.h"
#include "feed/ReplyTickets.h"
#include "feed/TopicCache.h"

#include <QObject>
#include <QSet>

class FeedDownloads;
class HtmlTemplate;
struct RenderContext;

/// No request checks whether the client is online, and none reports a failure: that comes as its result.
/// Where an operation takes an id beside a status id, it is the page's own name for the item.
class ForumManager : public QObject
{
    Q_OBJECT

public:
    /// The class of topics to which all boards belong.
    static inline const QString allBoards = QStringLiteral("-1");

    static ForumManager* instance();
    ~ForumManager() override;

    // Views, their history and the unread notices (ForumManager.cpp)

    /// A key of ForumKey.h. Results for any other view are dropped.
    QString getCurrentPage() const { return m_currentPage; }
    /// What a result must echo to answer the list's latest request; for whoever stands in for the services' reply.
    int latestRequestKind(const QString& list) const { return m_listTickets.latest(list); }
    void setCurrentPage(const QString& key);
    /// Pushes the key unless it is on top already, or pops, which ignores the key.
    void updatePageHistory(bool push, const QString& key);
    /// The key below the top; empty when there is none.
    QString previousPageKey() const;
    /// The first batch of the view's list came while another view was in front, and was dropped: the page does not
    /// hold that list, and the way back to it asks for it again.
    bool missedList(const QString& key) const { return m_firstBatches.missed(key); }
    /// The first batch of the view's list is on its way.
    bool awaitsList(const QString& key) const { return m_firstBatches.awaits(key); }
    void clearPageHistory() { m_pageHistory.clear(); }
    /// Starts the paging of posts, comments and notices afresh, but for the lists on the way back, and waits for no
    /// like any more.
    void resetPageData();
    /// Also forgets the history, the current page, the likes and the last search.
    void resetAll();

    int getNoticeCount() const { return m_noticeCount; }
    QString getNoticeImgId() const { return m_noticeImgId; }
    void setNoticeCount(int count, const QString& pictureId);
    /// Asks the host for the unread notices, and keeps the answer when there are any.
    void loadNoticeCount();

    // Lists (ForumManagerLists.cpp)

    /// Without refresh, a list goes on after the last post shown. A count of 1 leaves the current page as it is.
    void requestSquareList(bool refresh, int count, bool autoFresh);
    void requestHomeTimeline(bool refresh, int count, bool autoFresh);
    void requestEssenseStatus(bool firstPage);
    /// The posts of a user or a board, as the DynamicRequestData::DynamicReqType says.
    void requestDynamic(bool refresh, const QString& id, int reqType);
    /// Anything but "0" shows the next post that is fetched alone as stuck; the service does not say.
    void setDetailIsStick(const QString& flag) { m_detailIsStuck = flag != QLatin1String("0"); }
    /// The stick flag of the post in detail, so that drawing it anew keeps what the list or a stick said.
    QString detailIsStick() const { return m_detailIsStuck ? QStringLiteral("1") : QStringLiteral("0"); }
    void requestDynamicById(const QString& statusId, const QString& statusUid, int count);
    void requestNoticeContent(bool firstPage);
    /// Ends the list of notices: none are kept back, each page is shown as it arrives.
    void nextNoticeStatuses();
    void requestClearNotice();
    /// The count is the number of comments that the post shows it has.
    void requestCommentContent(const QString& id, const QString& statusId, const QString& statusUid,
                               const QString& count);

    // Posting, commenting and deleting (ForumManagerActions.cpp)

    /// The content is a composer's HTML as it stands; the title is escaped already.
    void requestPublish(const QString& content, const QString& title, const QStringList& picUrls,
                        const QStringList& picSizes, const QList<QSize>& picRects, const QString& topicId,
                        bool withService, bool withVote, bool withLink);
    // The cards that the next post can ask for.
    void setServiceCard(const ServiceCardData& card) { m_cards.service = card; }
    void setVoteShare(const VoteShareData& card) { m_cards.vote = card; }
    void setLinkShare(const LinkShareData& card) { m_cards.link = card; }
    ServiceCardData getServiceCard() const { return m_cards.service; }
    VoteShareData getVoteShare() const { return m_cards.vote; }
    LinkShareData getLinkShare() const { return m_cards.link; }

    void requestComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& replyUid,
                        const QString& replyNick, const QString& replyCmtId, const QString& commentHtml);
    /// Whether the box has a comment on its way: a post's own box, or the reply box under one of its comments.
    bool isCommentPending(const QString& id, const QString& replyCmtId) const
    {
        return m_comments.isPending(id, id + replyCmtId);
    }
    void requestDeleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                              const QString& cmtId);
    void requestDeleteDynamic(const QString& statusId);
    /// Saves a post that was shown as a favourite.
    void requestAddFavorite(const QString& statusId);

    // Likes (ForumManagerPraises.cpp)

    void requestPraise(const QString& id, const QString& statusId, const QString& statusUid, const QString& nick);
    void requestCancelPraise(const QString& id, const QString& statusUid, const QString& statusId);
    void requestUpdateDynamic(const QString& id, const QString& statusUid, const QString& statusId);
    bool isPraisedBySelf(const QString& statusId) const { return m_praiseLists.isPraisedBySelf(statusId); }
    bool isPraisePending(const QString& key) const { return m_praisePending.contains(key); }
    void setPraisePending(const QString& key, bool pending);

    // Boards and their moderation (ForumManagerBoards.cpp)

    void requestTopicListById(const QString& classId);
    /// The keys of the last search go on after the results that the caller has received.
    void requestSearchTopic(const QString& keys, int received);
    void requestLatestTopic();
    /// An empty record for a board that is not known.
    TopicData getTopicData(const QString& id) const { return m_boards.topic(id); }
    TopicData topicByName(const QString& name) const { return m_boards.findByName(name); }
    QList<TopicData> topicsOfClass(const QString& classId) const { return m_boards.topicsOfClass(classId); }
    bool hasTopicsOfClass(const QString& classId) const { return m_boards.hasClass(classId); }
    void removeTopicsOfClass(const QString& classId) { m_boards.forgetClass(classId); }

    void requestQueryForumAdmin();
    /// The boards that the signed-in user administers; empty until the query has been answered.
    QStringList getAdminTopicalIds() const { return m_adminTopicIds; }
    /// 1 sets the mark, 2 takes it off.
    void requestSetEssense(const QString& statusId, int operateType);
    /// 1 sticks the post for that many days, 2 unsticks it.
    void requestSetTop(const QString& statusId, int top, const QString& topicId, int timeLimit);
    /// Blocks the post's author; -1 days is for good.
    void requestAddBlackList(const QString& statusId, int days);

    // Files (ForumManagerFiles.cpp)

    void queuePicture(const QString& pictureId);
    void downloadPicture(const QString& pictureId, bool thumbnail);
    void downloadOriginalPicture(const QString& pictureId);
    /// Reports before it returns when the picture is on disk.
    void downTopicAvatar(const QString& topicId, const QString& photoId);
    /// Fetches a video or its preview. The path must lie directly in the video folder.
    void requestDownloadMedia(const QString& fileId, const QString& filePath);
    void requestUploadPicture(const QString& uploadId, const QString& filePath);
    QString headUrl(const QString& uid);
    static QString nickNameOf(const QString& jid);

    // Rendering (ForumManagerRendering.cpp)

    static const HtmlTemplate& getCommentTemplate();
    static const HtmlTemplate& getContentTemplate();
    static const HtmlTemplate& getNoticeTemplate();
    static const HtmlTemplate& getPicTemplate();

    void renderDynamicHtml(const DynamicResponseData& post, bool prepend, bool fullText, bool detail);
    void renderCommentHtml(const QString& elementPrefix, const QString& statusId, const QString& statusUid,
                           const QList<DynamicResponseData>& comments, bool flag, bool detail);
    void renderNoticeHtml(const DynamicResponseData& notice);
    QString renderPraiseList(const QList<PraiseData>& praises, int countPraise) const;
    /// The markup in which a composer's HTML travels.
    QString toPostText(const QString& html) const;
    // The forum's markup as the page shows it: a post's, a comment's (blank lines run together) and a notice's line.
    QString contentToHtml(const QString& text) const;
    QString commentToHtml(const QString& text) const;
    static QString shortenNoticeText(const QString& html);
    /// The picture of a notice, and the boxes of a post's pictures; pictures not on disk yet are queued.
    QString renderNoticePicture(const QString& pictureId);
    QString renderPictureBoxes(const QStringList& pictureIds, const QList<QSize>& sizes);

public slots:
    /// The short form of converted markup, and the whole of it.
    QStringList splitContent(const QString& content, bool isNoticeContent = false) const;

signals:
    void signal_uploadPictureDone(bool bSucced, const QString& uploadId = {}, const QString& picId = {});
    void signal_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList);
    /// The picture of a board or of a topic card.
    void signal_downTopicAvatarDone(bool bSucced, const QString& id, const QString& filePath);
    /// The picture of a service or link card is on disk.
    void signal_servicePictureReady(const QString& path);
    /// A video or its preview is on disk.
    void signal_mediaFileReady(const QString& fileId, const QString& path);

private slots:
    void slot_getForumSquareListFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getForumHomeTimelineFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getForumEssenseStatusDone(bool success, int feedKind, const QList<DynamicResponseData>& posts);
    void slot_getForumDynamicDone(bool success, const QString& id, DynamicRequestData::DynamicReqType reqType,
                                  int feedKind, const QList<DynamicResponseData>& posts, const TopicData& board,
                                  int code);
    void slot_getForumDynamicByIdDone(bool success, int feedKind, DynamicResponseData post, int code);
    void slot_getForumNoticeContentDone(bool success, int feedKind, const QList<DynamicResponseData>& notices);
    void slot_getForumCommentContentDone(bool success, const QString& id, const QString& statusId, int feedKind,
                                         const QString& ownerUid, const QList<DynamicResponseData>& comments);
    void slot_inForumblack(int feedKind);

    void slot_publishDone(bool success, int code, int feedKind, const DynamicResponseData& post);
    void slot_commentForumDynamicDone(bool success, int code, int feedKind, const QString& id, const QString& statusId,
                                      const DynamicResponseData& comment);
    void slot_deleteForumCommentDone(bool success, int code, const QString& statusId, const QString& id, int feedKind);
    void slot_deleteForumDynamicDone(bool success, const QString& statusId, int feedKind);
    void slot_addFavoriteFinished(bool success);

    void slot_praiseForumDynamicDone(bool success, int code, const QString& id, const QString& statusId, int feedKind);
    void slot_cancelForumPraiseDone(bool success, int code, const QString& id, const QString& statusId, int feedKind);
    void slot_updateForumDynamicDone(bool success, const QString& id, int feedKind,
                                     const QList<DynamicResponseData>& posts);

    void slot_getForumTopicListByIdDone(bool success, const QString& classId, int feedKind, QList<TopicData> boards);
    void slot_getForumLatestTopicDone(bool success, int feedKind, const QList<TopicData>& boards);
    void slot_searchForumTopicDone(bool success, int feedKind, const QList<TopicData>& boards);
    void slot_queryAdminTopicalsIdFinished(bool success, const QStringList& boardIds);
    void slot_setForumEssenseFinished(bool success, const QString& statusId, int operateType);
    void slot_stickForumFinished(bool success, int operateType, const QString& statusId);
    void slot_addForumBlackListFinished(bool success);

    void slot_downPicDone(const QString& pictureId, const QString& path);
    void slot_downForumTopicAvatarDone(bool success, const QString& topicId, const QString& photoId,
                                       const QString& path);

private:
    /// How far the view in front has been loaded.
    struct Paging
    {
        QHash<QString, QString> lastIdByPage;
        CommentPaging comments;
        ReplyTickets commentTickets{SendReqType::Forum}; ///< By the page's id of the post.
        int noticesReceived = 0;
    };

    ForumManager();

    void connectResults();
    void connectDownloads();

    DynamicRequestData openList(const QString& key, bool refresh, int count);
    /// The kind to send a list's request with: a ticket, but for a request of one post, which leaves the view alone.
    int listKind(const QString& key, int count);
    /// Whether a result for the view is taken: only the answer to its latest request, and only while it is in front.
    bool acceptResult(int feedKind, const QString& key);
    /// Renders the posts in slices.
    void showPosts(bool success, const QList<DynamicResponseData>& posts);
    RenderSlices::Turn turnOf(const QString& view) const;
    /// One step for each comment, for a list of any length.
    QList<RenderSlices::Step> commentSteps(const QString& elementPrefix, const QString& statusId,
                                           const QString& statusUid, const QList<DynamicResponseData>& comments,
                                           bool detail);
    void finishPraise(bool done, const QString& id, const QString& statusId, const QString& failureText);
    void cacheBoard(const TopicData& board);
    RenderContext renderContext() const;
    QString postHtml(const DynamicResponseData& post, bool fullText, bool detail) const;
    void showFirstComments(const DynamicResponseData& post);

    QString m_currentPage;
    /// By page key. Apart from the paging, so that a request stays answerable whatever the view does meanwhile.
    ReplyTickets m_listTickets{SendReqType::Forum};
    QStringList m_pageHistory;
    FirstBatches m_firstBatches;
    Paging m_paging;
    int m_essencePage = 1;
    QString m_noticeLastId;
    bool m_detailIsStuck = false;

    QHash<QString, DynamicResponseData> m_postsShown;
    PraiseLists m_praiseLists;
    QSet<QString> m_praisePending;

    TopicCache m_boards;
    QString m_searchText;
    QStringList m_adminTopicIds;
    bool m_mayRepeatAdminQuery = true;

    int m_noticeCount = 0;
    QString m_noticeImgId;

    PendingCards m_cards;
    PendingComments m_comments;
    FeedDownloads* m_downloads;
    RenderSlices m_slices;
};
