/*
 * Draws a row either as a header, a grey caption with a line beneath, or as a page with a
 * background, an optional red tag and a name. The index's roles decide which, and supply the
 * texts. Font and pen are restored after each row, so none affects the next.
 */
#include "Forum/ControlListViewDelegate.h"

#include "Forum/ForumListView.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"

#include <QPainter>
#include <QStandardItemModel>

namespace {

constexpr int indent = 20;
constexpr int headerTextOffset = 10;
constexpr int headerFontSize = 14;

void paintHeader(QPainter& painter, const QRect& row, const QModelIndex& index)
{
    // At scale 1, a row 200 wide gives a line from 20 to about 180, and the caption sits 5 below
    // the row's middle.
    const QRect area = row.adjusted(dpiScale(indent), dpiScale(headerTextOffset), 0, 0);
    painter.setFont(controlFont(headerFontSize));
    painter.setPen(QColor(colorHintGrey));
    painter.drawText(area, Qt::AlignVCenter, index.data(ForumListView::HeaderTextRole).toString());
    painter.setPen(QColor(colorLightGrey));
    painter.drawLine(area.bottomLeft(), area.bottomRight() - QPoint(dpiScale(indent), 0));
}

void paintPage(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The current row keeps its selected colour even under the mouse.
    if (index.data(ForumListView::IsCurrentRole).toBool())
        painter.fillRect(option.rect, QColor(CommonFun::themeData()->getItemSelectedColor()));
    else if (option.state.testFlag(QStyle::State_MouseOver))
        painter.fillRect(option.rect, QColor(CommonFun::themeData()->getItemHoverColor()));

    QRect area = option.rect.adjusted(dpiScale(indent), 0, 0, 0);
    painter.setFont(controlFont());
    if (index.data(ForumListView::IsRecommendedRole).toBool()) {
        const QString tag = '[' + QObject::tr("recommended") + ']';
        painter.setPen(QColor(colorRed));
        painter.drawText(area, Qt::AlignVCenter, tag);
        // The name gets what the tag leaves: in a row 200 wide, a tag of 60 moves the left edge
        // from 20 to 80, and the name is elided at 120.
        area.setLeft(area.left() + painter.fontMetrics().horizontalAdvance(tag));
    }

    const QString name = index.data(ForumListView::TextRole).toString();
    painter.setPen(QColor(colorDarkText));
    painter.drawText(area, Qt::AlignVCenter, painter.fontMetrics().elidedText(name, Qt::ElideRight, area.width()));
}

} // namespace

void ControlListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // Only the board list's own rows carry the roles read here.
    const auto* const model = qobject_cast<const QStandardItemModel*>(index.model());
    // Such a row stays blank; the base class does not paint it either.
    if (!model || !model->itemFromIndex(index))
        return;
    painter->save();
    if (index.data(ForumListView::IsHeaderRole).toBool())
        paintHeader(*painter, option.rect, index);
    else
        paintPage(*painter, option, index);
    painter->restore();
}
