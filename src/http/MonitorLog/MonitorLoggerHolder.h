// The process-wide entry to the monitoring log.
#pragma once

#include <QString>

class CMonitorLogger;
class MonitorCustomRecord;
class MonitorRecord;
struct MonitorCrashRecord;
struct MonitorPerfRecord;

/// Forwards to the host's logger, or to one of its own when the host has none at the first use.
class MonitorLoggerHolder
{
public:
    static MonitorLoggerHolder* instance();

    CMonitorLogger* logger() const { return m_logger; }

    void addHttpRecord(const MonitorRecord& record);
    void addCustomRecord(const MonitorCustomRecord& record);
    void addPerfRecord(const MonitorPerfRecord& record);
    void setCrashRecord(const MonitorCrashRecord& record);
    void flush();
    void uploadSysInfo();

    void setRunTag1(const QString& tag);
    void setRunTag2(const QString& tag);
    void setSysInfoField1(const QString& text);
    void setSerialNumber(const QString& serialNumber);
    void setFailStoreFolder(const QString& folder);
    void setEnabled(bool enabled);

private:
    MonitorLoggerHolder();
    Q_DISABLE_COPY_MOVE(MonitorLoggerHolder)

    CMonitorLogger* const m_logger;
};
