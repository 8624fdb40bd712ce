/*
 * Words a time relative to a given "now", without reading the clock itself. Calendar years are
 * compared first, then calendar days, and only then hours and minutes. shortDate and dateAndTime
 * both build on dayText and take its empty result to mean that the clock time alone is enough.
 * chat and relative choose their own forms but share the day names.
 */
#include "common/TimeText.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>

namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;
constexpr int daysPerYear = 365;

int yearsBetween(const QDateTime& time, const QDateTime& now)
{
    // Compares calendar years: 31 December and 1 January are one year apart.
    return now.date().year() - time.date().year();
}

QString clock(const QDateTime& time)
{
    return time.toString("hh:mm");
}

/// Empty for a day that has no name of its own.
QString dayName(qint64 daysAgo)
{
    if (daysAgo == 1)
        return QObject::tr("yesterday");
    if (daysAgo == 2)
        return QObject::tr("thedaybeforeyesterday");
    return {};
}

/// Empty for today and the days of this year that are still to come.
QString dayText(const QDateTime& time, const QDateTime& now)
{
    if (yearsBetween(time, now) != 0)
        return time.toString("yyyy-MM-dd");
    // Counts changes of date, not spans of 24 hours: 23:00 to 01:00 is one day. A coming day gives
    // a negative number, for which dayName is empty.
    const qint64 days = time.daysTo(now);
    return days > 2 ? time.toString("MM-dd") : dayName(days);
}

QString minutesAgo(int minutes)
{
    // Less than a minute still reads as one minute.
    return QString("%1分钟前").arg(std::max(minutes, 1));
}

QString hoursAgo(int hours)
{
    return QString("%1小时前").arg(hours);
}

QString earlierToday(QTime time, QTime now)
{
    const int hours = now.hour() - time.hour();
    // From 10:50 to 11:10 this is 1 * 60 + 10 - 50 = 20, so crossing the hour still reads as
    // minutes.
    const int minutes = hours * minutesPerHour + now.minute() - time.minute();
    return minutes < minutesPerHour ? minutesAgo(minutes) : hoursAgo(hours);
}

} // namespace

namespace TimeText {

QString chat(const QDateTime& time, const QDateTime& now)
{
    if (yearsBetween(time, now) != 0)
        return time.toString("yyyy-MM-dd hh:mm");
    const qint64 days = time.daysTo(now);
    // Today has an empty day name and shows the clock alone. Coming days of this year get the
    // date, unlike in dayText.
    return days >= 0 && days <= 2 ? dayName(days) + clock(time) : time.toString("MM-dd hh:mm");
}

QString relative(const QDateTime& time, const QDateTime& now)
{
    // The server's clock may be ahead of ours.
    if (time > now)
        return minutesAgo(1);

    const int years = yearsBetween(time, now);
    const qint64 days = time.daysTo(now);
    // A change of year alone is not enough: 31 December seen from 1 January is one day ago and
    // goes on to the rules for days.
    if (years > 1 || (years == 1 && days >= daysPerYear))
        return QString("%1年前").arg(years);
    if (days == 0)
        return earlierToday(time.time(), now.time());

    const int hours = now.time().hour() - time.time().hour();
    // Yesterday at a later hour than now: 23:00 seen from 01:00 gives 1 - 23 + 24 = 2 hours.
    // Otherwise it reads as yesterday.
    if (days == 1 && hours < 0)
        return hoursAgo(hours + hoursPerDay);
    return days <= 2 ? dayName(days) : QString("%1天前").arg(days);
}

QString shortDate(const QDateTime& time, const QDateTime& now)
{
    const QString day = dayText(time, now);
    return day.isEmpty() ? clock(time) : day;
}

QString dateAndTime(const QDateTime& time, const QDateTime& now)
{
    const QString day = dayText(time, now);
    return day.isEmpty() ? clock(time) : day + ' ' + clock(time);
}

} // namespace TimeText
