// The vocabulary of the event channel between the host and the plug-in: modules, codes and payloads.
#pragma once

#include <QDataStream>
#include <QString>

#include <tuple>

namespace ModuleId {
inline const QString plugin = QStringLiteral("{4188F242-B145-4416-8499-DC0257271F60}");
inline const QString mainWindow = QStringLiteral("{D2421E81-FC91-45ce-BA71-7116B45D04B1}");
inline const QString contacts = QStringLiteral("{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}");
inline const QString headImages = QStringLiteral("{5EE3221F-AC38-4b54-9DDF-83773A91981B}"); ///< And presence.
inline const QString personCard = QStringLiteral("{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}");
inline const QString imageViewer = QStringLiteral("{FE9829B7-5267-D9AA-3917-514F39C709F0}");
} // namespace ModuleId

/// From the plug-in to the host. MurmelEventProcess has each one's payload and answer.
enum class HostRequest {
    GetFriendData = 0x103d,
    RequestHeadImages = 0x103f,
    IsOnline = 0x1041,
    OpenChatWindow = 0x105b,
    ShowPersonInfo = 0x10ab,
    HidePersonInfo = 0x10ac,
    ShowContactCard = 0x10b2,
    GetSelfInfo = 0x10e3,
    IsFriend = 0x10f1,
    GetGroupMemberIds = 0x10ff,
    GetGroupList = 0x1109,
    ViewImage = 0x1190,
    SendUnreadCount = 0x1199,
    QueryUnreadCount = 0x119a,
    OpenSkinSetting = 0x11af,
    FetchHeadImage = 0x121d,
    RefreshHeadImage = 0x121e,
    CloseWindow = 0x1234,
    MinimiseWindow = 0x1235,
    MaximiseWindow = 0x1236,
    QueryUnreadAvatarId = 0x1247,
    SetNewContentBadge = 0x124c,
    ShowVotePage = 0x125e,
    ShowVoteDetail = 0x1262,
    SendVoteStatus = 0x1264,
    ShowEmoticonPicker = 0x12c0,
};

/// From the host to the plug-in, each with its payload.
enum class HostMessage {
    FriendInfoChanged = 0x1009, ///< JID, address of a VcardInfo
    HeadImageChanged = 0x100b,  ///< JID, file path
    ShowMomentsPage = 0x10d4,   ///< maximised, target, extra data, page kind
    ShowTopicList = 0x10d8,     ///< a bool that is not read
    UnreadCount = 0x1199,       ///< hide, count, feed kind, picture id
    SkinChanged = 0x11ae,       ///< address of a SysUIData
    WindowSizeChanged = 0x1236,
    ShareServiceCard = 0x1248, ///< address of a ServiceCardData
    EnableVoteButton = 0x124d,
    RefreshMessageAlert = 0x124f,
    ShowUnreadMark = 0x1250, ///< feed kind
    VoteMade = 0x1260,       ///< address of a VoteShareData
    EmoticonChosen = 0x12c1, ///< JID, shortcut, image name, requester kind
    ShowForumPage = 0x131b,  ///< as ShowMomentsPage
};

/// The requester kind with which the plug-in asks for an emoticon, and by which it knows the answer.
constexpr int socialEmoticonRequester = 2;

/// The fields, written one after another.
template <typename... Fields>
QByteArray writePayload(const Fields&... fields)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    ((stream << fields), ...);
    return payload;
}

/// The leading fields of a payload; those that are missing read as 0, false or empty.
template <typename... Fields>
std::tuple<Fields...> readPayload(const QByteArray& payload)
{
    std::tuple<Fields...> fields;
    QDataStream stream(payload);
    std::apply([&stream](auto&... field) { ((stream >> field), ...); }, fields);
    return fields;
}

template <typename Value>
Value valueIn(const QByteArray& payload)
{
    return std::get<0>(readPayload<Value>(payload));
}

/// An object crosses as its address, which is good only while the event is handled. 0 means no object.
inline qint64 addressOf(const void* object)
{
    return reinterpret_cast<qintptr>(object);
}

template <typename Object>
Object* objectAt(qint64 address)
{
    return reinterpret_cast<Object*>(address); // NOLINT(performance-no-int-to-ptr)
}

/// The object whose address a payload begins with, or null.
template <typename Object>
Object* objectIn(const QByteArray& payload)
{
    return objectAt<Object>(valueIn<qint64>(payload));
}
