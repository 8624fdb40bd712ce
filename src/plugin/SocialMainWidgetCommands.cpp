// The host's commands and the page actions of the tools, each routed to the page of the current mode.
#include "plugin/SocialMainWidget.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "data/DynamicRequestData.h"
#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"
#include "data/VoteShareData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "host/HostProtocol.h"
#include "host/MurmelEventProcess.h"
#include "plugin/MsgAlertWidget.h"
#include "ui_SocialMainWidget.h"

#include <QDataStream>
#include <QLabel>

namespace {

/// The host record whose address the attachment holds, or 0.
qint64 attachedAddress(const QByteArray& attachment)
{
    qint64 address = 0;
    QDataStream stream(attachment);
    stream >> address;
    return address;
}

/// Hands a copy of the attached record to a page. A vote is the window's to delete; the others stay the host's.
template <typename Page>
void handOverAttachment(Page* page, int kind, const QByteArray& attachment,
                        void (Page::*takeCard)(const ServiceCardData&), void (Page::*takeVote)(const VoteShareData&),
                        void (Page::*takeLink)(const LinkShareData&))
{
    const qint64 address = attachedAddress(attachment);
    if (address == 0)
        return;
    switch (kind) {
    case SocialMainWidget::ServiceCardAttachment:
        (page->*takeCard)(*objectAt<const ServiceCardData>(address));
        break;
    case SocialMainWidget::VoteAttachment: {
        const std::unique_ptr<VoteShareData> vote(objectAt<VoteShareData>(address));
        (page->*takeVote)(*vote);
        break;
    }
    case SocialMainWidget::LinkAttachment:
        (page->*takeLink)(*objectAt<const LinkShareData>(address));
        break;
    default:
        break;
    }
}

} // namespace

void SocialMainWidget::showPage(int mode, int kind, const QString& id, bool maximized, const QByteArray& attachment)
{
    if (mode == MomentsMode)
        showMomentsPage(kind, id, maximized, attachment);
    else if (mode == ForumMode)
        showForumPage(kind, id, attachment);
}

void SocialMainWidget::showMomentsPage(int kind, const QString& id, bool maximized, const QByteArray& attachment)
{
    m_maximized = !maximized;
    updateMaxButton();
    slot_showDynamicWidget();
    if (!m_dynamicDialog->isLoaded())
        m_dynamicDialog->loadPage(m_maximized);

    if (id.isEmpty()) {
        m_dynamicDialog->slot_getSquareList();
    } else {
        m_dynamicDialog->setInitPending(false);
        // On the history before it is shown, as a link in the page does: the push keeps the state of the view in
        // front, which showing the next one clears, so that back finds it as it was.
        if (kind == TopicTarget) {
            m_dynamicDialog->pushPageKey(MomentsKey::topic(id));
            m_dynamicDialog->showUserOrTopicPage(id, DynamicDialog::TopicPage, {});
        } else {
            m_dynamicDialog->pushPageKey(MomentsKey::user(id));
            m_dynamicDialog->showUserOrTopicPage(id, DynamicDialog::UserPage, {});
        }
    }

    if (!attachment.isEmpty()) {
        // Once: a second request of the square before the first one's reply showed each of its posts twice.
        if (!id.isEmpty())
            m_dynamicDialog->slot_getSquareList();
        handOverAttachment(m_dynamicDialog, kind, attachment, &DynamicDialog::setServiceCard,
                           &DynamicDialog::setPendingVoteShare, &DynamicDialog::setPendingLinkShare);
    } else if (kind != TopicTarget) {
        DynamicManager::instance()->getNoticeCount();
    }
}

void SocialMainWidget::showForumPage(int kind, const QString& id, const QByteArray& attachment)
{
    slot_showForumWidget(false);

    if (id.isEmpty()) {
        m_forumDialog->showAllPage();
        m_forumDialog->setLoadAll(true);
    } else if (kind == TopicTarget) {
        // As from the board list: under the board's own header, with the view left on the history.
        m_forumDialog->showTopicPage(id);
    } else {
        m_forumDialog->showUserPageOf(id, DynamicRequestData::UserPageType, {});
        ForumDialog::addPageHistory(ForumKey::user(id));
    }

    if (!attachment.isEmpty()) {
        m_forumDialog->showAllPage();
        m_forumDialog->setLoadAll(true);
        m_forumDialog->showCreateWidget(this, {});
        handOverAttachment(m_forumDialog, kind, attachment, &ForumDialog::setServiceCard, &ForumDialog::setVoteShare,
                           &ForumDialog::setLinkShare);
    } else if (kind != TopicTarget && MurmelEventProcess::isOnline()) {
        ForumManager* const forum = ForumManager::instance();
        forum->loadNoticeCount();
        updateUnreadBadges(forum->getNoticeCount(), forum->getNoticeImgId());
    }
}

void SocialMainWidget::showTopicList(bool maximized)
{
    m_maximized = !maximized;
    updateMaxButton();
    slot_showDynamicWidget();
    m_dynamicDialog->openTopicList();
}

void SocialMainWidget::shareServiceCard(ServiceCardData* card)
{
    if (isForumMode())
        return;
    slot_showDynamicWidget();
    DynamicManager::instance()->shareServiceCard(*card);
}

void SocialMainWidget::enableVoteButton()
{
    if (isForumMode()) {
        if (!m_forumDialog)
            slot_showForumWidget(true);
        m_forumDialog->enableVoteButton();
    } else {
        if (!m_dynamicDialog)
            slot_showDynamicWidget();
        m_dynamicDialog->closeComposerPopups();
    }
}

void SocialMainWidget::refreshMsgAlert()
{
    if (isForumMode()) {
        applyBubbleRule();
    } else {
        slot_showDynamicWidget();
        m_dynamicDialog->refreshMsgAlert();
    }
}

void SocialMainWidget::showUnreadMark(int kind)
{
    if (kind == ForumUnread) {
        if (m_forumDialog)
            m_forumDialog->showUnreadMark();
    } else {
        slot_showDynamicWidget();
        // The mark brings the moments to the front: a page never opened before, or left by back for the forum,
        // opens on the square, as the client's moments command opens it, rather than stand empty. The square
        // loads a page not loaded yet, and leaves one loaded as it is.
        if (!m_dynamicDialog->isLoaded() || m_dynamicDialog->pageKey().isEmpty())
            m_dynamicDialog->slot_getSquareList();
        m_dynamicDialog->showSquareUnreadMark();
    }
}

void SocialMainWidget::addVote(VoteShareData* vote)
{
    if (isForumMode()) {
        if (m_forumDialog)
            m_forumDialog->addVote(vote);
    } else {
        slot_showDynamicWidget();
        m_dynamicDialog->addVote(vote);
    }
}

void SocialMainWidget::setMaximizedState(bool maximized)
{
    m_maximized = !maximized;
    updateMaxButton();
}

void SocialMainWidget::showForumTopicList()
{
    slot_showForumWidget(true);
    m_forumDialog->showTopicList();
}

void SocialMainWidget::routeToPage(const std::function<void(ForumDialog*)>& inForum,
                                   const std::function<void(DynamicDialog*)>& inMoments, NoticeRule rule)
{
    if (isForumMode()) {
        // Before the forum page exists, the forum branch has nothing to act on.
        if (!m_forumDialog)
            return;
        inForum(m_forumDialog);
    } else {
        inMoments(m_dynamicDialog);
        if (rule == RuleInForumOnly)
            return;
    }
    updateNoticeButton();
}

void SocialMainWidget::slot_showPublishWidget(const QString& strTopicId)
{
    routeToPage([this, strTopicId](ForumDialog* forum) { forum->showCreateWidget(this, strTopicId); },
                &DynamicDialog::showPublishInput);
}

void SocialMainWidget::slot_showPublishWidget()
{
    slot_showPublishWidget({});
}

void SocialMainWidget::slot_showNoticePage()
{
    if (m_unreadDot)
        m_unreadDot->hide();
    routeToPage(&ForumDialog::showNoticePage, &DynamicDialog::slot_showNoticePage);
}

void SocialMainWidget::slot_showSquare()
{
    routeToPage(
        [](ForumDialog* forum) {
            forum->showAllPage();
            forum->setLoadAll(true);
        },
        &DynamicDialog::showSquarePage);
}

void SocialMainWidget::slot_showMyDynamic()
{
    MsgAlertWidget::instance()->hide();
    routeToPage(&ForumDialog::showMyPage, &DynamicDialog::showMyPage);
}

void SocialMainWidget::slot_back()
{
    routeToPage(&ForumDialog::goBack, &DynamicDialog::goBack, RuleInForumOnly);
}

void SocialMainWidget::slot_refresh()
{
    routeToPage(&ForumDialog::refresh, &DynamicDialog::refreshPage, RuleInForumOnly);
}

void SocialMainWidget::slot_refreshForum()
{
    if (!m_forumDialog)
        return;
    m_forumDialog->refresh();
    updateNoticeButton();
}

void SocialMainWidget::slot_showSetBlackListWidget(const QString& strId, const QString& strTopicalId)
{
    if (isForumMode() && m_forumDialog)
        m_forumDialog->showForumSetWidget(this, strId, strTopicalId, 0);
}

void SocialMainWidget::slot_showSetStickWidget(const QString& strId, const QString& strTopicalId)
{
    if (isForumMode() && m_forumDialog)
        m_forumDialog->showForumSetWidget(this, strId, strTopicalId, 1);
}

void SocialMainWidget::slot_showPushForumDynamicWidget(const QString& strTopicalId)
{
    slot_showPublishWidget(strTopicalId);
}

void SocialMainWidget::slot_msgAlertShowNoticePage()
{
    if (m_unreadDot)
        m_unreadDot->hide();
    if (isForumMode()) {
        if (m_forumDialog)
            m_forumDialog->showNoticePage();
    } else {
        slot_showDynamicWidget();
        m_dynamicDialog->showNoticeList();
    }
    // The notices are open as they are through the button, and the button says so alike.
    updateNoticeButton();
}
