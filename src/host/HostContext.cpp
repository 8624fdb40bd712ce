/*
 * Lets callers use the context's server settings and login server without testing them for null.
 * The settings accessors forward to the object while there is one. Request decoration takes the
 * login server's current id each time, so a request has to be decorated again after that id
 * changes.
 */
#include "host/HostContext.h"

#include "host/CPassportLoginServer.h"
#include "host/CServerSettings.h"

#include <QNetworkCookie>
#include <QNetworkRequest>

bool HostContext::serverSettingsFlag1() const
{
    return m_serverSettings && m_serverSettings->flag1();
}

void HostContext::setServerSettingsFlag1(bool flag)
{
    if (m_serverSettings)
        m_serverSettings->setFlag1(flag);
}

qint64 HostContext::serverSettingsValue1() const
{
    return m_serverSettings ? m_serverSettings->value1() : 0;
}

void HostContext::setServerSettingsValue1(qint64 value)
{
    if (m_serverSettings)
        m_serverSettings->setValue1(value);
}

qint64 HostContext::serverSettingsValue2() const
{
    return m_serverSettings ? m_serverSettings->value2() : 0;
}

void HostContext::setServerSettingsValue2(qint64 value)
{
    if (m_serverSettings)
        m_serverSettings->setValue2(value);
}

bool HostContext::serverSettingsFlag2() const
{
    return m_serverSettings && m_serverSettings->flag2();
}

void HostContext::setServerSettingsFlag2(bool flag)
{
    if (m_serverSettings)
        m_serverSettings->setFlag2(flag);
}

QNetworkRequest HostContext::decorateRequest(const QNetworkRequest& source) const
{
    // Starts from the URL alone, so attributes and other non-header properties of the source are
    // left behind.
    QNetworkRequest request(source.url());
    const QList<QByteArray> names = source.rawHeaderList();
    for (const QByteArray& name : names) {
        if (name != "Authorization")
            request.setRawHeader(name, source.rawHeader(name));
    }
    // Without a login server the cookie is still sent, with an empty value.
    const QString authId = m_passportLoginServer ? m_passportLoginServer->getAuthID() : QString();
    // Set after the copying loop, so that it replaces a cookie header taken over from the source.
    request.setHeader(QNetworkRequest::CookieHeader,
                      QVariant::fromValue(QNetworkCookie("imAuthId", authId.toLatin1())));
    return request;
}
