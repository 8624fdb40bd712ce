// Sends one monitoring upload, without login cookies, and then deletes itself.
#pragma once

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class HttpMonitorLog : public QObject
{
    Q_OBJECT

public:
    explicit HttpMonitorLog(QObject* parent);

    /// A synchronous upload runs an event loop until it has its result.
    void upload(const QString& url, const QString& logData, const QString& sign, bool async);

signals:
    void signal_uploadFinished(bool bSuccess, const QString& strSign);

private slots:
    void slot_uploadFinished();
    void slot_uploadTimeout();

private:
    void finish(bool success);

    QNetworkAccessManager* const m_manager;
    QNetworkReply* m_reply = nullptr;
    QTimer* const m_timer;
    QString m_sign;
};
