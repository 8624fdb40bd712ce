#include "controls/Placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

/// Where along one side a span of `length` goes so as to lie inside [low, high).
int keptInsideSpan(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

QScreen* screenNearest(const QPoint& global)
{
    if (QScreen* const holding = QGuiApplication::screenAt(global))
        return holding;
    QScreen* nearest = QGuiApplication::primaryScreen();
    int shortest = std::numeric_limits<int>::max();
    for (QScreen* const screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const QPoint inside(std::clamp(global.x(), area.left(), area.right()),
                            std::clamp(global.y(), area.top(), area.bottom()));
        if (const int distance = (inside - global).manhattanLength(); distance < shortest) {
            shortest = distance;
            nearest = screen;
        }
    }
    return nearest;
}

QRect windowRectAt(QWidget* window, const QPoint& topLeft)
{
    return {topLeft, Placement::windowSize(window)};
}

} // namespace

namespace Placement {

QRect freeAreaAt(const QPoint& global)
{
    const QScreen* const screen = screenNearest(global);
    return screen ? screen->availableGeometry() : QRect(global, QSize());
}

QRect keptInside(const QRect& wanted, const QRect& area)
{
    if (area.isEmpty())
        return wanted;
    const int left = keptInsideSpan(wanted.left(), wanted.width(), area.left(), area.left() + area.width());
    const int top = keptInsideSpan(wanted.top(), wanted.height(), area.top(), area.top() + area.height());
    return {QPoint(left, top), wanted.size()};
}

QRect keptInsideOrTurned(const QRect& wanted, int otherTop, const QRect& area)
{
    const bool fitsAsWanted = wanted.top() >= area.top() && wanted.bottom() <= area.bottom();
    const QRect turned(QPoint(wanted.left(), otherTop), wanted.size());
    const bool fitsTurned = turned.top() >= area.top() && turned.bottom() <= area.bottom();
    return keptInside(!fitsAsWanted && fitsTurned ? turned : wanted, area);
}

QSize windowSize(QWidget* window)
{
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) {
        // A style sheet changes the size only once it is applied.
        window->ensurePolished();
        window->adjustSize();
    }
    return window->frameGeometry().size().expandedTo(window->size());
}

void moveInside(QWidget* window, const QPoint& wanted)
{
    const QRect rect = windowRectAt(window, wanted);
    window->move(keptInside(rect, freeAreaAt(rect.center())).topLeft());
}

void moveInsideOrTurned(QWidget* window, const QPoint& wanted, int otherTop)
{
    const QRect rect = windowRectAt(window, wanted);
    window->move(keptInsideOrTurned(rect, otherTop, freeAreaAt(wanted)).topLeft());
}

void popUpAt(QWidget* menu, const QPoint& at)
{
    // A menu places itself when it is shown, so it is moved after that.
    menu->show();
    const QRect rect = windowRectAt(menu, at);
    const QRect area = freeAreaAt(at);
    QRect placed = keptInsideOrTurned(rect, at.y() - rect.height(), area);
    // Short of room on the right, a menu opens leftwards from the pointer as it opens upwards.
    if (rect.right() > area.right() && at.x() - rect.width() >= area.left())
        placed.moveLeft(at.x() - rect.width());
    menu->move(keptInside(placed, area).topLeft());
}

void openBelow(QWidget* window, const QWidget* anchor)
{
    const QPoint top = anchor->mapToGlobal(QPoint());
    moveInsideOrTurned(window, top + QPoint(0, anchor->height()), top.y() - windowSize(window).height());
}

void openAbove(QWidget* window, const QWidget* anchor)
{
    const QPoint top = anchor->mapToGlobal(QPoint());
    moveInsideOrTurned(window, top - QPoint(0, windowSize(window).height()), top.y() + anchor->height());
}

void centreOver(QWidget* window, const QWidget* over)
{
    const QSize size = windowSize(window);
    const QWidget* const base = over ? over->window() : nullptr;
    const QRect target = base && base->isVisible() ? base->frameGeometry() : freeAreaAt(QCursor::pos());
    moveInside(window, target.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace Placement
