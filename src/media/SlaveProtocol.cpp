#include "media/SlaveProtocol.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr float millisecondsPerSecond = 1000;
/// About 23 days, which a timer can still count. The times come from the file, so they may be anything.
constexpr float longestTime = 2e9F;

QStringList rotationArguments(int quarterTurns)
{
    switch (quarterTurns) {
    case 1:
        return {"-vf", "rotate=1"};
    case 2:
        return {"-vf", "flip,mirror"};
    case 3:
        return {"-vf", "rotate=2"};
    default:
        return {};
    }
}

std::optional<float> timeAnswer(const QString& line, const char* name)
{
    if (!line.contains(QLatin1String(name)))
        return std::nullopt;
    const float time = line.section('=', 1).toFloat() * millisecondsPerSecond;
    return time > 0 ? qMin(time, longestTime) : 0;
}

} // namespace

namespace SlaveProtocol {

QStringList arguments(const QString& filePath, qint64 windowId, int rotation)
{
    QStringList list{"-slave", "-quiet", "-idle"};
    if (windowId == noWindow) {
        // Without a sound device, only the null driver lets the player get as far as answering.
        list << "-ao"
             << "sdl,null";
    } else {
        list << "-vo"
             << "xv,x11"
             << "-nokeepaspect"
             << "-zoom"
             << "-wid" << QString::number(windowId);
        list << rotationArguments(rotation);
    }
    // An absolute path cannot be taken for an option or an address.
    return list << QFileInfo(filePath).absoluteFilePath();
}

std::optional<QSize> pictureSize(const QString& line)
{
    static const QRegularExpression announcement(R"(^VO: \[[^\]]*\] \d+x\d+ => (\d+)x(\d+))");
    const QRegularExpressionMatch match = announcement.match(line);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

std::optional<float> length(const QString& line)
{
    return timeAnswer(line, "ANS_LENGTH");
}

std::optional<float> position(const QString& line)
{
    return timeAnswer(line, "ANS_TIME_POSITION");
}

} // namespace SlaveProtocol
