#include "controls/HoverScrollBar.h"

#include "common/Palette.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

HoverScrollBar::HoverScrollBar(QAbstractScrollArea* list)
    : QObject(list)
    , m_bar(list->verticalScrollBar())
{
    m_bar->setContextMenuPolicy(Qt::NoContextMenu);
    m_bar->setStyleSheet(scrollBarHiddenHandleStyle());
    list->installEventFilter(this);
}

bool HoverScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        m_bar->setStyleSheet(scrollBarStyle());
    else if (event->type() == QEvent::Leave)
        m_bar->setStyleSheet(scrollBarHiddenHandleStyle());
    return QObject::eventFilter(watched, event);
}
