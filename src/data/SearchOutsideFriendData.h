// A person found outside the user's own organisation.
#pragma once

#include "data/Field.h"

class SearchOutsideFriendData
{
public:
    /// Also resolves the avatar path.
    void setPhotoName(const QString& photoName);

    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, nickName, NickName)
    MURMEL_READ_FIELD(QString, photoName, PhotoName)
    MURMEL_READ_FIELD(QString, avatarPath, AvatarPath)
    MURMEL_FIELD(QString, companyName, CompanyName)
    /// A friend request has already gone to this person.
    MURMEL_FIELD(bool, hasSendAddRequest, HasSendAddRequest)
};

Q_DECLARE_METATYPE(SearchOutsideFriendData)
