/*
 * Turns posts, comments and notices into HTML by filling templates, and hands the result to the
 * page. The list slots queue these methods as steps, so they run once per item. Rendering a post
 * also records it, its praise list and its comment paging in the manager, which later comment
 * requests build on.
 */
#include "dynamic/DynamicManager.h"

#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "feed/CommentValues.h"
#include "feed/HtmlTemplate.h"
#include "feed/NoticeValues.h"
#include "feed/PostValues.h"
#include "feed/ShortForm.h"

// Like the three templates below, it is created on the first call and then shared by all later
// ones.
const HtmlTemplate& DynamicManager::commentTemplate()
{
    static const HtmlTemplate comment("Resources/Html/messageTemplate/Dynamic_comment.html");
    return comment;
}

const HtmlTemplate& DynamicManager::contentTemplate()
{
    static const HtmlTemplate content("Resources/Html/messageTemplate/Dynamic_content.html");
    return content;
}

const HtmlTemplate& DynamicManager::noticeTemplate()
{
    static const HtmlTemplate notice("Resources/Html/messageTemplate/Dynamic_notice.html");
    return notice;
}

const HtmlTemplate& DynamicManager::pictureTemplate()
{
    static const HtmlTemplate picture("Resources/Html/messageTemplate/Dynamic_pic.html");
    return picture;
}

RenderContext DynamicManager::renderContext() const
{
    // Colours are read from the page for each rendering, so an item added after a change of skin
    // gets the new ones.
    const DynamicDialog* const page = DynamicDialog::instance();
    const FeedColors colors{.accent = page->accentColor(), .button = page->hoverColor(), .name = page->accentColor()};
    return {momentsOptions, colors, *m_downloads};
}

void DynamicManager::renderDynamicHtml(const DynamicResponseData& post, bool prepend, bool fullText)
{
    const QString statusId = post.getStatusId();
    m_shownStatuses.insert(statusId, post);
    // The praise list must be stored before the template is filled, as postValues() is given the
    // stored list and not the one in the post.
    m_praiseLists.store(statusId, post.getPraiseList(), post.getPraiseFlag());
    m_paging.comments.noteTotal(statusId, post.getCountComment());

    const TextForm form = fullText ? TextForm::Whole : TextForm::Shortened;
    const Html html =
        contentTemplate().fill(postValues(post, m_praiseLists.of(statusId), form, pictureTemplate(), renderContext()));
    DynamicDialog* const page = DynamicDialog::instance();
    if (prepend)
        page->prependMessage(html.toString());
    else
        page->appendMessage(html.toString(), statusId, true, {}, false);

    if (post.getCountComment() == 0)
        return;
    // The post's element has to be on the page by now: its buttons and comments are addressed by
    // statusId.
    page->showMoreCommentBtn(statusId, false);
    page->showDynamicDetailBtn(statusId, post.getCommentDataList().size() > embeddedCommentsShown);
    const QList<DynamicResponseData> comments = firstComments(post);
    // Sets the place from which requestComments() goes on, so that the comments rendered here are
    // not requested again.
    m_paging.comments.continueAfter(statusId, comments);
    renderCommentHtml(statusId, statusId, post.getUid(), comments, false, false);
}

void DynamicManager::renderCommentHtml(const QString& itemId, const QString& statusId, const QString& ownerUid,
                                       const QList<DynamicResponseData>& comments, bool flag, bool detail)
{
    const RenderContext context = renderContext();
    for (const DynamicResponseData& comment : comments) {
        // Item and comment id together name the element, so one comment shown under two items gets
        // two different names.
        const QString elementId = itemId + comment.getCommentId();
        const Html html = commentTemplate().fill(commentValues(comment, elementId, statusId, ownerUid, context));
        DynamicDialog::instance()->appendComment(itemId, html.toString(), elementId, flag, detail);
    }
}

QList<RenderSlices::Step> DynamicManager::commentSteps(const QString& itemId, const QString& statusId,
                                                       const QString& ownerUid,
                                                       const QList<DynamicResponseData>& comments, bool detail)
{
    // Everything is captured by value, because the steps run later, when the caller's references
    // may be gone. Each step renders a single comment.
    return RenderSlices::stepsFor(comments, [=, this](const DynamicResponseData& comment) {
        renderCommentHtml(itemId, statusId, ownerUid, {comment}, false, detail);
    });
}

void DynamicManager::renderNoticeHtml(const DynamicResponseData& notice)
{
    // A queued notice may have its turn after the user has moved to another list, where it must
    // not appear.
    if (m_pageKey != MomentsKey::notices)
        return;
    const Html html = noticeTemplate().fill(noticeValues(notice, renderContext()));
    DynamicDialog::instance()->appendMessage(html.toString(), noticeElementId(notice), true, {}, false);
}

QStringList DynamicManager::splitContent(const QString& content) const
{
    // The shortened text comes first, the unchanged one second; callers rely on that order.
    return {shortForm(Html::trusted(content), postTextWidth, momentsOptions).toString(), content};
}
