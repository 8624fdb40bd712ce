// The skinned drop-down: a read-only field with an arrow, and a ListV that pops up under it.
#pragma once

#include "controls/ListV.h"

#include <QWidget>

#include <memory>

class CIconButtonEx;

namespace Ui {
class ComboboxEx;
}

/// Shaped like QComboBox, but only the user's picks are signalled.
class ComboboxEx : public QWidget
{
    Q_OBJECT

public:
    explicit ComboboxEx(QWidget* parent = nullptr);
    ~ComboboxEx() override;

    /// The role, usually ListV::DisplayTextRole, becomes the one that all rows' texts are read from.
    void addItem(const QString& text, const QVariant& role = ListV::DisplayTextRole);
    void addItems(const QStringList& texts);
    void insertItem(int row, const QString& text, const QVariant& role = ListV::DisplayTextRole);
    void insertItems(int row, const QStringList& texts);
    void removeItem(int row);
    /// Removes the rows beyond the count; later ones can still be added.
    void setMaxCount(int maxCount);
    int count() const;

    QString itemText(int row) const;
    void setItemText(int row, const QString& text);
    QVariant itemData(int row, int role = Qt::UserRole) const;
    void setItemData(int row, const QVariant& value, int role = Qt::UserRole);
    /// The first matching row, or -1.
    int findData(const QVariant& value, int role = Qt::UserRole, Qt::MatchFlags flags = Qt::MatchExactly) const;
    int findText(const QString& text, Qt::MatchFlags flags = Qt::MatchExactly) const;

    /// 0 when there is no current row.
    int currentIndex() const;
    QString currentText() const;

    /// A ListV::ListKind.
    void setListType(int kind);
    /// In design pixels, up to 150. Adding or removing a row fits the list to its rows again.
    void setListHeight(int height);
    void setScrollBarShown(bool shown);
    void setPopupEnabled(bool enabled);
    void setArrowEnabled(bool enabled);
    void setFrame(bool frame);
    /// Unlike setEditText(), never elides.
    void setLineEditText(const QString& text);
    void setMaxLength(int length);
    void setFont(const QFont& font);
    void setItemRole(int role);
    void setModelColumn(int column);
    QModelIndex rootModelIndex() const;
    QAbstractItemDelegate* itemDelegate() const;
    ListV* view() const;

    /// Takes the current skin's colours; the window calls it on a skin change.
    void followSkin() { applyStyle(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    /// Removes the rows, but not the text that is shown.
    void clear();
    void clearEditText();
    void setCurrentIndex(int row);
    void setEditText(const QString& text);

    void slot_pressTextArea(const QModelIndex& index);
    void slot_pressEditArea(const QModelIndex& index);
    void slot_pressThrowArea(const QModelIndex& index);

signals:
    void activated(int index);
    void activated(const QString& text);
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);
    void highlighted(int index);
    void highlighted(const QString& text);
    /// The text is empty for the row that adds a reply.
    void signal_pressEditArea(int index, const QString& text);
    void signal_pressThrowArea(const QString& text, int row);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void slot_editingFinished();
    void slot_clicked(const QModelIndex& index);
    void slot_activated(const QModelIndex& index);
    void slot_hovered(const QModelIndex& index);
    void slot_listViewShow();

private:
    void setUpList();
    void setUpField();
    void applyStyle();
    void pick(int row, const QString& text);
    void showElidedText();
    void filterListEvent(const QEvent& event);
    QModelIndex indexOf(int row) const;

    std::unique_ptr<Ui::ComboboxEx> m_ui;
    std::unique_ptr<ListV> m_listView;
    CIconButtonEx* m_arrowButton;
    QString m_fullText; ///< What the field shows elided, so that it can be elided again for a new width.
    int m_itemRole = ListV::DisplayTextRole;
    int m_currentRow = -1;
    bool m_popupEnabled = true;
};
