/*
 * Moves the dialog between its views: the main lists, the notices, user and topic pages, a post's
 * detail and the topic browser. A way in typically raises the navigation count, records a key in
 * the history, prepares the page and then asks DynamicManager for a first batch. Going back pops
 * the history and has the page bring out what it kept; a main list that it cannot restore is
 * requested afresh. MomentsView::of turns a key into its kind and ids, which decide how
 * refreshing, scrolling and restoring proceed.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "composer/ComposerAttachments.h"
#include "controls/CPushButtonIconEx.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/MomentsViewState.h"
#include "dynamic/TopicWidget.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PersonCardHover.h"
#include "feed/FeedRequests.h"
#include "feed/PageLink.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QListWidgetItem>
#include <QUrl>

namespace {

constexpr int hotTopicCount = 5;
// Stands in when a link or a refresh gives no positive comment count, and is the amount asked for
// at the bottom of a detail.
constexpr int defaultDetailComments = 20;
/// The item data role under which a topic class item keeps its id.
constexpr int topicClassRole = Qt::UserRole + 8;

DynamicManager* manager()
{
    return DynamicManager::instance();
}

} // namespace

// Leaves m_pageKey as it is; enterPage is the variant that sets both.
void DynamicDialog::pushPageKey(const QString& key)
{
    // Saved for the view that is left, which is the last in the history until the push.
    manager()->saveViewState(viewState());
    manager()->pushPageHistory(true, key);
}

// The tab is kept by its object name, not by pointer, so that applyViewState can look it up again.
// The name stays empty if no tab is checked.
MomentsViewState DynamicDialog::viewState() const
{
    MomentsViewState state;
    state.moreMayFollow = m_moreMayFollow;
    for (const CPushButtonIconEx* tab : {m_ui->pbtnTimeSort, m_ui->pbtnHotSort, m_ui->pbtnMoment}) {
        if (tab->isChecked())
            state.checkedTab = tab->objectName();
    }
    state.endText = m_endText;
    state.failurePage = m_ui->dynamicstackedWidget->currentWidget() == m_ui->failpage && !m_ui->FailWidget->isHidden();
    return state;
}

void DynamicDialog::applyViewState(const MomentsViewState& state)
{
    m_moreMayFollow = state.moreMayFollow;
    m_endText = state.endText;
    // An empty name means that no tab was checked at the time, so the present tabs are left as
    // they are.
    if (!state.checkedTab.isEmpty())
        checkTab(findChild<CPushButtonIconEx*>(state.checkedTab));
}

void DynamicDialog::enterPage(const QString& key)
{
    m_pageKey = key;
    pushPageKey(key);
}

void DynamicDialog::beginNavigation()
{
    // A view that waits for the page to load gives way to one that the user asked for meanwhile.
    ++m_navigationCount;
}

// The shared way into the square, hot and timeline lists. False means that initPage returned
// false, and the caller must then send no requests; the tab, the key and the history have changed
// by then all the same.
bool DynamicDialog::openMainList(const QString& key, const CPushButtonIconEx* tab)
{
    beginNavigation();
    m_ui->widget_10->show();
    showFeedFrame(false);
    checkTab(tab);
    enterPage(key);
    if (!initPage())
        return false;
    page()->call("showInputBox", false);
    page()->call("showAboutMeBtn", false);
    return true;
}

void DynamicDialog::slot_getSquareList()
{
    startMomentTimer();
    if (m_squareMark)
        m_squareMark->hide();
    // The badge covers both marks, so a visible moments mark keeps it lit.
    if (!m_momentsMark || m_momentsMark->isHidden())
        MurmelEventProcess::setNewContentBadge(false);

    if (!openMainList(MomentsKey::square, m_ui->pbtnTimeSort))
        return;
    manager()->requestSquare(true, feedPageSize, false);
    manager()->requestHotTopics(hotTopicCount);
    askedFirstBatch();
}

void DynamicDialog::showSquarePage()
{
    // Only a view at the very top is moved down by the height of the tab row. Any other offset is
    // left alone, so repeated calls do not push it further.
    if (m_ui->webViewWidget->y() == 0)
        m_ui->webViewWidget->move(m_ui->webViewWidget->x(), dpiScale(SharedSize::tabRowHeight));
    slot_getSquareList();
}

void DynamicDialog::slot_HotSortSquarelist()
{
    if (!openMainList(MomentsKey::hot, m_ui->pbtnHotSort))
        return;
    manager()->requestHotTopics(hotTopicCount);
    manager()->requestHotDynamics(true);
    askedFirstBatch();
}

void DynamicDialog::slot_showMoments()
{
    if (m_momentsMark)
        m_momentsMark->hide();
    if (!m_squareMark || m_squareMark->isHidden())
        MurmelEventProcess::setNewContentBadge(false);
    showMomentsPage();
}

void DynamicDialog::showMomentsPage()
{
    if (!openMainList(MomentsKey::timeline, m_ui->pbtnMoment))
        return;
    manager()->requestTimeline(true, feedPageSize, false);
    askedFirstBatch();
}

void DynamicDialog::slot_showNoticePage()
{
    startLoadingAnimation();
    closeComposerPopups();
    m_attachments->hide();
    // The animation is already running here, so the offline way out has to stop it.
    if (checkOffline()) {
        stopLoadingAnimation();
        return;
    }
    showNoticeList();
}

void DynamicDialog::showNoticeList()
{
    beginNavigation();
    showNoticeFrame(false);
    m_pageKey = MomentsKey::notices;
    pushPageKey(m_pageKey);
    if (!initPage())
        return;
    page()->call("showInputBox", false);
    page()->call("showAboutMeBtn", false);
    showOwnTitle();
    manager()->requestNotices(true);
    askedFirstBatch();
    emit signal_noticesShown();
}

void DynamicDialog::slot_reloadNotice()
{
    showNoticeList();
    m_ui->dynamicstackedWidget->setCurrentIndex(1);
    m_ui->FailWidget->hide();
    startLoadingAnimation();
}

void DynamicDialog::showMyPage()
{
    // Makes showUserOrTopicPage take the initPage path this once instead of reloading the page's
    // content.
    m_initPending = true;
    const QString ownId = CommonFun::jidNode(CommonFun::selfJid());
    enterPage(MomentsKey::user(ownId));
    showUserOrTopicPage(ownId, UserPage, {});
}

void DynamicDialog::slot_clickMainHeadLabel()
{
    if (checkOffline())
        return;
    const QString ownId = CommonFun::jidNode(CommonFun::selfJid());
    enterPage(MomentsKey::user(ownId));
    showUserOrTopicPage(ownId, UserPage, {});
}

void DynamicDialog::openUserOrTopic(const QString& id, PageMode mode, const QString& name)
{
    const QString key = mode == TopicPage ? MomentsKey::topic(id) : MomentsKey::user(id);
    // Opening the page already in front would put its key in the history twice, and one step back
    // would then lead to the same view. An empty id names no page and is dropped too.
    if (id.isEmpty() || key == m_pageKey)
        return;
    pushPageKey(key);
    showUserOrTopicPage(id, mode, name);
}

void DynamicDialog::slot_showFriendDynamic(const QString& uid, const QString& nick)
{
    if (checkOffline())
        return;
    openUserOrTopic(uid, UserPage, nick);
}

void DynamicDialog::slot_showShareTopic(const QString& topicId, const QString& topicName)
{
    if (checkOffline())
        return;
    openUserOrTopic(topicId, TopicPage, topicName);
}

void DynamicDialog::slot_topicListViewClicked(const QString& topicId)
{
    if (checkOffline())
        return;
    openUserOrTopic(topicId, TopicPage, {});
}

void DynamicDialog::slot_getHotTopicDynamic(const QString& strId)
{
    // This id is no topic but the entry that leads to the topic browser, so it must be caught
    // before it is used as a topic id.
    if (strId == HotTopicTableView::moreTopicsId) {
        enterPage(MomentsKey::topicList);
        showTopicListPage();
        return;
    }
    openUserOrTopic(strId, TopicPage, {});
}

void DynamicDialog::slot_showIndexPage()
{
    closeComposerPopups();
    m_attachments->hide();
    // With the browser already in front a refresh keeps the history, whereas the way below starts
    // it anew with the browser as its first entry.
    if (m_pageKey == MomentsKey::topicList) {
        refreshPage();
        return;
    }
    if (checkOffline())
        return;
    manager()->clearHistory();
    pushPageKey(MomentsKey::topicList);
    showTopicListPage();
}

void DynamicDialog::openTopicList()
{
    showTopicListPage();
    pushPageKey(MomentsKey::topicList);
}

// Leaves the history to the callers, which push the browser's key themselves.
void DynamicDialog::showTopicListPage()
{
    beginNavigation();
    emit signal_setBtnWidgetShow(true);
    m_ui->infowidget->hide();
    m_pageKey = MomentsKey::topicList;
    m_ui->stackedWidget->setCurrentWidget(m_ui->topiclistPage);
    m_ui->topiclistPage->setTopicClasses(manager()->getTopicClassList());
    m_ui->topiclistPage->slot_getTopicList(QStringLiteral("1"));
}

void DynamicDialog::slot_topicClassClicked(QListWidgetItem* item)
{
    if (!item || checkOffline())
        return;
    const QString classId = item->data(topicClassRole).toString();
    if (classId == m_topicClass)
        return;
    m_topicClass = classId;
    // The browser shows a cached class at once and waits for any other with its animation.
    m_ui->topiclistPage->slot_getTopicList(classId);
}

// Records nothing in the history: slot_openLink enters the key first, and refreshPage calls this
// for a post whose key is already there.
void DynamicDialog::slot_showDynamicDetail(const QString& statusid, const QString& statusuid, int count)
{
    beginNavigation();
    page()->call("getScroll");
    if (!reloadPageContent())
        return;
    const MomentsView view{MomentsView::Kind::Detail, statusid, statusuid};
    page()->call("appendSpace", view.containerId());
    // A topic's input is its page's alone: a post written in it over a detail would name no topic.
    page()->call("showInputBox", false);
    m_ui->stackedWidget->setCurrentWidget(m_ui->dynamicPage);
    m_detailStatusId = statusid;
    m_detailOwnerUid = statusuid;
    m_ui->widget_10->hide();
    showFeedFrame(true);
    // A count of 35 is passed on as it is; 0, which refreshPage gives, or a negative count becomes
    // 20.
    manager()->requestDynamicById(statusid, statusuid, count > 0 ? count : defaultDetailComments);
    askedFirstBatch();
}

void DynamicDialog::showUserOrTopicPage(const QString& id, int mode, const QString& name)
{
    beginNavigation();
    m_ui->widget_10->hide();
    // The flag counts for one call. It is cleared before initPage runs, so a failure there does
    // not send the next page down this path as well.
    if (m_initPending) {
        m_initPending = false;
        if (!initPage())
            return;
    } else {
        page()->call("getScroll");
        if (!reloadPageContent())
            return;
    }
    page()->call("appendSpace", id);
    showUserOrTopicFrame(id, mode, name);
    // Only users and topics have a header; any other mode still asks for its posts.
    manager()->requestPageDynamics(id, mode);
    askedFirstBatch();
}

// Sends no request itself; it only asks the page to show what belongs to the id. The name is empty
// because the history key yields just the id.
void DynamicDialog::restoreUserOrTopicPage(const QString& id, PageMode mode)
{
    page()->call("showDynamic", id);
    m_ui->widget_10->hide();
    showUserOrTopicFrame(id, mode, {});
}

// Reloads the current view without a new history entry, so that back still leads where it did
// before.
void DynamicDialog::refreshPage()
{
    m_personCard->clear();
    const MomentsView view = MomentsView::of(m_pageKey);
    if (!view.containerId().isEmpty())
        page()->call("clearUidContent", view.containerId());
    closePickers();
    if (checkOffline())
        return;
    beginNavigation();
    // The topic browser is no part of the web page, whose list stays behind it for the way back.
    if (view.kind == MomentsView::Kind::TopicList) {
        m_ui->topiclistPage->reload();
        return;
    }
    if (!reloadPageContent())
        return;

    switch (view.kind) {
    case MomentsView::Kind::Notices:
        manager()->requestNotices(true);
        askedFirstBatch();
        break;
    case MomentsView::Kind::User:
    case MomentsView::Kind::Topic:
        page()->call("appendSpace", view.id);
        manager()->requestPageDynamics(view.id, view.kind == MomentsView::Kind::Topic ? TopicPage : UserPage);
        askedFirstBatch();
        break;
    case MomentsView::Kind::Detail:
        slot_showDynamicDetail(view.id, view.ownerUid, 0);
        break;
    default:
        // The main lists have their tabs for that.
        break;
    }
}

void DynamicDialog::goBack()
{
    m_attachments->hide();
    closePickers();
    // Offline, back cannot leave the view, which stays as it is rather than emptied.
    if (checkOffline())
        return;

    m_personCard->clear();
    manager()->clearCache();
    const MomentsView leaving = MomentsView::of(m_pageKey);
    if (!leaving.containerId().isEmpty()) {
        page()->call("clearUidContent", leaving.containerId());
        page()->call("refreash");
    }
    if (m_ui->stackedWidget->currentWidget() == m_ui->topiclistPage)
        m_topicClass = myTopicKey;
    beginNavigation();
    // The key must be read before the pop and the saved state after it, once the previous view is
    // last in the history again. If user "a" was opened from the timeline, previous is the
    // timeline's key, the pop drops "a", and the state read below is the one that pushPageKey
    // saved when "a" was opened.
    const QString previous = manager()->getHistoryBackKey();
    manager()->pushPageHistory(false, {});
    if (previous.isEmpty()) {
        // Nothing before it: the view came first, brought forward over the forum or opened by the client, and
        // leaving it must not strand the user. No key names it any more, so that a way in opens it afresh.
        m_pageKey.clear();
        // The callback is optional and returns whether it led somewhere; without it, or when it
        // returns false, the square list opens.
        if (!m_wayOut || !m_wayOut())
            slot_getSquareList();
        return;
    }
    const MomentsViewState state = manager()->viewState();
    applyViewState(state);
    restoreView(previous, state);
}

// m_mainListKey names the list that now stands in the page, while others wait there under their
// own keys. True means that the list is back without a request, false that the caller must fetch
// it through reopenMainList.
bool DynamicDialog::restoreMainList(const QString& key)
{
    if (key == m_mainListKey) {
        page()->call("showMoments");
        return true;
    }
    if (!m_mainListKey.isEmpty())
        page()->call("keepMainList", m_mainListKey);
    // Emptied before the attempt, so that a failed restore leaves no key behind. Going from the
    // square back to the timeline, the square is kept under its key, and only a successful restore
    // makes the timeline the current one. Otherwise a later call could take the showMoments
    // shortcut for a list that is no longer in place.
    m_mainListKey.clear();
    if (!page()->call("restoreMainList", key).toBool())
        return false;
    m_mainListKey = key;
    return true;
}

// Fetches the first batch again for a list that the page could not restore. It sets the key but
// pushes none, since after goBack's pop the list is already the last entry.
void DynamicDialog::reopenMainList(const QString& key)
{
    m_pageKey = key;
    if (!initPage())
        return;
    switch (MomentsView::of(key).kind) {
    case MomentsView::Kind::Timeline:
        manager()->requestTimeline(true, feedPageSize, false);
        break;
    case MomentsView::Kind::Square:
        manager()->requestSquare(true, feedPageSize, false);
        manager()->requestHotTopics(hotTopicCount);
        break;
    case MomentsView::Kind::Hot:
        manager()->requestHotTopics(hotTopicCount);
        manager()->requestHotDynamics(true);
        break;
    case MomentsView::Kind::Notices:
        manager()->requestNotices(true);
        break;
    default:
        return;
    }
    askedFirstBatch();
}

// Puts back the frame and the content that belong to a key, pushing nothing. Where a list is
// shown, restoreEnd runs only if awaitListNotHere returns false.
void DynamicDialog::restoreView(const QString& key, const MomentsViewState& state)
{
    const MomentsView view = MomentsView::of(key);
    switch (view.kind) {
    case MomentsView::Kind::Timeline:
    case MomentsView::Kind::Square:
    case MomentsView::Kind::Hot:
        m_ui->widget_10->show();
        showFeedFrame(false);
        checkTab(view.kind == MomentsView::Kind::Timeline ? m_ui->pbtnMoment
                 : view.kind == MomentsView::Kind::Hot    ? m_ui->pbtnHotSort
                                                          : m_ui->pbtnTimeSort);
        m_pageKey = key;
        if (!restoreMainList(key))
            reopenMainList(key);
        else if (!awaitListNotHere())
            restoreEnd(state);
        page()->call("showInputBox", false);
        page()->call("showAboutMeBtn", false);
        break;
    case MomentsView::Kind::User:
        restoreUserOrTopicPage(view.id, UserPage);
        if (!awaitListNotHere())
            restoreEnd(state);
        break;
    case MomentsView::Kind::Topic:
        restoreUserOrTopicPage(view.id, TopicPage);
        if (!awaitListNotHere())
            restoreEnd(state);
        break;
    case MomentsView::Kind::TopicList:
        emit signal_setBtnWidgetShow(true);
        m_ui->infowidget->hide();
        m_pageKey = key;
        m_ui->stackedWidget->setCurrentWidget(m_ui->topiclistPage);
        break;
    case MomentsView::Kind::Notices:
        // The notices are left in the history once: another push here would let back never leave them.
        showNoticeFrame(true);
        m_pageKey = key;
        page()->call("showInputBox", false);
        page()->call("showAboutMeBtn", false);
        if (!restoreMainList(key))
            reopenMainList(key);
        else if (!awaitListNotHere())
            restoreEnd(state);
        showOwnTitle();
        break;
    case MomentsView::Kind::Detail:
        m_ui->widget_10->hide();
        showFeedFrame(true);
        m_pageKey = key;
        // slot_scrollToBottom asks for more comments by these two ids and not by the key, so they
        // have to be set again along with it.
        m_detailStatusId = view.id;
        m_detailOwnerUid = view.ownerUid;
        page()->call("showInputBox", false);
        page()->call("showDynamic", view.containerId());
        if (!awaitListNotHere())
            restoreEnd(state);
        break;
    case MomentsView::Kind::None:
        break;
    }
}

void DynamicDialog::slot_scrollToBottom(bool bBottom)
{
    closePickers();
    // The page is asked whether it is loading only once the bottom is reached and more may follow.
    // That check keeps further scrolling from sending the same request while one is under way.
    if (!bBottom || !m_moreMayFollow || page()->call("isLoadDynamic").toBool() || !MurmelEventProcess::isOnline())
        return;

    page()->call("showLoading", true);
    const MomentsView view = MomentsView::of(m_pageKey);
    switch (view.kind) {
    case MomentsView::Kind::User:
        manager()->requestPageDynamics(view.id, UserPage);
        break;
    case MomentsView::Kind::Topic:
        manager()->requestPageDynamics(view.id, TopicPage);
        break;
    case MomentsView::Kind::Timeline:
    case MomentsView::Kind::None:
        // The first argument is true when a list is opened and false here, where the next batch is
        // wanted. A view without a key is treated as the timeline.
        manager()->requestTimeline(false, feedPageSize, false);
        break;
    case MomentsView::Kind::Notices:
        manager()->requestNotices(false);
        break;
    case MomentsView::Kind::Square:
        manager()->requestSquare(false, feedPageSize, false);
        break;
    case MomentsView::Kind::Hot:
        manager()->requestHotDynamics(false);
        break;
    case MomentsView::Kind::Detail:
        // A detail gets its further comments through slot_getCommentContent, so the loading sign
        // set above is taken down first.
        page()->call("showLoading", false);
        slot_getCommentContent(m_detailStatusId, m_detailStatusId, m_detailOwnerUid,
                               QString::number(defaultDetailComments));
        break;
    case MomentsView::Kind::TopicList:
        break;
    }
}

// Topic and friend links leave the history to openUserOrTopic, whereas a detail link has to enter
// its key here. Web links are the one kind opened without the offline check.
void DynamicDialog::slot_openLink(const QUrl& url)
{
    const PageLink link = PageLink::parse(url);
    switch (link.kind) {
    case PageLink::Kind::Topic:
        if (!checkOffline())
            openUserOrTopic(link.id, TopicPage, link.name);
        break;
    case PageLink::Kind::Friend:
        if (!checkOffline())
            openUserOrTopic(link.id, UserPage, link.name);
        break;
    case PageLink::Kind::MoreComments:
        if (!checkOffline())
            slot_getCommentContent(link.id, link.statusId, link.ownerUid, {});
        break;
    case PageLink::Kind::Detail:
        if (!checkOffline()) {
            enterPage(MomentsKey::detail(link.statusId, link.ownerUid));
            slot_showDynamicDetail(link.statusId, link.ownerUid, link.commentCount);
        }
        break;
    case PageLink::Kind::Web:
        openExternalLink(link.address);
        break;
    case PageLink::Kind::Nothing:
        break;
    }
}
