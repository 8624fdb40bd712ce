#include "composer/ComposerAttachments.h"

#include "api/HttpVote.h"
#include "composer/ImageUpload.h"
#include "composer/VoteWidget.h"

#include <QWidget>

#include <algorithm>

ComposerAttachments::ComposerAttachments(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

ComposerAttachments::~ComposerAttachments() = default;

ImageUpload* ComposerAttachments::picturePopup() const
{
    return m_pictures;
}

VoteWidget* ComposerAttachments::voteCard() const
{
    return m_voteCard;
}

ImageUpload* ComposerAttachments::newPicturePopup()
{
    // Asked for from the composer, which is therefore in front with all it holds.
    show();
    auto* const popup = new ImageUpload(m_owner);
    adoptPictures(popup);
    return popup;
}

void ComposerAttachments::adoptPictures(ImageUpload* popup)
{
    m_pictures = popup;
    connect(popup, &ImageUpload::signal_beginUpLoadImg, this, [this, popup](bool canPublish) {
        if (popup == m_pictures)
            emit signal_canPublish(canPublish);
    });
}

ComposerAttachments::Pictures ComposerAttachments::pictures() const
{
    if (!m_pictures)
        return {};
    return {m_pictures->pictureNames(), m_pictures->pictureFileSizes(), m_pictures->pictureSizes()};
}

ComposerAttachments::Outgoing ComposerAttachments::send()
{
    // One entry for each post, whatever it takes, since the results come in the order of the posts.
    Sent sent;
    Outgoing outgoing;
    if (m_pictures && m_pictures->isVisible()) {
        outgoing.pictures = pictures();
        sent.pictures = m_pictures;
        m_pictures->hide();
        m_pictures.clear();
        emit signal_canPublish(true);
    }
    if (showsVoteCard()) {
        outgoing.withVote = true;
        outgoing.vote = m_vote;
        sent.voteCard = m_voteCard;
        sent.vote = m_vote;
        // Hidden, not closed: the card comes back with the draft if the post fails. Meanwhile the vote is the post's,
        // and the draft has no room for another.
        m_voteCard->hide();
        m_voteCard.clear();
        m_voteCardWasShown = false;
    }
    m_sent.append(sent);
    return outgoing;
}

void ComposerAttachments::closeEmptyPicturePopup()
{
    if (!m_pictures || !m_pictures->pictureNames().isEmpty())
        return;
    m_pictures->close();
    m_pictures.clear();
    m_picturesWereShown = false;
}

void ComposerAttachments::postFinished(bool ok)
{
    if (m_sent.isEmpty())
        return;
    const Sent sent = m_sent.takeFirst();
    if (ok) {
        if (sent.pictures)
            sent.pictures->slot_close();
        // The vote is the post's now, and stays on the services.
        if (sent.voteCard) {
            sent.voteCard->close();
            sent.voteCard->deleteLater();
            notifyVote();
        }
        return;
    }
    // The card opens over the pictures, as it did when it was made.
    if (sent.pictures)
        takeBackPictures(sent.pictures);
    if (sent.voteCard)
        takeBackVote(sent.voteCard, sent.vote);
}

void ComposerAttachments::takeBackPictures(ImageUpload* popup)
{
    // The draft that failed keeps its pictures, with those the user added since.
    if (m_pictures) {
        m_pictures->takePicturesFrom(popup);
        popup->slot_close();
        return;
    }
    adoptPictures(popup);
    if (m_hidden)
        m_picturesWereShown = true;
    else
        popup->show();
}

void ComposerAttachments::takeBackVote(VoteWidget* card, const VoteShareData& vote)
{
    if (m_voteCard) {
        // The draft took another vote meanwhile, which keeps its place; the one that no post carries goes.
        m_endedVoteIds << vote.getVoteId();
        card->deleteLater();
        removeVote(vote.getVoteId());
        return;
    }
    m_voteCard = card;
    m_vote = vote;
    if (m_hidden) {
        m_voteCardWasShown = true;
    } else {
        card->show();
        card->raise();
    }
    notifyVote();
}

bool ComposerAttachments::hasVote() const
{
    const bool voteUnderWay =
        std::any_of(m_sent.cbegin(), m_sent.cend(), [](const Sent& sent) { return sent.voteCard; });
    return m_voteCard || voteUnderWay || m_cardKind == CardKind::Vote;
}

bool ComposerAttachments::holdsTwoCards() const
{
    return m_voteCard && m_cardKind != CardKind::None;
}

bool ComposerAttachments::showsVoteCard() const
{
    return m_voteCard && m_voteCard->isVisible();
}

void ComposerAttachments::attachVote(const VoteShareData& vote, const std::function<void(QWidget* card)>& place)
{
    // The vote page was opened from the composer, which is therefore in front with all it holds.
    show();
    m_vote = vote;
    if (!m_voteCard) {
        m_voteCard = new VoteWidget(m_owner);
        connect(m_voteCard, &VoteWidget::signal_deleteVote, this, &ComposerAttachments::slot_deleteVote);
    }
    m_voteCard->setVoteTitle(vote.getTitle());
    m_voteCard->setVoteId(vote.getVoteId());
    place(m_voteCard);
    m_voteCard->show();
    notifyVote();
}

void ComposerAttachments::dropVote()
{
    closeVoteCard();
    notifyVote();
}

void ComposerAttachments::closeVoteCard()
{
    if (!m_voteCard)
        return;
    m_voteCard->close();
    m_voteCard->deleteLater();
    m_voteCard.clear();
    m_voteCardWasShown = false;
}

void ComposerAttachments::slot_deleteVote()
{
    // The card stays until the answer. A second removal meanwhile would fail on the vote that the first removed, and
    // say so.
    removeVote(m_vote.getVoteId());
}

void ComposerAttachments::removeVote(const QString& voteId)
{
    if (m_removingVoteIds.contains(voteId))
        return;
    m_removingVoteIds << voteId;
    auto* const client = new HttpVote(this);
    connect(client, &HttpVote::signal_removeVoteFinished, this, &ComposerAttachments::slot_removeVoteFinished);
    client->removeVote(voteId);
}

void ComposerAttachments::slot_removeVoteFinished(bool ok, const QString& voteId)
{
    m_removingVoteIds.removeOne(voteId);
    const bool ofEndedDraft = m_endedVoteIds.removeOne(voteId);
    if (!ok)
        emit signal_voteRemovalFailed();
    // Only the card of the vote removed goes; a later vote may have taken its place meanwhile. A card stays to be
    // removed again, unless its draft has gone.
    if (m_voteCard && m_voteCard->getVoteId() == voteId && (ok || ofEndedDraft))
        dropVote();
}

void ComposerAttachments::setCardKind(CardKind kind)
{
    const bool hadRoom = hasRoomForVote();
    m_cardKind = kind;
    if (hasRoomForVote() != hadRoom)
        notifyVote();
}

void ComposerAttachments::notifyVote()
{
    emit signal_roomForVote(hasRoomForVote());
}

void ComposerAttachments::hide()
{
    if (m_hidden)
        return;
    m_hidden = true;
    m_picturesWereShown = m_pictures && m_pictures->isVisible();
    m_voteCardWasShown = m_voteCard && m_voteCard->isVisible();
    if (m_picturesWereShown)
        m_pictures->hide();
    if (m_voteCardWasShown)
        m_voteCard->hide();
}

void ComposerAttachments::show()
{
    if (!m_hidden)
        return;
    m_hidden = false;
    if (m_pictures && m_picturesWereShown)
        m_pictures->show();
    if (m_voteCard && m_voteCardWasShown) {
        m_voteCard->show();
        m_voteCard->raise();
    }
}

void ComposerAttachments::end()
{
    if (m_pictures)
        m_pictures->slot_close();
    // No card stays behind the draft, whatever the services answer.
    if (m_voteCard) {
        m_endedVoteIds << m_voteCard->getVoteId();
        m_voteCard->hide();
        m_voteCardWasShown = false;
        slot_deleteVote();
    }
    m_mentions.clear();
    setCardKind(CardKind::None);
    m_hidden = false;
}

#include "moc_ComposerAttachments.cpp"
