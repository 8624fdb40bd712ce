// A person found by a search of the organisation.
#pragma once

#include "data/Field.h"

class SearchUserData
{
public:
    /// Sets the avatar path and the system-avatar flag, without storing the name.
    void resolveAvatarPath(const QString& photoName);

    MURMEL_FIELD(QString, companyCode, CompanyCode)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    MURMEL_FIELD(QString, jid, Jid)
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, photoName, PhotoName)
    MURMEL_FIELD(QString, nickName, NickName)
    /// A PresenceData::ePcShowType.
    MURMEL_FIELD(int, presenceStatus, PresenceStatus)
    MURMEL_READ_FIELD(QString, avatarPath, AvatarPath)
    MURMEL_READ_FIELD(bool, systemAvatar, SystemAvatar)
    /// The mobile platform: 0 none, 1 Android, 2 iOS.
    MURMEL_FIELD(int, platform, Platform)
    MURMEL_FIELD(QString, mobile, Mobile)
    MURMEL_FIELD(QString, duty, Duty)
    MURMEL_FIELD(QString, orgName, OrgName)
    MURMEL_FIELD(QString, orgId, OrgId)
    MURMEL_FIELD(bool, isEmployee, IsEmployee)
    MURMEL_FIELD(QString, otherPhone, OtherPhone)
    MURMEL_FIELD(QString, email, Email)
    MURMEL_FIELD(QString, leaderId, LeaderId)
    MURMEL_FIELD(QString, leaderName, LeaderName)
};
