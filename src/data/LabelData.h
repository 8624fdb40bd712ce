// The labels of a person, as the host is told of them.
#pragma once

#include "data/Field.h"

#include <QMap>
#include <QStringList>

class LabelData
{
public:
    using LabelsBySource = QMap<QString, QStringList>;

    MURMEL_FIELD(QString, labelId, LabelId)
    /// The person labelled.
    MURMEL_FIELD(QString, jid, Jid)
    MURMEL_FIELD(QString, label, Label)
    /// Who gave the label.
    MURMEL_FIELD(QString, labelForm, LabelForm)
    /// The user for whom the labels were asked.
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, nickName, NickName)
    /// "1" once the person has accepted the label.
    MURMEL_FIELD(QString, confirm, Confirm)
    MURMEL_FIELD(QStringList, labels, Labels)
    MURMEL_FIELD(LabelsBySource, labelsBySource, LabelsBySource)
    MURMEL_FIELD(int, labelCount, LabelCount)
    MURMEL_FIELD(QString, version, Version)
};

Q_DECLARE_METATYPE(LabelData)
