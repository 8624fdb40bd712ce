/*
 * Turns records of posts, comments and notices into HTML and hands it to ForumDialog for display.
 * Each kind goes the same way: a values function builds a TemplateValues from the record and the
 * current RenderContext, and the matching template is filled with it. renderDynamicHtml leads the
 * work for a post: it stores what later steps read, adds the post to the page and then sees to its
 * comments. The remaining methods convert or shorten single pieces of text and pictures.
 */
#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumValues.h"
#include "common/CommonFun.h"
#include "feed/CommentValues.h"
#include "feed/ComposerMarkup.h"
#include "feed/HtmlTemplate.h"
#include "feed/NoticeValues.h"
#include "feed/PictureList.h"
#include "feed/PostMarkup.h"
#include "feed/PostValues.h"
#include "feed/PraiseLine.h"
#include "feed/ShortForm.h"

// The template is constructed on the first call and lives until the program ends, so callers may
// keep the reference. The three getters below work the same way.
const HtmlTemplate& ForumManager::getCommentTemplate()
{
    static const HtmlTemplate comment("Resources/Html/messageTemplate/Forum_comment.html");
    return comment;
}

const HtmlTemplate& ForumManager::getContentTemplate()
{
    static const HtmlTemplate content("Resources/Html/messageTemplate/Forum_content.html");
    return content;
}

const HtmlTemplate& ForumManager::getNoticeTemplate()
{
    static const HtmlTemplate notice("Resources/Html/messageTemplate/Forum_notice.html");
    return notice;
}

const HtmlTemplate& ForumManager::getPicTemplate()
{
    static const HtmlTemplate picture("Resources/Html/messageTemplate/Forum_pic.html");
    return picture;
}

// The colours are read from the dialog on each call, so HTML built after a change of skin gets the
// new ones. A context kept for longer would go stale.
RenderContext ForumManager::renderContext() const
{
    const ForumDialog* const page = ForumDialog::instance();
    return {forumOptions,
            {.accent = page->getUniteColor(), .button = page->getUniteBtnColor(), .name = page->getUniteNameColor()},
            *m_downloads};
}

void ForumManager::renderDynamicHtml(const DynamicResponseData& post, bool prepend, bool fullText, bool detail)
{
    const QString statusId = post.getStatusId();
    m_postsShown.insert(statusId, post);
    m_paging.comments.noteTotal(statusId, post.getCountComment());
    // The praise list has to be stored before postHtml runs, because postHtml reads it back by the
    // post's id.
    m_praiseLists.store(statusId, post.getPraiseList(), post.getPraiseFlag());

    const QString html = postHtml(post, fullText, detail);
    if (prepend)
        ForumDialog::instance()->prependMessage(html);
    else
        ForumDialog::instance()->appendMessage(html, statusId, true, {}, false);

    // The post must be on the page by now, as its comments are appended under its id. A total of 0
    // leads to a request for comments; any other total shows those that came inside the record.
    if (post.getCountComment() == 0)
        requestCommentContent(statusId, statusId, post.getUid(), {});
    else
        showFirstComments(post);
}

QString ForumManager::postHtml(const DynamicResponseData& post, bool fullText, bool detail) const
{
    const QString selfId = CommonFun::selfUserId();
    const QString boardId = post.getTopics();
    // The board's name comes from the post if it has one, else from the topic data kept for its
    // board id.
    const ForumPostSetting setting{
        .boardName = post.getTopicName().isEmpty() ? getTopicData(boardId).getTopicName() : post.getTopicName(),
        .isOwn = post.getUid() == selfId,
        .isModerated = m_adminTopicIds.contains(boardId),
        .isOnOwnPage = m_currentPage == ForumKey::user(selfId),
        .isDetail = detail,
    };

    TemplateValues values =
        postValues(post, m_praiseLists.of(post.getStatusId()), fullText ? TextForm::Whole : TextForm::Shortened,
                   getPicTemplate(), renderContext());
    addForumPostValues(values, post, setting);
    return getContentTemplate().fill(values).toString();
}

void ForumManager::showFirstComments(const DynamicResponseData& post)
{
    const QString statusId = post.getStatusId();
    // A record with exactly embeddedCommentsShown comments has nothing more to offer, so the
    // button to the details appears only from one above that.
    const bool hasMore = post.getCommentDataList().size() > embeddedCommentsShown;
    ForumDialog::instance()->showMoreCommentBtn(statusId, false);
    ForumDialog::instance()->showDynamicDetailBtn(statusId, hasMore);

    const QList<DynamicResponseData> comments = firstComments(post);
    m_paging.comments.continueAfter(statusId, comments);
    renderCommentHtml(statusId, statusId, post.getUid(), comments, false, false);
}

void ForumManager::renderCommentHtml(const QString& elementPrefix, const QString& statusId, const QString& statusUid,
                                     const QList<DynamicResponseData>& comments, bool flag, bool detail)
{
    for (const DynamicResponseData& comment : comments) {
        // The element id is the prefix followed by the comment's id: prefix p1 and comment c7 give
        // p1c7. The same comment shown under another prefix thus has an id of its own.
        const QString elementId = elementPrefix + comment.getCommentId();
        const TemplateValues values = commentValues(comment, elementId, statusId, statusUid, renderContext());
        ForumDialog::instance()->appendComment(elementPrefix, getCommentTemplate().fill(values).toString(), elementId,
                                               flag, detail);
    }
}

QList<RenderSlices::Step> ForumManager::commentSteps(const QString& elementPrefix, const QString& statusId,
                                                     const QString& statusUid,
                                                     const QList<DynamicResponseData>& comments, bool detail)
{
    // Each step renders one comment. The strings are captured by copy, since the steps outlive
    // this call; the manager is captured as a pointer and must still exist when they run.
    return RenderSlices::stepsFor(comments, [=, this](const DynamicResponseData& comment) {
        renderCommentHtml(elementPrefix, statusId, statusUid, {comment}, false, detail);
    });
}

void ForumManager::renderNoticeHtml(const DynamicResponseData& notice)
{
    // A notice that arrives while another page is shown is dropped; it would otherwise be appended
    // to that page.
    if (m_currentPage != ForumKey::notices)
        return;

    const RenderContext context = renderContext();
    TemplateValues values = noticeValues(notice, context);
    addForumNoticeValues(values, notice, context);
    ForumDialog::instance()->appendMessage(getNoticeTemplate().fill(values).toString(), noticeElementId(notice), true,
                                           {}, false);
}

QString ForumManager::renderPraiseList(const QList<PraiseData>& praises, int countPraise) const
{
    return praiseNamesHtml(praises, countPraise, renderContext()).toString();
}

QString ForumManager::toPostText(const QString& html) const
{
    return htmlToMarkup(html, forumOptions, [this](const QString& name) { return topicByName(name).getTopicId(); });
}

QString ForumManager::contentToHtml(const QString& text) const
{
    return markupToHtml(text, forumOptions, renderContext().colors).toString();
}

QString ForumManager::commentToHtml(const QString& text) const
{
    return commentMarkupToHtml(text, forumOptions, renderContext().colors).toString();
}

QString ForumManager::shortenNoticeText(const QString& html)
{
    return summarizeNoticeContent(Html::trusted(html)).toString();
}

QString ForumManager::renderNoticePicture(const QString& pictureId)
{
    return noticePictureHtml(pictureId, *m_downloads).toString();
}

QString ForumManager::renderPictureBoxes(const QStringList& pictureIds, const QList<QSize>& sizes)
{
    return pictureItemsHtml(pictureIds, sizes, *m_downloads).toString();
}

QStringList ForumManager::splitContent(const QString& content, bool isNoticeContent) const
{
    // The result has two entries, the short form first and the full content second; position alone
    // tells them apart.
    const int width = isNoticeContent ? noticeCommentWidth : postTextWidth;
    return {shortForm(Html::trusted(content), width, forumOptions).toString(), content};
}
