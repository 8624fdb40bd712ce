// What the monitoring log learns about one HTTP request. An empty text means "not set".
#pragma once

#include <QString>

/// The local time as the monitoring service reads it.
QString monitorTimeNow();

class MonitorRecord
{
public:
    void setBeginTime(const QString& time) { m_beginTime = time; }
    void setUrl(const QString& url) { m_url = url; }
    void setStatusCodeText(const QString& status) { m_statusCode = status; }
    void setStatusCode(int status) { m_statusCode = QString::number(status); }
    void setElapsedTime(const QString& milliseconds) { m_elapsedTime = milliseconds; }
    /// The service's second name for the elapsed time.
    void setLength(const QString& milliseconds) { m_length = milliseconds; }
    void setResponseSize(int bytes) { m_responseSize = QString::number(bytes); }
    void setErrorString(const QString& text) { m_errorString = text; }
    void setErrorCodeText(const QString& code) { m_errorCode = code; }
    void setErrorCode(int code) { m_errorCode = QString::number(code); }
    void setRequestBody(const QString& body) { m_requestBody = body; }
    /// The result code with which the service turned the call down.
    void setResCode(const QString& code) { m_resCode = code; }
    void clearError();

    QString getBeginTime() const { return m_beginTime; }
    QString getUrl() const { return m_url; }
    QString getStatusCode() const { return m_statusCode; }
    QString getLength() const { return m_length; }
    QString getErrorString() const { return m_errorString; }
    QString getErrorCode() const { return m_errorCode; }
    QString getRequestBody() const { return m_requestBody; }
    QString getResCode() const { return m_resCode; }

    /// Without request body and result code, which only a failure record carries.
    QString serialize() const;

private:
    QString m_beginTime = monitorTimeNow();
    QString m_url;
    QString m_statusCode;
    QString m_elapsedTime;
    QString m_length;
    QString m_responseSize;
    QString m_errorString;
    QString m_errorCode;
    QString m_requestBody;
    QString m_resCode;
};
