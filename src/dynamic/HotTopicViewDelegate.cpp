/*
 * Paints the cells of the hot topic grid in one of two forms, chosen by OpensRole. A cell that
 * opens something gets its text and thin separating lines, while the failure cell gets a message
 * followed by an underlined link. Texts and layout hints come from the item roles, so nothing is
 * kept between calls.
 */
#include "dynamic/HotTopicViewDelegate.h"

#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/Skin.h"
#include "dynamic/HotTopicTableView.h"

#include <QPainter>

namespace {

constexpr QColor textColor(34, 34, 34);
constexpr int sideMargin = 10;
constexpr int outerGap = 5;
constexpr int innerGap = 10;
constexpr int failureFontSize = 14;
constexpr int linkIndent = 8;

void paintLink(QPainter* painter, const QRect& cell, const QModelIndex& index)
{
    const QRect area = cell.adjusted(dpiScale(sideMargin), 0, -dpiScale(sideMargin), 0);
    const QString text = index.data(HotTopicTableView::TextRole).toString();
    painter->setFont(controlFont());
    // Eliding in the middle keeps both the beginning and the end of a long text visible.
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideMiddle, area.width()));

    // The upright line keeps further from the one between the rows than from the grid's edge.
    const bool isTopRow = index.data(HotTopicTableView::RowRole).toInt() == 0;
    // Computed by hand, because QRect::right() and bottom() give a value one less than position
    // plus size.
    const int right = cell.x() + cell.width();
    const int bottom = cell.y() + cell.height();
    painter->setPen(QColor(colorLightGrey));
    painter->drawLine(area.left(), bottom, area.x() + area.width(), bottom);
    // Upright lines stand between the cells: after the last column, where the grid is wider than its cells, one
    // would stand alone at the grid's end.
    if (index.column() + 1 < index.model()->columnCount())
        painter->drawLine(right, cell.top() + dpiScale(isTopRow ? outerGap : innerGap), right,
                          bottom - dpiScale(isTopRow ? innerGap : outerGap));
}

void paintFailure(QPainter* painter, const QRect& cell, const QModelIndex& index)
{
    // Message and link meet at the middle: in a cell 810 wide the message ends at 405 and the link
    // starts at 413, unscaled.
    const QRect leftHalf(cell.topLeft(), QSize(cell.width() / 2, cell.height()));
    QFont font = controlFont(failureFontSize);
    painter->setFont(font);
    painter->drawText(leftHalf, Qt::AlignRight | Qt::AlignVCenter, index.data(HotTopicTableView::TextRole).toString());

    font.setUnderline(true);
    // The painter holds a copy of the font, so the underline takes effect only once it is set
    // again.
    painter->setFont(font);
    painter->setPen(QColor(accentColor()));
    painter->drawText(leftHalf.translated(leftHalf.width() + dpiScale(linkIndent), 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(HotTopicTableView::LinkTextRole).toString());
}

} // namespace

void HotTopicViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view uses one painter for many cells, so the font and pen changed here must not carry
    // over to the next.
    painter->save();
    painter->setPen(textColor);
    // A cell without an item has no OpensRole and takes the failure branch, where its empty texts
    // leave it blank.
    if (index.data(HotTopicTableView::OpensRole).toBool())
        paintLink(painter, option.rect, index);
    else
        paintFailure(painter, option.rect, index);
    painter->restore();
}
