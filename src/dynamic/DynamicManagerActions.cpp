/*
 * Sends what the user does to posts and comments, and shows the outcome when the result arrives.
 * Posts, comments, likes and deletions go out as SendReqType::Moments, and their result slots
 * ignore any other feedKind, so requests made for another feed don't touch this page. A like takes
 * two round trips: the change is noted and sent, its success asks for fresh counts, and the answer
 * to that redraws the praise line. Saving a favourite goes through a client of its own and has no
 * feedKind to check.
 */
#include "dynamic/DynamicManager.h"

#include "api/HttpFavorite.h"
#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "feed/ComposerMarkup.h"
#include "feed/FeedRequests.h"
#include "feed/PostMarkup.h"
#include "feed/PraiseLine.h"
#include "feed/RenderContext.h"

namespace {

void showNotice(const QString& text, bool success)
{
    DynamicDialog::instance()->showWarnDialog(text, 1, 1, success);
}

// Texts are looked up in the QObject context, so their translations must be filed there and not
// under DynamicManager.
QString failureText(int code)
{
    return code == FeedCode::PostDeleted ? QObject::tr("newIsDeleted") : QObject::tr("operationFailed");
}

QString commentFailureText(int code)
{
    if (code == FeedCode::CommentDeleted)
        return QObject::tr("commentIsDeleted");
    // Codes that aren't specific to comments go on to failureText(), so a comment on a deleted
    // post still gets the text for a deleted post.
    return code == FeedCode::TooLong ? QObject::tr("commentIsTooLong") : failureText(code);
}

TopicShareData topicCard(const QString& topicId, const TopicData& topic)
{
    // The id comes from the argument and not from the record, which is empty for an unknown topic.
    // The card then still carries its id, with the other fields at their defaults.
    TopicShareData card;
    card.setTopicId(topicId);
    card.setTopicName(topic.getTopicName());
    card.setTopicDesc(topic.getTopicDesc());
    card.setPhotoId(topic.getHeadPhotoId());
    card.setPartakeNum(QString::number(topic.getPartakeNum()));
    return card;
}

} // namespace

QString DynamicManager::typedMarkup(const QString& html) const
{
    // The callback resolves topic names found in the text through the topic cache, so a name can
    // only get the id of a topic loaded earlier.
    return htmlToMarkup(html, momentsOptions,
                        [this](const QString& name) { return findTopicByName(name).getTopicId(); });
}

void DynamicManager::publishDynamic(const QString& contentHtml, const QString& topicId, const QStringList& picUrls,
                                    const QStringList& picSizes, const QList<QSize>& picRects, bool withVote)
{
    const TopicData topic = getTopicData(topicId);
    const QString tag = topicMarkup(topic.getTopicName(), topic.getTopicId());
    QString markup = typedMarkup(contentHtml);
    // The check needs the converted markup, because the tag is markup as well and must match
    // exactly to count as present. The tag is added before withoutEmptyTopics() runs, so that call
    // covers it too.
    if (!markup.contains(tag))
        markup.prepend(tag);

    DynamicRequestData request = FeedRequests::newPost(withoutEmptyTopics(markup), picUrls, picSizes, picRects);
    // The flags stand for service, vote and link, in that order; this kind of post can only take
    // the vote.
    m_cards.attachTo(request, false, withVote, false);
    HttpMgr::instance()->publishDynamic(request, SendReqType::Moments);
}

void DynamicManager::publishShareDynamic(const QString& contentHtml, const QStringList& picUrls,
                                         const QStringList& picSizes, const QList<QSize>& picRects,
                                         const QString& topicId, bool withService, bool withVote, bool withLink)
{
    DynamicRequestData request =
        FeedRequests::newPost(withoutEmptyTopics(typedMarkup(contentHtml)), picUrls, picSizes, picRects);
    if (!topicId.isEmpty()) {
        request.setCardKind(CardKind::Topic);
        request.setTopicShare(topicCard(topicId, getTopicData(topicId)));
    }
    // Has to come after the topic card, since the last card sets the kind: with a topic and a
    // vote, the kind is first Topic and then left to the vote card.
    m_cards.attachTo(request, withService, withVote, withLink);
    HttpMgr::instance()->publishDynamic(request, SendReqType::Moments);
}

void DynamicManager::slot_publishDone(bool success, int code, int feedKind, const DynamicResponseData& post)
{
    if (feedKind != SendReqType::Moments)
        return;
    // While refreshing is suppressed, the post is neither rendered nor recorded as the latest, but
    // the result of publishing is still reported below.
    if (success && !DynamicDialog::instance()->isRefreshSuppressed()) {
        renderDynamicHtml(post, true, false);
        CommonFun::setLatestStatusId(post.getStatusId().toInt());
        // The newest known timeline post moves on only when the timeline is the view in front.
        if (m_pageKey == MomentsKey::timeline)
            m_newestTimelineId = post.getStatusId();
    }
    DynamicDialog::instance()->showPublishResult(success, code);
}

void DynamicManager::shareServiceCard(const ServiceCardData& card)
{
    DynamicDialog::instance()->setServiceCard(card);
}

void DynamicManager::commentDynamic(const QString& id, const QString& statusId, const QString& statusUid,
                                    const QString& replyUid, const QString& replyNick, const QString& replyCommentId,
                                    const QString& commentHtml)
{
    // Marked before sending, so that the answer finds the mark however soon it comes. The same
    // pair of ids is used by isCommentPending() and by the result slot, and the three must agree.
    m_comments.sent(id, id);
    HttpMgr::instance()->commentDynamic(FeedRequests::newComment(id, statusId, statusUid, replyUid, replyNick,
                                                                 replyCommentId, typedMarkup(commentHtml)),
                                        SendReqType::Moments);
}

void DynamicManager::slot_commentDynamicDone(bool success, int code, int feedKind, const QString& id,
                                             const QString& statusId, const DynamicResponseData& comment)
{
    if (feedKind != SendReqType::Moments)
        return;
    // Done for a failure as well, or the box would stay pending and the user could not try again.
    m_comments.answered(id, id);
    if (success) {
        renderCommentHtml(id, statusId, comment.getStatusUid(), {comment}, false, false);
        DynamicDialog::instance()->addCommentCount(id);
        // The box is named by the two ids joined: item 12 and answered comment 34 give 1234. An
        // empty reply id leaves just the item id.
        DynamicDialog::instance()->closeCommentComment(id + comment.getReplyCMTId());
    }
    showNotice(success ? QObject::tr("comCommentSuccesed") : commentFailureText(code), success);
}

void DynamicManager::praiseDynamic(const QString& id, const QString& statusId, const QString& statusUid,
                                   const QString& ownerNick)
{
    // Noted before sending, because the result doesn't carry the author's uid:
    // slot_praiseDynamicDone() reads it back from this note to ask for the counts.
    m_praiseLists.noteChange(id, {statusId, statusUid, true});
    HttpMgr::instance()->praiseDynamic(FeedRequests::praise(id, statusId, statusUid, ownerNick), SendReqType::Moments);
}

// The uid comes before the status id here and in requestCounts(), the reverse of praiseDynamic().
// All are QString, so the compiler won't notice a swap.
void DynamicManager::cancelPraise(const QString& id, const QString& statusUid, const QString& statusId)
{
    m_praiseLists.noteChange(id, {statusId, statusUid, false});
    HttpMgr::instance()->cancelPraise(FeedRequests::cancelPraise(id, statusId, statusUid), SendReqType::Moments);
}

void DynamicManager::slot_praiseDynamicDone(bool success, int code, const QString& id, const QString& statusId,
                                            int feedKind)
{
    if (feedKind != SendReqType::Moments)
        return;
    // The page isn't updated from the like itself; the new count and names come with the answer to
    // this second request.
    if (success)
        requestCounts(id, m_praiseLists.change(id).statusUid, statusId);
    else
        showNotice(failureText(code), false);
}

void DynamicManager::slot_cancelPraiseDone(bool success, int code, const QString& id, const QString& statusId,
                                           int feedKind)
{
    slot_praiseDynamicDone(success, code, id, statusId, feedKind);
}

void DynamicManager::requestCounts(const QString& id, const QString& statusUid, const QString& statusId)
{
    HttpMgr::instance()->updateDynamic(FeedRequests::counts(id, statusId, statusUid), SendReqType::Moments);
}

void DynamicManager::slot_updateDynamicDone(bool success, const QString& id, int feedKind,
                                            const QList<DynamicResponseData>& posts)
{
    if (feedKind != SendReqType::Moments)
        return;

    m_paging.comments.setTotals(posts);
    // success is handed on and not tested here, so a failed answer reaches the noted change too.
    // Each entry returned redraws one praise line; an empty result redraws nothing.
    for (const auto& [praised, praises, count] : m_praiseLists.settleChange(id, success, posts)) {
        const Html names = praiseNamesHtml(praises, count, renderContext());
        DynamicDialog::instance()->updatePraise(praised, id, count, names.toString());
    }
}

void DynamicManager::deleteDynamic(const QString& statusId)
{
    HttpMgr::instance()->deleteDynamic(FeedRequests::deletePost(statusId), SendReqType::Moments);
}

void DynamicManager::slot_deleteDynamicDone(bool success, const QString& statusId, int feedKind)
{
    if (feedKind == SendReqType::Moments && success)
        DynamicDialog::instance()->deleteDynamicHtml(statusId);
}

void DynamicManager::deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                   const QString& commentId)
{
    HttpMgr::instance()->deleteComment(FeedRequests::deleteComment(id, statusId, statusUid, commentId),
                                       SendReqType::Moments);
}

void DynamicManager::slot_deleteCommentDone(bool success, int /*code*/, const QString& /*statusId*/, const QString& id,
                                            int feedKind)
{
    // A failed deletion leaves the comment on the page and shows no notice, as with posts.
    if (feedKind == SendReqType::Moments && success)
        DynamicDialog::instance()->deleteCommentHtml(id);
}

void DynamicManager::collectDynamic(const QString& statusId)
{
    auto* const client = new HttpFavorite;
    // Connected before the request starts, so that a result reported during the call isn't missed.
    connect(client, &HttpFavorite::signal_addFavoriteFinished, this, &DynamicManager::slot_addFavoriteFinished);
    // The favourite is built from the stored post, so the id must belong to one kept in
    // m_shownStatuses; for any other id, value() gives a default record.
    client->addFavorite(FeedRequests::favorite(m_shownStatuses.value(statusId)));
}

void DynamicManager::slot_addFavoriteFinished(bool success)
{
    // The plus binds tighter than the conditional, so both last pieces form the failure text.
    showNotice(success ? QObject::tr("favoriteSaveSucess") : QObject::tr("favorite") + QObject::tr("fail"), success);
}

void DynamicManager::slot_UserAuthorityError(const QString& code)
{
    // The signal brings only a code, with no feedKind to filter by.
    DynamicDialog::instance()->showNoAuthority(code);
}
