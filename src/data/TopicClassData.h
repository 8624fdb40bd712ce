// A class of topics.
#pragma once

#include "data/Field.h"

class TopicClassData
{
public:
    bool operator==(const TopicClassData& other) const { return m_classId == other.m_classId; }

    MURMEL_FIELD(QString, classId, ClassId)
    MURMEL_FIELD(QString, name, ClassName)
};

Q_DECLARE_METATYPE(TopicClassData)
