// The combo box's pop-up list: plain choices, or replies that can also be edited and discarded.
#pragma once

#include <QListView>

class QStandardItemModel;

class ListV : public QListView
{
    Q_OBJECT

public:
    enum ListKind { ChoiceList = 0, ReplyList = 1 };
    enum Role {
        NoDiscardRole = Qt::UserRole + 13,   ///< "can_not_del" on a reply that must stay.
        DisplayTextRole = Qt::UserRole + 17, ///< What a plain row shows.
        ReplyTextRole = Qt::UserRole + 107
    };

    explicit ListV(QWidget* parent = nullptr);

    QStandardItemModel* itemModel() const;
    void addItem(const QString& text, int role);
    void insertItem(int row, const QString& text, int role);
    /// Makes the list as high as its rows.
    void fitHeightToRows();

    /// The role whose text gives a row's tooltip and marks the special rows.
    void setItemRole(int role);
    void setListKind(int kind);
    void setPressedText(const QString& text);
    /// The text of the choice that was pressed last.
    QString pressedText() const;

signals:
    void signal_pressTextArea(const QModelIndex& index);
    void signal_pressEditArea(const QModelIndex& index);
    void signal_pressThrowArea(const QModelIndex& index);
    void signal_enterEditArea();
    void signal_enterThrowArea();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class Area { None, Text, Edit, Discard, AddReply, CannotAdd };

    Area replyAreaAt(const QModelIndex& index, const QPoint& position) const;
    QString toolTipAt(const QModelIndex& index, const QPoint& position) const;

    QStandardItemModel* m_model;
    QString m_pressedText;
    int m_itemRole = DisplayTextRole;
    int m_listKind = ChoiceList;
};
