// The host's record of a group-chat room.
#pragma once

#include "data/Field.h"

class RoomData
{
public:
    static constexpr int defaultMemberLimit = 1500;
    static constexpr char defaultPicture[] = "Resources/images/CommonCtrls/kvim_muchead_max.png";

    RoomData() = default;
    /// A room without a picture.
    explicit RoomData(const QString& roomId)
        : m_roomId(roomId)
        , m_picture()
    {
    }

    bool operator==(const RoomData& other) const { return m_roomId == other.m_roomId; }

    QString displayName() const { return m_remark.isEmpty() ? m_name : m_remark; }

    // The numbered fields are only carried for the host.
    MURMEL_FIELD(QString, roomJid, RoomJid)
    MURMEL_FIELD(QString, roomId, RoomId)
    MURMEL_FIELD(QString, field3, Field3)
    MURMEL_FIELD(QString, field4, Field4)
    MURMEL_FIELD(QString, field5, Field5)
    MURMEL_FIELD(QString, field6, Field6)
    MURMEL_FIELD(QString, name, Name)
    /// Cleared, with flag 17, by HostContext::clearRoomFlags().
    MURMEL_FIELD(bool, flag8, Flag8)
    /// Shown in place of the name.
    MURMEL_FIELD(QString, remark, Remark)
    MURMEL_FIELD(int, memberLimit, MemberLimit, defaultMemberLimit)
    MURMEL_FIELD(QString, version, Version, "-1")
    MURMEL_FIELD(QString, field12, Field12)
    MURMEL_FIELD(int, field13, Field13)
    MURMEL_FIELD(QString, field14, Field14)
    MURMEL_FIELD(QString, field15, Field15)
    MURMEL_FIELD(bool, flag16, Flag16, true)
    MURMEL_FIELD(bool, flag17, Flag17, true)
    MURMEL_FIELD(QString, picture, Picture, defaultPicture)
    MURMEL_FIELD(QString, field19, Field19)
    MURMEL_FIELD(bool, flag20, Flag20)
    MURMEL_FIELD(bool, flag21, Flag21)
    MURMEL_FIELD(bool, flag22, Flag22)
    MURMEL_FIELD(bool, flag23, Flag23)
    MURMEL_FIELD(bool, flag24, Flag24)
    MURMEL_FIELD(QString, field25, Field25)
};

/// Whether two records agree in everything that is shown of a room.
bool sameShownRoomInfo(const RoomData& first, const RoomData& second);

/// A flag as "T" or "F", and back.
QString boolText(bool flag);
bool textIsTrue(const QString& text);

Q_DECLARE_METATYPE(RoomData)
