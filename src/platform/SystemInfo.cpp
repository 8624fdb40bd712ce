#include "platform/SystemInfo.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

constexpr int unknownPercent = -1;
constexpr int fullPercent = 100;
constexpr quint64 unknownFreeMb = 20000;
constexpr quint64 bytesPerMb = 1024 * 1024;

std::optional<CpuSample> takeCpuSample(pid_t processId)
{
    clockid_t clock{};
    timespec used{};
    if (processId <= 0 || clock_getcpuclockid(processId, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return std::nullopt;
    return CpuSample{steady_clock::now().time_since_epoch(),
                     std::chrono::seconds(used.tv_sec) + nanoseconds(used.tv_nsec)};
}

/// The figure of a line such as "MemTotal:  16384 kB".
quint64 procKilobytes(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line('^' + name + R"(:\s*(\d+) kB)", QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(file.readAll())).captured(1).toULongLong();
}

} // namespace

int processorCount()
{
    return static_cast<int>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
}

QVersionNumber windowsVersion()
{
    return QSysInfo::kernelType() == "winnt" ? QVersionNumber::fromString(QSysInfo::kernelVersion()).normalized()
                                             : QVersionNumber();
}

QString systemName()
{
    return QSysInfo::prettyProductName();
}

int cpuPercentOfProcess(qint64 processId)
{
    static QHash<qint64, std::optional<CpuSample>> lastSamples;
    return cpuPercentSince(lastSamples[processId], takeCpuSample(static_cast<pid_t>(processId)), processorCount());
}

int cpuPercentSince(std::optional<CpuSample>& stored, const std::optional<CpuSample>& next, int processors)
{
    if (!next || (stored && next->takenAt == stored->takenAt))
        return unknownPercent;
    const std::optional<CpuSample> previous = std::exchange(stored, next);
    if (!previous)
        return unknownPercent;

    const std::chrono::duration<double> available = (next->takenAt - previous->takenAt) * std::max(processors, 1);
    const double share = (next->used - previous->used) / available;
    return qRound(std::clamp(share, 0.0, 1.0) * fullPercent);
}

int processCpuPercent()
{
    return std::max(cpuPercentOfProcess(getpid()), 0);
}

quint64 processWorkingSetKb()
{
    return procKilobytes("/proc/self/status", "VmRSS");
}

quint64 totalPhysicalMemoryKb()
{
    return procKilobytes("/proc/meminfo", "MemTotal");
}

quint64 diskFreeMb(const QString& path)
{
    const qint64 bytes = QStorageInfo(path).bytesFree();
    return bytes < 0 ? unknownFreeMb : static_cast<quint64>(bytes) / bytesPerMb;
}

qint64 fileTimeToInt64(const FileTime& time)
{
    return static_cast<qint64>(static_cast<quint64>(time.high) << std::numeric_limits<quint32>::digits | time.low);
}
