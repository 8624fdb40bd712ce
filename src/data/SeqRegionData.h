// A range of message sequence numbers.
#pragma once

#include "data/Field.h"

class SeqRegionData
{
public:
    SeqRegionData() = default;
    SeqRegionData(qint64 from, qint64 to)
        : m_from(from)
        , m_to(to)
    {
    }
    // A single number is a range with equal ends, which toString() writes without a dash.
    explicit SeqRegionData(qint64 number)
        : SeqRegionData(number, number)
    {
    }
    /// From "7" or "3-9"; anything else is 0 to 0.
    explicit SeqRegionData(const QString& text);

    bool operator==(const SeqRegionData& other) const = default;
    // A default or unparsed region ends at 0 and so counts as invalid, as does a reversed one such
    // as 9 to 3; the constructors accept both.
    bool isInvalid() const { return m_to == 0 || m_from > m_to; }
    QString toString() const;

    MURMEL_FIELD(qint64, from, From)
    MURMEL_FIELD(qint64, to, To)
};

/// As in "5,10-20".
QString seqRegionsToString(const QList<SeqRegionData>& regions);
// Adds to what the list already holds. A part that does not parse is appended as an invalid
// region, not skipped.
void appendSeqRegions(QList<SeqRegionData>& regions, const QString& text);

Q_DECLARE_METATYPE(SeqRegionData)
