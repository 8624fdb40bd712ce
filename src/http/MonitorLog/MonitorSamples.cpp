#include "http/MonitorLog/MonitorSamples.h"

#include "common/Constants.h"
#include "http/MonitorLog/MonitorRecord.h"
#include "platform/SystemInfo.h"

#include <QStringList>

#include <span>

namespace {

QString joined(std::span<const QString> texts)
{
    return QStringList(texts.begin(), texts.end()).join(fieldSeparator);
}

} // namespace

QString MonitorSysInfo::serialize() const
{
    return joined(m_texts);
}

QString MonitorRunRecord::serialize() const
{
    const QString reserved;
    return joined(std::array{m_time, m_runTag1, m_runTag2, reserved, m_cpuPercent, m_totalMemoryKb, m_workingSetKb});
}

MonitorRunRecord makePerfSample(const QString& runTag1, const QString& runTag2)
{
    MonitorRunRecord sample;
    sample.setTime(monitorTimeNow());
    sample.setRunTag1(runTag1);
    sample.setRunTag2(runTag2);
    sample.setCpuPercent(QString::number(processCpuPercent()));
    sample.setTotalMemoryKb(QString::number(totalPhysicalMemoryKb()));
    sample.setWorkingSetKb(QString::number(processWorkingSetKb()));
    return sample;
}

QString MonitorPerfRecord::serialize() const
{
    return joined(texts);
}

QString MonitorCrashRecord::serialize() const
{
    return joined(texts);
}
