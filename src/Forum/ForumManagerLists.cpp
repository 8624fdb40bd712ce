#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "api/HttpMgr.h"
#include "feed/FeedRequests.h"
#include "feed/LatestPost.h"
#include "host/MurmelEventProcess.h"

namespace {

DynamicRequestData inForum(DynamicRequestData request)
{
    request.setIsForum(true);
    return request;
}

QString keyOfPosts(const QString& id, int reqType)
{
    return reqType == DynamicRequestData::TopicPageType ? ForumKey::board(id) : ForumKey::user(id);
}

/// The page shows its empty or failure text, unless the list was being continued after lastId.
void endLoad(bool success, const QString& lastId)
{
    ForumDialog::instance()->appendMessage({}, {}, success, lastId, false);
}

} // namespace

void ForumManager::requestSquareList(bool refresh, int count, bool autoFresh)
{
    const DynamicRequestData request = openList(ForumKey::all, refresh, count);
    HttpMgr::instance()->getSquareList(request, autoFresh, listKind(ForumKey::all, count));
}

void ForumManager::requestHomeTimeline(bool refresh, int count, bool autoFresh)
{
    const DynamicRequestData request = openList(ForumKey::timeline, refresh, count);
    HttpMgr::instance()->getHomeTimeline(request, autoFresh, listKind(ForumKey::timeline, count));
}

int ForumManager::listKind(const QString& key, int count)
{
    return count == 1 ? int(SendReqType::Forum) : m_listTickets.issue(key);
}

DynamicRequestData ForumManager::openList(const QString& key, bool refresh, int count)
{
    const bool changesView = count != 1;
    if (changesView)
        m_currentPage = key;
    if (refresh && changesView) {
        m_paging.lastIdByPage.remove(key);
        m_slices.restart(key);
        m_firstBatches.asked(key);
    }
    return inForum(FeedRequests::list(refresh ? QString() : m_paging.lastIdByPage.value(m_currentPage), count));
}

void ForumManager::requestEssenseStatus(bool firstPage)
{
    m_currentPage = ForumKey::essence;
    if (firstPage) {
        m_essencePage = 1;
        m_paging.lastIdByPage.remove(ForumKey::essence);
        m_slices.restart(m_currentPage);
        m_firstBatches.asked(m_currentPage);
    }
    HttpMgr::instance()->getForumEssenseStatus(FeedRequests::listByOffset(m_essencePage),
                                               m_listTickets.issue(ForumKey::essence));
}

void ForumManager::requestDynamic(bool refresh, const QString& id, int reqType)
{
    const QString key = keyOfPosts(id, reqType);
    if (reqType == DynamicRequestData::UserPageType || reqType == DynamicRequestData::TopicPageType)
        m_currentPage = key;
    // A list started afresh ends where its new batches end.
    if (refresh)
        m_paging.lastIdByPage.remove(key);
    const QString lastId = refresh ? QString() : m_paging.lastIdByPage.value(key);
    if (lastId.isEmpty()) {
        m_slices.restart(key);
        m_firstBatches.asked(key);
    }
    HttpMgr::instance()->getDynamic(inForum(FeedRequests::postsOf(id, reqType, lastId)), m_listTickets.issue(key));
}

void ForumManager::requestDynamicById(const QString& statusId, const QString& statusUid, int count)
{
    m_currentPage = ForumKey::detail(statusId, statusUid);
    m_slices.restart(m_currentPage);
    m_firstBatches.asked(m_currentPage);
    HttpMgr::instance()->getDynamicById(inForum(FeedRequests::postById(statusId, statusUid, count)),
                                        m_listTickets.issue(m_currentPage));
}

void ForumManager::requestNoticeContent(bool firstPage)
{
    m_currentPage = ForumKey::notices;
    DynamicRequestData request;
    if (firstPage) {
        m_noticeLastId.clear();
        m_slices.restart(m_currentPage);
        m_firstBatches.asked(m_currentPage);
        request.setCount(QString::number(feedPageSize));
    } else if (m_paging.noticesReceived % feedPageSize != 0) {
        endLoad(true, m_noticeLastId);
        return;
    }
    request.setLastId(m_noticeLastId);
    HttpMgr::instance()->getNoticeContent(inForum(request), m_listTickets.issue(m_currentPage));
}

void ForumManager::nextNoticeStatuses()
{
    endLoad(true, m_noticeLastId);
}

void ForumManager::requestClearNotice()
{
    if (m_noticeCount != 0)
        HttpMgr::instance()->clearNotice({}, SendReqType::Forum);
}

void ForumManager::requestCommentContent(const QString& id, const QString& statusId, const QString& statusUid,
                                         const QString& count)
{
    m_paging.comments.noteTotal(id, count.toInt());
    const DynamicRequestData request = FeedRequests::comments(id, statusId, statusUid, m_paging.comments.lastId(id));
    HttpMgr::instance()->getCommentContent(request, m_paging.commentTickets.issue(id));
}

bool ForumManager::acceptResult(int feedKind, const QString& key)
{
    // A list asked for again, by a second click, a refresh or a scroll, shows only what its latest request brings.
    if (feedKind != SendReqType::Forum && !m_listTickets.isLatest(key, feedKind))
        return false;
    const bool inFront = key == m_currentPage;
    m_firstBatches.answered(key, inFront);
    return inFront;
}

void ForumManager::showPosts(bool success, const QList<DynamicResponseData>& posts)
{
    if (!success || posts.isEmpty()) {
        endLoad(success, m_paging.lastIdByPage.value(m_currentPage));
        return;
    }
    m_paging.lastIdByPage.insert(m_currentPage, posts.last().getStatusId());
    m_slices.add(m_currentPage, RenderSlices::stepsFor(posts, [this](const DynamicResponseData& post) {
                     renderDynamicHtml(post, false, false, false);
                 }));
}

void ForumManager::slot_getForumSquareListFinished(bool success, int feedKind, const QList<DynamicResponseData>& posts)
{
    if (acceptResult(feedKind, ForumKey::all)) {
        rememberLatestPost(posts);
        showPosts(success, posts);
    }
}

void ForumManager::slot_getForumHomeTimelineFinished(bool success, int feedKind,
                                                     const QList<DynamicResponseData>& posts)
{
    if (acceptResult(feedKind, ForumKey::timeline))
        showPosts(success, posts);
}

void ForumManager::slot_getForumEssenseStatusDone(bool success, int feedKind, const QList<DynamicResponseData>& posts)
{
    if (!acceptResult(feedKind, ForumKey::essence))
        return;
    if (!success) {
        endLoad(false, {});
        return;
    }
    if (!posts.isEmpty())
        ++m_essencePage;
    showPosts(true, posts);
}

void ForumManager::slot_getForumDynamicDone(bool success, const QString& id, DynamicRequestData::DynamicReqType reqType,
                                            int feedKind, const QList<DynamicResponseData>& posts,
                                            const TopicData& board, int code)
{
    if (!acceptResult(feedKind, keyOfPosts(id, reqType)))
        return;

    if (!success && code == FeedCode::NoSuchBoard) {
        ForumDialog::instance()->showToast(QObject::tr("panelnotexist_selectagain"), ForumDialog::FailureIcon);
        requestTopicListById(allBoards);
    }
    // A reply that does not describe the board must not make it an unknown one.
    if (success && reqType == DynamicRequestData::TopicPageType && !board.getTopicId().isEmpty())
        m_boards.store(id, board);
    showPosts(success, posts);
}

void ForumManager::slot_getForumDynamicByIdDone(bool success, int feedKind, DynamicResponseData post, int code)
{
    const QString statusId = post.getStatusId();
    // A failure does not say whose post it was: the detail of that post that is in front, or that waits for it.
    const QString ofPost = ForumKey::detail(statusId, {});
    const QString key = m_currentPage.startsWith(ofPost) ? m_currentPage : m_firstBatches.awaitedStartingWith(ofPost);
    if (key.isEmpty() || !acceptResult(feedKind, key))
        return;
    // Only the service's word makes a post gone; a post that could not be fetched may well be there.
    if (!success && code == FeedCode::PostDeleted) {
        ForumDialog::instance()->showPostGone();
        return;
    }
    if (!success) {
        endLoad(false, {});
        return;
    }

    // The reply of one post carries no forum flag; the request was the forum's, and the list said whether it sticks.
    post.setStickDisplay(m_detailIsStuck);
    QList<RenderSlices::Step> steps{[this, post] {
        renderDynamicHtml(post, false, true, true);
        m_paging.comments.noteDetail(post);
    }};
    steps.append(commentSteps(statusId, statusId, post.getUid(), post.getCommentDynamicList(), true));
    steps.append([statusId] {
        ForumDialog* const page = ForumDialog::instance();
        page->showMoreCommentBtn(statusId, false);
        page->showDynamicDetailBtn(statusId, false);
    });
    m_slices.add(m_currentPage, std::move(steps));
}

void ForumManager::slot_getForumNoticeContentDone(bool success, int feedKind, const QList<DynamicResponseData>& notices)
{
    // An answer to any of the page's requests tells that the notices have been read, the latest or not.
    if (m_listTickets.isOwnTicket(feedKind) && success) {
        setNoticeCount(0, {});
        MurmelEventProcess::sendUnreadCount(0);
    }
    if (!acceptResult(feedKind, ForumKey::notices))
        return;

    if (notices.isEmpty()) {
        endLoad(success, m_noticeLastId);
        return;
    }
    m_noticeLastId = notices.last().getNoticeId();
    m_paging.noticesReceived += notices.size();
    m_slices.add(m_currentPage, RenderSlices::stepsFor(
                                    notices, [this](const DynamicResponseData& notice) { renderNoticeHtml(notice); }));
}

void ForumManager::slot_getForumCommentContentDone(bool success, const QString& id, const QString& statusId,
                                                   int feedKind, const QString& ownerUid,
                                                   const QList<DynamicResponseData>& comments)
{
    // Comments are not awaited once their view has been left, nor from a request that a later one replaced.
    if (!success || !m_paging.commentTickets.isLatest(id, feedKind))
        return;
    const bool isDetail = m_currentPage.startsWith(ForumKey::detailPrefix);
    m_slices.add(m_currentPage,
                 commentSteps(id, statusId, ownerUid, m_paging.comments.acceptPage(id, comments), isDetail));
}

void ForumManager::slot_inForumblack(int feedKind)
{
    // The user is barred whichever request was told so.
    if (feedKind == SendReqType::Forum || m_listTickets.isOwnTicket(feedKind))
        ForumDialog::instance()->appendMessage({}, {}, false, {}, true);
}
