/*
 * Places items in lines and starts a new line when the next item would pass the right edge. One
 * routine, doLayout, does both the measuring for heightForWidth and the placing for setGeometry,
 * so the height promised and the height used agree. The layout owns its items until takeAt hands
 * one over.
 */
#include "composer/FlowLayout.h"

#include <QWidget>

namespace {

/// A style that has no one spacing is asked for the one between two buttons.
int gap(const QWidget* widget, int spacing, Qt::Orientation orientation)
{
    if (spacing >= 0)
        return spacing;
    return widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

} // namespace

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(hSpacing)
    , m_verticalSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : FlowLayout(nullptr, margin, hSpacing, vSpacing)
{
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items; the widgets they stand for belong to their parent widget.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // Qt walks a layout by index until it gets null, so an index out of range must give null here
    // and in itemAt.
    return itemAt(index) ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return m_items.size();
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Wide enough for the widest single item, since everything else can wrap.
    QSize largest;
    for (const QLayoutItem* item : m_items)
        largest = largest.expandedTo(item->minimumSize());
    return largest.grownBy(contentsMargins());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the width counts: doLayout never reads the rectangle's height.
    return doLayout(QRect(0, 0, width, 0), true);
}

int FlowLayout::horizontalSpacing() const
{
    return m_horizontalSpacing >= 0 ? m_horizontalSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_verticalSpacing >= 0 ? m_verticalSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    if (const auto* widget = qobject_cast<QWidget*>(parent()))
        return widget->style()->pixelMetric(metric, nullptr, widget);
    const auto* outer = qobject_cast<QLayout*>(parent());
    // May still be -1, in which case gap() asks the style.
    return outer ? outer->spacing() : -1;
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    QPoint pen = area.topLeft();
    int lineHeight = 0;

    for (QLayoutItem* item : m_items) {
        const QSize size = item->sizeHint();
        // The first item of a line stays there however wide it is; otherwise it would wrap for
        // ever onto empty lines. With no margins, gaps of 10 and a width of 200, items of 80 by 30
        // start at 0 and 90; a third would end at 260, so it goes to y = 40, and the height
        // returned is 70.
        if (lineHeight > 0 && pen.x() + size.width() > area.right()) {
            pen = {area.left(), pen.y() + lineHeight + gap(item->widget(), verticalSpacing(), Qt::Vertical)};
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry({pen, size});
        pen.rx() += size.width() + gap(item->widget(), horizontalSpacing(), Qt::Horizontal);
        lineHeight = qMax(lineHeight, size.height());
    }
    return pen.y() + lineHeight - rect.top() + contentsMargins().bottom();
}
