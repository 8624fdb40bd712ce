// Reads the feed service's posts ("statuses"), comments and notices into records.
#pragma once

#include "data/DynamicResponseData.h"

class JsonNode;

/// The keys that only some lists read. All read the id, the counts, the card and the likes.
enum class StatusKey {
    Body = 0x01, ///< Author, text, time, like flag, location and pictures.
    Title = 0x02,
    IsForum = 0x04,
    Essence = 0x08,
    Topic = 0x10,
    Comments = 0x20,
    /// A missing "audited" means waiting. In the other lists with a body it means approved.
    Audited = 0x40,
};
Q_DECLARE_FLAGS(StatusKeys, StatusKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(StatusKeys)

DynamicResponseData readStatus(const JsonNode& status, StatusKeys keys);

/// Comments as records of their own, whose "uid" and "nick" are the author's.
QList<DynamicResponseData> readCommentRecords(const JsonNode& comments);

QList<DynamicResponseData> readNotices(const JsonNode& notices);
