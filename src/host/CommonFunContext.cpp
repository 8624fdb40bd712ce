// CommonFun: short cuts to the host context.
#include "common/CommonFun.h"

#include "host/CSelfAccount.h"
#include "host/HostContext.h"

namespace {

HostContext* hostContext = nullptr;
constexpr qint64 defaultServerSettingsValue2 = 1500;

} // namespace

HostContext* CommonFun::globalData()
{
    return hostContext;
}

void CommonFun::setGlobalData(HostContext* context)
{
    hostContext = context;
}

bool CommonFun::serverSettingsFlag1()
{
    return hostContext->serverSettingsFlag1();
}

qint64 CommonFun::serverSettingsValue1()
{
    return hostContext->serverSettingsValue1();
}

qint64 CommonFun::serverSettingsValue2()
{
    const qint64 value = hostContext->serverSettingsValue2();
    return value > 0 ? value : defaultServerSettingsValue2;
}

bool CommonFun::serverSettingsFlag2()
{
    return hostContext->serverSettingsFlag2();
}

void CommonFun::setServerSettingsFlag1(bool flag)
{
    hostContext->setServerSettingsFlag1(flag);
}

void CommonFun::setServerSettingsValue1(qint64 value)
{
    hostContext->setServerSettingsValue1(value);
}

void CommonFun::setServerSettingsValue2(qint64 value)
{
    hostContext->setServerSettingsValue2(value);
}

void CommonFun::setServerSettingsFlag2(bool flag)
{
    hostContext->setServerSettingsFlag2(flag);
}

CUserInfo* CommonFun::userInfo()
{
    return hostContext->userInfo();
}

void CommonFun::setUserInfo(CUserInfo* user)
{
    hostContext->setUserInfo(user);
}

void* CommonFun::extraObjectA()
{
    return hostContext->extraObjectA();
}

void* CommonFun::extraObjectB()
{
    return hostContext->extraObjectB();
}

QString CommonFun::selfUserId()
{
    return hostContext->selfAccount()->getUserId();
}

QString CommonFun::selfDomain()
{
    return hostContext->selfAccount()->getDomain();
}

QString CommonFun::selfCompanyCode()
{
    return hostContext->selfAccount()->getCompanyCode();
}

QString CommonFun::selfAccountTextA()
{
    return hostContext->selfAccount()->getTextA();
}

QString CommonFun::selfAccountTextB()
{
    return hostContext->selfAccount()->getTextB();
}

void CommonFun::setSelfAccountTextA(const QString& text)
{
    hostContext->selfAccount()->setTextA(text);
}

bool CommonFun::selfAccountFlagA()
{
    return hostContext->selfAccount()->getFlagA();
}

bool CommonFun::selfAccountFlagB()
{
    return hostContext->selfAccount()->getFlagB();
}

bool CommonFun::selfAccountFlagD()
{
    return hostContext->selfAccount()->getFlagD();
}

bool CommonFun::selfAccountFlagE()
{
    return hostContext->selfAccount()->getFlagE();
}

bool CommonFun::selfAccountFlagF()
{
    return hostContext->selfAccount()->getFlagF();
}

QMap<QString, FriendData> CommonFun::contactMap()
{
    return hostContext->contactMap();
}

QMap<QString, FriendData> CommonFun::contactsById(const QStringList& ids)
{
    return hostContext->contactsById(ids);
}

void CommonFun::setContactMap(const QMap<QString, FriendData>& contacts)
{
    hostContext->setContactMap(contacts);
}

QStringList CommonFun::requestedHeadIds()
{
    return hostContext->requestedHeadIds();
}

void CommonFun::addRequestedHeadId(const QString& id)
{
    hostContext->addRequestedHeadId(id);
}

QMap<QString, PresenceData> CommonFun::userStatusMap(const QStringList& ids)
{
    return hostContext->userStatusesById(ids);
}

void CommonFun::updateUserStatuses(const QMap<QString, PresenceData>& updates)
{
    hostContext->updateUserStatuses(updates);
}

void CommonFun::resetUserStatuses()
{
    hostContext->resetUserStatuses();
}

QMap<QString, RoomData> CommonFun::roomMap()
{
    return hostContext->roomMap();
}

QMap<QString, RoomData> CommonFun::roomsById(const QStringList& ids)
{
    return hostContext->roomsById(ids);
}

void CommonFun::updateRooms(const QMap<QString, RoomData>& updates)
{
    hostContext->updateRooms(updates);
}

void CommonFun::clearRoomFlags(const QString& roomId)
{
    hostContext->clearRoomFlags(roomId);
}

QMap<QString, CServiceNumData> CommonFun::serviceNumMap()
{
    return hostContext->serviceNumMap();
}

QMap<QString, CServiceNumData> CommonFun::serviceNumMapIgnoringArg(const QStringList& codes)
{
    return hostContext->serviceNumMapIgnoringArg(codes);
}

void CommonFun::updateServiceNums(const QMap<QString, CServiceNumData>& updates)
{
    hostContext->updateServiceNums(updates);
}
