// The objects and caches that the host shares with the plug-in.
#pragma once

#include "data/CServiceNumData.h"
#include "data/FriendData.h"
#include "data/PresenceData.h"
#include "data/RoomData.h"

#include <QMap>
#include <QStringList>

// Forward declarations are enough for types held by pointer. The four record types are included
// above because the maps hold them by value.
class CLogFile;
class CLogThread;
class CMonitorLogger;
class CPassportLoginServer;
class CSelfAccount;
class CServerSettings;
class CUserInfo;
class QFont;
class QNetworkAccessManager;
class QNetworkRequest;
class SysUIData;

/// The host owns the record and everything it points to. Network manager, icon font, monitoring logger and server
/// settings may be null. The "extra" members are the host's own.
class HostContext
{
public:
    // The getters lend the host's pointers: callers must not delete them. Being const protects
    // only the pointer, so the object behind it can be changed even through a const context.
    QNetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }
    CLogFile* logFile() const { return m_logFile; }
    CLogThread* logThread() const { return m_logThread; }
    QFont* iconFont() const { return m_iconFont; }
    CMonitorLogger* monitorLogger() const { return m_monitorLogger; }
    CServerSettings* serverSettings() const { return m_serverSettings; }
    CPassportLoginServer* passportLoginServer() const { return m_passportLoginServer; }
    // Null until a theme is set; CommonFun::themeData() fills it with the default skin on first
    // use.
    SysUIData* sysUIData() const { return m_sysUIData; }
    CSelfAccount* selfAccount() const { return m_selfAccount; }
    CUserInfo* userInfo() const { return m_userInfo; }
    void* extraValueB() const { return m_extraValueB; }
    // Returns a copy of the list, but its elements still point to the same objects.
    QList<void*> extraList() const { return m_extraList; }
    void* extraObjectA() const { return m_extraObjectA; }
    void* extraObjectB() const { return m_extraObjectB; }

    // The setters only swap the pointer. They do not delete the object held before, which its
    // owner has to release, and pointers fetched earlier keep referring to the old object.
    void setNetworkAccessManager(QNetworkAccessManager* value) { m_networkAccessManager = value; }
    void setLogFile(CLogFile* value) { m_logFile = value; }
    void setLogThread(CLogThread* value) { m_logThread = value; }
    void setIconFont(QFont* value) { m_iconFont = value; }
    void setMonitorLogger(CMonitorLogger* value) { m_monitorLogger = value; }
    void setServerSettings(CServerSettings* value) { m_serverSettings = value; }
    void setPassportLoginServer(CPassportLoginServer* value) { m_passportLoginServer = value; }
    void setSysUIData(SysUIData* value) { m_sysUIData = value; }
    void setSelfAccount(CSelfAccount* value) { m_selfAccount = value; }
    void setUserInfo(CUserInfo* value) { m_userInfo = value; }
    void setExtraValueA(void* value) { m_extraValueA = value; }
    void setExtraValueB(void* value) { m_extraValueB = value; }
    void setExtraList(const QList<void*>& value) { m_extraList = value; }
    void setExtraValueC(void* value) { m_extraValueC = value; }
    void setExtraObjectA(void* value) { m_extraObjectA = value; }
    void setExtraObjectB(void* value) { m_extraObjectB = value; }

    // Without a settings object these answer false or 0, and set nothing.
    bool serverSettingsFlag1() const;
    // A result of 0 may be a stored 0 or a missing settings object; test serverSettings() where
    // the difference matters.
    qint64 serverSettingsValue1() const;
    qint64 serverSettingsValue2() const;
    bool serverSettingsFlag2() const;
    void setServerSettingsFlag1(bool flag);
    void setServerSettingsValue1(qint64 value);
    void setServerSettingsValue2(qint64 value);
    void setServerSettingsFlag2(bool flag);

    /// The URL and raw headers of a request, less "Authorization", with "imAuthId" as its only cookie.
    QNetworkRequest decorateRequest(const QNetworkRequest& source) const;

    // The caches. A look-up by ids skips empty ids and answers a default record for an unknown one.
    QMap<QString, FriendData> contactMap() const { return m_contactMap; }
    // The result has an entry for each non-empty id, known or not, so contains() on it does not
    // tell whether the contact is cached. Use contactMap() for that.
    QMap<QString, FriendData> contactsById(const QStringList& ids) const;
    void setContactMap(const QMap<QString, FriendData>& contacts);

    // The ids for which MurmelEventProcess::getHeadImagePath has already asked for a refresh; it
    // checks here to ask once per id.
    QStringList requestedHeadIds() const { return m_requestedHeadIds; }
    void addRequestedHeadId(const QString& id);

    // Unlike the other look-ups, an unknown id gets a record that carries the id itself.
    QMap<QString, PresenceData> userStatusesById(const QStringList& ids) const;
    // Merges into a status already held instead of replacing it.
    void updateUserStatuses(const QMap<QString, PresenceData>& updates);
    // Blanks the statuses but keeps their ids in the cache.
    void resetUserStatuses();

    // A copy: changes made to it do not reach the cache, which takes them through updateRooms().
    QMap<QString, RoomData> roomMap() const { return m_roomMap; }
    QMap<QString, RoomData> roomsById(const QStringList& ids) const;
    // Replaces whole records and leaves rooms that the update does not mention, so it cannot be
    // used to remove one.
    void updateRooms(const QMap<QString, RoomData>& updates);
    void clearRoomFlags(const QString& roomId);

    QMap<QString, CServiceNumData> serviceNumMap() const { return m_serviceNumMap; }
    // Answers the whole map whatever ids are passed, so callers have to pick out their own.
    QMap<QString, CServiceNumData> serviceNumMapIgnoringArg(const QStringList&) const { return m_serviceNumMap; }
    void updateServiceNums(const QMap<QString, CServiceNumData>& updates);

private:
    // The pointers start null, and the class has no destructor that would free them. Copying a
    // context would share the same objects between both copies.
    QNetworkAccessManager* m_networkAccessManager = nullptr;
    CLogFile* m_logFile = nullptr;
    CLogThread* m_logThread = nullptr;
    QFont* m_iconFont = nullptr;
    CMonitorLogger* m_monitorLogger = nullptr;
    CServerSettings* m_serverSettings = nullptr;
    CPassportLoginServer* m_passportLoginServer = nullptr;
    SysUIData* m_sysUIData = nullptr;
    CSelfAccount* m_selfAccount = nullptr;
    CUserInfo* m_userInfo = nullptr;
    void* m_extraValueA = nullptr;
    void* m_extraValueB = nullptr;
    QList<void*> m_extraList;
    void* m_extraValueC = nullptr;
    void* m_extraObjectA = nullptr;
    void* m_extraObjectB = nullptr;
    QMap<QString, FriendData> m_contactMap;
    // Appended to without a test for duplicates, so callers check before adding.
    QStringList m_requestedHeadIds;
    // Filled through updateUserStatuses(), which lets no empty id in.
    QMap<QString, PresenceData> m_userStatusMap;
    QMap<QString, RoomData> m_roomMap;
    QMap<QString, CServiceNumData> m_serviceNumMap;
};
