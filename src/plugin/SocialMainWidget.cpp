#include "plugin/SocialMainWidget.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/CIconButtonEx.h"
#include "controls/Glyphs.h"
#include "data/SysUIData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "host/DynamicSignalSender.h"
#include "host/MurmelEventProcess.h"
#include "plugin/MsgAlertWidget.h"
#include "ui_SocialMainWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

enum IconStyle { ToolGlyph = 1, TitleGlyph = 2, CloseGlyph = 3 };

constexpr int skinGlyphSize = 12;
constexpr int toolGlyphSize = 20;
/// A double-click this close above the tools' lower edge is not one on the title area.
constexpr int doubleClickMargin = 19;

const QChar maximiseGlyph(0xE62B);
const QChar restoreGlyph(0xE635);
const QChar skinGlyph(0xE64F);
const QChar refreshGlyph(0xE631);
const QChar myPostsGlyph(0xE617);
const QChar noticesGlyph(0xE654);
const QChar publishGlyph(0xE61A);
const QChar backGlyph(0xE63A);

const QString tabStyle =
    QStringLiteral("font:16px Microsoft Yahei;color:%1;border:1px solid transparent;border-bottom-color:%1;");

/// In design pixels: the moments page shows whole in it, its posts beside their fillers.
constexpr QSize openingSize(900, 720);

/// The part of the primary screen that the desktop leaves free for windows.
QSize freeArea()
{
    const QScreen* const screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

/// A minimum scaled for the screen's DPI may be larger than the screen: it then yields to the screen.
void fitMinimum(QWidget* widget, const QSize& room)
{
    if (widget)
        widget->setMinimumSize(widget->minimumSize().boundedTo(room));
}

SocialMainWidget* theWindow = nullptr;

} // namespace

SocialMainWidget* SocialMainWidget::instance()
{
    if (!theWindow)
        theWindow = new SocialMainWidget;
    return theWindow;
}

SocialMainWidget::SocialMainWidget()
    : m_ui(std::make_unique<Ui::SocialMainWidget>())
{
    m_ui->setupUi(this);
    m_ui->btnMin->raise();
    m_ui->btnClose->raise();
    m_ui->btnMax->raise();
    m_ui->titleleftwidget->raise();
    m_ui->pbtnSkinChange->raise();
    initConnect();
    initStyle();
    watchNoticeButton();
    m_ui->titleleftwidget->hide();
    fitMinimum(m_ui->backWidget, freeArea());
    resize(dpiScaleSize(openingSize.width(), openingSize.height()).boundedTo(freeArea()));
}

SocialMainWidget::~SocialMainWidget() = default;

void SocialMainWidget::initConnect()
{
    const auto onClick = [this](auto* button, void (SocialMainWidget::*slot)()) {
        connect(button, &std::remove_pointer_t<decltype(button)>::clicked, this, slot);
    };
    onClick(m_ui->btnClose, &SocialMainWidget::slot_close);
    onClick(m_ui->btnMin, &SocialMainWidget::slot_showMinimized);
    onClick(m_ui->btnMax, &SocialMainWidget::slot_showMaximized);
    onClick(m_ui->pbtnSkinChange, &SocialMainWidget::slot_skinChangeWidgetShow);
    onClick(m_ui->pbtnDynamic, &SocialMainWidget::slot_showDynamicWidget);
    onClick(m_ui->pbtnForum, qOverload<>(&SocialMainWidget::slot_showForumWidget));
    onClick(m_ui->backBtn, &SocialMainWidget::slot_back);
    onClick(m_ui->refreshBtn, &SocialMainWidget::slot_refresh);
    onClick(m_ui->altWithMeBtn, &SocialMainWidget::slot_showNoticePage);
    onClick(m_ui->pbtnPublish, qOverload<>(&SocialMainWidget::slot_showPublishWidget));
    onClick(m_ui->pbtnMyDynamic, &SocialMainWidget::slot_showMyDynamic);
    onClick(m_ui->pbtnSquare, &SocialMainWidget::slot_showSquare);
    onClick(m_ui->pbtnForumRefresh, &SocialMainWidget::slot_refreshForum);

    connect(MsgAlertWidget::instance(), &MsgAlertWidget::signal_showNoticePage, this,
            &SocialMainWidget::slot_msgAlertShowNoticePage);
    DynamicSignalSender* const relay = DynamicSignalSender::instance();
    connect(relay, &DynamicSignalSender::signal_notifyWindowsSize, this, &SocialMainWidget::slot_notifyWindowsSize);
    connect(relay, &DynamicSignalSender::signal_SkinChange, this, &SocialMainWidget::slot_SkinChange);
}

void SocialMainWidget::initStyle()
{
    m_dotStyle = QStringLiteral("border-radius:4px;background-color: rgba(%1, %2);");

    m_ui->btnMin->setText(Glyph::minimise, Glyph::smallSize, TitleGlyph);
    m_ui->btnMin->setToolTip(QObject::tr("min"));
    m_ui->btnMax->setText(maximiseGlyph, Glyph::smallSize, TitleGlyph);
    m_ui->btnMax->setToolTip(QObject::tr("max"));
    m_ui->btnClose->setText(Glyph::close, Glyph::smallSize, CloseGlyph);
    m_ui->btnClose->setToolTip(QObject::tr("close"));
    m_ui->pbtnSkinChange->setText(skinGlyph, skinGlyphSize, TitleGlyph);
    m_ui->pbtnSkinChange->setToolTip(QObject::tr("changeskin"));

    m_ui->pbtnSquare->setText(refreshGlyph, toolGlyphSize, ToolGlyph);
    m_ui->pbtnSquare->setCheckable(true);
    m_ui->pbtnSquare->setFlat(true);
    m_ui->pbtnForumRefresh->setText(refreshGlyph, toolGlyphSize, ToolGlyph);
    m_ui->pbtnMyDynamic->setText(myPostsGlyph, toolGlyphSize, ToolGlyph);
    m_ui->pbtnMyDynamic->setToolTip(QObject::tr("mydynamic"));
    m_ui->pbtnMyDynamic->setCheckable(true);
    m_ui->pbtnMyDynamic->setChecked(false);
    m_ui->altWithMeBtn->setText(noticesGlyph, toolGlyphSize, ToolGlyph);
    m_ui->altWithMeBtn->setToolTip(QObject::tr("relationToMe"));
    m_ui->pbtnPublish->setText(publishGlyph, toolGlyphSize, ToolGlyph);
    m_ui->pbtnPublish->setToolTip(QObject::tr("publishdynamic"));
    m_ui->pbtnPublish->setCheckable(true);

    m_ui->backBtn->setIconAndText(backGlyph, QObject::tr("back"));
    m_ui->backBtn->setToolTip(QObject::tr("back"));
    m_ui->refreshBtn->setIconAndText(refreshGlyph, QObject::tr("refresh"));
    m_ui->refreshBtn->setToolTip(QObject::tr("refresh"));

    m_ui->altWithMeBtn->setCheckable(true);
    dpiScaleWidget(this);
    styleTabs(CommonFun::themeData()->getThemeColor());
}

void SocialMainWidget::styleTabs(const QString& themeColor)
{
    // Scaled here, after the window's tree was, so that a restyle keeps the scale and the first style is scaled once.
    const QString style = dpiScaleStyleSheet(tabStyle.arg(themeColor));
    m_ui->pbtnDynamic->setStyleSheet(style);
    m_ui->pbtnForum->setStyleSheet(style);
}

void SocialMainWidget::addPage(QWidget* page)
{
    // The page's own minimum must fit into the window's below its title and tools, or the window's minimum would
    // cut off the page's lower end.
    const int above = m_ui->titleWidget->minimumHeight() + m_ui->topBtnWidget->minimumHeight();
    fitMinimum(page->findChild<QWidget*>(QStringLiteral("backWidget")),
               m_ui->backWidget->minimumSize() - QSize(0, above));
    m_ui->stackedWidget->addWidget(page);
}

void SocialMainWidget::updateMaxButton()
{
    const bool maximizing = !m_maximized;
    m_ui->btnMax->setToolTip(maximizing ? QObject::tr("restore") : QObject::tr("max"));
    m_ui->btnMax->setText(maximizing ? restoreGlyph : maximiseGlyph, Glyph::smallSize, TitleGlyph);
    m_maximized = maximizing;
}

void SocialMainWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int titleHeight = m_ui->titleWidget->height() + m_ui->topBtnWidget->height() - dpiScale(doubleClickMargin);
    const QRect titleArea(0, 0, width(), titleHeight);
    if (event->buttons() == Qt::LeftButton && titleArea.contains(event->pos()))
        slot_showMaximized();
    event->accept();
}

void SocialMainWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyBubbleRule();
}

void SocialMainWidget::slot_notifyWindowsSize()
{
    updateMaxButton();
}

void SocialMainWidget::slot_showMinimized()
{
    MurmelEventProcess::minimizeMainWindow();
}

void SocialMainWidget::slot_close()
{
    MurmelEventProcess::closeMainWindow();
}

void SocialMainWidget::slot_showMaximized()
{
    updateMaxButton();
    MurmelEventProcess::maximizeMainWindow();
    if (m_unreadDot) {
        placeUnreadDot();
        const QWidget* const notices = m_ui->altWithMeBtn;
        placeBubble({notices->x() + notices->width() / 2 - MsgAlertWidget::instance()->width() / 2, dpiScale(30)});
    }
}

void SocialMainWidget::slot_skinChangeWidgetShow()
{
    MurmelEventProcess::openSkinSetting();
}

void SocialMainWidget::slot_SkinChange(const SysUIData& skindata)
{
    styleTabs(skindata.getThemeColor());
    // The title bar's and the tool strip's glyphs, the checked ones in the accent; the controls do not listen.
    for (const QWidget* strip : {m_ui->titleWidget, m_ui->topBtnWidget}) {
        for (CIconButtonEx* button : strip->findChildren<CIconButtonEx*>())
            button->followSkin();
    }
    // Also a forum page behind the moments page: it shows the skin when it comes to the front.
    if (m_forumDialog)
        m_forumDialog->changeSkin(skindata);
    update();
}

void SocialMainWidget::followPageInFront()
{
    const bool moments = !isForumMode();
    m_ui->pbtnDynamic->setVisible(moments);
    m_ui->mainbtnWidget->setVisible(moments);
    m_ui->pbtnForum->setVisible(!moments);
    m_ui->pbtnForumRefresh->setVisible(!moments);
    const bool detail = moments ? m_momentsShowsDetail : m_forumShowsDetail;
    m_ui->titleleftwidget->setVisible(detail);
    m_ui->topBtnWidget->setVisible(!detail);
    applyBubbleRule();
}

void SocialMainWidget::slot_showDynamicWidget()
{
    m_mode = MomentsMode;
    followPageInFront();
    // The forum's overlays lie over the whole window, and its pop-ups are windows of their own.
    if (m_forumDialog)
        m_forumDialog->putAwayOverlays();
    if (!m_dynamicDialog) {
        m_dynamicDialog = DynamicDialog::instance();
        addPage(m_dynamicDialog);
        connect(m_dynamicDialog, &DynamicDialog::signal_setBtnWidgetShow, this,
                &SocialMainWidget::slot_setBtnWidgetShow);
        connect(m_dynamicDialog, &DynamicDialog::signal_noticesShown, MsgAlertWidget::instance(), &QWidget::hide);
        // The page changes its view also from its own links and from back; it names the new view only after it
        // has said so, hence queued.
        connect(m_dynamicDialog, &DynamicDialog::signal_setBtnWidgetShow, this, &SocialMainWidget::updateNoticeButton,
                Qt::QueuedConnection);
        // Once made, the forum lies behind the moments whenever they are in front, on the view that was in front
        // when they came forward, which it keeps as it was: back from their first view shows it again.
        m_dynamicDialog->setWayOut([this] {
            if (!m_forumDialog)
                return false;
            slot_showForumWidget(false);
            return true;
        });
    }
    m_ui->stackedWidget->setCurrentWidget(m_dynamicDialog);
    m_dynamicDialog->bringBackPopups();
    updateNoticeButton();
}

void SocialMainWidget::slot_showForumWidget(bool bLoadAll)
{
    m_mode = ForumMode;
    followPageInFront();
    // The moments composer's pop-ups are windows of their own.
    if (m_dynamicDialog)
        m_dynamicDialog->putAwayPopups();
    if (!m_forumDialog) {
        m_forumDialog = ForumDialog::instance();
        addPage(m_forumDialog);
        connect(m_forumDialog, &ForumDialog::signal_setBtnWidgetShow, this, &SocialMainWidget::slot_setBtnWidgetShow);
        // The page changes its view also from its own links and its board list.
        connect(m_forumDialog, &ForumDialog::signal_setBtnWidgetShow, this, &SocialMainWidget::updateNoticeButton);
        connect(m_forumDialog, &ForumDialog::signal_showSetBlackListWidget, this,
                &SocialMainWidget::slot_showSetBlackListWidget);
        connect(m_forumDialog, &ForumDialog::signal_showSetStickWidget, this,
                &SocialMainWidget::slot_showSetStickWidget);
        connect(m_forumDialog, &ForumDialog::signal_showPushForumDynamicWidget, this,
                &SocialMainWidget::slot_showPushForumDynamicWidget);
        // A topic belongs to the moments: its card in a forum post opens it there.
        connect(m_forumDialog, &ForumDialog::signal_showShareTopic, this,
                [this](const QString& topicId, const QString& topicName) {
                    slot_showDynamicWidget();
                    if (!m_dynamicDialog->isLoaded())
                        m_dynamicDialog->loadPage(m_maximized);
                    m_dynamicDialog->slot_showShareTopic(topicId, topicName);
                });
    }
    if (bLoadAll) {
        m_forumDialog->showAllPage();
        m_forumDialog->setLoadAll(true);
    }
    m_ui->stackedWidget->setCurrentWidget(m_forumDialog);
    m_forumDialog->bringBackOverlays();
    updateNoticeButton();
}

void SocialMainWidget::slot_showForumWidget()
{
    slot_showForumWidget(true);
}

void SocialMainWidget::updateNoticeButton()
{
    // The page in front decides: the forum may have been left on its notices while the moments show a list.
    const bool notices = isForumMode() ? ForumManager::instance()->getCurrentPage() == ForumKey::notices
                                       : m_dynamicDialog && m_dynamicDialog->pageKey() == MomentsKey::notices;
    m_ui->altWithMeBtn->setChecked(notices);
}

void SocialMainWidget::slot_setBtnWidgetShow(bool bShow)
{
    // A page behind the other one may still name its view, when a late reply shows it: it keeps its bar until it
    // comes to the front.
    const QObject* const page = sender();
    const bool forum = page ? page == m_forumDialog : isForumMode();
    (forum ? m_forumShowsDetail : m_momentsShowsDetail) = bShow;
    followPageInFront();
}

#include "moc_SocialMainWidget.cpp"
