// A member of a contact group.
#pragma once

#include "data/Field.h"

class ContactItemInfo
{
    MURMEL_FIELD(QString, nickName, NickName)
    MURMEL_FIELD(QString, userId, UserId)
};
