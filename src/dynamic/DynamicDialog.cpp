/*
 * Builds the one moments window, ties the page's script, the host client and the native widgets to
 * its slots, and readies the web page for each view. What the user does in the page arrives as
 * signals of the bridge; calls go back as script, with HTML handed over through the bridge. A view
 * starts with initPage() or reloadPageContent(), which load the page if need be and answer false
 * when a later navigation has overtaken them. The event filter and the event handlers keep
 * pickers, mask and draft in step with the window.
 */
#include "dynamic/DynamicDialog.h"

#include "composer/ComposerAttachments.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/NewTopicSelect.h"
#include "composer/VoteWidget.h"
#include "controls/CPushButtonIconEx.h"
#include "controls/ErrorMessage.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/DynamicWarnDialog.h"
#include "dynamic/MessageObject.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PersonCardHover.h"
#include "host/DynamicSignalSender.h"
#include "host/MurmelEventProcess.h"
#include "media/CMediaPlayer.h"
#include "media/VideoLauncher.h"
#include "ui_DynamicDialog.h"

#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// Set by instance() and cleared by the destructor, so that existing() answers null again once the
// window is destroyed.
DynamicDialog* thePage = nullptr;
/// The person card opens beside the page's avatars.
constexpr int personCardShift = 95;

// These are the global settings of QtWebKit, so they reach every web view of the process that does
// not override them, not just this one.
void switchOnWebSettings()
{
    QWebSettings* const settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::XSSAuditingEnabled, true);
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, true);
}

} // namespace

DynamicDialog* DynamicDialog::instance()
{
    // The window is made without a parent, so no other widget deletes it. After its destruction
    // the next call makes a new one.
    if (!thePage)
        thePage = new DynamicDialog;
    return thePage;
}

DynamicDialog* DynamicDialog::existing()
{
    return thePage;
}

DynamicDialog::DynamicDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DynamicDialog>())
    , m_bridge(new MessageObject(this))
    , m_momentTimer(new QTimer(this))
    , m_repeatPostTimer(new QTimer(this))
    , m_attachments(new ComposerAttachments(this))
{
    // page() returns a widget that setupUi() creates, so nothing may call it before this line.
    m_ui->setupUi(this);
    m_momentTimer->setObjectName(QStringLiteral("momentsCheck"));
    page()->setBridge(m_bridge, QStringLiteral("messageObject"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // The card gets a function instead of a number, so the position is worked out from where the
    // web view is at the time of the call, even after the window has moved.
    m_personCard =
        new PersonCardHover([this] { return page()->mapToGlobal(QPoint()).x() + dpiScale(personCardShift); }, this);

    initStyle();
    m_mask = new QWidget(m_ui->backWidget);
    m_mask->setObjectName(QStringLiteral("dimmingMask"));
    applyFillerStyles(false);
    m_mask->hide();

    // The filters go in after the mask exists, because eventFilter() reads m_mask on each move or
    // resize of webViewWidget, and the scaling further down can cause one.
    m_ui->userheadlabel->installEventFilter(this);
    m_ui->usernamelabel->installEventFilter(this);
    m_ui->webViewWidget->installEventFilter(this);
    m_ui->FailWidget->hide();
    m_ui->loadingWidget_2->hide();
    m_ui->stackedWidget->setCurrentWidget(m_ui->dynamicPage);
    m_ui->pbtnMoment->setChecked(false);
    for (CPushButtonIconEx* tab : {m_ui->pbtnTimeSort, m_ui->pbtnHotSort, m_ui->pbtnMoment}) {
        tab->setCheckable(true);
        tab->setStyleType(CPushButtonIconEx::AlsoDark);
    }
    m_ui->infowidget->hide();
    dpiScaleWidget(this);

    m_videos = new VideoLauncher(this);
    connect(m_videos, &VideoLauncher::signal_downloadRequested, DynamicManager::instance(),
            &DynamicManager::downloadFile);

    initConnections();
    retranslateTexts();
    // The window filters its own events too, which lets eventFilter() see a key press before
    // QDialog handles it.
    installEventFilter(this);
}

DynamicDialog::~DynamicDialog()
{
    // The launcher is a child of this window and is deleted only after this body has run, so the
    // pointer handed to the player is still valid here.
    CMediaPlayer::instance()->stop(m_videos);
    thePage = nullptr;
}

void DynamicDialog::initConnections()
{
    connect(m_ui->topiclistPage, &TopicWidget::signal_topicListViewClicked, this,
            &DynamicDialog::slot_topicListViewClicked);
    connect(m_ui->reloadbtn, &QPushButton::clicked, this, &DynamicDialog::slot_reloadNotice);
    connect(m_ui->tableView, &HotTopicTableView::signal_getTopicDynamic, this, &DynamicDialog::slot_getHotTopicDynamic);
    connect(m_ui->pbtnHotSort, &CPushButtonIconEx::clicked, this, &DynamicDialog::slot_HotSortSquarelist);
    connect(m_ui->pbtnTimeSort, &CPushButtonIconEx::clicked, this, &DynamicDialog::slot_getSquareList);
    connect(m_ui->pbtnMoment, &CPushButtonIconEx::clicked, this, &DynamicDialog::slot_showMoments);

    // The initialiser of a static local runs once per process, so a window made anew does not set
    // the global settings again. The comma expression only gives the void call a value.
    static const bool settingsOn = (switchOnWebSettings(), true);
    Q_UNUSED(settingsOn);
    connect(page(), &QWebView::linkClicked, this, &DynamicDialog::slot_openLink);
    page()->installEventFilter(this);
    createMenus();
    connectBridge();
    connectAttachments();

    DynamicSignalSender* const host = DynamicSignalSender::instance();
    connect(host, &DynamicSignalSender::signal_updateFriendInfo, this, &DynamicDialog::slot_updateFriendInfo);
    connect(host, &DynamicSignalSender::signal_SkinChange, this, &DynamicDialog::slot_SkinChange);
    connect(m_repeatPostTimer, &QTimer::timeout, this, &DynamicDialog::slot_timeout);
    connect(host, &DynamicSignalSender::signal_updateFrdHead, this, &DynamicDialog::slot_updateFrdHead);
    connect(m_momentTimer, &QTimer::timeout, this, &DynamicDialog::slot_getMomentTimer);
    connect(m_ui->btnTopicShare, &CPushButtonIconEx::clicked, this, &DynamicDialog::slot_shareTopic);
    connect(host, &DynamicSignalSender::signal_selectEmoticon, this, &DynamicDialog::slot_sendEmotion);
}

void DynamicDialog::connectBridge()
{
    const MessageObject* const b = m_bridge;
    connect(b, &MessageObject::signal_showFriendDynamic, this, &DynamicDialog::slot_showFriendDynamic);
    connect(b, &MessageObject::signal_showVcard, this, &DynamicDialog::slot_showVcard);
    connect(b, &MessageObject::signal_showChatDialog, this, &DynamicDialog::slot_showChatDialog);
    connect(b, &MessageObject::signal_praise, this, &DynamicDialog::slot_praise);
    connect(b, &MessageObject::signal_sendComment, this, &DynamicDialog::slot_sendComment);
    connect(b, &MessageObject::signal_deleteComment, this, &DynamicDialog::slot_deleteComment);
    connect(b, &MessageObject::signal_deleteDynamic, this, &DynamicDialog::slot_deleteDynamic);
    connect(b, &MessageObject::signal_selectEmotion, this, [this](const QString& id) { slot_selectEmotion(id); });
    connect(b, &MessageObject::signal_getCommentContent, this, &DynamicDialog::slot_getCommentContent);
    connect(b, &MessageObject::signal_publish, this, &DynamicDialog::slot_publish);
    connect(b, &MessageObject::signal_showNoticePage, this, &DynamicDialog::slot_showNoticePage);
    // A connection to a member function cannot fill in default arguments, so the lambda makes the
    // call and leaves isHideSearchLine at false. The detail signal below needs the same for its
    // count.
    connect(b, &MessageObject::signal_selectTopic, this, [this](const QString& id) { slot_selectTopic(id); });
    connect(b, &MessageObject::signal_selectFriend, this, [this](const QString& id) { slot_selectFriend(id); });
    connect(b, &MessageObject::signal_selectImage, this, &DynamicDialog::slot_selectImage);
    connect(b, &MessageObject::signal_scrollToBottom, this, &DynamicDialog::slot_scrollToBottom);
    connect(b, &MessageObject::signal_showImageMenu, this, &DynamicDialog::slot_showImageMenu);
    connect(b, &MessageObject::signal_showTextMenu, this, &DynamicDialog::slot_showTextMenu);
    connect(b, &MessageObject::signal_showInputMenu, this, &DynamicDialog::slot_showInputMenu);
    connect(b, &MessageObject::signal_showInputContent, this, &DynamicDialog::slot_showInputContent);
    connect(b, &MessageObject::signal_viewImage, this, &DynamicDialog::slot_viewImage);
    connect(b, &MessageObject::signal_inputTextChanged, this, &DynamicDialog::slot_inputTextChanged);
    connect(b, &MessageObject::signal_showDynamicDetail, this,
            [this](const QString& statusId, const QString& statusUid) { slot_showDynamicDetail(statusId, statusUid); });
    connect(b, &MessageObject::signal_showShareTopic, this, &DynamicDialog::slot_showShareTopic);
}

FeedWebView* DynamicDialog::page() const
{
    return m_ui->webView;
}

MessageObject* DynamicDialog::bridge() const
{
    return m_bridge;
}

void DynamicDialog::loadPage(bool /*maximized*/)
{
    const QString file = CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index/dynamicIndex.html";
    page()->loadFile(file);
    slot_changSkin();
}

void DynamicDialog::runWithHtml(const QString& html, const QString& script)
{
    // Before the page is loaded both the HTML and the script are dropped, not queued.
    if (!page()->isLoaded())
        return;
    // The HTML has to be in place before the script runs, since the script fetches it from the
    // bridge. Going this way, it needs no quoting as a script argument.
    m_bridge->setNewLine(html);
    page()->run(script);
}

bool DynamicDialog::isLoaded() const
{
    return page()->isLoaded();
}

bool DynamicDialog::awaitPage()
{
    if (page()->isLoaded())
        return true;
    // Remembered to notice a navigation during the wait. If the count is 4 here and 5 when
    // loadPage() returns, the answer is false and the caller must leave the page alone.
    const int navigation = m_navigationCount;
    loadPage();
    // While the page loaded, the user may have gone elsewhere, which has then set the page up itself. A page that
    // failed to load only ignores what it is told, and the next view tries again.
    return navigation == m_navigationCount;
}

// Expects m_pageKey to name the new view already, while m_mainListKey still names the list that
// the page holds. After a false answer none of the state below has been touched.
bool DynamicDialog::initPage()
{
    if (!awaitPage())
        return false;
    m_moreMayFollow = true;
    m_endText.clear();
    DynamicManager::instance()->clearCache();
    // The list in front goes aside rather than away, so that back finds it as it was.
    if (!m_mainListKey.isEmpty() && m_mainListKey != m_pageKey)
        page()->call("keepMainList", m_mainListKey);
    const MomentsView view = MomentsView::of(m_pageKey);
    // Overwritten only after keepMainList has used the old key. For a view that is neither a main
    // list nor the notices the key becomes empty, so the next initPage() has no list to put aside.
    m_mainListKey = view.isMainList() || view.kind == MomentsView::Kind::Notices ? m_pageKey : QString();
    page()->call("init");
    page()->call("showLoading", true);
    m_personCard->clear();
    return true;
}

// Unlike initPage(), this stays with the view in front: it puts no list aside, leaves
// m_mainListKey as it is and calls the page's refresh function instead of "init".
bool DynamicDialog::reloadPageContent()
{
    if (!awaitPage())
        return false;
    m_moreMayFollow = true;
    m_endText.clear();
    DynamicManager::instance()->clearCache();
    page()->call("showLoading", true);
    page()->call("refreash");
    m_personCard->clear();
    return true;
}

bool DynamicDialog::checkOffline()
{
    if (MurmelEventProcess::isOnline())
        return false;
    // The notice takes instance() as its parent, so calling this while offline creates the window
    // if there is none yet.
    ErrorMessage::inform(QObject::tr("offline"), QObject::tr("yourImIsOffline"), instance());
    return true;
}

void DynamicDialog::showWarnDialog(const QString& text, int /*x*/, int /*y*/, bool success)
{
    DynamicWarnDialog::showOver(this, text, success);
}

void DynamicDialog::showNoAuthority(const QString& code)
{
    // Other codes are ignored. The flag is set for as long as inform() runs, so that a second
    // refusal arriving before it returns does not open another notice on top.
    if (m_showsNoAuthority || code != QLatin1String("490"))
        return;
    m_showsNoAuthority = true;
    ErrorMessage::inform(QObject::tr("tip"), QObject::tr("noauthority"), this);
    m_showsNoAuthority = false;
}

void DynamicDialog::blockPublishing()
{
    m_ui->widget_10->hide();
    m_ui->infowidget->hide();
    m_blocked = true;
}

// True swallows an event, false lets it go on to its widget. The two checks for a mouse press come
// first and swallow nothing, so a press that closes a picker still reaches the page.
bool DynamicDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && (watched == page() || watched == m_ui->topicHead))
        closePickers();
    // The press may unfold a topic's input, under whose tools a draft put away shows again once the page has taken it.
    if (type == QEvent::MouseButtonPress && watched == page() && m_attachments->isPutAway())
        QTimer::singleShot(0, this, &DynamicDialog::bringBackAttachments);

    if (watched == page()) {
        // Swallows a right-button release over the page's vertical scroll bar. With a bar whose
        // left edge is at 783, a release at x = 790 stops here and one at x = 500 goes on; without
        // a bar its width is 0 and nothing is held back.
        if (type == QEvent::MouseButtonRelease) {
            const auto* const release = static_cast<QMouseEvent*>(event);
            const QRect bar = page()->page()->mainFrame()->scrollBarGeometry(Qt::Vertical);
            if (release->button() == Qt::RightButton && bar.width() > 0 && release->pos().x() >= bar.left())
                return true;
        } else if (type == QEvent::InputMethod) {
            // Text still being composed would otherwise reach the page's input letter by letter.
            const auto* const input = static_cast<QInputMethodEvent*>(event);
            // Only an event that has composing text and commits nothing is held back. One that
            // commits text goes through, and so does one with both strings empty, which ends a
            // composition.
            if (input->commitString().isEmpty() && !input->preeditString().isEmpty())
                return true;
        }
    } else if (watched == this && type == QEvent::KeyPress) {
        // QDialog answers Escape by rejecting, which would hide the window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    } else if (watched == m_ui->webViewWidget && (type == QEvent::Move || type == QEvent::Resize)) {
        // The view just shown moves the web view once its widgets are laid out; the mask keeps above it.
        if (!m_mask->isHidden())
            placeMask();
    } else if ((watched == m_ui->userheadlabel || watched == m_ui->usernamelabel)
               && type == QEvent::MouseButtonRelease) {
        // The labels carry no user id, so it is taken from the key of the view in front.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            slot_showVcard(MomentsView::of(m_pageKey).id);
    }
    return QDialog::eventFilter(watched, event);
}

void DynamicDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() writes the form's own texts again, so the texts set from code have to
        // follow it, in the same order as in the constructor.
        m_ui->retranslateUi(this);
        retranslateTexts();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Qt sends this event when the window loses activation as well, which the check for the
        // active window sorts out.
        activatePickers();
    }
}

// Gets the presses on the window itself and those its child widgets leave unhandled. Presses on
// the web view are dealt with in eventFilter().
void DynamicDialog::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        closePickers();
    QDialog::mousePressEvent(event);
}

void DynamicDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The mask keeps to the widgets above the web view: over the web view it would take the clicks meant for the
    // composer that it dims the page for.
    if (m_mask->isVisible())
        placeMask();
}

void DynamicDialog::closeEvent(QCloseEvent* event)
{
    DynamicManager::instance()->clearData();
    closePickers();
    // The window goes, and with it the draft's pictures and a vote that no post carries.
    m_attachments->end();
    // QDialog::closeEvent() is not called, so closing does not go through reject() and emits
    // neither rejected() nor finished().
    event->accept();
}

void DynamicDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Schedules a repaint of the web view each time the window is shown.
    page()->update();
}

#include "moc_DynamicDialog.cpp"
