#include "http/LoginCookies.h"

#include "common/CUrlInfo.h"
#include "common/CommonFun.h"
#include "host/CPassportLoginServer.h"
#include "host/HostContext.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkRequest>

namespace {

struct LoginValue
{
    const char* cookie;
    QString (CPassportLoginServer::*get)() const;
    void (CPassportLoginServer::*set)(const QString&);
};

constexpr char authIdCookie[] = "imAuthId";
constexpr LoginValue loginValues[] = {
    {authIdCookie, &CPassportLoginServer::getAuthID, &CPassportLoginServer::setAuthID},
    {"IMTGC", &CPassportLoginServer::getTGC, &CPassportLoginServer::setTGC},
    {"im_ids_r_me", &CPassportLoginServer::getIdsR, &CPassportLoginServer::setIdsR},
};

QList<QNetworkCookie> holderCookies()
{
    const CPassportLoginServer* holder = loginHolder();
    if (!holder)
        return {};
    QList<QNetworkCookie> cookies;
    for (const LoginValue& value : loginValues) {
        if (const QString text = (holder->*value.get)(); !text.isEmpty())
            cookies << QNetworkCookie(value.cookie, text.toLatin1());
    }
    return cookies;
}

} // namespace

CPassportLoginServer* loginHolder()
{
    const HostContext* context = CommonFun::globalData();
    return context ? context->passportLoginServer() : nullptr;
}

namespace LoginCookies {

bool exist()
{
    return !holderCookies().isEmpty();
}

void putInto(QNetworkCookieJar& jar)
{
    jar.setCookiesFromUrl(holderCookies(), CUrlInfo::getInternalPassportUrl());
}

void takeFrom(const QNetworkCookieJar& jar, const QUrl& url)
{
    CPassportLoginServer* holder = loginHolder();
    if (!holder)
        return;
    for (const QNetworkCookie& cookie : jar.cookiesForUrl(url)) {
        for (const LoginValue& value : loginValues) {
            if (cookie.name() == value.cookie)
                (holder->*value.set)(QString::fromLatin1(cookie.value()));
        }
    }
}

void mergeInto(QNetworkRequest& request, const QNetworkCookieJar& jar)
{
    const CPassportLoginServer* holder = loginHolder();
    if (!holder || !request.rawHeader("Cookie").startsWith(QByteArray(authIdCookie) + '='))
        return;

    QList<QNetworkCookie> cookies{QNetworkCookie(authIdCookie, holder->getAuthID().toLatin1())};
    for (const QNetworkCookie& cookie : jar.cookiesForUrl(request.url())) {
        if (cookie.name() != authIdCookie)
            cookies << cookie;
    }
    request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
}

} // namespace LoginCookies
