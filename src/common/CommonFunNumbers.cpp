#include "common/CommonFun.h"

#include <algorithm>

namespace {

constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = 1024 * kilobyte;
constexpr qint64 gigabyte = 1024 * megabyte;
constexpr qint64 highestSpeed = 15 * megabyte;
constexpr qint64 millisecondsPerSecond = 1000;

constexpr int sizeDigits = 3;
/// From this count of a unit on, three digits are about to run out.
constexpr qint64 fullCount = 999;

QString countOf(qint64 bytes, qint64 unit)
{
    const double count = static_cast<double>(bytes) / static_cast<double>(unit);
    return count < fullCount ? QString::number(count, 'g', sizeDigits) : QString::number(count, 'f', 0);
}

QString withOneDecimal(qint64 bytes, qint64 unit)
{
    return QString::number(static_cast<float>(bytes) / static_cast<float>(unit), 'f', 1);
}

} // namespace

QString CommonFun::padToFourDigits(int number)
{
    return QString::number(number).rightJustified(4, '0');
}

QString CommonFun::sizeText(qint64 bytes)
{
    if (bytes >= gigabyte)
        return countOf(bytes, gigabyte) + "GB";
    if (bytes >= megabyte)
        return bytes / megabyte >= fullCount ? QString("1GB") : countOf(bytes, megabyte) + "MB";
    if (bytes >= kilobyte)
        return bytes / kilobyte >= fullCount ? QString("1MB") : countOf(bytes, kilobyte) + "KB";
    return QString::number(bytes) + 'B';
}

QString CommonFun::averageSpeedText(quint32 bytes, quint32 seconds)
{
    return seconds == 0 ? QString() : sizeText(bytes / seconds) + "/s";
}

qint64 CommonFun::bytesPerSecond(qint64 previousTimeMs, qint64 currentTimeMs, qint64 bytes)
{
    if (previousTimeMs == 0 || currentTimeMs <= previousTimeMs)
        return 0;
    return std::min(bytes * millisecondsPerSecond / (currentTimeMs - previousTimeMs), highestSpeed);
}

QString CommonFun::speedText(qint64 previousTimeMs, qint64 currentTimeMs, qint64 bytes)
{
    const qint64 speed = bytesPerSecond(previousTimeMs, currentTimeMs, bytes);
    if (speed >= megabyte)
        return withOneDecimal(speed, megabyte) + "MB/S";
    if (speed >= kilobyte)
        return withOneDecimal(speed, kilobyte) + "KB/S";
    return QString::number(speed) + "B/S";
}
