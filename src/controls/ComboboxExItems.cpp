// The rows of ComboboxEx, which live in its list's model.
#include "controls/ComboboxEx.h"

#include <QStandardItemModel>

void ComboboxEx::addItem(const QString& text, const QVariant& role)
{
    insertItem(count(), text, role);
}

void ComboboxEx::addItems(const QStringList& texts)
{
    insertItems(count(), texts);
}

void ComboboxEx::insertItem(int row, const QString& text, const QVariant& role)
{
    setItemRole(role.toInt());
    m_listView->insertItem(row, text, m_itemRole);
}

void ComboboxEx::insertItems(int row, const QStringList& texts)
{
    row = qMax(0, row);
    for (const QString& text : texts)
        insertItem(row++, text);
}

void ComboboxEx::removeItem(int row)
{
    if (m_listView->itemModel()->removeRow(row))
        m_listView->fitHeightToRows();
}

void ComboboxEx::setMaxCount(int maxCount)
{
    if (maxCount >= 0 && maxCount < count())
        m_listView->itemModel()->setRowCount(maxCount);
}

void ComboboxEx::clear()
{
    setMaxCount(0);
    // A row that is gone cannot stay the current one, lest a new row of that number take its place unasked.
    clearEditText();
}

int ComboboxEx::count() const
{
    return m_listView->itemModel()->rowCount();
}

QString ComboboxEx::itemText(int row) const
{
    return itemData(row, m_itemRole).toString();
}

void ComboboxEx::setItemText(int row, const QString& text)
{
    setItemData(row, text, m_itemRole);
}

QVariant ComboboxEx::itemData(int row, int role) const
{
    return indexOf(row).data(role);
}

void ComboboxEx::setItemData(int row, const QVariant& value, int role)
{
    m_listView->itemModel()->setData(indexOf(row), value, role);
}

int ComboboxEx::findData(const QVariant& value, int role, Qt::MatchFlags flags) const
{
    return m_listView->itemModel()->match(indexOf(0), role, value, 1, flags).value(0).row();
}

int ComboboxEx::findText(const QString& text, Qt::MatchFlags flags) const
{
    return findData(text, m_itemRole, flags);
}

void ComboboxEx::setCurrentIndex(int row)
{
    m_listView->setCurrentIndex(indexOf(row));
    m_currentRow = row;
    setEditText(itemText(row));
}

int ComboboxEx::currentIndex() const
{
    // The row shown is the only current row; the list's own moves with the keys and the pointer.
    return qMax(0, m_currentRow);
}

QString ComboboxEx::currentText() const
{
    return itemText(m_currentRow);
}

void ComboboxEx::setItemRole(int role)
{
    m_itemRole = role;
    m_listView->setItemRole(role);
}

void ComboboxEx::setModelColumn(int column)
{
    m_listView->setModelColumn(column);
}

QModelIndex ComboboxEx::rootModelIndex() const
{
    return m_listView->rootIndex();
}

QModelIndex ComboboxEx::indexOf(int row) const
{
    return m_listView->itemModel()->index(row, m_listView->modelColumn());
}
