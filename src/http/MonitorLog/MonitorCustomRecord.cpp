#include "http/MonitorLog/MonitorCustomRecord.h"

#include "common/Constants.h"
#include "http/MonitorLog/MonitorLogger.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"

#include <QDateTime>
#include <QUrl>

void MonitorCustomRecord::addField(const QString& key, const QString& value, const QString& type)
{
    m_fields << key + u':' + QUrl::toPercentEncoding(value) + u':' + type;
}

void MonitorCustomRecord::addNumberField(const QString& key, qint64 value, const QString& type)
{
    addField(key, QString::number(value), type);
}

void MonitorCustomRecord::start(const QString& category, const QString& name)
{
    restart();
    m_time = monitorTimeNow();
    m_category = category;
    m_name = name;
    addField("KV", MonitorLoggerHolder::instance()->logger()->serialNumber(), textType);
}

void MonitorCustomRecord::begin(const QString& category, const QString& name)
{
    start(category, name);
    addBeginTime();
}

void MonitorCustomRecord::addBeginTime()
{
    addField("BeginTime", m_time, timeType);
}

void MonitorCustomRecord::addEndTime()
{
    addField("EndTime", monitorTimeNow(), timeType);
    addNumberField("Length", QDateTime::currentMSecsSinceEpoch() - m_startTime, numberType);
}

void MonitorCustomRecord::submit()
{
    MonitorLoggerHolder::instance()->addCustomRecord(*this);
    clearFields();
}

void MonitorCustomRecord::end()
{
    addEndTime();
    submit();
}

void MonitorCustomRecord::restart()
{
    m_startTime = QDateTime::currentMSecsSinceEpoch();
}

QString MonitorCustomRecord::serialize() const
{
    return QStringList{m_time, m_category, m_name, m_fields.join(groupSeparator)}.join(fieldSeparator);
}
