// How the feed service's plain values become fields of the records.
#pragma once

#include "data/JsonNode.h"

namespace FeedValues {

/// The "audited" of a post that is neither waiting (0) nor refused (-1).
constexpr int auditApproved = 1;

/// Ends at the first NUL.
inline QString text(const JsonNode& node)
{
    const QString whole = node.toText();
    return whole.left(whole.indexOf(QChar::Null));
}

/// In decimal; "0" when missing.
inline QString id(const JsonNode& node)
{
    return node.toNumberText();
}

/// Whole milliseconds in decimal, never negative.
inline QString time(const JsonNode& node)
{
    return QString::number(qMax<qint64>(node.toInt64(), 0));
}

/// A flag that only 1 or true sets.
inline bool isOne(const JsonNode& node)
{
    return node.toInt() == 1;
}

} // namespace FeedValues
