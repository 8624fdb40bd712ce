#include "http/MonitorLog/HttpMonitorLog.h"

#include "http/CallPolicy.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto uploadTimeout = 10s;

} // namespace

HttpMonitorLog::HttpMonitorLog(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &HttpMonitorLog::slot_uploadTimeout);
}

void HttpMonitorLog::upload(const QString& url, const QString& logData, const QString& sign, bool async)
{
    m_sign = sign;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, CallPolicy::plainForm);
    m_reply = m_manager->post(request, logData.toLatin1());
    connect(m_reply, &QNetworkReply::finished, this, &HttpMonitorLog::slot_uploadFinished);
    m_timer->start(uploadTimeout);

    if (!async) {
        QEventLoop loop;
        connect(this, &HttpMonitorLog::signal_uploadFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void HttpMonitorLog::slot_uploadFinished()
{
    finish(statusOf(*m_reply) == HttpStatus::Ok);
}

void HttpMonitorLog::slot_uploadTimeout()
{
    finish(false);
}

void HttpMonitorLog::finish(bool success)
{
    m_timer->stop();
    m_reply->disconnect(this);
    emit signal_uploadFinished(success, m_sign);
    // The reply goes with the manager, which ends a transfer that still runs.
    deleteLater();
}

#include "moc_HttpMonitorLog.cpp"
