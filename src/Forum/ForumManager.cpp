/*
 * Sets up the forum's single controller and keeps track of its views: the one in front, the
 * history behind it and how far their lists have been loaded. The constructor ties the results of
 * HttpMgr to the slots that handle them. Posts are rendered in slices, and turnOf() decides from
 * the current page and the history whether a view's slices run, wait or are given up. Whatever
 * changes either of the two through its setter therefore resumes the slices.
 */
#include "Forum/ForumManager.h"

#include "api/HttpMgr.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedOptions.h"
#include "host/MurmelEventProcess.h"

namespace {

ForumManager* theManager = nullptr;

} // namespace

ForumManager* ForumManager::instance()
{
    // Built on first use. The destructor clears the pointer, so a later call builds a new manager
    // instead of returning a deleted one.
    if (!theManager)
        theManager = new ForumManager;
    return theManager;
}

// The function given to m_slices reads m_currentPage and m_pageHistory. Both are declared before
// m_slices, so they exist before it and outlive it; keep that order.
ForumManager::ForumManager()
    : m_downloads(new FeedDownloads(forumOptions, this))
    , m_slices([this](const QString& view) { return turnOf(view); }, this)
{
    connectResults();
    connectDownloads();
}

ForumManager::~ForumManager()
{
    theManager = nullptr;
}

void ForumManager::connectResults()
{
    // With this as the receiver, the connections end when the manager is destroyed. The signal's
    // type is deduced, so an overloaded signal could not be passed without a cast.
    const auto receive = [this](auto result, auto slot) { connect(HttpMgr::instance(), result, this, slot); };

    receive(&HttpMgr::signal_getSquareListFinished, &ForumManager::slot_getForumSquareListFinished);
    receive(&HttpMgr::signal_getHomeTimelineFinished, &ForumManager::slot_getForumHomeTimelineFinished);
    receive(&HttpMgr::signal_getForumEssenseStatusFinished, &ForumManager::slot_getForumEssenseStatusDone);
    receive(&HttpMgr::signal_getDynamicDone, &ForumManager::slot_getForumDynamicDone);
    receive(&HttpMgr::signal_getDynamicByIdDone, &ForumManager::slot_getForumDynamicByIdDone);
    receive(&HttpMgr::signal_getNoticeContentDone, &ForumManager::slot_getForumNoticeContentDone);
    receive(&HttpMgr::signal_getCommentContentDone, &ForumManager::slot_getForumCommentContentDone);
    receive(&HttpMgr::signal_inblack, &ForumManager::slot_inForumblack);

    receive(&HttpMgr::signal_publishDynamicDone, &ForumManager::slot_publishDone);
    receive(&HttpMgr::signal_commentDynamicDone, &ForumManager::slot_commentForumDynamicDone);
    receive(&HttpMgr::signal_deleteCommentDone, &ForumManager::slot_deleteForumCommentDone);
    receive(&HttpMgr::signal_deleteDynamicDone, &ForumManager::slot_deleteForumDynamicDone);

    receive(&HttpMgr::signal_praiseDynamicDone, &ForumManager::slot_praiseForumDynamicDone);
    receive(&HttpMgr::signal_cancelPraiseDone, &ForumManager::slot_cancelForumPraiseDone);
    receive(&HttpMgr::signal_updateDynamicDone, &ForumManager::slot_updateForumDynamicDone);

    receive(&HttpMgr::signal_getTopicListByIdDone, &ForumManager::slot_getForumTopicListByIdDone);
    receive(&HttpMgr::signal_getLatestTopicDone, &ForumManager::slot_getForumLatestTopicDone);
    receive(&HttpMgr::signal_searchTopicDone, &ForumManager::slot_searchForumTopicDone);
    receive(&HttpMgr::signal_queryForumAdminFinished, &ForumManager::slot_queryAdminTopicalsIdFinished);
    receive(&HttpMgr::signal_setForumEssenseFinished, &ForumManager::slot_setForumEssenseFinished);
    receive(&HttpMgr::signal_setForumTopFinished, &ForumManager::slot_stickForumFinished);
    receive(&HttpMgr::signal_addForumBlackListFinished, &ForumManager::slot_addForumBlackListFinished);
}

void ForumManager::updatePageHistory(bool push, const QString& key)
{
    // Pushing the key that is on top already changes nothing, so showing the same view again needs
    // just one step back. Popping an empty history is ignored.
    if (push && !m_pageHistory.endsWith(key))
        m_pageHistory.append(key);
    else if (!push && !m_pageHistory.isEmpty())
        m_pageHistory.removeLast();
    m_slices.resume();
}

void ForumManager::setCurrentPage(const QString& key)
{
    m_currentPage = key;
    // Slices that waited for this view may run from now on.
    m_slices.resume();
}

RenderSlices::Turn ForumManager::turnOf(const QString& view) const
{
    if (view == m_currentPage)
        return RenderSlices::Turn::Now;
    // With ALLPAGE and TOPICPAGE@7 in the history and the board in front, the board's slices run
    // now and those of ALLPAGE wait for the way back. A view in neither place cannot be returned
    // to.
    return m_pageHistory.contains(view) ? RenderSlices::Turn::Later : RenderSlices::Turn::Never;
}

QString ForumManager::previousPageKey() const
{
    // With a single entry the index is -1, and with none it is -2; value() answers both with an
    // empty string.
    return m_pageHistory.value(m_pageHistory.size() - 2);
}

void ForumManager::resetPageData()
{
    // The praise lists stay: the posts of the views behind this one are still on the page, and can be unliked.
    // So do the places where the lists on the way back ended: the page keeps those lists, and paging them from their
    // newest posts again would bring only posts that they hold already.
    QHash<QString, QString> kept;
    for (const QString& key : std::as_const(m_pageHistory)) {
        // The test keeps value() from adding empty places for views that have no list position,
        // such as a post's details.
        if (m_paging.lastIdByPage.contains(key))
            kept.insert(key, m_paging.lastIdByPage.value(key));
    }
    // Resets the comment paging, its tickets and the count of notices in one go, which is why the
    // places to keep are copied out beforehand.
    m_paging = {};
    m_paging.lastIdByPage = kept;
    m_praisePending.clear();
    m_comments.clear();
}

void ForumManager::resetAll()
{
    resetPageData();
    clearPageHistory();
    // Emptying the history and the current page directly does not resume the slices, so those
    // still waiting are dropped here.
    m_slices.dropAll();
    m_praiseLists.clear();
    m_searchText.clear();
    m_currentPage.clear();
    m_firstBatches.clear();
}

void ForumManager::setNoticeCount(int count, const QString& pictureId)
{
    m_noticeCount = count;
    m_noticeImgId = pictureId;
}

void ForumManager::loadNoticeCount()
{
    const int count = MurmelEventProcess::queryUnreadCount();
    const QString pictureId = MurmelEventProcess::queryUnreadAvatarId();
    // A count of 0 leaves the earlier count and picture as they are.
    if (count > 0)
        setNoticeCount(count, pictureId);
}

#include "moc_ForumManager.cpp"
