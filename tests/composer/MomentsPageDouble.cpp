// Stands in for the moments page while the page itself is not built: it holds the native topic views and opens
// the composer's pop-ups as the page does, forwards the controller's topic results to them, and leaves the rest
// of the page's operations empty.
#include "dynamic/DynamicDialog.h"

#include "common/Dpi.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/NewTopicSelect.h"
#include "composer/VoteWidget.h"
#include "controls/Skin.h"
#include "data/TopicClassData.h"
#include "data/TopicData.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/TopicWidget.h"

#include <QCursor>
#include <QVBoxLayout>

namespace Ui {
// Supplies a DynamicDialog whose topic handling works and whose web page does nothing. Clicks in
// the two topic views set m_pageKey, and that key later decides whether search results go to the
// topic browser or to the open topic picker. The slot_select functions create the pop-ups as
// children of the page and connect their signals to slots that are empty here, so a choice ends
// there. Everything hangs on the one instance that instance() creates when first asked.
class DynamicDialog
{
};
} // namespace Ui

namespace {

// Set by instance() and reset by the destructor, so a deleted page is followed by a new one and
// not by a dangling pointer.
DynamicDialog* thePage = nullptr;

// Found by the object name that the constructor gives it; changing the name in one place alone
// would make this return null.
TopicWidget* topicBrowser(const DynamicDialog* page)
{
    return page->findChild<TopicWidget*>("topiclistPage");
}

// Two conditions, because a picker that has been closed can still exist for a while: such a one
// counts as not shown and gets no results.
bool isShown(const QPointer<NewTopicSelect>& picker)
{
    return picker && picker->isPopupShown();
}

} // namespace

DynamicDialog* DynamicDialog::instance()
{
    if (!thePage)
        thePage = new DynamicDialog;
    return thePage;
}

DynamicDialog::DynamicDialog(QWidget* parent)
    : QDialog(parent)
    , m_bridge(nullptr)
    , m_momentTimer(nullptr)
    , m_repeatPostTimer(nullptr)
{
    auto* layout = new QVBoxLayout(this);
    auto* hotTopics = new HotTopicTableView(this);
    // appendHotTopics looks the view up by this name.
    hotTopics->setObjectName("tableView");
    hotTopics->setFixedHeight(78);
    hotTopics->setFrameShape(QFrame::NoFrame);
    auto* topics = new TopicWidget(this);
    topics->setObjectName("topiclistPage");
    layout->addWidget(hotTopics);
    layout->addWidget(topics);
    // Comes after the children are in place and the height of 78 is set, so that the scaling can
    // take them in.
    dpiScaleWidget(this);

    connect(hotTopics, &HotTopicTableView::signal_getTopicDynamic, this, &DynamicDialog::slot_getHotTopicDynamic);
    connect(topics, &TopicWidget::signal_topicListViewClicked, this, &DynamicDialog::slot_topicListViewClicked);
}

DynamicDialog::~DynamicDialog()
{
    thePage = nullptr;
}

// What the topic views and the pop-ups use

void DynamicDialog::showUserOrTopicPage(const QString& id, int mode, const QString&)
{
    // Any mode other than TopicPage is taken as a user's page, and the id is then read as a user
    // id.
    m_pageKey = mode == TopicPage ? MomentsKey::topic(id) : MomentsKey::user(id);
}

void DynamicDialog::showTopicListPage()
{
    // The key is set before the topics are asked for, so the page already counts as the topic list
    // when answers arrive.
    m_pageKey = MomentsKey::topicList;
    topicBrowser(this)->setTopicClasses(DynamicManager::instance()->getTopicClassList());
    topicBrowser(this)->slot_getTopicList("1");
}

void DynamicDialog::slot_getHotTopicDynamic(const QString& strId)
{
    // The hot topics' "more" entry comes through the same signal as a real topic, told apart by
    // its reserved id. It opens the list; another id opens that topic's page.
    if (strId == HotTopicTableView::moreTopicsId)
        showTopicListPage();
    else
        showUserOrTopicPage(strId, TopicPage, {});
}

void DynamicDialog::slot_topicListViewClicked(const QString& topicId)
{
    showUserOrTopicPage(topicId, TopicPage, {});
}

void DynamicDialog::appendHotTopics(const QList<TopicData>& topics)
{
    findChild<HotTopicTableView*>("tableView")->setHotTopics(topics);
}

void DynamicDialog::appendTopicClasses(const QList<TopicClassData>& classes)
{
    topicBrowser(this)->setTopicClasses(classes);
}

void DynamicDialog::appendTopicListById(bool ok, const QString& classId, const QList<TopicData>& topics, bool clear)
{
    topicBrowser(this)->setTopicList(ok, classId, topics, clear);
}

void DynamicDialog::addLatestTopics(bool ok, const QList<TopicData>& topics)
{
    // The browser takes the latest topics as its "mytopic" class, replacing what it had, whether
    // or not the list is on show. The picker gets them too, but only while it is open.
    topicBrowser(this)->setTopicList(ok, "mytopic", topics, true);
    if (isShown(m_topicSelect))
        m_topicSelect->setLatestTopics(ok, topics);
}

void DynamicDialog::appendSearchTopics(bool ok, const QList<TopicData>& topics)
{
    // A result does not say who asked. The topic list page comes first, even with a picker open;
    // on another page the open picker gets it, and with neither the result is dropped.
    if (m_pageKey == MomentsKey::topicList)
        topicBrowser(this)->setSearchResult(ok, topics);
    else if (isShown(m_topicSelect))
        m_topicSelect->setSearchTopics(ok, topics);
}

void DynamicDialog::setTopicListState(const QString& classId, bool empty)
{
    topicBrowser(this)->setTopicListState(classId, empty);
}

void DynamicDialog::updateTopicAvatar(const QString& topicId, const QString& path)
{
    topicBrowser(this)->updateTopicAvatar(topicId, path);
}

void DynamicDialog::slot_selectFriend(const QString& id)
{
    // While a picker is there, a second call is ignored, so the first input id stays the target of
    // the mentions.
    if (m_friendSelect)
        return;
    m_friendSelect = new FriendSelect(this);
    // Set before the picker is shown, because the picker sends this id back with the chosen names
    // so that they reach the right input.
    m_friendSelect->setInputId(id);
    m_friendSelect->move(QCursor::pos());
    m_friendSelect->activatePopup();
    m_friendSelect->show();
    connect(m_friendSelect, &FriendSelect::signal_appendMetionFriend, this, &DynamicDialog::slot_appendMetionFriend);
}

void DynamicDialog::slot_selectTopic(const QString& id, bool isHideSearchLine)
{
    // Unlike the friend picker, an open topic picker is reset to its first state and reused. It
    // keeps the source key of the earlier call, as the new id is not passed on. A picker that is
    // closed but not yet gone is replaced by a new one.
    if (isShown(m_topicSelect)) {
        m_topicSelect->resetTopics();
        return;
    }
    m_topicSelect = new NewTopicSelect(this);
    m_topicSelect->move(QCursor::pos());
    m_topicSelect->activatePopup();
    // Without the search line the replace count is set to 0 as well, before the picker is shown.
    if (isHideSearchLine) {
        m_topicSelect->hideSearchEdit();
        m_topicSelect->setReplaceCount(0);
    }
    m_topicSelect->show();
    m_topicSelect->setSourceKey(id);
    // The picker has two ways to report a topic, with and without a count, and each needs its own
    // slot.
    connect(m_topicSelect, &NewTopicSelect::signal_addTopicToInput, this, &DynamicDialog::slot_addTopicToInput);
    connect(m_topicSelect, &NewTopicSelect::signal_addTopicToInputWithCount, this,
            &DynamicDialog::slot_addTopicToInputWithCount);
}

void DynamicDialog::slot_selectImage()
{
    // One upload pop-up at a time: calling again leaves the open one and its pictures alone.
    if (m_imageUpload)
        return;
    m_imageUpload = new ImageUpload(this);
    m_imageUpload->move(QCursor::pos());
    m_imageUpload->activatePopup();
    m_imageUpload->show();
    // Ties the publish button to the uploads. The slot is empty here, so the signal has no visible
    // effect on this page.
    connect(m_imageUpload, &ImageUpload::signal_beginUpLoadImg, this, &DynamicDialog::slot_setPublishBtnEnable);
}

void DynamicDialog::addVote(const VoteShareData* vote)
{
    // The record is copied, so the caller's object need only live through the call, as a local
    // variable does. The pointer must not be null.
    m_attachedVote = *vote;
    // The card is made for the first vote and reused; a further vote overwrites its title and id.
    if (!m_voteCard)
        m_voteCard = new VoteWidget(this);
    m_voteCard->setVoteTitle(vote->getTitle());
    m_voteCard->setVoteId(vote->getVoteId());
    m_voteCard->show();
}

QString DynamicDialog::accentColor() const
{
    // The leading :: selects the skin's free function. Without it the method would call itself
    // without end.
    return ::accentColor();
}

QString DynamicDialog::hoverColor() const
{
    // Hovering has no colour of its own here: it gets the accent colour.
    return ::accentColor();
}

// Reports being online whatever the real state, so callers carry on as if connected.
bool DynamicDialog::checkOffline()
{
    return false;
}

// The rest of the page does nothing here

void DynamicDialog::loadPage(bool) {}
// True without any loading, so openMomentsPage succeeds with this page as soon as the link to the
// page folder exists.
bool DynamicDialog::isLoaded() const
{
    return true;
}
// Declared slots and virtual functions are referred to by the meta-object code and the vtable, so
// they need a definition for the program to link, even an empty one.
void DynamicDialog::initPage() {}
void DynamicDialog::reloadPageContent() {}
void DynamicDialog::showWarnDialog(const QString&, int, int, bool) {}
void DynamicDialog::showNoAuthority(const QString&) {}
void DynamicDialog::blockPublishing() {}
// Passes the event on instead of returning true, which would swallow it for the watched object.
bool DynamicDialog::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}
void DynamicDialog::showMask(bool) {}
void DynamicDialog::pushPageKey(const QString&) {}
// Opens nothing, but the stored key still steers appendSearchTopics: entering the topic list's key
// sends search results to the browser.
void DynamicDialog::enterPage(const QString& key)
{
    m_pageKey = key;
}
void DynamicDialog::showSquarePage() {}
void DynamicDialog::showMomentsPage() {}
void DynamicDialog::showNoticeList() {}
void DynamicDialog::showMyPage() {}
void DynamicDialog::openTopicList() {}
void DynamicDialog::refreshPage() {}
void DynamicDialog::goBack() {}
void DynamicDialog::appendMessage(const QString&, const QString&, bool, const QString&, bool) {}
void DynamicDialog::prependMessage(const QString&) {}
void DynamicDialog::prependTopMessage(const QString&) {}
void DynamicDialog::appendNoticeFinished(bool) {}
void DynamicDialog::appendComment(const QString&, const QString&, const QString&, bool, bool) {}
void DynamicDialog::addCommentCount(const QString&) {}
void DynamicDialog::closeCommentComment(const QString&) {}
void DynamicDialog::deleteCommentHtml(const QString&) {}
void DynamicDialog::deleteDynamicHtml(const QString&) {}
void DynamicDialog::showDynamicDetailBtn(const QString&, bool) {}
void DynamicDialog::showMoreCommentBtn(const QString&, bool) {}
void DynamicDialog::refreshPic(const QString&, const QString&) {}
void DynamicDialog::updatePhoto(const QString&, const QString&) {}
void DynamicDialog::updateVedioImg(const QString&, const QString&) {}
void DynamicDialog::updatePraise(bool, const QString&, int, const QString&) {}
void DynamicDialog::showSofa(const QString&) {}
void DynamicDialog::showNoContentInfo() {}
void DynamicDialog::showTopicHeader(const TopicData&) {}
void DynamicDialog::showUnreadMark() {}
void DynamicDialog::showSquareUnreadMark() {}
void DynamicDialog::showPublishInput() {}
void DynamicDialog::setServiceCard(const ServiceCardData&) {}
void DynamicDialog::setPendingVoteShare(const VoteShareData&) {}
void DynamicDialog::setPendingLinkShare(const LinkShareData&) {}
void DynamicDialog::showPendingShare() {}
void DynamicDialog::showVoteShareInput(const VoteShareData&) {}
void DynamicDialog::showPublishResult(bool, int) {}
void DynamicDialog::closeComposerPopups() {}
void DynamicDialog::showVotePage() {}
void DynamicDialog::showVoteMenu(const QString&, const QString&, const QString&, const QString&, const QString&,
                                 const QString&)
{
}
void DynamicDialog::checkVoteStatus(const QString&) {}
void DynamicDialog::downloadBigPicture(const QString&) {}
void DynamicDialog::downloadVideoPhoto(const QString&, const QString&) {}
void DynamicDialog::playVideo(const QString&, const QString&, const QString&) {}
// An empty list, so callers see a page without pictures.
QStringList DynamicDialog::collectPagePictures(const QString&)
{
    return {};
}
void DynamicDialog::showReportMenu() {}
void DynamicDialog::showRefreshMenu() {}
void DynamicDialog::showVideoMenu(const QString&) {}
void DynamicDialog::collectMenuItem() {}
void DynamicDialog::showPersonInfoLater(const QString&) {}
void DynamicDialog::hidePersonInfo(const QString&) {}

void DynamicDialog::slot_changSkin() {}
void DynamicDialog::slot_SkinChange(const SysUIData&) {}
void DynamicDialog::slot_getSquareList() {}
void DynamicDialog::slot_HotSortSquarelist() {}
void DynamicDialog::slot_showMoments() {}
void DynamicDialog::slot_showNoticePage() {}
void DynamicDialog::slot_reloadNotice() {}
void DynamicDialog::slot_clickMainHeadLabel() {}
void DynamicDialog::slot_showFriendDynamic(const QString&, const QString&) {}
void DynamicDialog::slot_showShareTopic(const QString&, const QString&) {}
void DynamicDialog::slot_showDynamicDetail(const QString&, const QString&, int) {}
void DynamicDialog::slot_showIndexPage() {}
void DynamicDialog::slot_scrollToBottom(bool) {}
void DynamicDialog::slot_openLink(const QUrl&) {}
void DynamicDialog::slot_topicClassClicked(QListWidgetItem*) {}
void DynamicDialog::slot_praise(const QString&, const QString&, const QString&, const QString&) {}
void DynamicDialog::slot_sendComment(const QString&, const QString&, const QString&, const QString&, const QString&,
                                     const QString&, const QString&, const QString&)
{
}
void DynamicDialog::slot_getCommentContent(const QString&, const QString&, const QString&, const QString&) {}
void DynamicDialog::slot_deleteComment(const QString&, const QString&, const QString&, const QString&, const QString&,
                                       const QString&)
{
}
void DynamicDialog::slot_deleteDynamic(const QString&) {}
void DynamicDialog::slot_showVcard(const QString&) {}
void DynamicDialog::slot_showChatDialog(const QString&) {}
void DynamicDialog::slot_updateFrdHead(const QString&, const QString&) {}
void DynamicDialog::slot_updateFriendInfo(const QString&, const VcardInfo&) {}
void DynamicDialog::slot_publish(const QString&, bool, const QString&) {}
void DynamicDialog::slot_shareTopic() {}
void DynamicDialog::slot_hideDynamicScroll() {}
void DynamicDialog::slot_showInputContent(const QString&, const QString&, bool, const QString&, const QString&) {}
void DynamicDialog::slot_selectEmotion(const QString&) {}
void DynamicDialog::slot_sendEmotion(const QString&, const QString&, const QString&) {}
// Receives the picker's accepted names and drops them; a test has to listen to the picker's own
// signal to see them.
void DynamicDialog::slot_appendMetionFriend(const QString&, const QMap<QString, QString>&) {}
void DynamicDialog::slot_addTopicToInput(const QString&, const QString&) {}
// Kept apart from the slot above because the topic picker connects to both by their exact
// signatures.
void DynamicDialog::slot_addTopicToInputWithCount(const QString&, const QString&, int) {}
void DynamicDialog::slot_setPublishBtnEnable(bool) {}
void DynamicDialog::slot_showImageMenu(const QString&, const QString&) {}
void DynamicDialog::slot_showTextMenu(const QString&, const QString&) {}
void DynamicDialog::slot_showInputMenu(const QString&, const QString&, const QString&) {}
void DynamicDialog::slot_viewImage(const QString&) {}

void DynamicDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
}
// Left to QDialog, which treats closing the window as a rejection; an empty body would lose that.
void DynamicDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}
void DynamicDialog::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
}
void DynamicDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}
// QDialog places a dialog that has not been moved when it is first shown, so the event must reach
// it.
void DynamicDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}
