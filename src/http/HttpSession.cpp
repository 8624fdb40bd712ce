#include "http/HttpSession.h"

#include "common/log/Log.h"
#include "host/CPassportLoginServer.h"
#include "http/Address.h"
#include "http/CallPolicy.h"
#include "http/LoginCookies.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QSslError>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto defaultTimeout = 10s;
constexpr int managerCount = 5;
constexpr int runningLimit = 20;
constexpr int redirectLimit = 10;

struct SharedState
{
    QList<QNetworkAccessManager*> managers;
    int managerIndex = 0;
    QList<CHttpSession*> running; ///< Only queued sessions.
    QList<CHttpSession*> waiting;
};

/// Never freed: sessions may outlive static objects.
SharedState& shared()
{
    static auto* state = new SharedState;
    return *state;
}

} // namespace

CHttpSession::CHttpSession(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(defaultTimeout);
    connect(m_timer, &QTimer::timeout, this, &CHttpSession::slot_timeout);
}

CHttpSession::~CHttpSession()
{
    // What was sent should still take effect when its owner goes, so the reply gets its time before it is deleted.
    if (m_reply) {
        connect(m_reply, &QNetworkReply::finished, m_reply, &QObject::deleteLater);
        QTimer::singleShot(m_timer->interval(), m_reply, &QObject::deleteLater);
    }
    startNextCached();
}

void CHttpSession::post(const QNetworkRequest& request, const QString& body)
{
    logDebug("CHttpSession::post().url=" + request.url().toString());
    store(request, body, true);

    SharedState& state = shared();
    if (m_queued && !state.running.contains(this)) {
        if (state.running.size() >= runningLimit) {
            if (!state.waiting.contains(this))
                state.waiting << this;
            return;
        }
        state.running << this;
    }
    sendRequest(m_request);
}

void CHttpSession::get(const QNetworkRequest& request)
{
    logDebug("CHttpSession::get().url=" + request.url().toString());
    store(request, {}, false);
    sendRequest(m_request);
}

void CHttpSession::postWithRedirectRaw(const QNetworkRequest& request, const QString& body,
                                       const RawHeaders* rawHeaders)
{
    logDebug("CHttpSession::postWithRedirectRaw url " + request.url().toString());
    store(request, body, true);
    if (rawHeaders)
        m_rawHeaders = *rawHeaders;
    sendRequest(m_request);
}

void CHttpSession::abort()
{
    m_timer->stop();
    // The reply's end frees the place. The owner hears of it inside this call and may post again or delete us.
    if (m_reply && !m_reply->isFinished()) {
        m_reply->abort();
        return;
    }
    releaseReply();
    startNextCached();
}

void CHttpSession::setTimeout(int milliseconds)
{
    if (milliseconds > 0)
        m_timer->setInterval(milliseconds);
}

QNetworkAccessManager* CHttpSession::networkAccessManager()
{
    SharedState& state = shared();
    if (state.managers.isEmpty()) {
        auto* jar = new QNetworkCookieJar;
        for (int i = 0; i < managerCount; ++i) {
            state.managers << new QNetworkAccessManager;
            state.managers.last()->setCookieJar(jar);
        }
    }
    state.managerIndex = (state.managerIndex + 1) % managerCount;
    return state.managers.at(state.managerIndex);
}

void CHttpSession::setProxy(const QNetworkProxy& proxy)
{
    for (QNetworkAccessManager* manager : qAsConst(shared().managers))
        manager->setProxy(proxy);
}

bool CHttpSession::isRedirectAllowed(const QString&) const
{
    return true;
}

void CHttpSession::replyFinished()
{
    m_timer->stop();
    const QString url = m_request.url().toString();
    if (m_reply->rawHeader("passport.login.flag") == "true") {
        logDebug("HttpSession::replyFinished cookie expires, url is " + url);
        releaseReply();
        startNextCached();
        // The host may react by closing whatever owns this session.
        emit loginExpired();
        if (CPassportLoginServer* holder = loginHolder())
            holder->notifyUserOverdue();
        return;
    }

    LoginCookies::takeFrom(*networkAccessManager()->cookieJar(), m_reply->url());
    const int status = statusOf(*m_reply);
    if (followRedirect(status))
        return;
    if (status != HttpStatus::Found)
        logDebug("HttpSession::replyFinished status " + QString::number(status) + ", " + url);
    finishNotify();
}

void CHttpSession::slot_timeout()
{
    if (m_reply)
        finishNotify();
}

void CHttpSession::slot_sslErrors(const QList<QSslError>& listError)
{
    for (const QSslError& error : listError)
        logDebug("ssl error=" + error.errorString());
}

void CHttpSession::store(const QNetworkRequest& request, const QString& body, bool isPost)
{
    m_request = request;
    m_body = body;
    m_isPost = isPost;
    m_rawHeaders.clear();
    m_redirects = 0;
}

void CHttpSession::sendRequest(QNetworkRequest request, const RawHeaders& rawHeaders)
{
    shared().waiting.removeAll(this);
    for (auto header = rawHeaders.cbegin(); header != rawHeaders.cend(); ++header)
        request.setRawHeader(header.key(), header.value());
    if (LoginCookies::exist())
        LoginCookies::putInto(*networkAccessManager()->cookieJar());
    releaseReply();

    QNetworkAccessManager* manager = networkAccessManager();
    LoginCookies::mergeInto(request, *manager->cookieJar());
    m_reply = m_isPost ? manager->post(request, m_body.toUtf8()) : manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &CHttpSession::replyFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, &CHttpSession::slot_sslErrors);
    m_timer->start();
}

bool CHttpSession::followRedirect(int status)
{
    const QUrl location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = m_reply->url().resolved(location);
    if (!HttpStatus::isRedirect(status) || m_reply->error() != QNetworkReply::NoError || location.isEmpty()
        || m_redirects >= redirectLimit || !Address::isHttp(target) || !isRedirectAllowed(target.toString()))
        return false;

    ++m_redirects;
    // The query may hold a storage's access key or the login service's ticket.
    logDebug("HttpSession::replyFinished redirect url " + Address::withoutCredentials(target));
    if (target.toString().contains(m_request.url().toString())) {
        sendRequest(m_request, m_rawHeaders);
    } else {
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, CallPolicy::plainForm);
        sendRequest(request);
    }
    return true;
}

void CHttpSession::finishNotify()
{
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    startNextCached();
    emit finished(reply);
}

void CHttpSession::releaseReply()
{
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->deleteLater();
    }
}

void CHttpSession::startNextCached()
{
    SharedState& state = shared();
    state.running.removeAll(this);
    state.waiting.removeAll(this);
    while (state.running.size() < runningLimit && !state.waiting.isEmpty()) {
        CHttpSession* next = state.waiting.takeFirst();
        state.running << next;
        next->sendRequest(next->m_request);
    }
}

#include "moc_HttpSession.cpp"
