#include "feed/TopicCache.h"

#include <algorithm>

TopicData TopicCache::findByName(const QString& name) const
{
    const auto found = std::find_if(m_topics.cbegin(), m_topics.cend(),
                                    [&](const TopicData& topic) { return topic.getTopicName() == name; });
    return found == m_topics.cend() ? TopicData() : *found;
}

void TopicCache::setPicture(const QString& topicId, const QString& photoId, const QString& path)
{
    const auto found = m_topics.find(topicId);
    if (found == m_topics.end())
        return;
    found->setPhotoId(path);
    found->setHeadPhotoId(photoId);
}

bool TopicCache::lendPicture(TopicData& fresh) const
{
    const auto known = m_topics.constFind(fresh.getTopicId());
    if (known == m_topics.cend())
        return false;
    fresh.setPhotoId(known->getPhotoId());
    fresh.setHeadPhotoId(known->getHeadPhotoId());
    return true;
}

bool TopicCache::isComplete(const QString& classId) const
{
    return (classId == QLatin1String("1") || classId == QLatin1String("2")) && countInClass(classId) > 0;
}

QList<TopicData> TopicCache::topicsOfClass(const QString& classId) const
{
    QList<TopicData> topics;
    for (const QString& topicId : m_idsByClass.value(classId))
        topics.append(topic(topicId));
    return topics;
}

void TopicCache::file(const QString& classId, const QString& topicId)
{
    QStringList& ids = m_idsByClass[classId];
    if (!ids.contains(topicId))
        ids.append(topicId);
}
