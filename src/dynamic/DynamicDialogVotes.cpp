/*
 * Handles votes on two paths. A vote made for the draft goes from showVotePage to addVote, which
 * attaches it as a card near the pointer. A vote already in the feed goes from showVoteMenu
 * through slot_voteMenuClick and checkVoteStatus to slot_getVoteStatusFinished, with m_menuVote
 * and m_voteShareMode carrying the choice across the wait. What the composer shows as a shared
 * vote is kept in m_shownCards.vote, from which slot_publish takes it.
 */
#include "dynamic/DynamicDialog.h"

#include "api/HttpVote.h"
#include "common/Dpi.h"
#include "composer/ComposerAttachments.h"
#include "controls/Placement.h"
#include "data/VoteStatusData.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PageMenus.h"
#include "feed/Html.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QStackedWidget>

namespace {

constexpr int voteCardDrop = 20;

// The status codes that slot_getVoteStatusFinished tells apart.
enum VoteStatus { Shareable = 1, NotShareable = 2, Deleted = 3 };

} // namespace

void DynamicDialog::showVotePage()
{
    // One card to a post, and a vote is one: the page's button is off meanwhile, and so is this way to a second.
    if (!m_attachments->hasRoomForVote())
        return;
    MurmelEventProcess::showVotePage();
    // Kept for addVote, because the pointer may be elsewhere by the time the vote is handed over.
    m_votePointer = QCursor::pos();
}

void DynamicDialog::addVote(const VoteShareData* vote)
{
    if (!vote)
        return;
    page()->focusFrame();
    // The lambda captures the dialog, so it reads m_votePointer when the card is placed, not when
    // the vote is attached.
    m_attachments->attachVote(*vote, [this](QWidget* card) { placeVoteCard(card, m_votePointer); });
}

// With the pointer at y 500, a scaled drop of 20 and a card 300 high, the card's top is at 520
// below the pointer or at 180 above it, which leaves a gap of 20 either way.
void DynamicDialog::placeVoteCard(QWidget* card, const QPoint& pointer)
{
    // Without room below the pointer, the card opens as far above it.
    const int above = pointer.y() - dpiScale(voteCardDrop) - Placement::windowSize(card).height();
    Placement::moveInsideOrTurned(card, pointer + QPoint(0, dpiScale(voteCardDrop)), above);
}

void DynamicDialog::connectAttachments()
{
    // The mask and the draft's pop-ups belong to the web view, and go whenever another page of the stacks hides it.
    for (const QStackedWidget* stack : {m_ui->stackedWidget, m_ui->dynamicstackedWidget})
        connect(stack, &QStackedWidget::currentChanged, this, &DynamicDialog::updateComposerOverlays);
    connect(m_attachments, &ComposerAttachments::signal_roomForVote, this, &DynamicDialog::updateVoteButton);
    connect(m_attachments, &ComposerAttachments::signal_canPublish, this, &DynamicDialog::slot_setPublishBtnEnable);
    connect(m_attachments, &ComposerAttachments::signal_voteRemovalFailed, this,
            [this] { showWarnDialog(QObject::tr("delete") + QObject::tr("vote") + QObject::tr("fail"), 0, 0, false); });
}

// Reads the current state instead of taking it as an argument, so signals and the publishing code
// can call it whenever a vote may have come or gone.
void DynamicDialog::updateVoteButton()
{
    page()->focusFrame();
    page()->call("setVoteBtnEnable", m_attachments->hasRoomForVote());
}

void DynamicDialog::showVoteMenu(const QString& id, const QString& voteId, const QString& voteName,
                                 const QString& voteDes, const QString& strVoteUid, const QString& strVoteShareMode)
{
    m_contextItem = id;
    // Starts from a fresh object so that nothing of the vote in the previous menu remains.
    m_menuVote = VoteShareData();
    m_menuVote.setVoteId(voteId);
    m_menuVote.setTitle(voteName);
    m_menuVote.setDescribe(voteDes);
    m_menuVote.setCreatorId(strVoteUid);
    // Only "0" forbids sharing; an empty or unknown mode counts as shareable. When forbidden, both
    // sharing actions are hidden.
    const bool shareable = strVoteShareMode != QLatin1String("0");
    m_menuVote.setShareMode(shareable);
    m_transmitVote->setVisible(shareable);
    m_shareVote->setVisible(shareable);
    PageMenus::popUp(m_voteMenu);
}

void DynamicDialog::slot_voteMenuClick(const QAction* action)
{
    if (action == m_transmitVote || action == m_shareVote) {
        // The choice is stored because it is carried out only after the vote's status has come
        // back.
        m_voteShareMode = action == m_transmitVote ? VoteShareMode::Transmit : VoteShareMode::ShareToFriends;
        checkVoteStatus(m_menuVote.getVoteId());
    } else {
        collectMenuItem();
    }
}

void DynamicDialog::checkVoteStatus(const QString& voteId)
{
    auto* const vote = new HttpVote(this);
    // Connected before the request starts, so that an answer cannot come ahead of the connection.
    connect(vote, &HttpVote::signal_getVoteStatusFinished, this, &DynamicDialog::slot_getVoteStatusFinished);
    vote->getVoteStatus(voteId);
}

void DynamicDialog::slot_getVoteStatusFinished(int nStatus, const QString& strVoteId)
{
    // If the menu was opened on another vote during the wait, m_menuVote now holds that one, and
    // the late answer for the first is dropped.
    if (strVoteId != m_menuVote.getVoteId())
        return;
    switch (nStatus) {
    case Shareable:
        if (m_voteShareMode == VoteShareMode::Transmit) {
            VoteStatusData status;
            status.setCreatorId(m_menuVote.getCreatorId());
            status.setText(m_menuVote.getDescribe());
            status.setTitle(m_menuVote.getTitle());
            status.setVoteId(m_menuVote.getVoteId());
            status.setFlag(m_menuVote.getShareMode());
            MurmelEventProcess::sendVoteStatus(status);
        } else {
            // Shown at once, beside whatever waits for the next square list.
            m_shownCards.vote = m_menuVote;
            page()->focusFrame();
            // "4" is the vote composer, the same value that cardOfComposer maps to CardKind::Vote
            // and slot_publish tests as the share type.
            page()->call("showMomentInput", QStringLiteral("4"));
            page()->call("showVoteInfo", Html::escaped(m_menuVote.getTitle()).toString(),
                         Html::escaped(m_menuVote.getDescribe()).toString());
            m_attachments->setCardKind(CardKind::Vote);
            showMask(true);
        }
        break;
    case NotShareable:
        showWarnDialog(QObject::tr("voteCannotShare"), 0, 0, false);
        break;
    case Deleted:
        showWarnDialog(QObject::tr("voteIsDeleted"), 0, 0, false);
        break;
    // An unknown status does nothing and tells the user nothing.
    default:
        break;
    }
}

// Shows a vote handed over from elsewhere. It does not raise the mask itself: showPendingShare has
// done so before calling.
void DynamicDialog::showVoteShareInput(const VoteShareData& vote)
{
    if (m_blocked)
        return;
    // A copy of its own, so that a vote handed over later does not change the one on show. It
    // keeps the plain description; the "launch" text is added only to what the page displays,
    // before escaping.
    m_shownCards.vote = vote;
    page()->focusFrame();
    page()->call("showMomentInput", QStringLiteral("4"));
    page()->call("showVoteInfo", Html::escaped(vote.getTitle()).toString(),
                 Html::escaped(vote.getDescribe() + QObject::tr("launch")).toString());
    m_attachments->setCardKind(CardKind::Vote);
}
