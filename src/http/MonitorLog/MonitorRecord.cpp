#include "http/MonitorLog/MonitorRecord.h"

#include "common/Constants.h"

#include <QDateTime>

QString monitorTimeNow()
{
    return QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
}

void MonitorRecord::clearError()
{
    m_errorString.clear();
    m_errorCode.clear();
}

QString MonitorRecord::serialize() const
{
    const QString reserved;
    const QStringList fields{m_beginTime, m_url,          reserved,      m_statusCode, m_elapsedTime,
                             m_length,    m_responseSize, m_errorString, m_errorCode};
    return fields.join(fieldSeparator);
}
