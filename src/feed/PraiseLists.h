// Who likes each of the posts that were shown.
#pragma once

#include "data/DynamicResponseData.h"

#include <QHash>

class PraiseLists
{
public:
    /// A praise, or its cancellation, that the signed-in user has sent.
    struct Change
    {
        QString statusId;
        QString statusUid;
        bool praised = false;
    };

    /// What the page shows for a post after a change.
    struct Outcome
    {
        bool praised;
        QList<PraiseData> praises;
        int count;
    };

    QList<PraiseData> of(const QString& statusId) const { return m_praises.value(statusId); }
    bool isPraisedBySelf(const QString& statusId) const;

    /// Takes the service's list, which may lack the signed-in user although that user likes the post.
    void store(const QString& statusId, const QList<PraiseData>& praises, bool praisedBySelf);
    /// Puts the signed-in user first, or takes that user off, when no fresh list could be had.
    void setPraisedBySelf(const QString& statusId, bool praised);
    void clear() { m_praises.clear(); }

    // The id is the page's own name for the post.
    void noteChange(const QString& id, const Change& change) { m_changes.insert(id, change); }
    Change change(const QString& id) const { return m_changes.value(id); }
    /// Takes the reply to the request for fresh counts that follows a change.
    QList<Outcome> settleChange(const QString& id, bool success, const QList<DynamicResponseData>& posts);

private:
    QHash<QString, Change> m_changes;
    QHash<QString, QList<PraiseData>> m_praises;
};
