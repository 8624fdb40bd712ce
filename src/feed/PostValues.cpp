/*
 * Collects everything that the template of one post needs. postValues starts from the common
 * colours and words and hands the same TemplateValues to one helper after another, each setting
 * its own group of names; it then adds the remaining values itself. A name set twice keeps the
 * later value, which addText depends on. Rendering also has an effect outside the values, as head
 * images and pictures are asked for through the context's downloads.
 */
#include "feed/PostValues.h"

#include "common/CUrlInfo.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "feed/CardValues.h"
#include "feed/CommentValues.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/People.h"
#include "feed/PictureList.h"
#include "feed/PostMarkup.h"
#include "feed/PraiseLine.h"
#include "feed/ShortForm.h"
#include "host/MurmelEventProcess.h"

#include <QUrl>

#include <algorithm>

namespace {

// Both widths are unscaled; postValues passes the chosen one through dpiScale.
constexpr int narrowPictureBox = 520;
constexpr int widePictureBox = 670;
constexpr int coordinateDecimals = 6;

// A count of zero or below becomes an empty text, so that no "0" stands beside a control.
QString countText(qint64 count)
{
    return count > 0 ? QString::number(count) : QString();
}

void addPeople(TemplateValues& values, const QString& authorId, const QString& authorName, FeedDownloads& downloads)
{
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    // The author comes as a bare id and the signed-in user as a JID, so the id is converted before
    // the two are compared. One's own post offers deletion, another's offers a chat.
    const bool isOwn = CommonFun::toJid(authorId) == self.getUserJid();
    const QString authorHead = downloads.headImageUrl(authorId);
    values.display("CHAT_DISPLAY", !isOwn, "block")
        .display("DELETE_DIPLAY", isOwn, "block")
        .text("TITLE_UID", authorId)
        .text("TITLE_HEAD", authorHead)
        .text("TITLE_NICKNAME", authorName)
        .text("UID", authorId)
        .text("USER_HEAD", authorHead)
        .text("NICKNAME", authorName)
        .text("COMMNET_UID", CommonFun::jidNode(self.getUserJid()))
        .text("COMMNET_NICKNAME", self.getShowName())
        .text("COMMNET_HEAD", downloads.headImageUrl(CommonFun::jidNode(self.getUserJid())));
}

void addText(TemplateValues& values, const QString& markup, TextForm form, const RenderContext& context)
{
    const Html whole = markupToHtml(markup, context.options, context.colors);
    // These values suit a text shown in full. The shortened form below overwrites them only if
    // something was really cut.
    values.html("DYNAMIC_CONTENT", whole).display("HREF_DISPLAY", false).display("COMMENT_DISPLAY", true, "display");
    if (form == TextForm::Whole)
        return;

    values.display("TEXTAREA_DISPLAY", false);
    const Html shortened = shortForm(whole, postTextWidth, context.options);
    // The comparison comes before the ellipsis is added, as the ellipsis would make even an uncut
    // text differ. A text that fits keeps the values set above.
    if (isShortened(shortened, whole)) {
        values.html("DYNAMIC_CONTENT", withEllipsis(shortened))
            .html("DYNAMIC_CONTENT2", whole)
            .display("HREF_DISPLAY", true, "dispaly");
    }
}

void addPraises(TemplateValues& values, const DynamicResponseData& post, const QList<PraiseData>& praises,
                const RenderContext& context)
{
    // The flag and the count come from the post's record, but the line of names from the separate
    // list. A count can therefore show while the line is hidden.
    const bool praised = post.getPraiseFlag();
    values.html("PRAISE_STATU", Html::trusted(praised ? "&#xf601;" : "&#xe601;"))
        .text("PRAISE_STATU_COLOR", praised ? "#fc7143" : "#999999")
        .html("PRAISE_COUNT", praiseNamesHtml(praises, post.getCountPraise(), context))
        .display("PRAISELIST", !praises.isEmpty(), "block")
        .text("P_COUNT", countText(post.getCountPraise()));
}

void addCommentCount(TemplateValues& values, int count, const FeedOptions& options)
{
    // Zero or negative when all comments already show; the line then stays empty.
    const int unseen = count - embeddedCommentsShown;
    const QString more = QObject::tr("withmore") + QString::number(unseen) + QObject::tr("commentnumclick");
    // The arrow's place depends on how many digits the count has: none for 0, one for 7, three for
    // 123. Longer counts use the last entry, so arrowPositions needs at least one.
    const auto digits = std::min<size_t>(countText(count).size(), options.arrowPositions.size() - 1);
    values.text("C_COUNT", countText(count))
        .text("Comment_Count", unseen > 0 ? more : QString())
        // The page writes the line again by the same rule when a comment comes or goes.
        .text("strWithMore", QObject::tr("withmore"))
        .text("strCommentNumClick", QObject::tr("commentnumclick"))
        .display("ARROW_DISPLAY", count > 0)
        .number("ARROW_COUNT", dpiScale(options.arrowPositions[digits]));
}

/// Three pictures to a row where they fill the rows well, else four.
int pictureBoxWidth(int pictureCount)
{
    // Five pictures make rows of 3 and 2 instead of 4 and 1, while seven make 4 and 3 instead of
    // 3, 3 and 1. A post without pictures gets the narrow box.
    const bool threeToARow = pictureCount <= 3 || pictureCount == 5 || pictureCount == 6 || pictureCount == 9;
    return threeToARow ? narrowPictureBox : widePictureBox;
}

void addLocation(TemplateValues& values, const AddressData& place, const QString& authorName,
                 const FeedOptions& options)
{
    // The address decides alone: coordinates without an address show nothing, and no link is
    // built.
    values.display("ADDRESS_DISPLAY", !place.getAddress().isEmpty(), "block");
    if (place.getAddress().isEmpty())
        return;

    const auto coordinate = [&](double degrees) {
        // Passing through float keeps about seven significant digits, though six decimals are
        // still printed: 100.123456 becomes 100.123459.
        return QString::number(options.roundsLocation ? float(degrees) : degrees, 'f', coordinateDecimals);
    };
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // The encoded texts are full of percent signs. Filling all places in one arg() call keeps a
    // "%20" among them from being taken for a placeholder.
    const QString marker = QStringLiteral("/marker?location=%1,%2&title=%3&content=%4&output=html")
                               .arg(coordinate(place.getLatitude()), coordinate(place.getLongitude()),
                                    encoded(authorName + QStringLiteral("的位置")), encoded(place.getAddress()));
    values.text("ADDRESS_HREF", CUrlInfo::getMapServiceUrl() + marker).text("LOCATION", place.getAddress());
}

QString readCountText(qint64 count, const FeedOptions& options)
{
    // With a label even zero is written out, and a negative count is raised to 0; without one,
    // both stay blank.
    if (!options.labelsReadCount)
        return countText(count);
    return QString::number(std::max<qint64>(count, 0)) + QObject::tr("dynamicRead");
}

} // namespace

TemplateValues postValues(const DynamicResponseData& post, const QList<PraiseData>& praises, TextForm form,
                          const HtmlTemplate& pictureBox, const RenderContext& context)
{
    const QString statusId = post.getStatusId();
    const QStringList pictureIds = post.getPictureIds();
    const QString authorName = displayName(post.getNick(), post.getUid());

    TemplateValues values = commonValues(context.colors);
    addPeople(values, post.getUid(), authorName, context.downloads);
    addCardValues(values, post, context.downloads);
    addText(values, post.getContent(), form, context);
    addPraises(values, post, praises, context);
    addCommentCount(values, post.getCountComment(), context.options);
    addLocation(values, post.getAddress(), authorName, context.options);
    return values.text("ID", statusId)
        .text("STATUSID", statusId)
        .text("NOTICE_INFO", {})
        .text("NOTICE_TIME", {})
        .text("DYNAMIC_OWNER", {})
        .text("DYNAMIC_TIME", CommonFun::relativeTimeText(post.getCreateTime()))
        .html("IMG_BOX", renderPictureList(pictureBox, statusId, pictureIds, post.getPictureRects(), context.downloads))
        .text("IMGBOX_WIDTH", QString::number(dpiScale(pictureBoxWidth(pictureIds.size()))) + "px")
        .text("READ_COUNT", readCountText(post.getReadCount(), context.options))
        .display("TOPIMG_SHOW", post.getIsSticky());
}
