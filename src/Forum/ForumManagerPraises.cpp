/*
 * Carries a like, or the withdrawal of one, from the request to the redrawn list of names. A
 * request marks the praise as pending, notes the intended change under its id and goes out through
 * HttpMgr. The answer reaches a done slot, and finishPraise either shows a failure toast or asks
 * for fresh counts. Only the answer to that second request redraws the page, so the display
 * follows the service's figures and not a local guess.
 */
#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "api/HttpMgr.h"
#include "feed/FeedRequests.h"

void ForumManager::setPraisePending(const QString& key, bool pending)
{
    if (pending)
        m_praisePending.insert(key);
    else
        m_praisePending.remove(key);
}

void ForumManager::requestPraise(const QString& id, const QString& statusId, const QString& statusUid,
                                 const QString& nick)
{
    setPraisePending(statusId, true);
    // The answer carries no statusUid, so finishPraise reads it back from this note, which has to
    // be stored before the request goes out.
    m_praiseLists.noteChange(id, {statusId, statusUid, true});
    HttpMgr::instance()->praiseDynamic(FeedRequests::praise(id, statusId, statusUid, nick), SendReqType::Forum);
}

// The uid comes before the post id here, the reverse of requestPraise. Both are plain strings, so
// a swap compiles unnoticed.
void ForumManager::requestCancelPraise(const QString& id, const QString& statusUid, const QString& statusId)
{
    setPraisePending(statusId, true);
    m_praiseLists.noteChange(id, {statusId, statusUid, false});
    HttpMgr::instance()->cancelPraise(FeedRequests::cancelPraise(id, statusId, statusUid), SendReqType::Forum);
}

void ForumManager::slot_praiseForumDynamicDone(bool success, int code, const QString& id, const QString& statusId,
                                               int feedKind)
{
    if (feedKind != SendReqType::Forum)
        return;
    finishPraise(success || code == FeedCode::AlreadyPraised, id, statusId,
                 code == FeedCode::PostDeleted ? QObject::tr("newIsDeleted") : QObject::tr("operationFailed"));
}

void ForumManager::slot_cancelForumPraiseDone(bool success, int code, const QString& id, const QString& statusId,
                                              int feedKind)
{
    if (feedKind != SendReqType::Forum) {
        setPraisePending(id, false);
        return;
    }
    finishPraise(success || code == FeedCode::NotPraised, id, statusId,
                 code == FeedCode::PostDeleted ? QObject::tr("dynamicdelete") : QObject::tr("operationFailed"));
}

/// It also counts as done when the service had the post that way already.
void ForumManager::finishPraise(bool done, const QString& id, const QString& statusId, const QString& failureText)
{
    setPraisePending(id, false);
    if (done)
        requestUpdateDynamic(id, m_praiseLists.change(id).statusUid, statusId);
    else
        ForumDialog::instance()->showToast(failureText, ForumDialog::FailureIcon);
}

void ForumManager::requestUpdateDynamic(const QString& id, const QString& statusUid, const QString& statusId)
{
    HttpMgr::instance()->updateDynamic(FeedRequests::counts(id, statusId, statusUid), SendReqType::Forum);
}

void ForumManager::slot_updateForumDynamicDone(bool success, const QString& id, int feedKind,
                                               const QList<DynamicResponseData>& posts)
{
    if (feedKind != SendReqType::Forum)
        return;

    m_paging.comments.setTotals(posts);
    // settleChange is told of a failure too, and each entry it returns is redrawn under this id.
    for (const auto& [praised, praises, count] : m_praiseLists.settleChange(id, success, posts))
        ForumDialog::instance()->updatePraise(praised, id, count, renderPraiseList(praises, count));
}
