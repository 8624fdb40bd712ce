#include "HostPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

/// The start of a span of `length` along one side: at `after`, or ending just before `before` where it would pass
/// `high` there and fits on that side; then moved inside [low, high).
int placedSpan(int after, int before, int length, int low, int high)
{
    const int start = after + length <= high || before - length < low ? after : before - length;
    return std::max(low, std::min(start, high - length));
}

} // namespace

namespace HostPlacement {

QRect freeAreaAt(const QPoint& global)
{
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect besidePoint(const QPoint& point, const QSize& size, const QRect& area)
{
    const int areaRight = area.left() + area.width();
    const int areaBottom = area.top() + area.height();
    return {placedSpan(point.x() + 1, point.x(), size.width(), area.left(), areaRight),
            placedSpan(point.y() + 1, point.y(), size.height(), area.top(), areaBottom), size.width(), size.height()};
}

QRect besideWindow(const QRect& window, const QSize& size, const QRect& area)
{
    constexpr int gap = 16;
    const int areaRight = area.left() + area.width();
    const int areaBottom = area.top() + area.height();
    return {placedSpan(window.left() + window.width() + gap, window.left() - gap, size.width(), area.left(), areaRight),
            std::max(area.top(), std::min(window.top(), areaBottom - size.height())), size.width(), size.height()};
}

} // namespace HostPlacement
