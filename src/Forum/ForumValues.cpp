/*
 * Adds the forum's own entries to values that the caller has already begun to fill for a post or a
 * notice. For a post these are the title, the audit label, the comment area, the operate button
 * and the board's name; for a notice, whether it shows the praise mark or a comment text. Elements
 * are switched on and off by display values, and the entries for posts mostly pass asStyled for
 * the shown state.
 */
#include "Forum/ForumValues.h"

#include "feed/HtmlScanner.h"
#include "feed/NoticeValues.h"
#include "feed/ShortForm.h"

#include <QObject>

namespace {

/// No valid CSS value, so the element keeps the display that its style sheet gives it.
const QString asStyled = QStringLiteral("display");

constexpr int longestWholeTitle = 42;
constexpr int shortenedTitleLength = 40;

enum AuditState { Refused = -1, Waiting = 0 };
constexpr int refusedLabelWidth = 75;
constexpr int waitingLabelWidth = 55;

const QLatin1String praiseNotice("1");
const QLatin1String mentionNotice("2");

Html shownTitle(const QString& title)
{
    // The limit lies above the cut, so an ellipsis replaces at least 3 characters: a title of 42
    // stays whole, one of 43 is cut to 40.
    if (title.size() <= longestWholeTitle)
        return Html::escaped(title);
    // If the cut at 40 would fall between the halves of a surrogate pair, the title is cut at 39
    // and the whole pair goes.
    const bool splitsPair = title[shortenedTitleLength].isLowSurrogate();
    return withEllipsis(Html::escaped(title.left(splitsPair ? shortenedTitleLength - 1 : shortenedTitleLength)));
}

// The title is decoded first so that the length limit counts what the reader sees: the reference
// for an ampersand counts as one character, not five. shownTitle escapes it again after cutting.
void addTitle(TemplateValues& values, const DynamicResponseData& post)
{
    // A title travels escaped.
    const QString title = decodeReferences(post.getTitle());
    values.text("CONTENT_TITLE", QObject::tr("dynamictitle") + title)
        .html("CONTENT_SHOW_TITLE", shownTitle(title))
        .text("STICK_CHARACTER", QObject::tr("stick"))
        .text("BOUTIQUE_CHARACTER", QObject::tr("essense"))
        .display("STICK_DISPLAY", post.getStickDisplay(), asStyled)
        .display("BOUTIQUE_DISPLAY", post.getEssense(), asStyled);
}

void addAuditLabel(TemplateValues& values, int state, bool concernsReader)
{
    // The label needs both a reader whom the post concerns and one of the states -1 and 0;
    // otherwise its width and text are left unset.
    const bool shown = concernsReader && (state == Refused || state == Waiting);
    values.display("AUDITED_DISPLAY", shown, asStyled);
    if (shown) {
        values.number("AUDITED_WIDTH", state == Refused ? refusedLabelWidth : waitingLabelWidth)
            .text("AUDITED_CHARACTER", state == Refused ? QObject::tr("auditfailed") : QObject::tr("toaudit"));
    }
}

void addCommentBox(TemplateValues& values, const DynamicResponseData& post, bool isDetail)
{
    const bool hasComments = post.getCountComment() != 0;
    values.display("BUBBLE_COMMENT_DISPLAY", isDetail || hasComments || post.getCountPraise() > 0, asStyled)
        .display("textareacom_display", isDetail, asStyled)
        .display("SOFA_DISPLAY", isDetail && !hasComments, "block");
}

Html shortComment(const DynamicResponseData& notice, const RenderContext& context)
{
    const Html whole = noticeCommentHtml(notice, context);
    const Html shortened = shortForm(whole, noticeCommentWidth, context.options);
    // shortForm can return the text whole, and an ellipsis would then promise more than there is.
    return isShortened(shortened, whole) ? withEllipsis(shortened) : shortened;
}

} // namespace

void addForumPostValues(TemplateValues& values, const DynamicResponseData& post, const ForumPostSetting& setting)
{
    addTitle(values, post);
    addAuditLabel(values, post.getAudited(), setting.isOwn || setting.isOnOwnPage);
    addCommentBox(values, post, setting.isDetail);
    values.display("OPERATE_DISPLAY", setting.isOwn || setting.isModerated, asStyled)
        .text("TOPICAL_ID", post.getTopics())
        .text("PUSH_UID", post.getUid())
        .text("PLATE_NAME", setting.boardName)
        .text("PLATE_NAME_ADD_POINT", QStringLiteral("· ") + setting.boardName);
}

void addForumNoticeValues(TemplateValues& values, const DynamicResponseData& notice, const RenderContext& context)
{
    if (notice.getDeleted()) {
        values.display("PRAISE_BTN_DISPLAY", false).display("COMMENT_DISPLAY", true, asStyled);
        return;
    }

    const bool isPraise = notice.getNoticeType() == praiseNotice;
    values.display("PRAISE_BTN_DISPLAY", isPraise).display("COMMENT_DISPLAY", !isPraise);
    // Any type other than praise and mention is treated as a comment.
    if (notice.getNoticeType() == mentionNotice)
        values.text("COMMENT_CONTENT", QObject::tr("metionyou"));
    else if (!isPraise)
        values.html("COMMENT_CONTENT", shortComment(notice, context));
}
