#include "http/FormCall.h"

#include "common/CommonFun.h"
#include "host/CPassportLoginServer.h"
#include "host/HostContext.h"
#include "http/Address.h"
#include "http/HttpFileDownload.h"
#include "http/LoginCookies.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"

#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

using namespace std::chrono_literals;

namespace {

constexpr int timeoutErrorCode = 103;
constexpr char timeoutErrorText[] = "Http请求超时!";

QNetworkRequest makeRequest(const QString& url, const CallPolicy& policy)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, policy.contentType);
    for (const auto& [name, value] : policy.headers)
        request.setRawHeader(name, value);
    const HostContext* context = CommonFun::globalData();
    return context ? context->decorateRequest(request) : request;
}

FormReply readReply(QNetworkReply& source, const CallPolicy& policy)
{
    FormReply reply;
    reply.url = source.url();
    if (!source.isFinished()) {
        reply.errorString = timeoutErrorText;
        return reply;
    }

    reply.status = statusOf(source);
    reply.error = source.error();
    reply.errorString = Address::errorWithoutCredentials(source);
    reply.headers = source.rawHeaderPairs();
    if (source.isReadable())
        reply.body = source.readAll();
    if (reply.error == QNetworkReply::NoError && wasCut(source, reply.body.size())) {
        reply.error = QNetworkReply::RemoteHostClosedError;
        reply.errorString = cutReplyError;
    }
    // An error beside a status that is none itself means that the body was cut.
    const bool arrivedWhole = reply.error == QNetworkReply::NoError || reply.status >= HttpStatus::BadRequest;
    reply.ok = arrivedWhole && policy.accepts(reply);
    return reply;
}

} // namespace

FormCall::FormCall(CallPolicy policy, Reader reader, QObject* parent)
    : QObject(parent)
    , m_policy(std::move(policy))
    , m_reader(std::move(reader))
    , m_session(m_policy.stopsAtStorage ? new HttpFileDownload(this) : new CHttpSession(this))
    , m_timer(new QTimer(this))
{
    m_session->setQueued(m_policy.queued);
    m_timer->setSingleShot(true);
    connect(m_session, &CHttpSession::finished, this, &FormCall::handleReply);
    connect(m_session, &CHttpSession::loginExpired, this, &FormCall::abandon);
    connect(m_timer, &QTimer::timeout, this, &FormCall::handleTimeout);
}

void FormCall::post(const QString& url, const Form& form)
{
    m_url = url;
    m_form = form;
    send();
}

void FormCall::setRepeatForm(const Form& form)
{
    m_repeatForm = form;
}

void FormCall::cancel()
{
    if (m_preparation) {
        // The worker finishes on its own copy of the reply, and its result is dropped with the watcher.
        delete std::exchange(m_preparation, nullptr);
        end();
        return;
    }
    // abort() delivers finished() before it returns, so the flag goes first.
    if (std::exchange(m_ended, true))
        return;
    m_session->abort();
    end();
}

void FormCall::abort()
{
    if (!m_ended)
        m_session->abort();
}

void FormCall::send()
{
    const QString body = (++m_sends > 1 ? m_repeatForm.value_or(m_form) : m_form).toString();
    m_record = MonitorRecord();
    m_record.setUrl(m_url);
    m_record.setRequestBody(body);
    m_clock.start();

    m_session->post(makeRequest(m_url, m_policy), body);
    if (m_policy.timeout > 0ms)
        m_timer->start(m_policy.timeout);
}

void FormCall::handleReply(QNetworkReply* networkReply)
{
    networkReply->deleteLater();
    if (m_ended)
        return;
    m_timer->stop();
    FormReply reply = readReply(*networkReply, m_policy);
    reply.attempt = m_sends;
    noteReply(reply);

    CPassportLoginServer* holder = loginHolder();
    if (reply.status == HttpStatus::LoginExpired && m_policy.endsOnExpiredLogin) {
        monitor();
        if (holder)
            holder->UserOverdue();
        abandon();
        return;
    }
    if (reply.status == HttpStatus::Found && m_policy.refreshesLogin && holder)
        holder->ManualRefreshAuthID();

    if (reply.ok) {
        finish(reply);
    } else if (m_policy.finalStatuses.contains(reply.status)) {
        handleFailure(reply, false);
    } else if (m_policy.repeatDelay > 0ms) {
        monitor();
        m_timer->start(m_policy.repeatDelay);
        emit sendFailed(reply);
    } else {
        handleFailure(reply, true);
    }
}

void FormCall::handleTimeout()
{
    emit timedOut();
    FormReply reply;
    reply.timedOut = true;
    reply.attempt = m_sends;
    reply.error = QNetworkReply::TimeoutError;
    reply.errorString = timeoutErrorText;
    reply.url = m_url;

    m_record.setErrorCode(timeoutErrorCode);
    m_record.setErrorString(timeoutErrorText);
    if (!m_policy.timeoutEndsSend) {
        emit sendFailed(reply);
        monitor();
        return;
    }
    handleFailure(reply, m_policy.repeatsAfterTimeout);
}

void FormCall::handleFailure(FormReply& reply, bool repeatable)
{
    emit sendFailed(reply);
    if (repeatable && m_sends < m_policy.maxSends) {
        monitor();
        send();
    } else {
        finish(reply);
    }
}

void FormCall::finish(FormReply& reply)
{
    m_ended = true;
    if (reply.ok && m_policy.prepares && reply.body.size() >= largeBody)
        prepare(reply);
    else
        read(reply);
}

void FormCall::prepare(const FormReply& reply)
{
    // Reading megabytes takes seconds, which the host's window would stand still for on the GUI thread.
    m_arrived = reply;
    m_preparation = new QFutureWatcher<std::any>(this);
    connect(m_preparation, &QFutureWatcherBase::finished, this, &FormCall::readPrepared);
    m_preparation->setFuture(QtConcurrent::run([prepares = m_policy.prepares, reply] { return prepares(reply); }));
}

void FormCall::readPrepared()
{
    QFutureWatcher<std::any>* const preparation = std::exchange(m_preparation, nullptr);
    preparation->deleteLater();
    FormReply reply = std::exchange(m_arrived, {});
    reply.prepared = preparation->result();
    read(reply);
}

void FormCall::read(FormReply& reply)
{
    // The reader's listeners may show a dialog, in whose event loop anything can happen to this call or its owner.
    const QPointer alive(this);
    const Reader reader = m_reader;
    reader(reply);
    if (!alive)
        return;

    if (!reply.refusalCode.isEmpty()) {
        m_record.setResCode(reply.refusalCode);
        m_record.setErrorString(reply.refusalReason);
    }
    monitor();
    end();
}

void FormCall::abandon()
{
    if (std::exchange(m_ended, true))
        return;
    emit loginExpired();
    end();
}

void FormCall::end()
{
    m_timer->stop();
    deleteLater();
    emit ended();
}

void FormCall::noteReply(const FormReply& reply)
{
    const QString elapsed = QString::number(m_clock.elapsed());
    m_record.setElapsedTime(elapsed);
    m_record.setLength(elapsed);
    m_record.setResponseSize(reply.body.size());
    m_record.setStatusCode(reply.status);
    if (reply.error != QNetworkReply::NoError) {
        m_record.setErrorCode(reply.error);
        m_record.setErrorString(reply.errorString);
    }
}

void FormCall::monitor()
{
    if (m_policy.monitored)
        MonitorLoggerHolder::instance()->addHttpRecord(m_record);
    m_record.clearError();
}

#include "moc_FormCall.cpp"
