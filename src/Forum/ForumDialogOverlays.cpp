/*
 * Manages the widgets laid over the forum page: the composer for new posts and the one widget that
 * serves both blacklisting and sticking. Both are built when first asked for, kept in members and
 * set up again each time they are shown. Cards and results go to the composer if there is one.
 * putAwayOverlays() and bringBackOverlays() work as a pair around m_putAway, while the composer
 * keeps its own put-away state.
 */
#include "Forum/ForumDialog.h"

#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumSetWidget.h"
#include "controls/OverlayCover.h"

#include <utility>

void ForumDialog::showCreateWidget(QWidget* parent, const QString& topicId)
{
    if (!m_createWidget)
        m_createWidget = new ForumCreateWidget;
    // Done on each call and not just on creation, as the widget is kept and topicId may differ
    // from last time.
    m_createWidget->setTopicList(m_boards, topicId);
    OverlayCover::cover(m_createWidget, parent);
}

void ForumDialog::showPushForumDynamicWidget(const QString& strTopicalId)
{
    emit signal_showPushForumDynamicWidget(strTopicalId);
}

void ForumDialog::setServiceCard(const ServiceCardData& card)
{
    // Without a composer the card is dropped; it is not stored for one that is built later.
    if (m_createWidget)
        m_createWidget->setServiceCard(card);
}

void ForumDialog::setVoteShare(const VoteShareData& vote)
{
    if (m_createWidget)
        m_createWidget->setVoteShare(vote);
}

void ForumDialog::setLinkShare(const LinkShareData& link)
{
    if (m_createWidget)
        m_createWidget->setLinkShare(link);
}

void ForumDialog::addVote(const VoteShareData* vote)
{
    if (m_createWidget)
        m_createWidget->addVote(vote);
}

void ForumDialog::enableVoteButton()
{
    if (m_createWidget)
        m_createWidget->closePopups();
}

// A composer that was closed, not merely put away, does not hear of the result.
void ForumDialog::publishFinished(bool success)
{
    // The window around it may have been put away while the post was under way; the forum behind the other page
    // keeps it open.
    if (m_createWidget && (!m_createWidget->isHidden() || m_createWidget->isPutAway()))
        m_createWidget->publishFinished(success);
}

void ForumDialog::putAwayOverlays()
{
    // The widgets are gathered before the first is hidden, so that hiding one cannot change what
    // the search finds.
    QList<QWidget*> shown;
    // isHidden() asks about the widget's own state: it stays false while just an ancestor is out
    // of sight.
    if (m_setWidget && !m_setWidget->isHidden())
        shown << m_setWidget;
    // Such as a comment's friend picker: windows of their own, which the page's going does not hide.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow() && child->isVisible())
            shown << child;
    }
    for (QWidget* widget : shown) {
        widget->hide();
        // A menu is closed by its hiding, and is not opened again.
        if (widget->windowType() != Qt::Popup)
            m_putAway << widget;
    }
    // Kept out of m_putAway, since the composer has its own way back through bringBack().
    if (m_createWidget && !m_createWidget->isHidden())
        m_createWidget->putAway();
}

void ForumDialog::bringBackOverlays()
{
    if (m_createWidget)
        m_createWidget->bringBack();
    // The member is emptied before the first widget is shown, so a second call shows nothing
    // twice. A widget destroyed in the meantime has left a null pointer and is skipped.
    for (const QPointer<QWidget>& widget : std::exchange(m_putAway, {})) {
        if (widget) {
            widget->show();
            widget->raise();
        }
    }
}

void ForumDialog::slot_showBlackListWidget(const QString& strId, const QString& strTopicalId)
{
    emit signal_showSetBlackListWidget(strId, strTopicalId);
}

void ForumDialog::slot_showStickWidget(const QString& strId, const QString& strTopicalId)
{
    emit signal_showSetStickWidget(strId, strTopicalId);
}

void ForumDialog::showForumSetWidget(QWidget* parent, const QString& strId, const QString& strTopicalId,
                                     int operateType)
{
    if (!m_setWidget) {
        m_setWidget = new ForumSetWidget(ForumSetWidget::Blacklist);
        // Connected just once, with the widget's creation. Connected on each showing, the third
        // showing would make one confirmation send three requests.
        connect(m_setWidget, &ForumSetWidget::signal_addBlackList, this, &ForumDialog::slot_addBlackList);
        connect(m_setWidget, &ForumSetWidget::signal_stick, this, &ForumDialog::slot_stick);
    }
    m_setWidget->setStatusId(strId);
    m_setWidget->setTopicId(strTopicalId);
    // Replaces the Blacklist mode from the constructor, so the kept widget can serve either
    // operation.
    m_setWidget->setMode(operateType);
    OverlayCover::cover(m_setWidget, parent);
}

void ForumDialog::slot_addBlackList(const QString& strStatusId, int iDayCount)
{
    if (!checkOffline())
        ForumManager::instance()->requestAddBlackList(strStatusId, iDayCount);
}

// bIsStick is a number, not a flag: it goes on unchanged as the 1 (stick) or 2 (unstick) that
// requestSetTop() takes.
void ForumDialog::slot_stick(const QString& strStausId, int bIsStick, const QString& strTopicId, int iStickDayCount)
{
    if (!checkOffline())
        ForumManager::instance()->requestSetTop(strStausId, bIsStick, strTopicId, iStickDayCount);
}
