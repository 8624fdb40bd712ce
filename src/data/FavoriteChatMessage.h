// A chat message, saved as a favourite.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class FavoriteChatMessage
{
public:
    /// The keys that a new favourite is written with.
    static const JsonFields<FavoriteChatMessage>& jsonFields();

    MURMEL_FIELD(int, subType, SubType)
    MURMEL_FIELD(QString, body, Body)
    MURMEL_FIELD(QString, requestId, RequestId)
    /// The sender.
    MURMEL_FIELD(QString, creater, Creater)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    MURMEL_FIELD(QString, nickName, NickName)
    MURMEL_FIELD(QString, photoName, PhotoName)
};
