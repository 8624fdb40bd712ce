// The pickers' lists are made of widgets.
#pragma once

#include <QListWidget>

/// Adds an item of the row's size to the end of the list, and hands the row over to it.
inline void appendWidgetRow(QListWidget* list, QWidget* row)
{
    auto* item = new QListWidgetItem(list);
    item->setSizeHint(row->size());
    list->setItemWidget(item, row);
}
