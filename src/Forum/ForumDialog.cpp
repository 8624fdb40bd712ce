/*
 * Builds the single forum page and keeps its parts in step: the web view, the board panel, the
 * panel's button and the composer. instance() publishes the page before createWebView() fills it,
 * and calls made in between wait in m_earlyCalls. Once the view exists, it is connected, given the
 * skin and the waiting calls, and then the first data is requested. Size changes of the view and
 * switches of the panel both end in placeControlPanel().
 */
#include "Forum/ForumDialog.h"

#include "Forum/ForumControlBtn.h"
#include "Forum/ForumControlPanel.h"
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumWebView.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/ErrorMessage.h"
#include "controls/PopupWindow.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "data/SysUIData.h"
#include "dynamic/DynamicWarnDialog.h"
#include "dynamic/page/PersonCardHover.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumDialog.h"

namespace {

// Set by instance() and reset by the destructor, so that a call after the page's deletion builds a
// new one instead of returning a dangling pointer.
ForumDialog* thePage = nullptr;

/// The card opens to the right of the pointer, so that it does not cover what the pointer rests on.
constexpr int personCardShift = 95;

} // namespace

ForumDialog* ForumDialog::instance()
{
    if (!thePage) {
        // Assigned before the web view is created; a nested call then finds the page and returns
        // it, instead of building a second one.
        thePage = new ForumDialog;
        // This runs an event loop, in which the page may be asked for again.
        thePage->createWebView();
    }
    return thePage;
}

ForumDialog::ForumDialog()
    : m_ui(std::make_unique<Ui::ForumDialog>())
    , m_controlPanel(new ForumControlPanel(this))
    , m_controlBtn(new ForumControlBtn(this))
    , m_personCard(new PersonCardHover([] { return QCursor::pos().x() + dpiScale(personCardShift); }, this))
{
    m_ui->setupUi(this);
    makeFrameless(this, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // Has to precede the style sheet, which uses m_themeColor.
    takeColors(*CommonFun::themeData());
    m_ui->emptyPage->setStyleSheet(
        loadUnscaledStyleSheet("Forum/FailurePage", {{"accent", m_themeColor}, {"text", colorDarkText}}));
}

ForumDialog::~ForumDialog()
{
    thePage = nullptr;
}

void ForumDialog::createWebView()
{
    // The member stays null until the constructor returns, and callView() goes by that to store
    // calls for later.
    m_webView = new ForumWebView(m_ui->listPage);
    m_webView->setObjectName(QStringLiteral("listWidget"));
    m_ui->verticalLayout->addWidget(m_webView);
    // Inside the view the two lie over the web page. Changing the parent hides a widget, hence the
    // show() for the button; the panel is shown by slot_ControlPanelSizeChange().
    m_controlPanel->setParent(m_webView);
    m_controlBtn->setParent(m_webView);
    m_controlBtn->show();
    // Connected before the stored calls run, so that signals which they cause are heard.
    initConnect();

    m_webView->changeSkin(*CommonFun::themeData());
    // Runs the calls in the order in which they were made. The list is emptied first, and since
    // m_webView is set by now, calls made during the loop go straight to the view.
    for (const ViewCall& call : std::exchange(m_earlyCalls, {}))
        call(m_webView);

    ForumManager::instance()->requestTopicListById(ForumManager::allBoards);
    ForumManager::instance()->requestQueryForumAdmin();
}

void ForumDialog::initConnect()
{
    // Needs m_webView to be set: it is the sender of several connections, and the picture handler
    // below uses it without a check.
    connect(m_controlPanel, &ForumControlPanel::signal_ControlPanelShow, this, &ForumDialog::slot_ControlPanelShow);
    connect(m_controlBtn, &ForumControlBtn::signal_controlBtnClicked, m_controlPanel,
            &ForumControlPanel::slot_panelShow);

    connect(m_webView, &ForumWebView::signal_showSetBlacListWidget, this, &ForumDialog::slot_showBlackListWidget);
    connect(m_webView, &ForumWebView::signal_showSetStickWidget, this, &ForumDialog::slot_showStickWidget);
    connect(m_webView, &ForumWebView::signal_setBtnWidgetShow, this, &ForumDialog::slot_setBtnWidgetShow);
    connect(m_webView, &ForumWebView::signal_listWidgetSizeChanged, this, &ForumDialog::slot_ControlPanelSizeChange);
    connect(m_webView, &ForumWebView::signal_topicPageShowFail, this, &ForumDialog::slot_topicPageShowFail);
    // Queued: the notices rebuild the document whose script is still running.
    connect(m_webView, &ForumWebView::signal_showNoticePage, this, &ForumDialog::showNoticePage, Qt::QueuedConnection);
    connect(m_webView, &ForumWebView::signal_showShareTopic, this, &ForumDialog::signal_showShareTopic);
    // A topic card and a board's header show the default picture until their own has arrived.
    connect(ForumManager::instance(), &ForumManager::signal_downTopicAvatarDone, this,
            [this](bool success, const QString& topicId, const QString& path) {
                if (!success)
                    return;
                m_webView->updatePhoto(path);
                m_webView->updateBoardPicture(topicId, path);
            });
}

void ForumDialog::changeSkin(const SysUIData& skin)
{
    // The colours change at once, even while the view is still loading, so the getters return the
    // new skin; the view itself may hear of it later through callView().
    takeColors(skin);
    callView(&ForumWebView::changeSkin, skin);
    if (m_createWidget)
        m_createWidget->followSkin();
}

void ForumDialog::takeColors(const SysUIData& skin)
{
    m_themeColor = accentColor(skin);
    m_buttonHoverColor = skin.getButtonHoverBackgroundColor();
    m_pageSkinColor = skin.getPageSkinColor();
}

void ForumDialog::showEvent(QShowEvent*)
{
    // The page may have got its size while hidden, so the panel is fitted again whenever it is
    // shown.
    slot_ControlPanelSizeChange();
}

void ForumDialog::slot_ControlPanelSizeChange()
{
    // Takes the full height of the parent and keeps the width, which setOpen() in the panel
    // controls.
    m_controlPanel->resize(m_controlPanel->width(), m_controlPanel->parentWidget()->height());
    placeControlPanel();
    m_controlPanel->show();
}

void ForumDialog::slot_ControlPanelShow(bool bShow)
{
    m_controlBtn->setPanelShown(bShow);
    // The panel grows from its left edge when its width changes, so it must be moved to stay at
    // the right.
    placeControlPanel();
    update();
}

void ForumDialog::placeControlPanel()
{
    // The parent is the dialog itself until createWebView() moves the panel into the view; before
    // that the scroll bar counts as 0 wide.
    const QSize area = m_controlPanel->parentWidget()->size();
    // Beside the page's scroll bar, which stays in reach.
    const int panelLeft = area.width() - (m_webView ? m_webView->scrollBarWidth() : 0) - m_controlPanel->width();
    // In a view 800 by 600 with a scroll bar of 10 and a panel of 200, the panel starts at 590. A
    // button of 20 by 60 goes to 571, one pixel over the panel's edge, and to 270 from the top.
    // With the panel collapsed to 1, the two move to 789 and 770.
    m_controlPanel->move(panelLeft, 0);
    // The button covers the panel's border, and so looks like a tab of it.
    m_controlBtn->move(panelLeft - m_controlBtn->width() + 1, area.height() / 2 - m_controlBtn->height() / 2);
}

// True means that the client is offline and the user has been told, so a caller has to stop there.
bool ForumDialog::checkOffline()
{
    if (MurmelEventProcess::isOnline())
        return false;
    ErrorMessage::inform(QObject::tr("tip"), QObject::tr("yourImIsOffline"), instance());
    return true;
}

void ForumDialog::showToast(const QString& text, int iconType)
{
    // A type other than FailureIcon counts as success.
    DynamicWarnDialog::showOver(this, text, iconType != FailureIcon);
}

void ForumDialog::schedulePersonInfo(const QString& uid)
{
    // The card's position is worked out by the function given in the constructor, which reads the
    // pointer when it is called and not when the page is built.
    m_personCard->enter(uid);
}

void ForumDialog::hidePersonInfo(const QString& uid)
{
    m_personCard->leave(uid);
}

#include "moc_ForumDialog.cpp"
