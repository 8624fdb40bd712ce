// Small things that the composer's tests share.
#pragma once

#include "data/TopicData.h"

#include <QCoreApplication>
#include <QTranslator>

/// The host's Chinese texts, which the pop-ups show, for the rest of the process. False when they are missing.
inline bool installChineseTexts()
{
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    return translator.load("translations/murmel_zh_CN.qm") && QCoreApplication::installTranslator(&translator);
}

inline TopicData topicRecord(const QString& id, const QString& name, const QString& photo = {})
{
    TopicData topic;
    topic.setTopicId(id);
    topic.setName(name);
    topic.setPhotoId(photo);
    return topic;
}
