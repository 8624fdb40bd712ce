// Paints a row of the topic browser: picture, tag, description and the number of discussions.
#pragma once

#include <QStyledItemDelegate>

class TopicListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
