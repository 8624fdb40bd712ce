/*
 * Connects the composer with its pictures, votes and shared cards, and hides or restores them
 * together with the draft. ComposerAttachments holds the kind of the attached card and decides
 * whether a vote still fits; the card's data stays in m_cards until send() reads it. The three
 * card setters store their record and end in showCard(), which fills the preview. Code that
 * changes what is attached calls updateVoteTool() afterwards, so that the vote button follows.
 */
#include "Forum/ForumCreateWidget.h"

#include "composer/ComposerAttachments.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "controls/Placement.h"
#include "feed/FeedFiles.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumCreateWidget.h"

#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace {

QString cardPicture(const QString& name)
{
    // Falls back to the default picture as long as the card's own file is not on disk.
    const QString path = FeedFiles::cardPicturePath(name);
    return QFileInfo::exists(path) ? path : FeedFiles::defaultCardPicture();
}

} // namespace

void ForumCreateWidget::showAbove(PopupWindow* popup, const QWidget* tool)
{
    // Placed before it is shown, so that the pop-up does not appear elsewhere and then jump.
    Placement::openAbove(popup, tool);
    popup->show();
    popup->activatePopup();
}

void ForumCreateWidget::connectAttachments()
{
    connect(m_attachments, &ComposerAttachments::signal_roomForVote, this, &ForumCreateWidget::updateVoteTool);
    connect(m_attachments, &ComposerAttachments::signal_canPublish, this, &ForumCreateWidget::slot_setCreateBtnEnable);
    connect(m_attachments, &ComposerAttachments::signal_voteRemovalFailed, this,
            [this] { showWarnTip(QObject::tr("delete") + QObject::tr("vote") + QObject::tr("fail"), false); });
}

void ForumCreateWidget::updateVoteTool()
{
    m_ui->pbtnVote->setButtonEnabled(m_attachments->hasRoomForVote());
}

void ForumCreateWidget::closePopups()
{
    // The picker holds nothing yet; pictures, vote, card and mentions stay with the draft.
    if (m_friendPicker)
        m_friendPicker->slot_close();
    updateVoteTool();
}

void ForumCreateWidget::putAway()
{
    m_isPutAway = true;
    // Noted before hiding, since afterwards a picker that was open could not be told from one that
    // was not.
    m_pickerPutAway = m_friendPicker && m_friendPicker->isVisible();
    if (m_pickerPutAway)
        m_friendPicker->hide();
    m_attachments->hide();
    hide();
}

void ForumCreateWidget::bringBack()
{
    // Makes a second call harmless, and also a call after slot_close() has ended the draft.
    if (!std::exchange(m_isPutAway, false))
        return;
    show();
    raise();
    m_attachments->show();
    // If the picker has gone meanwhile, the flag is left as it is; the next putAway() sets it
    // afresh.
    if (m_friendPicker && std::exchange(m_pickerPutAway, false))
        m_friendPicker->show();
}

void ForumCreateWidget::slot_showImageWidget()
{
    // One picture pop-up at a time: another click leaves the present one alone.
    if (m_attachments->picturePopup())
        return;
    showAbove(m_attachments->newPicturePopup(), m_ui->pbtnImage);
}

void ForumCreateWidget::slot_showVoteWidget()
{
    // Opens the page for making a vote; the finished vote arrives through addVote().
    if (m_attachments->hasRoomForVote())
        MurmelEventProcess::showVotePage();
}

void ForumCreateWidget::addVote(const VoteShareData* vote)
{
    if (!vote)
        return;
    m_attachments->attachVote(*vote, [this](QWidget* card) { Placement::openBelow(card, m_ui->pbtnVote); });
    updateVoteTool();
}

void ForumCreateWidget::setServiceCard(const ServiceCardData& card)
{
    // Cards of other kinds stay in m_cards, but the kind set by showCard() decides which one is
    // sent.
    m_cards.service = card;
    showCard(CardKind::Service, cardPicture(card.getImage()),
             card.getTitle().isEmpty() ? card.getContent() : card.getTitle());
}

void ForumCreateWidget::setVoteShare(const VoteShareData& vote)
{
    m_cards.vote = vote;
    showCard(CardKind::Vote, QStringLiteral("Resources/images/Dynamic/vote_icon.png"), vote.getTitle(),
             vote.getDescribe() + QObject::tr("launch"));
}

void ForumCreateWidget::setLinkShare(const LinkShareData& link)
{
    m_cards.link = link;
    showCard(CardKind::Link, cardPicture(link.getImage()), link.getTitle());
}

void ForumCreateWidget::showCard(CardKind kind, const QString& picture, const QString& title, const QString& info)
{
    // The kind comes first, because an attached card can leave no room for a vote and
    // updateVoteTool() asks about that.
    m_attachments->setCardKind(kind);
    updateVoteTool();

    // The file service keeps no suffixes, so the name says nothing about the format.
    QImageReader reader(picture);
    reader.setDecideFormatFromContent(true);
    // Has to be set before read(), which then delivers the picture at the label's size.
    reader.setScaledSize(m_ui->sharePicLabel->maximumSize());
    // A picture that cannot be read gives a null image, which empties the label instead of leaving
    // the previous card's picture there.
    m_ui->sharePicLabel->setPixmap(QPixmap::fromImage(reader.read()));
    m_ui->shareTitle->setText(title);
    // Cards without further information pass an empty string, which removes the text of the card
    // before.
    m_ui->shareInfo->setText(info);
    m_ui->shareWidget->show();
}
