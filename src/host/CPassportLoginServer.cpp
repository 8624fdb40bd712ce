#include "host/CPassportLoginServer.h"

#include "common/log/Log.h"

namespace {

void replaceUnlessEmpty(QString& stored, const QString& value)
{
    if (!value.isEmpty())
        stored = value;
}

} // namespace

CPassportLoginServer::CPassportLoginServer(QObject* parent)
    : QObject(parent)
{
}

void CPassportLoginServer::setAuthID(const QString& authId)
{
    replaceUnlessEmpty(m_authId, authId);
}

void CPassportLoginServer::setTGC(const QString& tgc)
{
    replaceUnlessEmpty(m_tgc, tgc);
}

void CPassportLoginServer::setIdsR(const QString& idsR)
{
    replaceUnlessEmpty(m_idsR, idsR);
}

void CPassportLoginServer::ManualRefreshAuthID()
{
    logDebug("entry CPassportLoginServer::ManualRefreshAuthID");
    logDebug("CPassportLoginServer::ManualRefreshAuthID return direct.");
}

void CPassportLoginServer::UserOverdue()
{
    logDebug("CPassportLoginServer::UserOverdue return direct.");
}

void CPassportLoginServer::notifyUserOverdue()
{
    emit signal_UserOverdue();
}

#include "moc_CPassportLoginServer.cpp"
