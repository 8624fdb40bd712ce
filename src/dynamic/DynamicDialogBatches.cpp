#include "dynamic/DynamicDialog.h"

#include "api/HttpMgr.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/page/FeedWebView.h"

void DynamicDialog::askedFirstBatch()
{
    m_firstBatches.asked(m_pageKey);
}

void DynamicDialog::watchFirstBatches()
{
    // The controller drops a result whose view is not in front; nothing else would tell that it came.
    const auto answered = [this](int feedKind, const QString& view) {
        if (DynamicManager::instance()->answersLatestRequest(view, feedKind))
            m_firstBatches.answered(view, view == m_pageKey);
    };
    HttpMgr* const replies = HttpMgr::instance();
    connect(replies, &HttpMgr::signal_getHomeTimelineFinished, this,
            [answered](bool, int feedKind) { answered(feedKind, MomentsKey::timeline); });
    connect(replies, &HttpMgr::signal_getSquareListFinished, this,
            [answered](bool, int feedKind) { answered(feedKind, MomentsKey::square); });
    connect(replies, &HttpMgr::signal_getHotStatusDone, this,
            [answered](bool, int feedKind) { answered(feedKind, MomentsKey::hot); });
    connect(replies, &HttpMgr::signal_getNoticeContentDone, this,
            [answered](bool, int feedKind) { answered(feedKind, MomentsKey::notices); });
    connect(replies, &HttpMgr::signal_getDynamicDone, this,
            [answered](bool, const QString& id, DynamicRequestData::DynamicReqType reqType, int feedKind) {
                answered(feedKind,
                         reqType == DynamicRequestData::TopicPageType ? MomentsKey::topic(id) : MomentsKey::user(id));
            });
    // A failure does not say whose post it was: the detail of that post that is in front, or that waits for it.
    connect(replies, &HttpMgr::signal_getDynamicByIdDone, this,
            [this, answered](bool, int feedKind, const DynamicResponseData& post) {
                const QString ofPost = MomentsKey::detail(post.getStatusId(), {});
                answered(feedKind,
                         m_pageKey.startsWith(ofPost) ? m_pageKey : m_firstBatches.awaitedStartingWith(ofPost));
            });
}

bool DynamicDialog::awaitListNotHere()
{
    if (m_firstBatches.awaits(m_pageKey)) {
        page()->call("showLoading", true);
        return true;
    }
    if (!m_firstBatches.missed(m_pageKey))
        return false;
    if (MomentsView::of(m_pageKey).containerId().isEmpty())
        reopenMainList(m_pageKey);
    else
        refreshPage();
    return true;
}
