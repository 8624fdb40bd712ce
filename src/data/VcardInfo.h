// A person's contact card, shared with the host.
#pragma once

#include "data/Field.h"

class VcardInfo
{
public:
    VcardInfo() = default;
    /// Unlike an assignment, a copy drops the line breaks that the server spells out in a signature.
    VcardInfo(const VcardInfo& other)
    {
        *this = other;
        m_sign.remove(QLatin1String("\\n"));
    }
    VcardInfo& operator=(const VcardInfo& other) = default;

    /// Also resolves the avatar path and the system-avatar flag.
    void setPhotoName(const QString& photoName);
    /// Drops the words that the department path repeats.
    void setDeptName(const QString& deptName);

    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, nickName, NickName)
    /// A text for display.
    MURMEL_FIELD(QString, sex, Sex)
    MURMEL_FIELD(QString, sign, Sign)
    MURMEL_FIELD(QString, otherPhone, OtherPhone)
    /// The avatar ships with the client.
    MURMEL_FIELD(bool, systemAvatar, SystemAvatar, true)
    MURMEL_READ_FIELD(QString, photoName, PhotoName)
    MURMEL_FIELD(QString, avatarPath, AvatarPath)
    MURMEL_FIELD(QString, location, Location)
    MURMEL_FIELD(int, fullVersion, FullVersion, -1)
    /// Of the head image.
    MURMEL_FIELD(int, version, Version, -1)
    MURMEL_FIELD(QString, orgName, OrgName)
    MURMEL_FIELD(QString, hostText, HostText)
    MURMEL_FIELD(QString, duty, Duty)
    MURMEL_READ_FIELD(QString, deptName, DeptName)
    MURMEL_FIELD(QString, mobile, Mobile)
    MURMEL_FIELD(QString, extension, Extension)
    MURMEL_FIELD(QString, email, Email)
    MURMEL_FIELD(QString, leaderName, LeaderName)
    MURMEL_FIELD(QString, leaderUserId, LeaderUserId)
    MURMEL_FIELD(bool, employed, Employed, true)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    MURMEL_FIELD(bool, vcardFlag, VcardFlag)
    MURMEL_FIELD(QString, companyCode, CompanyCode)
};

Q_DECLARE_METATYPE(VcardInfo)
