// A contact group in brief, as the host's queued signals carry it.
#pragma once

#include "data/Field.h"

class GroupData
{
    MURMEL_FIELD(QString, groupId, GroupId)
    MURMEL_FIELD(QString, groupName, GroupName)
    MURMEL_FIELD(int, itemCount, ItemCount)
};

Q_DECLARE_METATYPE(GroupData)
