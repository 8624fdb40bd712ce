// A topic of the moments feed, or a board of the forum.
#pragma once

#include "data/AdminData.h"
#include "data/Field.h"

class TopicData
{
public:
    bool operator==(const TopicData& other) const
    {
        return m_topicId == other.m_topicId && m_classifyId == other.m_classifyId;
    }

    void setName(const QString& name) { m_name = name; }

    MURMEL_FIELD(QString, topicId, TopicId)
    MURMEL_READ_FIELD(QString, name, TopicName)
    MURMEL_FIELD(QString, desc, TopicDesc)
    MURMEL_FIELD(QString, topicPic, TopicPic)
    MURMEL_FIELD(QString, photoId, PhotoId)
    MURMEL_FIELD(int, partakeNum, PartakeNum)
    /// The class under which the topic was listed.
    MURMEL_FIELD(QString, classifyId, ClassifyId, "none")
    MURMEL_FIELD(QString, headPhotoId, HeadPhotoId)
    MURMEL_FIELD(bool, recommended, Recommended)
    MURMEL_FIELD(QList<AdminData>, admins, Admins)
};

Q_DECLARE_METATYPE(TopicData)
