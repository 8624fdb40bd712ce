// Who likes each of the posts that were shown.
#pragma once

#include "data/PraiseData.h"

#include <QHash>

class PraiseLists
{
public:
    QList<PraiseData> of(const QString& statusId) const { return m_praises.value(statusId); }
    bool isPraisedBySelf(const QString& statusId) const;

    /// Takes the service's list, which may lack the signed-in user although that user likes the post.
    void store(const QString& statusId, const QList<PraiseData>& praises, bool praisedBySelf);
    /// Puts the signed-in user first, or takes that user off, when no fresh list could be had.
    void setPraisedBySelf(const QString& statusId, bool praised);
    void clear() { m_praises.clear(); }

private:
    QHash<QString, QList<PraiseData>> m_praises;
};
