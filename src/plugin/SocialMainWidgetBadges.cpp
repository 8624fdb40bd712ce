// The red dot on the notice button and the floating bubble below it.
#include "plugin/SocialMainWidget.h"

#include "Forum/ForumManager.h"
#include "common/Dpi.h"
#include "dynamic/DynamicManager.h"
#include "plugin/MsgAlertWidget.h"
#include "ui_SocialMainWidget.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int dotSide = 8;
/// How far the dot reaches in from the notice button's right edge.
constexpr int dotInset = 10;

} // namespace

// Hiding everything returns before a count is stored, so the managers keep what they had.
// Otherwise the count goes to the manager of its kind, and the badges follow it whichever page is
// in front. A kind that is neither of the two stores nothing but still drives the badges.
void SocialMainWidget::setUnreadCount(bool hideAll, int count, int kind, const QString& senderPhoto)
{
    if (hideAll) {
        if (m_unreadDot)
            m_unreadDot->hide();
        MsgAlertWidget::instance()->hide();
        return;
    }
    if (kind == ForumUnread)
        ForumManager::instance()->setNoticeCount(count, senderPhoto);
    else if (kind == MomentsUnread)
        DynamicManager::instance()->setNoticeCount(count, senderPhoto);
    updateUnreadBadges(count, senderPhoto);
}

void SocialMainWidget::updateUnreadBadges(int count, const QString& senderPhoto)
{
    // The dot is made on the first count, even a count of zero, and then kept. Until then the
    // pointer is null, which the other methods here check for.
    if (!m_unreadDot) {
        m_unreadDot = new QLabel(m_ui->momentWidget);
        m_unreadDot->setObjectName("unreadDot");
        m_unreadDot->setFixedSize(dpiScaleSizeKeepMax(dotSide, dotSide));
        m_unreadDot->setStyleSheet(dpiScaleStyleSheet(m_dotStyle.arg("255,0,0").arg(255)));
        m_unreadDot->setAlignment(Qt::AlignCenter);
        m_unreadDot->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeUnreadDot();
    }
    if (count == 0) {
        m_unreadDot->hide();
        return;
    }
    m_unreadDot->show();

    MsgAlertWidget* const bubble = MsgAlertWidget::instance();
    // A widget is hidden when it gets a new parent, so the parent comes first and
    // applyBubbleRule() settles the visibility last, once the dot is shown and the bubble is in
    // place.
    bubble->setParent(m_ui->backWidget);
    bubble->setMessageCount(count, senderPhoto);
    placeBubbleUnderButton();
    applyBubbleRule();
}

void SocialMainWidget::placeBubbleUnderButton()
{
    const QWidget* const notices = m_ui->altWithMeBtn;
    const int bubbleWidth = MsgAlertWidget::instance()->width();
    // Centres the bubble below the button: with the button at x 100 and 40 wide, a bubble 120 wide
    // goes to 100 + (40 - 120) / 2 = 60 and reaches to 180.
    placeBubble({notices->x() + (notices->width() - bubbleWidth) / 2, notices->y() + notices->height()});
}

void SocialMainWidget::followNoticeButton()
{
    // The bubble is the window's only while a count has given it the window as parent.
    if (!m_unreadDot)
        return;
    placeUnreadDot();
    if (MsgAlertWidget::instance()->parentWidget() == m_ui->backWidget)
        placeBubbleUnderButton();
}

bool SocialMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        followNoticeButton();
    return QWidget::eventFilter(watched, event);
}

void SocialMainWidget::watchNoticeButton()
{
    // The button moves within the tool strip, and the strip's parts within the window, as the window's size changes.
    for (QWidget* const moving :
         {static_cast<QWidget*>(m_ui->altWithMeBtn), m_ui->momentWidget, m_ui->rightWidget, m_ui->topBtnWidget})
        moving->installEventFilter(this);
}

void SocialMainWidget::placeUnreadDot()
{
    const QWidget* const notices = m_ui->altWithMeBtn;
    m_unreadDot->move(notices->x() + notices->width() - dpiScale(dotInset), notices->y());
}

void SocialMainWidget::placeBubble(const QPoint& inTools)
{
    // Converted from the inside out, one parent at a time; the order has to match the nesting of
    // the three widgets.
    const QPoint inWindow =
        m_ui->topBtnWidget->mapToParent(m_ui->rightWidget->mapToParent(m_ui->momentWidget->mapToParent(inTools)));
    MsgAlertWidget::instance()->move(inWindow);
}

bool SocialMainWidget::isDotShown() const
{
    // isVisible() is also false while a parent is hidden, so a dot in a hidden strip counts as not
    // shown.
    return m_unreadDot && m_unreadDot->isVisible();
}

void SocialMainWidget::applyBubbleRule()
{
    MsgAlertWidget::instance()->setVisible(m_ui->titleWidget->isVisible() && isDotShown());
}

void SocialMainWidget::setMsgAlertVisible(bool show)
{
    MsgAlertWidget::instance()->setVisible(show && isDotShown());
}
