// A web link, saved as a favourite.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class FavoriteWebMessage
{
public:
    /// The keys that a new favourite is written with.
    static const JsonFields<FavoriteWebMessage>& jsonFields();

    /// The title, the picture and the link.
    MURMEL_FIELD(QString, t, T)
    MURMEL_FIELD(QString, img, Img)
    MURMEL_FIELD(QString, hlk, Hlk)
    /// The sender.
    MURMEL_FIELD(QString, creater, Creater)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    MURMEL_FIELD(QString, nickName, NickName)
    MURMEL_FIELD(QString, photoName, PhotoName)
};
