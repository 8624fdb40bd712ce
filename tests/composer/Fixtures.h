// Small things that the composer's tests share.
#pragma once

#include "data/TopicData.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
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

/// What a row's name label reads out, which is what it shows: markup in the name would be drawn and not read.
inline QString shownName(const QWidget* row)
{
    return QAccessible::queryAccessibleInterface(row->findChild<QLabel*>("nameLabel"))->text(QAccessible::Name);
}
