/*
 * Passes the outcome of forum requests on to the page. Apart from clearCommentContent(),
 * blackListFinished() and topicListFinished(), a method here is a single callView() with a
 * ForumWebView method and its arguments, and keeps no state. Those three add a check, a choice
 * between success and failure, or an update of the boards that the dialog, its panel and the
 * composer share.
 */
#include "Forum/ForumDialog.h"

#include "Forum/ForumControlPanel.h"
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumWebView.h"

void ForumDialog::appendMessage(const QString& html, const QString& id, bool success, const QString& lastId,
                                bool blocked)
{
    callView(&ForumWebView::appendMessage, html, id, success, lastId, blocked);
}

void ForumDialog::showPostGone()
{
    callView(&ForumWebView::showPostGone);
}

void ForumDialog::prependMessage(const QString& html)
{
    callView(&ForumWebView::prependMessage, html);
}

void ForumDialog::appendComment(const QString& elementPrefix, const QString& html, const QString& elementId, bool flag,
                                bool detail)
{
    callView(&ForumWebView::appendComment, elementPrefix, html, elementId, flag, detail);
}

void ForumDialog::addCommentCount(const QString& id)
{
    callView(&ForumWebView::addCommentCount, id);
}

void ForumDialog::clearCommentContent(const QString& statusId)
{
    // An empty id names no post, so the page is not called for it.
    if (!statusId.isEmpty())
        callView(&ForumWebView::clearCommentContent, statusId);
}

void ForumDialog::closeCommentComment(const QString& id)
{
    callView(&ForumWebView::closeCommentComment, id);
}

void ForumDialog::deleteCommentHtml(const QString& id)
{
    callView(&ForumWebView::deleteCommentHtml, id);
}

void ForumDialog::deleteDynamicHtml(const QString& statusId)
{
    callView(&ForumWebView::deleteDynamicHtml, statusId);
}

void ForumDialog::updatePraise(bool praised, const QString& id, int count, const QString& html)
{
    callView(&ForumWebView::updatePraise, praised, id, count, html);
}

void ForumDialog::refreshPic(const QString& pictureId, const QString& url)
{
    callView(&ForumWebView::refreshPic, pictureId, url);
}

void ForumDialog::showDynamicDetailBtn(const QString& statusId, bool shown)
{
    callView(&ForumWebView::showDynamicDetailBtn, statusId, shown);
}

void ForumDialog::showMoreCommentBtn(const QString& statusId, bool shown)
{
    callView(&ForumWebView::showMoreCommentBtn, statusId, shown);
}

void ForumDialog::showCommentInput(const QString& id, bool shown)
{
    callView(&ForumWebView::showCommentInput, id, shown);
}

// operateType is the number the request was made with: 1 for setting the mark, 2 for taking it
// off.
void ForumDialog::essenseFinished(bool success, const QString& statusId, int operateType)
{
    callView(&ForumWebView::setEssenseResult, success, statusId, operateType);
}

void ForumDialog::stickFinished(bool success, int operateType, const QString& statusId)
{
    callView(&ForumWebView::setTopResult, success, operateType, statusId);
}

void ForumDialog::blackListFinished(bool success)
{
    if (!success) {
        // A failure ends here: the page shows the warning and is not refreshed.
        callView(&ForumWebView::showWarnDialog, QObject::tr("addblacklistfail"));
        return;
    }
    callView(&ForumWebView::refreshCurrentPage);
    // While this is set, goBack() with no earlier view restores the full list instead of
    // requesting it.
    m_isAllLoaded = true;
}

void ForumDialog::topicListFinished(bool success, const QString& /*classId*/, const QList<TopicData>& boards)
{
    if (success) {
        // Kept for a composer that does not exist yet: showCreateWidget() fills it from here. A
        // failed request leaves the boards known so far in place.
        m_boards = boards;
        m_controlPanel->setTopicList(boards);
        // A ForumListView that is filled anew has no row marked, so the row of the view in front
        // is marked again.
        markBoardRow();
        if (m_createWidget)
            m_createWidget->setTopicList(boards, {});
    }
    // The page hears of a failure too, and after the panel and the composer have the new boards.
    callView(&ForumWebView::boardsArrived, success);
}
