// The card of a topic, attached to a post.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class TopicShareData
{
    MURMEL_FIELD(QString, topicId, TopicId)
    MURMEL_FIELD(QString, topicName, TopicName)
    MURMEL_FIELD(QString, topicDesc, TopicDesc)
    MURMEL_FIELD(QString, photoId, PhotoId)
    /// The number of participants in decimal.
    MURMEL_FIELD(QString, partakeNum, PartakeNum)

public:
    /// A text that does not parse changes nothing.
    void fromJson(const QString& text);
    QString toJson() const;

private:
    static const JsonFields<TopicShareData>& jsonFields();
};

Q_DECLARE_METATYPE(TopicShareData)
