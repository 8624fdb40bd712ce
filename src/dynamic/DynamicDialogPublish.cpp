#include "dynamic/DynamicDialog.h"

#include "composer/ComposerAttachments.h"
#include "composer/ImageUpload.h"
#include "controls/CPushButtonIconEx.h"
#include "data/TopicData.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/page/FeedWebView.h"
#include "feed/FeedFiles.h"
#include "feed/Html.h"
#include "ui_DynamicDialog.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto repeatPostGuard = 10min;
constexpr auto scrollBarDelay = 200ms;
constexpr int contentTooLong = 10003;
constexpr int acceptedForReview = 10008;

const QLatin1String space("&nbsp;");
const QLatin1String emptyLine("<div><br></div>");

/// For a card in the composer, whose text the page puts into markup.
QString cardText(const QString& text)
{
    QString escaped = Html::escaped(text).toString();
    return escaped.replace(QLatin1String("&#39;"), QLatin1String("&apos;"));
}

QString cardPictureUrl(const QString& pictureName)
{
    const QString path = FeedFiles::cardPicturePath(pictureName);
    return FeedFiles::pageUrl(path.isEmpty() ? FeedFiles::defaultCardPicture() : path);
}

/// True when the composer holds nothing but blanks, line breaks and the topic's own tag.
bool composerIsEmpty(const QString& content, const QString& topicName)
{
    static const QRegularExpression invisible(QStringLiteral("\\x1b|<br>|&nbsp;"));
    QString probe = content;
    probe.remove(invisible);
    if (probe.trimmed().isEmpty() || probe == QLatin1String("<br>"))
        return true;

    QString text = content.trimmed();
    text.remove(space).remove(emptyLine).replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QString topicTag = '#' + topicName + '#';
    if (!topicName.isEmpty() && text.startsWith(topicTag))
        text.remove(0, topicTag.size());
    return text.trimmed().isEmpty();
}

/// The composer's HTML as it is sent. Its references are left for the conversion to markup to read, once.
QString postText(const QString& content)
{
    QString text = content;
    return text.replace(emptyLine, QLatin1String("<br>"));
}

/// The card of the composer that the page opened, named by the kind it answers with.
CardKind cardOfComposer(const QString& kind)
{
    static const QHash<QString, CardKind> cards{{QStringLiteral("2"), CardKind::Topic},
                                                {QStringLiteral("3"), CardKind::Service},
                                                {QStringLiteral("4"), CardKind::Vote},
                                                {QStringLiteral("5"), CardKind::Link}};
    return cards.value(kind, CardKind::None);
}

} // namespace

void DynamicDialog::slot_publish(const QString& content, bool bMoment, const QString& shareType)
{
    if (checkOffline())
        return;

    const ImageUpload* const popup = m_attachments->picturePopup();
    const QStringList names = popup && popup->isVisible() ? popup->pictureNames() : QStringList();
    const MomentsView view = MomentsView::of(m_pageKey);
    const QString topicId = view.kind == MomentsView::Kind::Topic ? view.id : m_pageKey;
    const QString topicName = DynamicManager::instance()->getTopicData(topicId).getTopicName();
    if (names.isEmpty() && composerIsEmpty(content, topicName)) {
        showWarnDialog(QObject::tr("inputcontent"), 0, 0, false);
        return;
    }
    // The guard holds the text as it was sent, so that is what a new post is compared with.
    const QString text = postText(content);
    if (m_repeatPostTimer->isActive() && text == m_lastPost) {
        showWarnDialog(QObject::tr("tenminpostagain"), 0, 0, false);
        return;
    }

    // A post carries one card. Which of the two goes is the user's to say: the vote made for the draft would not
    // come back once removed, and the card can be shared again.
    if (m_attachments->holdsTwoCards() && !shareType.isEmpty()) {
        showWarnDialog(QObject::tr("onecardperpost"), 0, 0, false);
        return;
    }

    // Only a post that goes out takes the pictures and the vote, which are kept aside until the post is in: a post
    // that fails gets them back, and a new draft meanwhile starts a picture pop-up of its own.
    const ComposerAttachments::Outgoing outgoing = m_attachments->send();
    const ComposerAttachments::Pictures& pictures = outgoing.pictures;

    DynamicManager* const manager = DynamicManager::instance();
    QString shareTopicId;
    bool isService = false;
    bool isVote = false;
    bool isLink = false;
    if (shareType == QLatin1String("1")) {
        shareTopicId = topicId;
    } else if (shareType == QLatin1String("2")) {
        isService = true;
        manager->setServiceCard(m_shownCards.service);
    } else if (shareType == QLatin1String("4")) {
        isVote = true;
        manager->setVoteCard(m_shownCards.vote);
    } else if (shareType == QLatin1String("5")) {
        isLink = true;
        manager->setLinkCard(m_shownCards.link);
    }

    if (outgoing.withVote) {
        isVote = true;
        manager->setVoteCard(outgoing.vote);
        // The vote is the post's until its result, and leaves no room for another meanwhile.
        updateVoteButton();
    }

    m_repeatPostTimer->stop();
    m_lastPost = text;
    m_repeatPostTimer->start(repeatPostGuard);

    m_publishedFromMoment = bMoment;
    if (bMoment)
        manager->publishShareDynamic(text, pictures.names, pictures.fileSizes, pictures.sizes, shareTopicId, isService,
                                     isVote, isLink);
    else
        manager->publishDynamic(text, topicId, pictures.names, pictures.fileSizes, pictures.sizes, isVote);
}

void DynamicDialog::slot_timeout()
{
    m_repeatPostTimer->stop();
}

void DynamicDialog::showPublishResult(bool ok, int code)
{
    const bool posted = ok || code == acceptedForReview;
    m_attachments->postFinished(posted);
    if (posted) {
        // The card went with the post; the input is emptied below.
        m_attachments->setCardKind(CardKind::None);
        showWarnDialog(QObject::tr("postsuccess"), 0, 0, true);
        page()->run(m_publishedFromMoment ? QStringLiteral("clearDynamicInput('1');")
                                          : QStringLiteral("clearDynamicInput('0');"));
        updateVoteButton();
        return;
    }
    // The composer keeps the post and its pictures, and the user may send it again straight away.
    m_repeatPostTimer->stop();
    m_lastPost.clear();
    showWarnDialog(code == contentTooLong ? QObject::tr("contenttoolong") : QObject::tr("postfail"), 0, 0, false);
}

void DynamicDialog::setServiceCard(const ServiceCardData& card)
{
    m_handedCards.service = card;
    m_pendingShare = ShareKind::ServiceCard;
}

void DynamicDialog::setPendingVoteShare(const VoteShareData& vote)
{
    m_handedCards.vote = vote;
    m_pendingShare = ShareKind::Vote;
}

void DynamicDialog::setPendingLinkShare(const LinkShareData& link)
{
    m_handedCards.link = link;
    m_pendingShare = ShareKind::Link;
}

void DynamicDialog::showPendingShare()
{
    if (m_blocked || m_pendingShare == ShareKind::None)
        return;
    showMask(true);
    const ShareKind kind = m_pendingShare;
    m_pendingShare = ShareKind::None;
    switch (kind) {
    case ShareKind::ServiceCard: {
        m_shownCards.service = m_handedCards.service;
        const ServiceCardData& card = m_shownCards.service;
        page()->focusFrame();
        page()->call("showMomentInput", QStringLiteral("3"));
        const QString text = card.getTitle().isEmpty() ? card.getContent() : card.getTitle();
        page()->call("showServiceInfo", cardText(text), cardPictureUrl(card.getImage()));
        m_attachments->setCardKind(CardKind::Service);
        break;
    }
    case ShareKind::Vote:
        showVoteShareInput(m_handedCards.vote);
        break;
    case ShareKind::Link: {
        m_shownCards.link = m_handedCards.link;
        const LinkShareData& link = m_shownCards.link;
        page()->focusFrame();
        page()->call("showMomentInput", QStringLiteral("5"));
        page()->call("showWebInfo", cardText(link.getTitle()), cardPictureUrl(link.getImage()));
        m_attachments->setCardKind(CardKind::Link);
        break;
    }
    case ShareKind::None:
        return;
    }
    QTimer::singleShot(scrollBarDelay, this, &DynamicDialog::slot_hideDynamicScroll);
}

void DynamicDialog::slot_hideDynamicScroll()
{
    page()->call("hideScrollBar");
}

void DynamicDialog::slot_shareTopic()
{
    page()->focusFrame();
    page()->call("showMomentInput", QStringLiteral("2"));
    m_attachments->setCardKind(CardKind::Topic);
    showMask(true);
    const MomentsView view = MomentsView::of(m_pageKey);
    if (view.kind != MomentsView::Kind::Topic)
        return;
    const TopicData topic = DynamicManager::instance()->getTopicData(view.id);
    page()->call("showTopicInfo", '#' + topic.getTopicName() + '#', topic.getTopicDesc(), topic.getPartakeNum(),
                 FeedFiles::pageUrl(topicAvatar(topic)), view.id);
}

void DynamicDialog::showPublishInput()
{
    if (!m_skinApplied) {
        slot_changSkin();
        m_skinApplied = true;
    }
    // The composer is part of the feed's page: a view that hides the page, the topic browser or the failed
    // notices, gives way to the square, over which the composer opens.
    if (!webViewShown())
        showSquarePage();
    page()->focusFrame();
    // The plain composer, unless it brings back a draft that another view put away with its shared card, which then
    // holds the vote tool again. A share that the user closed unsent is given up, and leaves the vote tool free.
    m_attachments->setCardKind(cardOfComposer(page()->call("showMomentInput", QStringLiteral("1")).toString()));
    const bool bothRows = m_ui->hottopichorizontalWidget->isVisible() && m_ui->sorthorizontalWidget->isVisible();
    page()->call("setMomentMargin", bothRows ? QStringLiteral("2") : QStringLiteral("1"));
    showMask(true);
}
