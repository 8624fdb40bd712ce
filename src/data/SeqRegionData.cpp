/*
 * Converts ranges of sequence numbers, single or in a comma-separated list, to text and back.
 */
#include "data/SeqRegionData.h"

#include <QStringList>

SeqRegionData::SeqRegionData(const QString& text)
{
    const QStringList ends = text.split(u'-');
    bool fromIsNumber = false;
    bool toIsNumber = false;
    const qint64 from = ends.first().toLongLong(&fromIsNumber);
    const qint64 to = ends.last().toLongLong(&toIsNumber);
    // Without a dash, first() and last() are the same part, so "7" gives 7 to 7. "3-9-12" has
    // three parts and "-5" an empty first one, so neither is taken.
    if (ends.size() <= 2 && fromIsNumber && toIsNumber) {
        m_from = from;
        m_to = to;
    }
}

QString SeqRegionData::toString() const
{
    return m_from == m_to ? QString::number(m_from) : QStringLiteral("%1-%2").arg(m_from).arg(m_to);
}

QString seqRegionsToString(const QList<SeqRegionData>& regions)
{
    QStringList texts;
    for (const SeqRegionData& region : regions)
        texts.append(region.toString());
    return texts.join(u',');
}

void appendSeqRegions(QList<SeqRegionData>& regions, const QString& text)
{
    // Splitting an empty text yields one empty part, which would be appended as a region of 0 to
    // 0.
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(u','))
        regions.append(SeqRegionData(part));
}
