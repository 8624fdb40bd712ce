#include "api/TopicParsers.h"

#include "api/FeedValues.h"
#include "data/JsonFields.h"

namespace {

using FeedValues::id;
using FeedValues::text;

/// What every form of a topic has.
TopicData readTopic(const QString& topicId, const JsonNode& node)
{
    static const JsonFields<TopicData> fields{
        {"name", &TopicData::setName, text},
        {"desc", &TopicData::setTopicDesc, text},
        {"partakeNum", &TopicData::setPartakeNum, [](const JsonNode& count) { return qMax(count.toInt(), 0); }},
        {"photoid", &TopicData::setPhotoId, text},
        {"photoid", &TopicData::setHeadPhotoId, text},
    };
    TopicData topic = fields.read(node);
    topic.setTopicId(topicId);
    return topic;
}

QList<AdminData> readAdmins(const JsonNode& admins)
{
    static const JsonFields<AdminData> fields{
        {"userId", &AdminData::setUserId, text},
        {"nickName", &AdminData::setNickName, text},
    };
    return fields.readList(admins);
}

TopicData readListedTopic(const JsonNode& node, const QString& classId)
{
    TopicData topic = readTopic(id(node["_id"]), node);
    topic.setClassifyId(classId);
    return topic;
}

QList<TopicData> readTopics(const JsonNode& list, const QString& classId = TopicData().getClassifyId())
{
    QList<TopicData> topics;
    for (const JsonNode& node : list.elements())
        topics << readListedTopic(node, classId);
    return topics;
}

} // namespace

TopicCatalogue parseTopicClassifyList(const JsonNode& data)
{
    static const JsonFields<TopicClassData> fields{
        {"_id", &TopicClassData::setClassId, id},
        {"name", &TopicClassData::setClassName, text},
    };
    TopicCatalogue catalogue;
    for (const JsonNode& node : data["classifyList"].elements()) {
        catalogue.classes << fields.read(node);
        catalogue.topics << readTopics(node["topicList"], catalogue.classes.last().getClassId());
    }
    return catalogue;
}

QList<TopicData> parseTopicListById(const QString& classId, const JsonNode& data)
{
    QList<TopicData> topics;
    for (const JsonNode& node : data["topics"].elements()) {
        TopicData topic = readListedTopic(node, classId);
        topic.setRecommended(FeedValues::isOne(node["recommended"]));
        topic.setAdmins(readAdmins(node["admin"]));
        topics << topic;
    }
    return topics;
}

QList<TopicData> parseSearchTopic(const JsonNode& data)
{
    return readTopics(data["topics"]);
}

QList<TopicData> parseLatestTopic(const JsonNode& data)
{
    return readTopics(data["topics"], QString());
}

QList<TopicData> parseHotTopics(const JsonNode& data)
{
    return readTopics(data["topics"]);
}

TopicData parseTopicHeader(const QString& topicId, const JsonNode& data)
{
    TopicData topic = readTopic(topicId, data);
    topic.setTopicPic(id(data["topicPic"]));
    topic.setAdmins(readAdmins(data["admin"]));
    return topic;
}
