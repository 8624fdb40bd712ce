/*
 * Turns paired timings into one median ratio, prints figures and checks, and reads this process's
 * memory from Linux's /proc. What cannot be measured goes to giveUp, which ends the program with
 * status 2, so callers need not handle a failed result.
 */
#include "Figures.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// The colon keeps a longer field name from matching. A line such as "VmRSS:   1234 kB" loses its
// name, is trimmed to "1234 kB" and gives 1234.
qint64 statusField(const QByteArray& name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        giveUp("no process status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    giveUp("no " + name + " in the process status");
}

} // namespace

double median(QList<double> values)
{
    if (values.isEmpty())
        giveUp("no values for a median");
    std::sort(values.begin(), values.end());
    // Nine values give the one at index 4; four give the mean of those at 1 and 2.
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianRatio(const std::function<double()>& ours, const std::function<double()>& floor, int runs)
{
    // The first of each warms the caches and is not counted.
    ours();
    // Comes after ours because a floor may need what ours has left behind, as the one in
    // renderRatio needs the HTML just shown.
    floor();
    QList<double> ratios;
    for (int run = 0; run < runs; ++run) {
        // Alternating which goes first keeps an order effect out of the median.
        double oursTime = 0;
        double floorTime = 0;
        if (run % 2) {
            floorTime = floor();
            oursTime = ours();
        } else {
            oursTime = ours();
            floorTime = floor();
        }
        if (floorTime <= 0)
            giveUp("a floor took no time");
        ratios << oursTime / floorTime;
    }
    // Each pair is divided before the median is taken: 20 ms over 10 ms and, with the machine at
    // half speed, 40 over 20 both give 2.
    return median(ratios);
}

void printFigure(const char* name, double ratio, double target, const char* unit)
{
    std::printf("%s: %.2f%s%s (target %g)\n", name, ratio, *unit ? " " : "", unit, target);
    std::fflush(stdout);
}

void printCheck(const char* name, bool passed, const QString& detail)
{
    std::printf("%s: %s (%s)\n", name, passed ? "ok" : "FAILED", qPrintable(detail));
    std::fflush(stdout);
    if (!passed)
        std::fprintf(stderr, "%s failed: %s\n", name, qPrintable(detail));
}

void giveUp(const QString& why)
{
    std::fprintf(stderr, "The benchmark cannot go on: %s\n", qPrintable(why));
    std::exit(2);
}

qint64 residentKib()
{
    return statusField("VmRSS");
}

qint64 peakResidentKib()
{
    return statusField("VmHWM");
}

void resetPeak()
{
    // Writing 5 here resets the peak resident size that the status reports.
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        giveUp("the peak memory cannot be reset");
}

} // namespace bench
