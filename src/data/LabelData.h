// The labels of a person, as the host is told of them.
#pragma once

#include "data/Field.h"

#include <QMap>
#include <QStringList>

class LabelData
{
public:
    using UsersByLabel = QMap<QString, QStringList>;

    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QStringList, labels, Labels)
    MURMEL_FIELD(UsersByLabel, usersByLabel, UsersByLabel)
};

Q_DECLARE_METATYPE(LabelData)
