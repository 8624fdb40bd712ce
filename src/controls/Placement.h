// Where pop-ups, menus, cards, dialogs and the video window open. Each opener works out the place its own rule
// gives; the window then goes there, moved only as far as it must to lie inside the screen's free area.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace Placement {

/// The screen's area less what the desktop keeps for itself (task bars), on the screen that holds the point, or
/// on the nearest screen when none does.
QRect freeAreaAt(const QPoint& global);

/// The rectangle moved the least that brings it inside the area. Where it is larger than the area, its top or left
/// edge lies on the area's, so that its title and its start stay on screen.
QRect keptInside(const QRect& wanted, const QRect& area);

/// As keptInside(), but a rectangle that crosses the area's bottom or top first tries the other side of its anchor:
/// it moves to `otherTop` when it lies wholly inside the area there.
QRect keptInsideOrTurned(const QRect& wanted, int otherTop, const QRect& area);

/// The size the window has or, before it was first shown or resized, the size it will take.
QSize windowSize(QWidget* window);

/// Moves the window to its top-left corner `wanted`, in screen coordinates, then keeps it inside the free area.
void moveInside(QWidget* window, const QPoint& wanted);

/// As moveInside(); where there is no room there, the window opens with its top at `otherTop` instead.
void moveInsideOrTurned(QWidget* window, const QPoint& wanted, int otherTop);

/// Shows a menu with its corner at the pointer: below and right of `at`, else above it, shifted left where the right is
/// short.
void popUpAt(QWidget* menu, const QPoint& at);

/// Below the anchor widget, at its left edge, or above it where there is no room below.
void openBelow(QWidget* window, const QWidget* anchor);

/// Above the anchor widget, at its left edge, or below it where there is no room above.
void openAbove(QWidget* window, const QWidget* anchor);

/// Centred over the other widget's window, or over the free area of the screen when there is none.
void centreOver(QWidget* window, const QWidget* over);

} // namespace Placement
