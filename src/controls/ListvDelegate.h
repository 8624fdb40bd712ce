// Paints the rows of the combo box's pop-up list, and knows where their parts lie.
#pragma once

#include <QStyledItemDelegate>

class ListvDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct RowAreas
    {
        QRect plainText;
        QRect replyText;
        QRect editGlyph;
        QRect discardGlyph;
        QRect plusGlyph;
        QRect addLabel;
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    static RowAreas areasOf(const QRect& row);
    /// The texts that mark the row for adding a reply, and that row when no more can be added.
    static QString addReplyMarker();
    static QString cannotAddMarker();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
