/*
 * Requests the lists of the moments page and puts the answers on it. A list request usually makes
 * its key the current one in m_pageKey, takes a ticket for that key and sends the ticket along as
 * the feed kind. The answering slot passes it to acceptResult(), which refuses outdated answers
 * and those for a list no longer in front. Accepted items become rendering steps queued in
 * m_slices, while m_paging keeps the place from which the next request goes on.
 */
#include "dynamic/DynamicManager.h"

#include "api/FeedCodes.h"
#include "api/HttpMgr.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "feed/CommentValues.h"
#include "feed/FeedRequests.h"
#include "feed/LatestPost.h"
#include "host/MurmelEventProcess.h"

namespace {

/// Sent in place of the feed's kind, so that the periodic check and a timeline request can be under way together.
constexpr int newPostsCheck = 2;
// A failed check falls through to acceptResult(), where its kind must not pass for a timeline
// ticket.
static_assert(!ReplyTickets::isTicket(newPostsCheck));

// Request and answer both build their key here, so a ticket is looked up under the key it was
// issued for. Whatever is not TopicPageType counts as a user's posts.
QString keyOfPosts(const QString& id, int reqType)
{
    return reqType == DynamicRequestData::TopicPageType ? MomentsKey::topic(id) : MomentsKey::user(id);
}

/// The page shows its empty or failure text, unless the list was being continued after lastId.
void endLoad(bool success, const QString& lastId)
{
    DynamicDialog::instance()->appendMessage({}, {}, success, lastId, false);
}

} // namespace

void DynamicManager::requestTimeline(bool refresh, int count, bool autoRefresh)
{
    const DynamicRequestData request = openList(MomentsKey::timeline, refresh, count);
    // A check takes no ticket, so a timeline request still under way stays the latest and its
    // answer is accepted.
    const int kind = refresh && autoRefresh ? newPostsCheck : m_listTickets.issue(MomentsKey::timeline);
    HttpMgr::instance()->getHomeTimeline(request, autoRefresh, kind);
}

void DynamicManager::requestSquare(bool refresh, int count, bool /*autoRefresh*/)
{
    const DynamicRequestData request = openList(MomentsKey::square, refresh, count);
    HttpMgr::instance()->getSquareList(request, false, m_listTickets.issue(MomentsKey::square));
}

DynamicRequestData DynamicManager::openList(const QString& key, bool refresh, int count)
{
    // Asking for a single post is a look at what is new, not a change of view.
    if (count != 1)
        m_pageKey = key;
    if (count != 1 && refresh)
        m_slices.restart(key);
    // m_pageKey has been switched by now, so a continued list reads its own last id. A refresh
    // sends an empty id instead.
    return FeedRequests::list(refresh ? QString() : m_paging.lastStatusIds.value(m_pageKey), count);
}

void DynamicManager::requestHotDynamics(bool first)
{
    m_pageKey = MomentsKey::hot;
    if (first) {
        m_paging.hotPage = 1;
        m_slices.restart(m_pageKey);
    }
    // The page number moves on only in slot_getHotStatusDone(): the first request asks for page 1,
    // an answer with posts makes it 2, and an empty or failed one leaves it for another try.
    HttpMgr::instance()->getHotStatus(FeedRequests::listByOffset(m_paging.hotPage), m_listTickets.issue(m_pageKey));
}

void DynamicManager::requestPageDynamics(const QString& id, int reqType)
{
    m_pageKey = keyOfPosts(id, reqType);
    const QString lastId = m_paging.lastStatusIds.value(m_pageKey);
    // There is no refresh flag: a missing last id marks the first page, and only then is the queue
    // restarted.
    if (lastId.isEmpty())
        m_slices.restart(m_pageKey);
    HttpMgr::instance()->getDynamic(FeedRequests::postsOf(id, reqType, lastId), m_listTickets.issue(m_pageKey));
}

void DynamicManager::requestDynamicById(const QString& statusId, const QString& statusUid, int count)
{
    m_pageKey = MomentsKey::detail(statusId, statusUid);
    m_slices.restart(m_pageKey);
    HttpMgr::instance()->getDynamicById(FeedRequests::postById(statusId, statusUid, count),
                                        m_listTickets.issue(m_pageKey));
}

void DynamicManager::requestNotices(bool refresh)
{
    m_pageKey = MomentsKey::notices;
    if (refresh) {
        m_paging.lastNoticeId.clear();
        m_paging.noticesReceived = 0;
        m_slices.restart(m_pageKey);
    }
    // A total that is no multiple of the page size means that the last page came up short, so
    // nothing follows. Were feedPageSize 20, 47 notices would end the list without a request,
    // while 40 would cause one more. Zero passes too, which lets the first request through.
    const bool lastPageWasShort = m_paging.noticesReceived % feedPageSize != 0;
    if (lastPageWasShort)
        endLoad(true, m_paging.lastNoticeId);
    else
        HttpMgr::instance()->getNoticeContent(FeedRequests::list(m_paging.lastNoticeId),
                                              m_listTickets.issue(m_pageKey));
}

void DynamicManager::clearNotice()
{
    if (m_unreadNoticeCount != 0)
        HttpMgr::instance()->clearNotice({}, SendReqType::Moments);
}

void DynamicManager::noticeListFinished(bool finished)
{
    DynamicDialog::instance()->appendNoticeFinished(finished);
}

void DynamicManager::requestComments(const QString& id, const QString& statusId, const QString& ownerUid,
                                     const QString& count)
{
    m_paging.comments.noteTotal(id, count.toInt());
    // Tickets are kept per item, so loading the comments of one post does not outdate a request
    // for another's.
    HttpMgr::instance()->getCommentContent(FeedRequests::comments(id, statusId, ownerUid, m_paging.comments.lastId(id)),
                                           m_paging.commentTickets.issue(id));
}

// More than a query: a latest answer is reported to m_firstBatches even when its list is not in
// front and the result is false.
bool DynamicManager::acceptResult(int feedKind, const QString& key)
{
    // A list asked for again, by a second click or a scroll, shows only what its latest request brings.
    if (!m_listTickets.isLatest(key, feedKind))
        return false;
    const bool inFront = key == m_pageKey;
    m_firstBatches.answered(key, inFront);
    return inFront;
}

// Callers must have passed acceptResult(), since the posts are filed under m_pageKey. An empty or
// failed answer leaves the last id as it was, so the next request goes on from the same post.
void DynamicManager::showPosts(bool success, const QList<DynamicResponseData>& posts, RenderSlices::Step then)
{
    if (!success || posts.isEmpty()) {
        endLoad(success, m_paging.lastStatusIds.value(m_pageKey));
        if (then)
            then();
        return;
    }
    m_paging.lastStatusIds.insert(m_pageKey, posts.last().getStatusId());
    QList<RenderSlices::Step> steps = RenderSlices::stepsFor(
        posts, [this](const DynamicResponseData& post) { renderDynamicHtml(post, false, false); });
    // The follow-up goes last, after the posts are rendered. With nothing to render it has already
    // run above.
    if (then)
        steps.append(std::move(then));
    m_slices.add(m_pageKey, std::move(steps));
}

void DynamicManager::slot_getHomeTimelineFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts)
{
    if (feedKind == newPostsCheck && success)
        checkForNewPosts(posts);
    else if (acceptResult(feedKind, MomentsKey::timeline))
        showPosts(success, posts);
}

// Compares the first post's id with the remembered one, for equality only. While none is
// remembered, the id is just stored: after A, a check that brings B raises the mark, and a second
// B does not.
void DynamicManager::checkForNewPosts(const QList<DynamicResponseData>& posts)
{
    if (posts.isEmpty())
        return;
    const QString newestId = posts.first().getStatusId();
    const QString knownId = std::exchange(m_newestTimelineId, newestId);
    if (!knownId.isEmpty() && knownId != newestId)
        DynamicDialog::instance()->showUnreadMark();
}

void DynamicManager::slot_getSquareListFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts)
{
    if (!acceptResult(feedKind, MomentsKey::square))
        return;

    rememberLatestPost(posts);
    if (success)
        showPosts(success, posts, [] { DynamicDialog::instance()->showPendingShare(); });
    else
        showPosts(success, posts);
}

void DynamicManager::slot_getHotStatusDone(bool success, int feedKind, const QList<DynamicResponseData>& posts)
{
    if (!acceptResult(feedKind, MomentsKey::hot))
        return;
    if (success && !posts.isEmpty())
        ++m_paging.hotPage;
    showPosts(success, posts);
}

void DynamicManager::slot_getDynamicDone(bool success, const QString& id, DynamicRequestData::DynamicReqType reqType,
                                         int feedKind, const QList<DynamicResponseData>& posts, const TopicData& topic)
{
    if (!acceptResult(feedKind, keyOfPosts(id, reqType)))
        return;
    if (success && reqType == DynamicRequestData::TopicPageType) {
        m_topics.store(id, topic);
        DynamicDialog::instance()->showTopicHeader(topic);
    }
    showPosts(success, posts);
}

void DynamicManager::slot_getDynamicByIdDone(bool success, int feedKind, const DynamicResponseData& post, int code)
{
    // A failure does not say whose post it was: the detail of that post that is in front, or that waits for it.
    const QString statusId = post.getStatusId();
    // With an empty author the key serves as a prefix of the post's full detail key. The page in
    // front is tried first, then the keys still awaited; if neither matches, the answer is
    // dropped.
    const QString ofPost = MomentsKey::detail(statusId, {});
    const QString key = m_pageKey.startsWith(ofPost) ? m_pageKey : m_firstBatches.awaitedStartingWith(ofPost);
    if (key.isEmpty() || !acceptResult(feedKind, key))
        return;
    // Only the services can say that a post is gone; any other failure leaves it unknown.
    if (!success && code == FeedCode::PostDeleted) {
        DynamicDialog::instance()->showPostGone();
        return;
    }
    if (!success) {
        endLoad(false, {});
        return;
    }

    // The post goes first, because the comments are appended to its element. noteDetail() follows
    // the rendering, which itself writes to m_paging.comments for this post.
    QList<RenderSlices::Step> steps{[this, post] {
        renderDynamicHtml(post, false, true);
        m_paging.comments.noteDetail(post);
    }};
    steps.append(commentSteps(statusId, statusId, post.getUid(), post.getCommentDynamicList(), true));
    steps.append([statusId] {
        DynamicDialog::instance()->showMoreCommentBtn(statusId, false);
        DynamicDialog::instance()->showDynamicDetailBtn(statusId, false);
    });
    m_slices.add(m_pageKey, std::move(steps));
}

void DynamicManager::slot_getNoticeContentDone(bool success, int feedKind, const QList<DynamicResponseData>& notices)
{
    // An answer to any of the page's requests tells that the notices have been read, the latest or not.
    if (m_listTickets.isOwnTicket(feedKind) && success) {
        setNoticeCount(0, {});
        MurmelEventProcess::sendUnreadCount(0);
    }
    if (!acceptResult(feedKind, MomentsKey::notices))
        return;
    if (notices.isEmpty()) {
        endLoad(success, m_paging.lastNoticeId);
        return;
    }

    // Both values move together: requestNotices() tells from the count whether more may follow,
    // and from the id where to go on.
    m_paging.noticesReceived += notices.size();
    m_paging.lastNoticeId = notices.last().getNoticeId();
    QList<RenderSlices::Step> steps =
        RenderSlices::stepsFor(notices, [this](const DynamicResponseData& notice) { renderNoticeHtml(notice); });
    steps.append([this] { noticeListFinished(true); });
    m_slices.add(m_pageKey, std::move(steps));
}

void DynamicManager::slot_getCommentContentDone(bool success, const QString& id, const QString& statusId, int feedKind,
                                                const QString& ownerUid, const QList<DynamicResponseData>& comments)
{
    // Comments are not awaited once their view has been left, nor from a request that a later one replaced.
    if (!success || !m_paging.commentTickets.isLatest(id, feedKind))
        return;

    // The page is taken in before hasMore() and loadedCount() are asked, so that the button below
    // reflects it.
    const QList<DynamicResponseData> accepted = m_paging.comments.acceptPage(id, comments);
    const bool isDetail = m_pageKey.startsWith(MomentsKey::detailPrefix);
    const bool offersDetail =
        !isDetail && m_paging.comments.hasMore(id) && m_paging.comments.loadedCount(id) > embeddedCommentsShown;
    DynamicDialog::instance()->showMoreCommentBtn(id, false);
    DynamicDialog::instance()->showDynamicDetailBtn(id, offersDetail);
    m_slices.add(m_pageKey, commentSteps(id, statusId, ownerUid, accepted, isDetail));
}

void DynamicManager::slot_inblack(int feedKind)
{
    // The user is barred whichever request was told so.
    if (feedKind != SendReqType::Moments && !m_listTickets.isOwnTicket(feedKind))
        return;
    DynamicDialog::instance()->appendMessage({}, {}, false, {}, true);
    DynamicDialog::instance()->blockPublishing();
}
