// What every benchmark program shares: paired timings, their median ratio, the printed line and the process's memory.
#pragma once

#include <QElapsedTimer>
#include <QList>

#include <functional>

namespace bench {

/// How many paired runs make a figure, after one of each that is not counted.
inline constexpr int pairedRuns = 9;

/// Milliseconds.
template <typename Work>
double timeOf(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

/// Runs ours and the floor in turn, so that what drifts in the machine touches both alike, and gives the median of
/// ours / floor. Each function returns its own time, so that it can leave its preparation out.
double medianRatio(const std::function<double()>& ours, const std::function<double()>& floor, int runs = pairedRuns);
double median(QList<double> values);

/// "name: ratio (target N)", or with a unit "name: value unit (target N)".
void printFigure(const char* name, double ratio, double target, const char* unit = "");
/// A check that is no ratio; failing ones go to the error output too, so that a run does not hide them.
void printCheck(const char* name, bool passed, const QString& detail);

/// A measurement that cannot be trusted ends the program.
[[noreturn]] void giveUp(const QString& why);

/// From /proc/self/status, in KiB.
qint64 residentKib();
qint64 peakResidentKib();
/// Starts the peak again from what is resident now.
void resetPeak();

} // namespace bench
