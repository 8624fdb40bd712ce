#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "api/HttpFavorite.h"
#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "controls/BaseDialogEx.h"
#include "feed/FeedRequests.h"

namespace {

constexpr QSize confirmButtonSize(70, 30);

void showSuccess(const QString& text)
{
    ForumDialog::instance()->showToast(text, ForumDialog::SuccessIcon);
}

void showFailure(const QString& text)
{
    ForumDialog::instance()->showToast(text, ForumDialog::FailureIcon);
}

QString publishFailureText(int code)
{
    switch (code) {
    case FeedCode::SensitiveWords:
        return QObject::tr("contenthassensitivewords");
    case FeedCode::TooLong:
        return QObject::tr("contenttoolong");
    case FeedCode::BoardForbidden:
        return QObject::tr("panelnoeditauthority");
    case FeedCode::OverPostingLimit:
        return QObject::tr("publishmorethanlimit");
    default:
        return QObject::tr("postfail");
    }
}

QString commentFailureText(int code)
{
    switch (code) {
    case FeedCode::CommentDeleted:
        return QObject::tr("commentIsDeleted");
    case FeedCode::TooLong:
        return QObject::tr("commentIsTooLong");
    case FeedCode::CommentForbidden:
        return QObject::tr("commentnoautiority");
    case FeedCode::OverPostingLimit:
        return QObject::tr("publishmorethanlimit");
    case FeedCode::NotAudited:
        return QStringLiteral("未审核通过的帖子不可以发表评论");
    default:
        return QObject::tr("operationFailed");
    }
}

/// The post stays on the page until the user has read why it goes.
void dropDeletedPost(const QString& statusId)
{
    BaseDialogEx notice(nullptr, QObject::tr("tip"), QObject::tr("dynamicdelete"), BaseDialogEx::PromptPage,
                        BaseDialogEx::CloseButton | BaseDialogEx::OkButton, BaseDialogEx::NoIcon);
    notice.setButton(BaseDialogEx::OkButton, QObject::tr("confirm"), confirmButtonSize.width(),
                     confirmButtonSize.height());
    notice.execDialog();
    ForumDialog::instance()->deleteDynamicHtml(statusId);
}

} // namespace

void ForumManager::requestPublish(const QString& content, const QString& title, const QStringList& picUrls,
                                  const QStringList& picSizes, const QList<QSize>& picRects, const QString& topicId,
                                  bool withService, bool withVote, bool withLink)
{
    DynamicRequestData request = FeedRequests::newPost(toPostText(content), picUrls, picSizes, picRects);
    request.setTitle(title);
    request.setTopicId(topicId);
    m_cards.attachTo(request, withService, withVote, withLink);
    HttpMgr::instance()->publishDynamic(request, SendReqType::Forum);
}

void ForumManager::slot_publishDone(bool success, int code, int feedKind, const DynamicResponseData& post)
{
    if (feedKind != SendReqType::Forum)
        return;

    ForumDialog::instance()->publishFinished(success);
    if (success) {
        const QStringList viewsOfPost{ForumKey::all, ForumKey::timeline, ForumKey::board(post.getTopics())};
        if (viewsOfPost.contains(m_currentPage))
            renderDynamicHtml(post, true, false, false);
        showSuccess(QObject::tr("postsuccess"));
        CommonFun::setLatestStatusId(post.getStatusId().toInt());
    } else if (code == FeedCode::NoSuchBoard) {
        ForumDialog::instance()->slot_topicPageShowFail(QObject::tr("panelnotexist"));
        requestTopicListById(allBoards);
    } else {
        showFailure(publishFailureText(code));
    }
}

void ForumManager::requestComment(const QString& id, const QString& statusId, const QString& statusUid,
                                  const QString& replyUid, const QString& replyNick, const QString& replyCmtId,
                                  const QString& commentHtml)
{
    const DynamicRequestData request =
        FeedRequests::newComment(id, statusId, statusUid, replyUid, replyNick, replyCmtId, toPostText(commentHtml));
    m_comments.sent(id, id + replyCmtId);
    HttpMgr::instance()->commentDynamic(request, SendReqType::Forum);
}

void ForumManager::slot_commentForumDynamicDone(bool success, int code, int feedKind, const QString& id,
                                                const QString& statusId, const DynamicResponseData& comment)
{
    if (feedKind != SendReqType::Forum)
        return;

    // The box is free again before a notice of the failure waits for the user.
    m_comments.answered(id, success ? id + comment.getReplyCMTId() : QString());
    if (success) {
        ForumDialog* const page = ForumDialog::instance();
        renderCommentHtml(id, statusId, comment.getStatusUid(), {comment}, false, false);
        page->addCommentCount(id);
        page->closeCommentComment(id + comment.getReplyCMTId());
        showSuccess(QObject::tr("comCommentSuccesed"));
        page->clearCommentContent(statusId);
    } else if (code == FeedCode::PostDeleted) {
        dropDeletedPost(statusId);
    } else {
        showFailure(commentFailureText(code));
    }
}

void ForumManager::requestDeleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                        const QString& cmtId)
{
    HttpMgr::instance()->deleteComment(FeedRequests::deleteComment(id, statusId, statusUid, cmtId), SendReqType::Forum);
}

void ForumManager::slot_deleteForumCommentDone(bool success, int code, const QString& statusId, const QString& id,
                                               int feedKind)
{
    if (feedKind != SendReqType::Forum)
        return;

    if (success || code == FeedCode::CommentDeleted)
        ForumDialog::instance()->deleteCommentHtml(id);
    else if (code == FeedCode::PostDeleted)
        dropDeletedPost(statusId);
    else
        showFailure(QObject::tr("deletecommentfail"));
}

void ForumManager::requestDeleteDynamic(const QString& statusId)
{
    HttpMgr::instance()->deleteDynamic(FeedRequests::deletePost(statusId), SendReqType::Forum);
}

void ForumManager::slot_deleteForumDynamicDone(bool success, const QString& statusId, int feedKind)
{
    if (feedKind != SendReqType::Forum)
        return;

    if (success)
        ForumDialog::instance()->deleteDynamicHtml(statusId);
    else
        showFailure(QObject::tr("deletedynamicfail"));
}

void ForumManager::requestAddFavorite(const QString& statusId)
{
    auto* const client = new HttpFavorite;
    connect(client, &HttpFavorite::signal_addFavoriteFinished, this, &ForumManager::slot_addFavoriteFinished);
    client->addFavorite(FeedRequests::favorite(m_postsShown.value(statusId)));
}

void ForumManager::slot_addFavoriteFinished(bool success)
{
    if (success)
        showSuccess(QObject::tr("favoriteSaveSucess"));
    else
        showFailure(QObject::tr("favorite") + QObject::tr("fail"));
}
