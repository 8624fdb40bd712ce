#include "HostPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

/// Between the social window and the control window.
constexpr int windowGap = 16;

/// The start of a span of `length` along one side: at `after`, or ending just before `before` where it would pass
/// `high` there and fits on that side, or where that side has more room when neither fits; then moved inside
/// [low, high).
int placedSpan(int after, int before, int length, int low, int high)
{
    const bool fitsAfter = after + length <= high;
    const bool fitsBefore = before - length >= low;
    const bool takeAfter = fitsAfter || (!fitsBefore && high - after >= before - low);
    const int start = takeAfter ? after : before - length;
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

QRect clearOfPoint(const QPoint& point, const QPoint& pointer, int reach, const QSize& size, const QRect& area)
{
    const int areaBottom = area.top() + area.height();
    // The pointer may lie above the point, as where the page hands a point a little below it.
    const int foot = std::min(point.y(), pointer.y() - reach);
    const int below = point.y() + 1;
    const bool fitsBelow = below + size.height() <= areaBottom;
    const bool fitsAbove = foot - size.height() >= area.top();
    const bool takeBelow = fitsBelow || (!fitsAbove && areaBottom - below >= foot - area.top());
    const int top = takeBelow ? below : foot - size.height();
    return {besidePoint(point, size, area).left(), std::max(area.top(), std::min(top, areaBottom - size.height())),
            size.width(), size.height()};
}

QRect besideWindow(const QRect& window, const QSize& size, const QRect& area)
{
    const int areaRight = area.left() + area.width();
    const int areaBottom = area.top() + area.height();
    const int left = placedSpan(window.left() + window.width() + windowGap, window.left() - windowGap, size.width(),
                                area.left(), areaRight);
    // Over the window, the panel keeps to its foot, clear of the title area and its buttons.
    const bool over = left < window.left() + window.width() && left + size.width() > window.left();
    const int top = over ? window.top() + window.height() - size.height() : window.top();
    return {left, std::max(area.top(), std::min(top, areaBottom - size.height())), size.width(), size.height()};
}

QPoint besideEachOther(const QRect& window, const QSize& size, const QRect& area)
{
    const int both = window.width() + windowGap + size.width();
    if (both > area.width())
        return window.topLeft();
    return {area.left() + (area.width() - both) / 2, window.top()};
}

} // namespace HostPlacement
