/*
 * Keeps three tables by post id, the total, the number loaded and the last comment's id, which
 * tell whether and where a next page starts.
 */
#include "feed/CommentPaging.h"

#include <algorithm>

void CommentPaging::noteTotal(const QString& id, int total)
{
    if (!m_totals.contains(id))
        m_totals.insert(id, total);
}

void CommentPaging::setTotals(const QList<DynamicResponseData>& posts)
{
    for (const DynamicResponseData& post : posts)
        m_totals.insert(post.getStatusId(), post.getCountComment());
}

void CommentPaging::continueAfter(const QString& id, const QList<DynamicResponseData>& comments)
{
    if (!comments.isEmpty())
        m_lastIds.insert(id, comments.last().getCommentId());
}

void CommentPaging::noteDetail(const DynamicResponseData& post)
{
    const QString id = post.getStatusId();
    const QList<DynamicResponseData> comments = post.getCommentDynamicList();
    noteTotal(id, post.getCountComment());
    if (!m_loadedCounts.contains(id))
        m_loadedCounts.insert(id, comments.size());
    continueAfter(id, comments);
}

QList<DynamicResponseData> CommentPaging::acceptPage(const QString& id, const QList<DynamicResponseData>& page)
{
    // With a total of 5 and 3 loaded, a page of 4 has room for 2: two comments are returned, but
    // the whole page is counted, which makes 7. A negative room would make mid() return
    // everything.
    const int room = std::max(m_totals.value(id) - loadedCount(id), 0);
    m_loadedCounts[id] += page.size();
    const QList<DynamicResponseData> accepted = page.mid(0, room);
    continueAfter(id, accepted);
    return accepted;
}
