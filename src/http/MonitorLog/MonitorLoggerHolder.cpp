#include "http/MonitorLog/MonitorLoggerHolder.h"

#include "common/CommonFun.h"
#include "host/HostContext.h"
#include "http/MonitorLog/MonitorLogger.h"

namespace {

CMonitorLogger* chooseLogger()
{
    const HostContext* context = CommonFun::globalData();
    return context && context->monitorLogger() ? context->monitorLogger() : new CMonitorLogger;
}

} // namespace

MonitorLoggerHolder::MonitorLoggerHolder()
    : m_logger(chooseLogger())
{
}

MonitorLoggerHolder* MonitorLoggerHolder::instance()
{
    static auto* holder = new MonitorLoggerHolder;
    return holder;
}

void MonitorLoggerHolder::addHttpRecord(const MonitorRecord& record)
{
    m_logger->addHttpRecord(record);
}

void MonitorLoggerHolder::addCustomRecord(const MonitorCustomRecord& record)
{
    m_logger->addCustomRecord(record);
}

void MonitorLoggerHolder::addPerfRecord(const MonitorPerfRecord& record)
{
    m_logger->addPerfRecord(record);
}

void MonitorLoggerHolder::setCrashRecord(const MonitorCrashRecord& record)
{
    m_logger->setCrashRecord(record);
}

void MonitorLoggerHolder::flush()
{
    m_logger->flush();
}

void MonitorLoggerHolder::uploadSysInfo()
{
    m_logger->uploadSysInfo();
}

void MonitorLoggerHolder::setRunTag1(const QString& tag)
{
    m_logger->setRunTag1(tag);
}

void MonitorLoggerHolder::setRunTag2(const QString& tag)
{
    m_logger->setRunTag2(tag);
}

void MonitorLoggerHolder::setSysInfoField1(const QString& text)
{
    m_logger->setSysInfoField1(text);
}

void MonitorLoggerHolder::setSerialNumber(const QString& serialNumber)
{
    m_logger->setSerialNumber(serialNumber);
}

void MonitorLoggerHolder::setFailStoreFolder(const QString& folder)
{
    m_logger->setFailStoreFolder(folder);
}

void MonitorLoggerHolder::setEnabled(bool enabled)
{
    m_logger->setEnabled(enabled);
}
