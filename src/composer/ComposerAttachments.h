// What a composer has attached to the post being written: its pictures, a vote made for it, a card and mentions.
// They are kept together, hidden and shown with the composer, and ended together, so that none outlives its draft,
// is lost while the draft lives, or goes out with another post.
#pragma once

#include "composer/MentionMap.h"
#include "data/CardKind.h"
#include "data/VoteShareData.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>

class ImageUpload;
class QWidget;
class VoteWidget;

class ComposerAttachments : public QObject
{
    Q_OBJECT

public:
    /// What the picture pop-up hands to a post.
    struct Pictures
    {
        QStringList names;
        QStringList fileSizes;
        QList<QSize> sizes;
    };

    /// The pop-ups and the vote card are children of the owner.
    explicit ComposerAttachments(QWidget* owner);
    ~ComposerAttachments() override;

    // Pictures

    /// The draft's picture pop-up, or null. One whose pictures are on their way with a post is not the draft's.
    ImageUpload* picturePopup() const;
    /// A new pop-up for the draft, which must have none; the caller places it and shows it.
    ImageUpload* newPicturePopup();
    /// The pictures of the draft's pop-up, whether it shows or not.
    Pictures pictures() const;
    /// What a post takes of the draft.
    struct Outgoing
    {
        Pictures pictures;
        bool withVote = false;
        VoteShareData vote;
    };
    /// The pictures of the shown pop-up and the vote of the shown card go with a post: both are put aside, hidden,
    /// until the post's result, and the draft may start a new picture pop-up meanwhile. Nothing of what does not
    /// show.
    Outgoing send();
    /// Closes the draft's picture pop-up when it holds no picture.
    void closeEmptyPicturePopup();
    /// Sent pictures and vote are dropped once the post is in, the vote staying on the services, and come back to
    /// the draft when it failed.
    void postFinished(bool ok);

    // The vote made for the post

    /// A vote card, shown or hidden with its composer or on its way with a post, or a vote card among the cards.
    bool hasVote() const;
    /// A post carries one card, and a vote is one: the vote tool is free only while the draft has neither.
    bool hasRoomForVote() const { return !hasVote() && m_cardKind == CardKind::None; }
    /// The draft holds a vote card beside a card, of which a post could carry only one.
    bool holdsTwoCards() const;
    /// The vote card is attached and shown.
    bool showsVoteCard() const;
    const VoteShareData& vote() const { return m_vote; }
    VoteWidget* voteCard() const;
    /// Shows the vote on the card, made when there is none, where the composer's rule places it.
    void attachVote(const VoteShareData& vote, const std::function<void(QWidget* card)>& place);
    /// The vote went out with the post: the card goes, the vote stays on the services.
    void dropVote();

    // Card and mentions

    CardKind cardKind() const { return m_cardKind; }
    void setCardKind(CardKind kind);
    MentionMap& mentions() { return m_mentions; }

    // All together

    /// The composer is put away with its draft: every pop-up is hidden and kept.
    void hide();
    /// The composer is back: what was hidden with it shows again.
    void show();
    bool isPutAway() const { return m_hidden; }
    /// The draft is dropped: pictures, card and mentions go, and a vote that no post carries is removed from the
    /// services.
    void end();

signals:
    /// Whether the draft has room for a vote, for the composer's vote button, after every change of vote or card.
    void signal_roomForVote(bool room);
    /// False while a picture uploads.
    void signal_canPublish(bool canPublish);
    void signal_voteRemovalFailed();

private slots:
    void slot_deleteVote();
    void slot_removeVoteFinished(bool ok, const QString& voteId);

private:
    void closeVoteCard();
    void adoptPictures(ImageUpload* popup);
    void takeBackPictures(ImageUpload* popup);
    void takeBackVote(VoteWidget* card, const VoteShareData& vote);
    void removeVote(const QString& voteId);
    void notifyVote();

    /// What a post under way took of the draft; null where it took nothing.
    struct Sent
    {
        QPointer<ImageUpload> pictures;
        QPointer<VoteWidget> voteCard;
        VoteShareData vote;
    };

    QWidget* m_owner;
    QPointer<ImageUpload> m_pictures;
    QList<Sent> m_sent; ///< One for each post under way, in the order of the posts.
    QPointer<VoteWidget> m_voteCard;
    VoteShareData m_vote;
    QStringList m_endedVoteIds;    ///< Removals asked for by drafts that ended.
    QStringList m_removingVoteIds; ///< Removals on their way.
    CardKind m_cardKind = CardKind::None;
    MentionMap m_mentions;
    bool m_hidden = false;
    bool m_picturesWereShown = false;
    bool m_voteCardWasShown = false;
};
