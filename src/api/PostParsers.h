// What the feed service's replies with posts hold in their "data": which lists, and which keys of each.
#pragma once

#include "data/DynamicResponseData.h"

class JsonNode;

QList<DynamicResponseData> parseHomeTimeline(const JsonNode& data);

// These put the sticky posts first. A post that is in both lists of the reply comes twice.
QList<DynamicResponseData> parseSquareList(const JsonNode& data);
QList<DynamicResponseData> parseHotStatus(const JsonNode& data);
QList<DynamicResponseData> parseDynamic(const JsonNode& data);
QList<DynamicResponseData> parseForumEssenseStatus(const JsonNode& data);

/// Only what can change while a post is shown.
QList<DynamicResponseData> parseUpdateDynamic(const JsonNode& data);
/// With the comments as records.
DynamicResponseData parseDynamicById(const JsonNode& data);
DynamicResponseData parseLatestStatusId(const JsonNode& data);
QList<DynamicResponseData> parseCommentContent(const JsonNode& data);
QList<DynamicResponseData> parseNoticeContent(const JsonNode& data);

// These complete the record of what was sent with the id and the time that the service has given it.
DynamicResponseData parsePublishDynamic(DynamicResponseData sent, const JsonNode& data);
DynamicResponseData parseCommentDynamic(DynamicResponseData sent, const JsonNode& data);
