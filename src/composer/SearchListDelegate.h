// Paints a row of the friend picker's search results.
#pragma once

#include <QStyledItemDelegate>

class SearchListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
