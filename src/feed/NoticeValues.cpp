/*
 * Turns one notice into the values of its template. noticeValues() starts from the common values,
 * adds a video preview where there is one, and then sets the subject, the ids, the sender and the
 * comment. The subject depends on the kind of card; without a card it is the first picture, or
 * else a summary of the text. The render context supplies the colors and options for the markup
 * and the downloads for pictures, so building the values can also queue a transfer.
 */
#include "feed/NoticeValues.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "feed/CardValues.h"
#include "feed/FeedDownloads.h"
#include "feed/PictureList.h"
#include "feed/PostMarkup.h"
#include "feed/ShortForm.h"

#include <QFont>
#include <QFontMetrics>

namespace {

constexpr int voteTitleWidth = 80;
constexpr int voteTitlePixelSize = 16;
constexpr int voteTitleLines = 4;

Html inertHtml(const QString& markup, const RenderContext& context)
{
    return withInertLinks(markupToHtml(markup, context.options, context.colors));
}

// The parts are joined first and escaped together, so markup characters in a title from the
// service show as text.
Html sharedCardSubject(const QString& cardName, const QString& title)
{
    return Html::escaped(QObject::tr("shareTopic") + cardName + ':' + title);
}

// Breaks the title into lines here, by measuring it in the font set below. Width and pixel size
// are both scaled, so their ratio of 80 to 16, room for about five wide characters a line, holds
// at any DPI.
Html voteSubject(const QString& title)
{
    QFont font(QStringLiteral("Microsoft YaHei"), -1, QFont::Normal);
    font.setPixelSize(dpiScale(voteTitlePixelSize));
    // One wide character holds the place of the vote icon on the first line.
    const QString text = QStringLiteral("我") + title;
    const QString wrapped = CommonFun::wrapText(dpiScale(voteTitleWidth), text, QFontMetrics(font), voteTitleLines);
    // Removes the placeholder only after wrapping: it has taken up its width on the first line but
    // is not shown.
    return Html::escaped(wrapped.mid(1));
}

/// What stands for the post that the notice is about.
Html subjectHtml(const DynamicResponseData& notice, const RenderContext& context)
{
    switch (notice.getCardKind()) {
    case CardKind::Topic:
        return sharedCardSubject(QObject::tr("topic"), notice.getTopicShare().getTopicName());
    case CardKind::Service:
        return sharedCardSubject(QObject::tr("article"), notice.getServiceCard().getTitle());
    case CardKind::Link:
        return sharedCardSubject(QObject::tr("networkLink"), notice.getLinkShare().getTitle());
    case CardKind::Vote:
        return voteSubject(notice.getVoteShare().getTitle());
    case CardKind::Video:
        // The video's preview goes into values of its own in noticeValues(), so the subject stays
        // empty.
        return {};
    case CardKind::None:
        // Leaves the switch, so that a notice without a card is described by its pictures or its
        // text.
        break;
    }
    // Pictures take precedence over text: a notice that has both shows its first picture and no
    // summary.
    if (const QStringList pictureIds = notice.getPictureIds(); !pictureIds.isEmpty())
        return noticePictureHtml(pictureIds.first(), context.downloads);
    return summarizeNoticeContent(inertHtml(notice.getContent(), context));
}

} // namespace

// noticeValues() puts this same string into the template as "ID", so code that looks for the
// element of a notice should get the id here.
QString noticeElementId(const DynamicResponseData& notice)
{
    return notice.getNoticeId() + notice.getStatusId();
}

Html noticeCommentHtml(const DynamicResponseData& notice, const RenderContext& context)
{
    // A deleted comment's own text is not used at all; a translated remark on a grey background
    // takes its place.
    if (!notice.getDeleted())
        return inertHtml(notice.getComment(), context);
    return TemplateValues()
        .text("TEXT", QObject::tr("commentdelete"))
        .fillIn("<span style='background-color:rgb(194,194,194);'>@TEXT@</span>");
}

TemplateValues noticeValues(const DynamicResponseData& notice, const RenderContext& context)
{
    const CardKind kind = notice.getCardKind();
    TemplateValues values = commonValues(context.colors);
    // Only a video notice has a preview to add, but the two display values below are set for every
    // notice, so that the template's video and vote parts are switched either way.
    if (kind == CardKind::Video)
        addVideoPreview(values, "VEDIO_NOTICEHEAD", notice.getVideoShare(), context.downloads);
    return values.display("VEDIO_NOTICE", kind == CardKind::Video)
        .display("VOTEIMG_DISPLAY", kind == CardKind::Vote)
        .html("DYNAMIC_CONTENT", subjectHtml(notice, context))
        .text("ID", noticeElementId(notice))
        .text("STATUSID", notice.getStatusId())
        .text("STATUSUID", notice.getStatusUid())
        .text("NOTICE_ID", notice.getNoticeId())
        .text("TITLE_UID", notice.getUid())
        .text("TITLE_HEAD", context.downloads.headImageUrl(notice.getUid()))
        .text("TITLE_NAME", notice.getNick())
        .text("COMMENT_TIME", CommonFun::chatTimeText(notice.getCreateTime()))
        .html("COMMENT_CONTENT", noticeCommentHtml(notice, context));
}
