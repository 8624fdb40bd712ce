// Paints a cell of the hot topic grid.
#pragma once

#include <QItemDelegate>

class HotTopicViewDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
