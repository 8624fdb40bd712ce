/*
 * Fills a template with the one card that a post carries: the kind decides which section shows,
 * and only that card's function sets its placeholders. The TemplateValues object is handed through
 * and collects the results. Pictures and videos are looked up on disk first, and missing ones are
 * requested from FeedDownloads. The values are completed in the same call, with a default picture
 * or a hidden preview standing in for what is missing.
 */
#include "feed/CardValues.h"

#include "common/CommonFun.h"
#include "data/DynamicResponseData.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/TemplateValues.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString firstNonEmpty(const QString& preferred, const QString& fallback)
{
    return preferred.isEmpty() ? fallback : preferred;
}

void addTopicCard(TemplateValues& values, const TopicShareData& topic, FeedDownloads& downloads)
{
    const QString picture = FeedFiles::picturePath(topic.getPhotoId());
    // TOPIC_HEAD_NAME is set only while the picture is missing; TOPIC_HEAD gets a URL either way,
    // from the picture or its default.
    if (!QFileInfo::exists(picture)) {
        values.text("TOPIC_HEAD_NAME", topic.getPhotoId());
        downloads.downTopicAvatar(topic.getTopicId(), topic.getPhotoId());
    }
    values.text("TOPIC_NAME", '#' + topic.getTopicName() + '#')
        .text("TOPIC_DESCRIBE", topic.getTopicDesc())
        .text("TOPIC_COUNT", topic.getPartakeNum() + QStringLiteral("讨论"))
        .text("TOPIC_ID", topic.getTopicId())
        .text("TOPIC_NAME_TOOLTIP", topic.getTopicName())
        .text("TOPIC_HEAD", FeedFiles::pageUrl(FeedFiles::topicPictureOrDefault(picture)));
}

/// A card's picture, and the name by which the page asks for it while it is missing.
struct CardPicturePlaceholders
{
    const char* picture;
    const char* missingName;
};

void addCardPicture(TemplateValues& values, CardPicturePlaceholders placeholders, const QString& pictureName,
                    FeedDownloads& downloads)
{
    QString picture = FeedFiles::cardPicturePath(pictureName);
    if (!QFileInfo::exists(picture)) {
        // Replaces the path that was tested, so that the last line yields a URL in both cases,
        // while the download still goes by the picture's name.
        picture = FeedFiles::defaultCardPicture();
        values.text(placeholders.missingName, pictureName);
        downloads.downloadServicePicture(pictureName);
    }
    values.text(placeholders.picture, FeedFiles::pageUrl(picture));
}

void addServiceCard(TemplateValues& values, const ServiceCardData& card, FeedDownloads& downloads)
{
    values.text("SERVICE_CONTENT", firstNonEmpty(card.getTitle(), card.getContent()));
    addCardPicture(values, {"SERVICE_HEAD", "SERVICE_HEAD_NAME"}, card.getImage(), downloads);
    // getHlink() wins over getPlink(); with both empty, SERVICE_LINK is left unset.
    if (const QString link = firstNonEmpty(card.getHlink(), card.getPlink()); !link.isEmpty())
        values.text("SERVICE_LINK", link);
}

void addVideoCard(TemplateValues& values, const VideoShareData& video, FeedDownloads& downloads)
{
    const QString videoId = FeedFiles::objectId(video.getVideoId());
    const QString videoPath = FeedFiles::videoPath(video.getVideoName());
    values.text("VEDIO_ID", videoId)
        .text("VEDIO_NAME", video.getVideoName())
        .text("VEDIO_PNAME", video.getPreviewName())
        .text("VEDIO_PATH", videoPath)
        .number("VEDIO_ROTATE", video.getRotation());

    // Made before the calls below may request files; a folder that exists already is no error.
    QDir().mkpath(FeedFiles::videoFolder());
    const bool hasPreview = addVideoPreview(values, "VEDIO_HEAD", video, downloads);
    // The video itself is requested only when both files are missing: a preview on disk is enough
    // to leave it. With only the video on disk, addVideoPreview() has requested the preview and
    // nothing more follows.
    if (!hasPreview && !QFileInfo::exists(videoPath))
        downloads.downloadFile(videoId, videoPath);
}

void addVoteCard(TemplateValues& values, const VoteShareData& vote)
{
    // A user's own vote shows "me" in place of the description.
    const bool isOwn = vote.getCreatorId() == CommonFun::selfUserId();
    values.text("VOTE_ID", vote.getVoteId())
        .text("VOTE_NAME", vote.getTitle())
        .text("VOTE_DESCRIBE", isOwn ? QObject::tr("me") : vote.getDescribe())
        .text("VOTE_UID", vote.getCreatorId())
        .number("VOTE_SHAREMODE", vote.getShareMode())
        .text("strLaunch", QObject::tr("launch"))
        .text("stVoteBtn", QObject::tr("voteRightAway"));
}

void addLinkCard(TemplateValues& values, const LinkShareData& card, FeedDownloads& downloads)
{
    values.text("LINKSHARE_CONTENT", firstNonEmpty(card.getTitle(), QObject::tr("linkshare")));
    addCardPicture(values, {"LINKSHARE_HEAD", "LINKSHARE_HEAD_NAME"}, card.getImage(), downloads);
    if (!card.getLink().isEmpty())
        values.text("LINKSHARE", card.getLink());
}

} // namespace

void addCardValues(TemplateValues& values, const DynamicResponseData& post, FeedDownloads& downloads)
{
    const CardKind kind = post.getCardKind();
    // All five are set for each post, so that unused sections are hidden rather than left unset.
    // CardKind::None matches none of them and hides them all.
    values.display("TOPIC_DIPLAY", kind == CardKind::Topic)
        .display("SERVICE_DIPLAY", kind == CardKind::Service)
        .display("VEDIO_DIPLAY", kind == CardKind::Video)
        .display("VOTE_DIPLAY", kind == CardKind::Vote)
        .display("LINKSHARE_DIPLAY", kind == CardKind::Link);

    // Without a default branch, compilers can warn when CardKind gains a value that is not handled
    // here.
    switch (kind) {
    case CardKind::None:
        break;
    case CardKind::Topic:
        addTopicCard(values, post.getTopicShare(), downloads);
        break;
    case CardKind::Service:
        addServiceCard(values, post.getServiceCard(), downloads);
        break;
    case CardKind::Video:
        addVideoCard(values, post.getVideoShare(), downloads);
        break;
    case CardKind::Vote:
        addVoteCard(values, post.getVoteShare());
        break;
    case CardKind::Link:
        addLinkCard(values, post.getLinkShare(), downloads);
        break;
    }
}

bool addVideoPreview(TemplateValues& values, const QString& placeholder, const VideoShareData& video,
                     FeedDownloads& downloads)
{
    const QString previewId = FeedFiles::objectId(video.getPreviewId());
    const QString preview = FeedFiles::videoPath(video.getPreviewName());
    const bool isOnDisk = QFileInfo::exists(preview);
    // For a missing preview this switch hides the image, and the caller's placeholder is left
    // unset.
    values.text("VEDIO_PID", previewId).display("VEDIOIMG_DISPLAY", isOnDisk);
    if (isOnDisk)
        values.text(placeholder, FeedFiles::pageUrl(preview));
    else
        downloads.downloadFile(previewId, preview);
    // Taken before the download was requested, so the call that starts a fetch answers false.
    return isOnDisk;
}
