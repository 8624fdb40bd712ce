/*
 * Builds the one controller object, connects the service results to its slots and keeps the stack
 * of visited views. m_pageKey names the view in front, m_paging holds how far that view is loaded,
 * and m_pageHistory holds both for the views behind it, so going back restores them without a
 * request. The render slices ask turnOf() whether a view's rendering is due now, later or never.
 * Whatever changes the key here therefore resumes the slices afterwards, except clearData(), which
 * drops them.
 */
#include "dynamic/DynamicManager.h"

#include "api/HttpMgr.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedOptions.h"
#include "host/MurmelEventProcess.h"

namespace {

DynamicManager* theManager = nullptr;

} // namespace

DynamicManager* DynamicManager::instance()
{
    if (!theManager)
        theManager = new DynamicManager;
    return theManager;
}

// turnOf() reads m_pageKey and m_pageHistory. Both are declared before m_slices, so they are built
// before it and destroyed after it, and the callback can't meet a missing member.
DynamicManager::DynamicManager()
    : m_downloads(new FeedDownloads(momentsOptions, this))
    , m_slices([this](const QString& view) { return turnOf(view); }, this)
{
    connectResults();
    connectDownloads();
}

DynamicManager::~DynamicManager()
{
    // Lets the next instance() build a new object instead of returning a dangling pointer.
    theManager = nullptr;
}

void DynamicManager::connectResults()
{
    const auto receive = [this](auto result, auto slot) { connect(HttpMgr::instance(), result, this, slot); };

    receive(&HttpMgr::signal_getHomeTimelineFinished, &DynamicManager::slot_getHomeTimelineFinished);
    receive(&HttpMgr::signal_getSquareListFinished, &DynamicManager::slot_getSquareListFinished);
    receive(&HttpMgr::signal_getHotStatusDone, &DynamicManager::slot_getHotStatusDone);
    receive(&HttpMgr::signal_getDynamicDone, &DynamicManager::slot_getDynamicDone);
    receive(&HttpMgr::signal_getDynamicByIdDone, &DynamicManager::slot_getDynamicByIdDone);
    receive(&HttpMgr::signal_getNoticeContentDone, &DynamicManager::slot_getNoticeContentDone);
    receive(&HttpMgr::signal_getCommentContentDone, &DynamicManager::slot_getCommentContentDone);
    receive(&HttpMgr::signal_inblack, &DynamicManager::slot_inblack);

    receive(&HttpMgr::signal_publishDynamicDone, &DynamicManager::slot_publishDone);
    receive(&HttpMgr::signal_commentDynamicDone, &DynamicManager::slot_commentDynamicDone);
    receive(&HttpMgr::signal_praiseDynamicDone, &DynamicManager::slot_praiseDynamicDone);
    receive(&HttpMgr::signal_cancelPraiseDone, &DynamicManager::slot_cancelPraiseDone);
    receive(&HttpMgr::signal_updateDynamicDone, &DynamicManager::slot_updateDynamicDone);
    receive(&HttpMgr::signal_deleteCommentDone, &DynamicManager::slot_deleteCommentDone);
    receive(&HttpMgr::signal_deleteDynamicDone, &DynamicManager::slot_deleteDynamicDone);
    receive(&HttpMgr::signal_UserAuthorityError, &DynamicManager::slot_UserAuthorityError);

    receive(&HttpMgr::signal_getHotTopicsDone, &DynamicManager::slot_getHotTopicsDone);
    receive(&HttpMgr::signal_getLatestTopicDone, &DynamicManager::slot_getLatestTopicDone);
    receive(&HttpMgr::signal_getTopicClassDone, &DynamicManager::slot_getTopicClassDone);
    receive(&HttpMgr::signal_getTopicListByIdDone, &DynamicManager::slot_getTopicListByIdDone);
    receive(&HttpMgr::signal_searchTopicDone, &DynamicManager::slot_searchTopicDone);
}

void DynamicManager::pushPageHistory(bool push, const QString& key)
{
    // With A in front, pushing B stores the current paging in A's entry and appends B with empty
    // paging. Neither m_paging nor m_pageKey changes here, so the caller still has to reset the
    // one and set the other. Popping B then brings back A's key and paging.
    if (push) {
        if (!m_pageHistory.isEmpty())
            m_pageHistory.last().paging = m_paging;
        m_pageHistory.append({key, {}, {}});
        return;
    }

    if (!m_pageHistory.isEmpty())
        m_pageHistory.removeLast();
    // The page shows the earlier view again without a request, so nothing else would tell where it had got to.
    if (!m_pageHistory.isEmpty()) {
        m_pageKey = m_pageHistory.last().key;
        m_paging = m_pageHistory.last().paging;
        // Must follow the new key, since turnOf() compares against it. When the last entry was
        // popped, the key, the paging and the slices are left alone.
        m_slices.resume();
    }
}

void DynamicManager::setPageKey(const QString& key)
{
    m_pageKey = key;
    m_slices.resume();
}

RenderSlices::Turn DynamicManager::turnOf(const QString& view) const
{
    // Tested before the history, because the view in front is usually its last entry too. With
    // history A, B and key B, B gets Now, A gets Later, and a view in neither place gets Never.
    if (view == m_pageKey)
        return RenderSlices::Turn::Now;
    const bool behind = std::any_of(m_pageHistory.begin(), m_pageHistory.end(),
                                    [&](const VisitedView& visited) { return visited.key == view; });
    return behind ? RenderSlices::Turn::Later : RenderSlices::Turn::Never;
}

QString DynamicManager::getHistoryBackKey() const
{
    // value() returns a default entry for an index out of range, so a history of one (index -1) or
    // none (-2) gives an empty key.
    return m_pageHistory.value(m_pageHistory.size() - 2).key;
}

MomentsViewState DynamicManager::viewState() const
{
    return m_pageHistory.isEmpty() ? MomentsViewState() : m_pageHistory.last().view;
}

void DynamicManager::saveViewState(const MomentsViewState& state)
{
    if (!m_pageHistory.isEmpty())
        m_pageHistory.last().view = state;
}

void DynamicManager::clearHistory()
{
    m_pageHistory.clear();
}

void DynamicManager::clearCache()
{
    // The praise lists stay: the posts of the views behind this one are still on the page, and can be unliked.
    m_paging = {};
    // The record behind isCommentPending(), which is separate from the comment paging inside
    // m_paging.
    m_comments.clear();
}

void DynamicManager::clearData()
{
    clearCache();
    clearHistory();
    m_slices.dropAll();
    m_praiseLists.clear();
    m_lastSearchKey.clear();
    m_pageKey.clear();
}

bool DynamicManager::isPraisedBySelf(const QString& statusId) const
{
    return m_praiseLists.isPraisedBySelf(statusId);
}

void DynamicManager::setNoticeCount(int count, const QString& avatarId)
{
    m_unreadNoticeCount = count;
    m_noticeAvatarId = avatarId;
}

void DynamicManager::getNoticeCount()
{
    const int count = MurmelEventProcess::queryUnreadCount();
    const QString avatarId = MurmelEventProcess::queryUnreadAvatarId();
    // A count of zero leaves the earlier count and avatar as they are; setNoticeCount() is the way
    // to reset them.
    if (count > 0)
        setNoticeCount(count, avatarId);
}

#include "moc_DynamicManager.cpp"
