// The machine's and the process's figures: processors, memory and disk space.
#pragma once

#include <QString>
#include <QVersionNumber>

#include <chrono>
#include <optional>

int processorCount();

/// The version of the Windows that runs the process as its kernel numbers it, 6.1 for Windows 7; null on any other
/// system.
QVersionNumber windowsVersion();
/// What the operating system calls itself, with its version.
QString systemName();

/// One reading of a process's processor time, with the time of a steady clock at which it was taken.
struct CpuSample
{
    std::chrono::nanoseconds takenAt;
    std::chrono::nanoseconds used;
};

/// The share of the machine that the processors spent between the stored sample and the next one, in percent; the
/// next one is then stored. -1 for the first sample, and when the next one is missing or no time has passed
/// since the stored one, which then stays.
int cpuPercentSince(std::optional<CpuSample>& stored, const std::optional<CpuSample>& next, int processors);

/// The share of the whole machine that a process has used since the previous call for it, in percent.
/// -1 on the first call and when there is no such process. For one thread only.
int cpuPercentOfProcess(qint64 processId);

/// The same for this process, with 0 in place of -1.
int processCpuPercent();

/// The resident memory of this process; 0 when the system does not tell.
quint64 processWorkingSetKb();

/// 0 when the system does not tell.
quint64 totalPhysicalMemoryKb();

/// The free space of the volume that holds the path. When that is unknown, a figure that stops no download.
quint64 diskFreeMb(const QString& path);

/// A count of 100 ns ticks as Windows hands it over.
struct FileTime
{
    quint32 low = 0;
    quint32 high = 0;
};

qint64 fileTimeToInt64(const FileTime& time);
