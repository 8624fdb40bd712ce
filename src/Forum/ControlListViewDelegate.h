// Paints the headers, lists and boards of the board panel.
#pragma once

#include <QStyledItemDelegate>

class ControlListViewDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
