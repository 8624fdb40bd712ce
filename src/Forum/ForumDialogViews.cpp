/*
 * Moves the forum page from view to view and back. ForumManager holds the key of the view in front
 * and the history of keys; the methods here keep both in step with the web view, the marked row of
 * the board panel and the page that reports a board's failure. Going forward sets the key before
 * the content is requested, as results for a view that is not in front are dropped. Going back
 * takes the top key off the history and restores the view below it.
 */
#include "Forum/ForumDialog.h"

#include "Forum/ForumControlPanel.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumWebView.h"
#include "common/CommonFun.h"
#include "feed/FeedRequests.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumDialog.h"

namespace {

QString currentKey()
{
    return ForumManager::instance()->getCurrentPage();
}

void popPageHistory()
{
    ForumManager::instance()->updatePageHistory(false, {});
}

} // namespace

void ForumDialog::addPageHistory(const QString& key)
{
    ForumManager::instance()->updatePageHistory(true, key);
}

void ForumDialog::setCurrentPageKey(const QString& key)
{
    // Comes first, so that a failure page is gone from the screen and the history before the new
    // view takes over.
    leaveFailurePage();
    // These tests need the key of the view being left, so they must run before setCurrentPage()
    // replaces it. Going from TOPICPAGE@7 to ALLPAGE hides the board's header.
    if (currentKey().startsWith(ForumKey::boardPrefix))
        callView(&ForumWebView::hideTopicalHeader);
    else if (currentKey().startsWith(ForumKey::userPrefix))
        callView(&ForumWebView::hideHeader);
    ForumManager::instance()->setCurrentPage(key);
    markBoardRow();
}

void ForumDialog::slot_setBtnWidgetShow(bool bShow, const QString& strCurrentPage)
{
    ForumManager::instance()->setCurrentPage(strCurrentPage);
    markBoardRow();
    emit signal_setBtnWidgetShow(bShow);
}

/// A list's row has the list's key and a board's row the board's id. Other views have none.
void ForumDialog::markBoardRow()
{
    const QString key = currentKey();
    // For TOPICPAGE@7 the row is 7, for ALLPAGE it is ALLPAGE itself. A user's or a post's key
    // matches no row, which takes the mark off the last one.
    m_controlPanel->setCurrentPage(key.startsWith(ForumKey::boardPrefix) ? ForumKey::spaceId(key) : key);
}

void ForumDialog::showAllPage()
{
    // The badge stays when the client is offline, as the new posts have not been requested then.
    if (showList(ForumKey::all, [] { ForumManager::instance()->requestSquareList(true, feedPageSize, false); }))
        MurmelEventProcess::setNewContentBadge(false);
}

void ForumDialog::showMomentPage()
{
    showList(ForumKey::timeline, [] { ForumManager::instance()->requestHomeTimeline(true, feedPageSize, false); });
}

void ForumDialog::showEssencePage()
{
    showList(ForumKey::essence, [] { ForumManager::instance()->requestEssenseStatus(true); });
}

void ForumDialog::showNoticePage()
{
    showList(ForumKey::notices, [] { ForumManager::instance()->requestNoticeContent(true); });
}

/// False when the client is offline.
bool ForumDialog::showList(const QString& key, const std::function<void()>& request)
{
    // Checked before anything changes, so an offline client keeps the view it has.
    if (checkOffline())
        return false;
    setCurrentPageKey(key);
    callView(&ForumWebView::initPage);
    request();
    addPageHistory(key);
    emit signal_setBtnWidgetShow(false);
    return true;
}

void ForumDialog::showTopicPage(const QString& topicId)
{
    if (checkOffline())
        return;
    // A board that failed is nothing to come back to.
    if (!leaveFailurePage())
        addPageHistory(currentKey());
    setCurrentPageKey(ForumKey::board(topicId));
    callView(&ForumWebView::slot_showTopicalDetail, topicId);
}

void ForumDialog::showMyPage()
{
    if (checkOffline())
        return;
    const QString selfId = CommonFun::jidNode(MurmelEventProcess::getSelfInfo().getUserJid());
    // No refresh of its own first: the user page keeps the list in front for the way back and refreshes after that,
    // while a refresh before it would empty that list.
    setCurrentPageKey(ForumKey::user(selfId));
    callView(&ForumWebView::showUserPage, selfId, DynamicRequestData::UserPageType, QString());
    addPageHistory(currentKey());
}

void ForumDialog::showUserPageOf(const QString& id, int viewKind, const QString& extra)
{
    if (checkOffline())
        return;
    // Called directly, since this method does not go through setCurrentPageKey().
    leaveFailurePage();
    callView(&ForumWebView::showUserPage, id, viewKind, extra);
}

void ForumDialog::showTopicList()
{
    callView(&ForumWebView::showTopicList);
}

void ForumDialog::refresh()
{
    if (checkOffline())
        return;
    callView(&ForumWebView::refreshCurrentPage);
    // The boards are requested along with the view, so the panel is renewed as well.
    ForumManager::instance()->requestTopicListById(ForumManager::allBoards);
}

void ForumDialog::goBack()
{
    // Done without leaveFailurePage(), so that a failure page's history entry is popped once,
    // further down, and not a second time by setCurrentPageKey().
    m_ui->stackedWidget->setCurrentWidget(m_ui->listPage);
    ForumManager::instance()->resetPageData();
    // The key is still that of the view being left. One without an @, such as ALLPAGE, gives an
    // empty id and there is no area to clear.
    if (const QString spaceId = ForumKey::spaceId(currentKey()); !spaceId.isEmpty())
        callView(&ForumWebView::clearUidContent, spaceId);

    // Must be read before the pop. With ALLPAGE and TOPICPAGE@7 in the history this is ALLPAGE,
    // and the pop then leaves ALLPAGE on top; read afterwards it would be empty.
    const QString previous = ForumManager::instance()->previousPageKey();
    popPageHistory();
    if (previous.isEmpty() && !m_isAllLoaded) {
        emit signal_setBtnWidgetShow(false);
        // showAllPage() returns before setting the key when the client is offline, so it is set
        // here too.
        setCurrentPageKey(ForumKey::all);
        showAllPage();
        m_isAllLoaded = true;
    } else {
        restoreView(previous.isEmpty() ? ForumKey::all : previous);
    }
}

// Leaves the history alone: goBack() has already popped the view that was left, so the restored
// one is on top.
void ForumDialog::restoreView(const QString& key)
{
    const QString spaceId = ForumKey::spaceId(key);
    setCurrentPageKey(key);
    emit signal_setBtnWidgetShow(!spaceId.isEmpty());

    if (key.startsWith(ForumKey::userPrefix))
        callView(&ForumWebView::restorePage, spaceId, DynamicRequestData::UserPageType, QString());
    else if (key.startsWith(ForumKey::boardPrefix))
        callView(&ForumWebView::restorePage, spaceId, DynamicRequestData::TopicPageType, QString());
    else if (key.startsWith(ForumKey::detailPrefix))
        callView(&ForumWebView::restoreDetailPage, key);
    else if (key == ForumKey::notices)
        callView(&ForumWebView::restoreNoticePage);
    else
        callView(&ForumWebView::restoreFeedPage);
}

void ForumDialog::slot_topicPageShowFail(const QString& strInfo)
{
    emit signal_setBtnWidgetShow(true);
    // The bare prefix stands for the failure page. A second failure in a row adds no further
    // entry, as the key is on top already, so the one pop in leaveFailurePage() is enough.
    addPageHistory(ForumKey::boardPrefix);
    m_ui->stackedWidget->setCurrentWidget(m_ui->emptyPage);
    m_ui->btnWidget->hide();
    m_ui->failLabel->setText(strInfo);
}

/// Also takes it off the history, as no view could be restored from its key. False when it was not in front.
bool ForumDialog::leaveFailurePage()
{
    if (m_ui->stackedWidget->currentWidget() != m_ui->emptyPage)
        return false;
    m_ui->stackedWidget->setCurrentWidget(m_ui->listPage);
    popPageHistory();
    return true;
}
