// A contact group with its members.
#pragma once

#include "data/ContactItemInfo.h"
#include "data/Field.h"

class ContactGroupInfo
{
    MURMEL_FIELD(QString, groupId, GroupId)
    /// As the server counts them.
    MURMEL_FIELD(int, itemCount, ItemCount)
    MURMEL_FIELD(QString, groupName, GroupName)
    MURMEL_FIELD(QList<ContactItemInfo>, items, Items)
};

using GroupInfoList = QList<ContactGroupInfo>;

Q_DECLARE_METATYPE(ContactGroupInfo)
