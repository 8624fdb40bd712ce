/*
 * Styles a menu by joining style sheet pieces for its kind, and ignores releases of the right
 * mouse button.
 */
#include "controls/CMenuEx.h"

#include "common/Dpi.h"
#include "common/Palette.h"

#include <QMouseEvent>

namespace {

constexpr int widthLimit = 300;
constexpr int textIndent = 15;
constexpr int textIndentAfterMark = 35;

} // namespace

CMenuEx::CMenuEx(QWidget* parent)
    : CMenuEx(QString(), parent)
{
}

CMenuEx::CMenuEx(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
    setMaximumWidth(widthLimit);
    setMenuStyle(TextOnly);
}

void CMenuEx::setMenuStyle(int kind)
{
    setStyleSheet(dpiScaleStyleSheet(menuStyleSheet(kind)));
}

// Returns the sheet in design pixels, so the caller must pass it through dpiScaleStyleSheet(), as
// setMenuStyle() and CLineEditEx do. Kinds with icons or marks indent the text by 35 instead of 15
// to leave room for them.
QString CMenuEx::menuStyleSheet(int kind)
{
    const QString common = menuStyle() + menuItemSelectedStyle() + menuItemDisabledStyle();
    switch (kind) {
    case WithIcons:
        return common + menuItemStyle().arg(textIndentAfterMark) + menuIconStyle();
    case WithCheckMarks:
        return common + menuItemStyle().arg(textIndentAfterMark) + menuNonExclusiveIndicatorStyle()
               + menuExclusiveIndicatorStyle();
    default:
        return common + menuItemStyle().arg(textIndent);
    }
}

void CMenuEx::mouseReleaseEvent(QMouseEvent* event)
{
    // QMenu would otherwise trigger the item under the mouse on a right click too.
    if (event->button() != Qt::RightButton)
        QMenu::mouseReleaseEvent(event);
}

#include "moc_CMenuEx.cpp"
