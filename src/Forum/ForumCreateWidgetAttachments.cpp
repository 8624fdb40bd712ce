#include "Forum/ForumCreateWidget.h"

#include "api/HttpVote.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/VoteWidget.h"
#include "controls/Placement.h"
#include "feed/FeedFiles.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumCreateWidget.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

QString cardPicture(const QString& name)
{
    const QString path = FeedFiles::cardPicturePath(name);
    return QFileInfo::exists(path) ? path : FeedFiles::defaultCardPicture();
}

} // namespace

void ForumCreateWidget::showAbove(PopupWindow* popup, const QWidget* tool)
{
    Placement::openAbove(popup, tool);
    popup->show();
    popup->activatePopup();
}

void ForumCreateWidget::closePopups()
{
    if (m_friendPicker)
        m_friendPicker->slot_close();
    if (m_picturePopup)
        m_picturePopup->slot_close();
    dropVoteCard();
}

void ForumCreateWidget::slot_showImageWidget()
{
    if (m_picturePopup)
        return;
    m_picturePopup = new ImageUpload(this);
    connect(m_picturePopup, &ImageUpload::signal_close, this, [this] { m_picturePopup.clear(); });
    connect(m_picturePopup, &ImageUpload::signal_beginUpLoadImg, this, &ForumCreateWidget::slot_setCreateBtnEnable);
    showAbove(m_picturePopup, m_ui->pbtnImage);
}

void ForumCreateWidget::slot_showVoteWidget()
{
    MurmelEventProcess::showVotePage();
}

void ForumCreateWidget::addVote(const VoteShareData* vote)
{
    if (!vote)
        return;
    m_newVote = *vote;
    m_ui->pbtnVote->setButtonEnabled(false);

    if (!m_voteCard) {
        m_voteCard = new VoteWidget(this);
        connect(m_voteCard, &VoteWidget::signal_deleteVote, this, &ForumCreateWidget::slot_deleteVote);
    }
    m_voteCard->setVoteTitle(m_newVote.getTitle());
    m_voteCard->setVoteId(m_newVote.getVoteId());
    Placement::openBelow(m_voteCard, m_ui->pbtnVote);
    m_voteCard->show();
}

void ForumCreateWidget::slot_deleteVote()
{
    m_ui->pbtnVote->setButtonEnabled(true);
    auto* const client = new HttpVote(this);
    connect(client, &HttpVote::signal_removeVoteFinished, this, &ForumCreateWidget::slot_removeVoteFinished);
    client->removeVote(m_newVote.getVoteId());
}

void ForumCreateWidget::slot_removeVoteFinished(bool success, const QString& voteId)
{
    if (!success)
        showWarnTip(QObject::tr("delete") + QObject::tr("vote") + QObject::tr("fail"), false);
    else if (voteId == m_newVote.getVoteId())
        dropVoteCard();
}

void ForumCreateWidget::dropVoteCard()
{
    if (!m_voteCard)
        return;
    m_voteCard->close();
    std::exchange(m_voteCard, nullptr)->deleteLater();
    m_ui->pbtnVote->setButtonEnabled(true);
}

void ForumCreateWidget::setServiceCard(const ServiceCardData& card)
{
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
    m_attachedKind = kind;
    m_ui->pbtnVote->setButtonEnabled(false);

    // The file service keeps no suffixes, so the name says nothing about the format.
    QImageReader reader(picture);
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(m_ui->sharePicLabel->maximumSize());
    m_ui->sharePicLabel->setPixmap(QPixmap::fromImage(reader.read()));
    m_ui->shareTitle->setText(title);
    m_ui->shareInfo->setText(info);
    m_ui->shareWidget->show();
}
