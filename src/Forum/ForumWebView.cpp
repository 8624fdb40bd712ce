/*
 * Shows the forum page in a QWebView and links the page's script with the rest of the client.
 * Inwards, evaluate runs scripts in the page once it has loaded. Outwards, the page calls the
 * bridge object m_bridge, whose signals initConnections wires to slots or passes on, and clicked
 * links go to slot_openLink. Loading waits in a nested event loop, so the constructor returns only
 * when the first load has ended, well or badly.
 */
#include "Forum/ForumWebView.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumPageMenus.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/CMenuEx.h"
#include "controls/DialogWindow.h"
#include "controls/ErrorMessage.h"
#include "controls/Placement.h"
#include "data/CUserInfo.h"
#include "data/SysUIData.h"
#include "dynamic/DynamicWarnDialog.h"
#include "dynamic/page/PageScale.h"
#include "feed/PageLink.h"
#include "feed/ScaledStyleNetwork.h"
#include "host/DynamicSignalSender.h"
#include "host/MurmelEventProcess.h"
#include "media/VideoLauncher.h"
#include "ui_ForumWebView.h"

#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

// Loading, the navigation check and the check after loading all rely on this address being the
// same, so they must go on sharing this function. It depends on the signed-in user's folder.
QUrl forumPageUrl()
{
    const CUserInfo* const user = CommonFun::userInfo();
    const QString folder = user ? user->getMsgFileAbsolutePath() : QString();
    return QUrl::fromLocalFile(QFileInfo(folder + "/index/forumIndex.html").absoluteFilePath());
}

/// Posts are other people's text: whatever a post holds, it neither navigates the view nor gets the bridge.
class ForumPage : public QWebPage
{
public:
    using QWebPage::QWebPage;

protected:
    // linkClicked is emitted by hand, because the base class, which would otherwise see to it, is
    // not called. Other navigation passes only in the main frame and only to the forum page
    // itself, so an inner frame that a post brings along is refused.
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override
    {
        if (type == NavigationTypeLinkClicked) {
            emit linkClicked(request.url());
            return false;
        }
        return frame == mainFrame() && request.url() == forumPageUrl();
    }
};

} // namespace

// The order matters: initConnections needs the page set by initStyle and the menus from initMenus,
// and loadPage waits for loadFinished, which must be connected by then.
ForumWebView::ForumWebView(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForumWebView>())
    , m_video(new VideoLauncher(this))
{
    m_ui->setupUi(this);
    initStyle();
    initMenus();
    initConnections();
    loadPage();
}

ForumWebView::~ForumWebView() = default;

void ForumWebView::initStyle()
{
    m_pageLoaded = false;
    // The page is replaced before anything is set on it or connected to it. The view is its
    // parent, and the page is the parent of the network manager, so both are deleted with the
    // view.
    m_ui->webView->setPage(new ForumPage(m_ui->webView));
    m_ui->webView->page()->setNetworkAccessManager(new ScaledStyleNetwork(m_ui->webView->page()));
    m_ui->webView->installEventFilter(this);
    m_ui->webView->setMouseTracking(true);
    dpiScaleWidget(this);

    // These are the global settings, which other web pages in the program take over unless they
    // set their own.
    QWebSettings* const settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::XSSAuditingEnabled, true);
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
    m_ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    m_ui->webView->setAcceptDrops(false);
    m_ui->webView->setContextMenuPolicy(Qt::NoContextMenu);
}

void ForumWebView::initConnections()
{
    QWebView* const web = m_ui->webView;
    MsgObject* const page = &m_bridge;
    connect(web, &QWebView::loadFinished, this, &ForumWebView::slot_loadFinished);
    connect(web, &QWebView::linkClicked, this, &ForumWebView::slot_openLink);
    // The side panel keeps clear of the scroll bar, which comes and goes with the page's length.
    connect(web->page()->mainFrame(), &QWebFrame::contentsSizeChanged, this,
            &ForumWebView::signal_listWidgetSizeChanged);

    // The bridge is a member and exists before any page is loaded, so its signals are connected
    // once and keep working across reloads.
    connect(page, &MsgObject::signal_showFriendDynamic, this, &ForumWebView::slot_beginShowFriendDynamic);
    connect(page, &MsgObject::signal_showVcard, this, &ForumWebView::slot_showVcard);
    connect(page, &MsgObject::signal_showChatDialog, this, &ForumWebView::slot_showChatDialog);
    connect(page, &MsgObject::signal_showNoticePage, this, &ForumWebView::signal_showNoticePage);
    connect(page, &MsgObject::signal_showShareTopic, this, &ForumWebView::signal_showShareTopic);
    connect(page, &MsgObject::signal_praise, this, &ForumWebView::slot_praise);
    connect(page, &MsgObject::signal_sendComment, this, &ForumWebView::slot_sendComment);
    connect(page, &MsgObject::signal_deleteComment, this, &ForumWebView::slot_deleteComment);
    connect(page, &MsgObject::signal_deleteDynamic, this, &ForumWebView::slot_deleteDynamic);
    connect(page, &MsgObject::signal_selectEmotion, this, &ForumWebView::slot_selectEmotion);
    connect(page, &MsgObject::signal_getCommentContent, this, &ForumWebView::slot_getCommentContent);
    connect(page, &MsgObject::signal_selectFriend, this, &ForumWebView::slot_selectFriend);
    connect(page, &MsgObject::signal_scrollToBottom, this, &ForumWebView::slot_scrollToBottom);
    connect(page, &MsgObject::signal_viewImage, this, &ForumWebView::slot_viewImage);
    connect(page, &MsgObject::signal_showOperateMenu, this, &ForumWebView::slot_showOperateMenu);
    connect(page, &MsgObject::signal_showImageMenu, this, &ForumWebView::slot_showImageMenu);
    connect(page, &MsgObject::signal_showTextMenu, this, &ForumWebView::slot_showTextMenu);
    connect(page, &MsgObject::signal_showInputMenu, this, &ForumWebView::slot_showInputMenu);
    connect(page, &MsgObject::signal_showDynamicDetail, this,
            [this](const QString& statusId, const QString& statusUid, const QString& stick) {
                slot_beginShowDynamicDetail(statusId, statusUid, stick);
            });
    connect(page, &MsgObject::signal_showShareService, this, &ForumWebView::slot_showShareService);
    connect(page, &MsgObject::signal_getFocus, this, &ForumWebView::slot_getFocus);
    connect(page, &MsgObject::signal_freshInterface, this, &ForumWebView::slot_freshInterface);
    connect(page, &MsgObject::signal_showVedio, this, &ForumWebView::slot_showVedio);
    connect(page, &MsgObject::signal_showVoteDetail, this, &ForumWebView::slot_showVoteDetail);
    connect(page, &MsgObject::signal_showVedioMenu, this, &ForumWebView::slot_showVedioMenu);
    connect(page, &MsgObject::signal_showNoConent, this, &ForumWebView::slot_showNoContent);
    connect(page, &MsgObject::signal_showShareLink, this, &ForumWebView::slot_showShareLink);
    connect(page, &MsgObject::signal_showTopicalDetal, this, &ForumWebView::slot_beginShowTopicalDetail);
    connect(page, &MsgObject::signal_showPushForumDynamicWidget, this, &ForumWebView::slot_showPushForumDynamicWidget);
    connect(page, &MsgObject::signal_showCanNotCommentTip, this, &ForumWebView::slot_showCanNotCommentTip);

    DynamicSignalSender* const relay = DynamicSignalSender::instance();
    connect(relay, &DynamicSignalSender::signal_selectEmoticon, this, &ForumWebView::slot_sendEmotion);
    connect(relay, &DynamicSignalSender::signal_updateFriendInfo, this, &ForumWebView::slot_updateFriendInfo);
    connect(relay, &DynamicSignalSender::signal_updateFrdHead, this, &ForumWebView::slot_updateFrdHead);

    connect(m_video, &VideoLauncher::signal_downloadRequested, ForumManager::instance(),
            &ForumManager::requestDownloadMedia);
    connect(ForumManager::instance(), &ForumManager::signal_servicePictureReady, this, &ForumWebView::updatePhoto);
    connect(ForumManager::instance(), &ForumManager::signal_mediaFileReady, this, &ForumWebView::updateVedioImg);

    // triggered carries the chosen QAction, so one slot per menu serves all its entries and a new
    // entry needs no connection here.
    connect(m_menus->operate, &QMenu::triggered, this, &ForumWebView::slot_operateMenuClick);
    connect(m_menus->picture, &QMenu::triggered, this, &ForumWebView::slot_picMenuClick);
    connect(m_menus->text, &QMenu::triggered, this, &ForumWebView::slot_textMenuClick);
    connect(m_menus->input, &QMenu::triggered, this, &ForumWebView::slot_inputMenuClick);
    connect(m_menus->report, &QMenu::triggered, this, &ForumWebView::slot_reportMenuClick);
    connect(m_menus->refresh, &QMenu::triggered, this, &ForumWebView::slot_refreashMenuClick);
    connect(m_menus->vote, &QMenu::triggered, this, &ForumWebView::slot_voteMenuClick);
    connect(m_menus->video, &QMenu::triggered, this, &ForumWebView::slot_vedioMenuClick);
}

// Starts the load and waits until slot_loadFinished ends the loop. Events are still handled
// meanwhile, so other code of the client, even another call to this method, can run before it
// returns.
void ForumWebView::loadPage()
{
    // A load that is under way ends in the loop that waits for it.
    if (m_isLoading)
        return;
    m_isLoading = true;
    m_ui->webView->load(forumPageUrl());
    m_loadLoop.exec();
    m_isLoading = false;
}

void ForumWebView::slot_loadFinished(bool isFinished)
{
    QWebFrame* const frame = m_ui->webView->page()->mainFrame();
    // A load can succeed and still end at a different address; such a page counts as not loaded
    // and gets neither scripts nor the bridge.
    m_pageLoaded = isFinished && frame->url() == forumPageUrl();
    if (m_pageLoaded) {
        markPageScale(frame);
        // The page's script finds the bridge under this name, but only after loading, so code that
        // runs during the load cannot use it. QtOwnership keeps the script engine from deleting
        // m_bridge, which belongs to this view.
        frame->addToJavaScriptWindowObject(QStringLiteral("MsgObject"), &m_bridge, QWebFrame::QtOwnership);
    }
    // A failed load has to end the loop as well, or loadPage would never return.
    m_loadLoop.quit();
}

// Until a load has succeeded the script is dropped, not queued, and the result is an invalid
// QVariant, which callers must be ready for.
QVariant ForumWebView::evaluate(const QString& script)
{
    QWebFrame* const frame = m_ui->webView->page()->currentFrame();
    if (!m_pageLoaded || !frame)
        return {};
    return frame->evaluateJavaScript(script);
}

bool ForumWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->webView)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod) {
        // While someone composes, an event with the preedit text "ni" and nothing committed is
        // swallowed. The event that commits passes, and so does one with both texts empty.
        const auto* const input = static_cast<QInputMethodEvent*>(event);
        // The page gets composed text only once it is committed.
        if (input->commitString().isEmpty() && !input->preeditString().isEmpty())
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* const release = static_cast<QMouseEvent*>(event);
        const QWebFrame* const frame = m_ui->webView->page()->currentFrame();
        // Without a frame or a scroll bar the width is 0 and the release goes through. With a bar
        // that starts at x = 785, a right release at 790 is swallowed and one at 700 is not.
        const QRect bar = frame ? frame->scrollBarGeometry(Qt::Vertical) : QRect();
        // The page's menus belong to its content; a right click on its scroll bar opens none.
        if (release->button() == Qt::RightButton && bar.width() > 0 && release->pos().x() >= bar.left())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

int ForumWebView::scrollBarWidth() const
{
    return m_ui->webView->page()->mainFrame()->scrollBarGeometry(Qt::Vertical).width();
}

// The scroll bar moves with the view's edge, so a resize sends the same signal as a change in the
// page's length.
void ForumWebView::resizeEvent(QResizeEvent*)
{
    emit signal_listWidgetSizeChanged();
}

// The skin data passed in is not used. The colours come from ForumDialog, which must therefore
// have taken on the new skin before this is called.
void ForumWebView::changeSkin(const SysUIData&)
{
    const ForumDialog* const dialog = ForumDialog::instance();
    call("changSkin", dialog->getUniteColor(), dialog->getUniteBtnColor(), dialog->getUniteNameColor());
}

// Returns true when the client is offline, after telling the user so; a caller then gives up what
// it was about to do.
bool ForumWebView::checkOffline()
{
    if (MurmelEventProcess::isOnline())
        return false;
    ErrorMessage message(QString(), QStringLiteral("确定"));
    placeDialogOver(&message, ForumDialog::instance());
    message.showMessage(QObject::tr("offline"), QObject::tr("yourImIsOffline"));
    return true;
}

void ForumWebView::showWarnDialog(const QString& text)
{
    DynamicWarnDialog::showOver(this, text, false);
}

// Sorts a clicked link by its kind. Those that need the service stop when the client is offline,
// while web addresses are opened regardless. Links to a board or a person do nothing if the id is
// empty or that page is already shown.
void ForumWebView::slot_openLink(const QUrl& url)
{
    const PageLink link = PageLink::parse(url);
    ForumManager* const forum = ForumManager::instance();
    switch (link.kind) {
    case PageLink::Kind::Nothing:
        return;
    case PageLink::Kind::Topic:
        if (checkOffline())
            return;
        if (!link.id.isEmpty() && forum->getCurrentPage() != ForumKey::board(link.id)) {
            forum->setCurrentPage(ForumKey::board(link.id));
            slot_showTopicalDetail(link.id);
        }
        return;
    case PageLink::Kind::Friend:
        if (checkOffline())
            return;
        if (!link.id.isEmpty() && forum->getCurrentPage() != ForumKey::user(link.id)) {
            // The page being left is recorded first; after setCurrentPage, getCurrentPage would
            // already give the new one.
            forum->updatePageHistory(true, forum->getCurrentPage());
            forum->setCurrentPage(ForumKey::user(link.id));
            slot_showFriendDynamic(link.id, link.name);
        }
        return;
    case PageLink::Kind::MoreComments:
        // Asked twice: the client may have gone offline in the meantime.
        if (!checkOffline() && !checkOffline())
            forum->requestCommentContent(link.id, link.statusId, link.ownerUid, QStringLiteral("20"));
        return;
    case PageLink::Kind::Detail:
        if (checkOffline())
            return;
        forum->updatePageHistory(true, forum->getCurrentPage());
        forum->setCurrentPage(ForumKey::detail(link.statusId, link.ownerUid));
        slot_showDynamicDetail(link.statusId, link.ownerUid, QStringLiteral("0"), link.commentCount);
        return;
    case PageLink::Kind::Web:
        openExternalLink(link.address);
        return;
    }
}

void ForumWebView::slot_freshInterface()
{
    // An open menu of a text field stays as it is; the refresh menu would otherwise pop up on top
    // of it.
    if (m_menus->input->isVisible())
        return;
    Placement::popUpAt(m_menus->refresh, QCursor::pos());
}

void ForumWebView::slot_getFocus()
{
    // clearFocus acts on one widget alone, so the inner view and this widget each give up the
    // focus. Keys then no longer reach the page.
    m_ui->webView->clearFocus();
    clearFocus();
}

#include "moc_ForumWebView.cpp"
