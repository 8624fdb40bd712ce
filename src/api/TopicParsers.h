// What the feed service's replies with topics hold in their "data".
#pragma once

#include "data/TopicClassData.h"
#include "data/TopicData.h"

class JsonNode;

struct TopicCatalogue
{
    QList<TopicClassData> classes;
    /// Class by class; a topic of two classes comes twice.
    QList<TopicData> topics;
};

TopicCatalogue parseTopicClassifyList(const JsonNode& data);
QList<TopicData> parseTopicListById(const QString& classId, const JsonNode& data);
QList<TopicData> parseSearchTopic(const JsonNode& data);
QList<TopicData> parseLatestTopic(const JsonNode& data);
QList<TopicData> parseHotTopics(const JsonNode& data);
/// The head of a topic's page.
TopicData parseTopicHeader(const QString& topicId, const JsonNode& data);
