// Where the client's own small windows open: beside what they belong to, and never off the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace HostPlacement {

/// The free area (less the task bars) of the screen that holds the point, or of the primary screen.
QRect freeAreaAt(const QPoint& global);

/// Below and right of the point, turned to its left or above it where the area ends on that side; inside the area.
/// Only a window larger than the room on both sides of the point covers it.
QRect besidePoint(const QPoint& point, const QSize& size, const QRect& area);

/// Below and right of the point, turned to its left where the area ends on the right. Where it does not fit below,
/// above the point and above the pointer's reach, so that neither the point nor the tool under the pointer that
/// asked is covered. Inside the area; only a window taller than the room on both sides covers them.
QRect clearOfPoint(const QPoint& point, const QPoint& pointer, int reach, const QSize& size, const QRect& area);

/// Right of the window, else left of it where there is no room on the right, level with the window's top; where
/// neither side has room, on the side with more, over the window's edge and level with its foot. Inside the area.
QRect besideWindow(const QRect& window, const QSize& size, const QRect& area);

/// Where the window goes so that it and a window of `size` beside it stand centred in the area; where the area is
/// too narrow for both, where it is.
QPoint besideEachOther(const QRect& window, const QSize& size, const QRect& area);

} // namespace HostPlacement
