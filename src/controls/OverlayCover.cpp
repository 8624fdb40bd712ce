#include "controls/OverlayCover.h"

#include <QEvent>
#include <QWidget>

OverlayCover::OverlayCover(QWidget* overlay)
    : QObject(overlay)
    , m_overlay(overlay)
{
}

void OverlayCover::cover(QWidget* overlay, QWidget* covered)
{
    auto* cover = overlay->findChild<OverlayCover*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cover)
        cover = new OverlayCover(overlay);
    overlay->setParent(covered);
    cover->watch(covered);
    overlay->setFixedSize(covered->size());
    overlay->move(0, 0);
    overlay->show();
    overlay->raise();
    overlay->setFocus();
}

void OverlayCover::watch(QWidget* covered)
{
    if (m_covered == covered)
        return;
    if (m_covered)
        m_covered->removeEventFilter(this);
    m_covered = covered;
    covered->installEventFilter(this);
}

bool OverlayCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_covered && event->type() == QEvent::Resize && m_overlay->parentWidget() == m_covered)
        m_overlay->setFixedSize(m_covered->size());
    return QObject::eventFilter(watched, event);
}

#include "moc_OverlayCover.cpp"
