// How far the comments of each post on a page have been loaded.
#pragma once

#include "data/DynamicResponseData.h"

#include <QHash>

/// Posts are named by the id that the page uses for them.
class CommentPaging
{
public:
    /// The first total that is noted for a post holds, until setTotals() replaces it.
    void noteTotal(const QString& id, int total);
    void setTotals(const QList<DynamicResponseData>& posts);

    int loadedCount(const QString& id) const { return m_loadedCounts.value(id); }
    bool hasMore(const QString& id) const { return loadedCount(id) < m_totals.value(id); }

    /// The id after which the next page starts; empty for the first.
    QString lastId(const QString& id) const { return m_lastIds.value(id); }
    /// Lets the next page start after these comments.
    void continueAfter(const QString& id, const QList<DynamicResponseData>& comments);

    /// Notes the comments that came with a post that was asked for alone.
    void noteDetail(const DynamicResponseData& post);
    /// Notes a page of comments, and returns it without those that exceed the post's total.
    QList<DynamicResponseData> acceptPage(const QString& id, const QList<DynamicResponseData>& page);

private:
    QHash<QString, int> m_totals;
    QHash<QString, int> m_loadedCounts;
    QHash<QString, QString> m_lastIds;
};
