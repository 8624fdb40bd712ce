// An entry of the organisation tree: a unit or an employee.
#pragma once

#include "data/Field.h"

class OrgElement
{
public:
    /// Resolves the avatar path and the system-avatar flag, without storing the name.
    void setPhotoName(const QString& photoName);
    /// Stores the name as the server sent it, without resolving it.
    void setReceivedPhotoName(const QString& photoName) { m_photoName = photoName; }
    /// From "yyyy-M-d"; anything else counts as born today.
    void setBirthday(const QString& birthday);

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, fullName, FullName)
    MURMEL_FIELD(QString, spelling, Spelling)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    /// The unit above.
    MURMEL_FIELD(QString, parentId, ParentId)
    MURMEL_FIELD(QString, duty, Duty)
    MURMEL_FIELD(QString, email, Email)
    MURMEL_READ_FIELD(QString, photoName, PhotoName)
    MURMEL_READ_FIELD(QString, avatarPath, AvatarPath)
    MURMEL_READ_FIELD(bool, systemAvatar, SystemAvatar)
    MURMEL_READ_FIELD(QString, birthday, Birthday)
    MURMEL_READ_FIELD(QString, age, Age)
    /// A PresenceData::ePcShowType.
    MURMEL_FIELD(int, presenceStatus, PresenceStatus)
    /// The mobile platform: 0 none, 1 Android, 2 iOS.
    MURMEL_FIELD(int, platform, Platform)
    MURMEL_FIELD(bool, isEmployee, IsEmployee)
};

using OrgElementList = QList<OrgElement>;

Q_DECLARE_METATYPE(OrgElement)
