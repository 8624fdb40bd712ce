/*
 * Builds the values for one comment's template from its record and the render context. The names
 * of the author and of the person answered both pass through nameOf(), and the reply part is a
 * small template of its own, filled first and inserted as HTML. firstComments() turns the comments
 * embedded in a post into the records that commentValues() takes.
 */
#include "feed/CommentValues.h"

#include "common/CommonFun.h"
#include "data/CommentRecord.h"
#include "feed/FeedDownloads.h"
#include "feed/People.h"
#include "feed/PostMarkup.h"

namespace {

// The reply id of a comment that answers no other.
const QLatin1String noComment("0");

constexpr auto replyMarkup = "@WORD@<a onfocus='this.blur()' name='nickname_@UID@' class='uniteColor' "
                             "href='dynamic://firendlink//@UID@|@NICK@' style='color:@COLOR@;'>@NICK@</a>";

/// The id stands in for a missing name until the host has fetched the user's card.
QString nameOf(const QString& userId, const QString& nick)
{
    if (!isMissingNick(nick, userId))
        return nick;
    requestContactCard(userId);
    return userId;
}

Html replyHtml(const DynamicResponseData& comment, const FeedColors& colors)
{
    // Either sign means that there is nobody to name, and REPLAYNICK then gets empty HTML.
    if (comment.getReplyCMTId() == noComment || comment.getReplyUid().isEmpty())
        return {};
    return TemplateValues()
        .text("WORD", QObject::tr("response"))
        .text("UID", comment.getReplyUid())
        .text("NICK", nameOf(comment.getReplyUid(), comment.getReplyNick()))
        .text("COLOR", colors.name)
        .fillIn(replyMarkup);
}

} // namespace

QList<DynamicResponseData> firstComments(const DynamicResponseData& post)
{
    QList<DynamicResponseData> comments;
    // With fewer comments than the limit, mid() gives those there are.
    for (const CommentData& embedded : post.getCommentDataList().mid(0, embeddedCommentsShown))
        comments.append(commentRecord(embedded));
    return comments;
}

TemplateValues commentValues(const DynamicResponseData& comment, const QString& elementId, const QString& statusId,
                             const QString& ownerUid, const RenderContext& context)
{
    const QString authorId = comment.getUid();
    const bool isOwn = authorId == CommonFun::selfUserId();
    // Only picks the function; it is called below with the comment's creation time.
    const auto timeText = context.options.showsCommentAge ? CommonFun::relativeTimeText : CommonFun::chatTimeText;
    // The two switches are opposites: on the user's own comment the DELETECOMMENT part shows, on
    // another's the COMMENT part.
    return commonValues(context.colors)
        .display("DELETECOMMENT_DISPLAY", isOwn, "inline-block")
        .display("COMMENT_DISPLAY", !isOwn, "inline-block")
        .text("ID", elementId)
        .text("STATUSID", statusId)
        .text("STATUSUID", ownerUid)
        .text("COMMENTID", comment.getCommentId())
        .text("UID", authorId)
        .text("FRIEND_UID", authorId)
        .text("HeadUrl", context.downloads.headImageUrl(authorId))
        .text("NICKNAME", nameOf(authorId, comment.getNick()))
        .text("COMMENT_TIME", timeText(comment.getCreateTime()))
        .html("REPLAYNICK", replyHtml(comment, context.colors))
        .html("COMMENT_CONTENT", commentMarkupToHtml(comment.getComment(), context.options, context.colors));
}
