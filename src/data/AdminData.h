// An administrator of a topic.
#pragma once

#include "data/Field.h"

class AdminData
{
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, nickName, NickName)
};
