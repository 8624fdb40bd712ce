// The topics, or boards, that a feed has seen, and the lists in which it saw them.
#pragma once

#include "data/TopicData.h"

#include <QMap>
#include <QStringList>

class TopicCache
{
public:
    bool contains(const QString& topicId) const { return m_topics.contains(topicId); }
    /// An empty record for a topic that is not known.
    TopicData topic(const QString& topicId) const { return m_topics.value(topicId); }
    /// The first, in the order of the ids, with exactly this name.
    TopicData findByName(const QString& name) const;
    void store(const QString& topicId, const TopicData& topic) { m_topics.insert(topicId, topic); }
    /// Notes where the picture of a known topic lies. The path takes the place of its photo id.
    void setPicture(const QString& topicId, const QString& photoId, const QString& path);
    /// Gives a fresh record of a known topic the picture that was noted for it. False when the topic is not known.
    bool lendPicture(TopicData& fresh) const;
    /// The lists keep their ids.
    void forgetTopics() { m_topics.clear(); }

    /// Whether the class is one whose topics the service sends all at once, and they have come.
    bool isComplete(const QString& classId) const;
    bool hasClass(const QString& classId) const { return m_idsByClass.contains(classId); }
    int countInClass(const QString& classId) const { return m_idsByClass.value(classId).size(); }
    /// In the order in which they were first filed.
    QList<TopicData> topicsOfClass(const QString& classId) const;
    void file(const QString& classId, const QString& topicId);
    void forgetClass(const QString& classId) { m_idsByClass.remove(classId); }

private:
    QMap<QString, TopicData> m_topics;
    QMap<QString, QStringList> m_idsByClass;
};
