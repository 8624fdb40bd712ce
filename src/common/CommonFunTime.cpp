#include "common/CommonFun.h"

#include "common/TimeText.h"

#include <QDateTime>

#include <chrono>

namespace {

QDateTime fromMilliseconds(const QString& text)
{
    return QDateTime::fromMSecsSinceEpoch(text.toLongLong());
}

QDateTime fromDateTimeText(const QString& text)
{
    const QString format = "yyyy-MM-dd hh:mm:ss";
    return QDateTime::fromString(text, text.size() == format.size() ? format : format + ".zzz");
}

auto splitDuration(qint64 seconds)
{
    return std::chrono::hh_mm_ss(std::chrono::seconds(std::max<qint64>(seconds, 0)));
}

QString unlessZero(qint64 count, const char* unit)
{
    return count == 0 ? QString() : QString::number(count) + unit;
}

QString twoDigits(qint64 count)
{
    return QString::number(count).rightJustified(2, '0');
}

} // namespace

QString CommonFun::chatTimeText(const QString& milliseconds)
{
    return TimeText::chat(fromMilliseconds(milliseconds), QDateTime::currentDateTime());
}

QString CommonFun::relativeTimeText(const QString& milliseconds)
{
    return TimeText::relative(fromMilliseconds(milliseconds), QDateTime::currentDateTime());
}

QString CommonFun::shortDateText(const QString& dateTime)
{
    return TimeText::shortDate(fromDateTimeText(dateTime), QDateTime::currentDateTime());
}

QString CommonFun::dateTimeText(const QString& dateTime)
{
    return TimeText::dateAndTime(fromDateTimeText(dateTime), QDateTime::currentDateTime());
}

QString CommonFun::durationText(qint64 seconds)
{
    const auto duration = splitDuration(seconds);
    return unlessZero(duration.hours().count(), "小时") + unlessZero(duration.minutes().count(), "分")
           + unlessZero(duration.seconds().count(), "秒");
}

QString CommonFun::clockText(qint64 seconds)
{
    const auto duration = splitDuration(seconds);
    return twoDigits(duration.hours().count()) + ':' + twoDigits(duration.minutes().count()) + ':'
           + twoDigits(duration.seconds().count());
}
