#include "controls/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>

WindowDragger::WindowDragger(QWidget* handle)
    : QObject(handle)
    , m_handle(handle)
{
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && m_handle->rect().contains(press->pos()))
            m_offset = press->globalPos() - m_handle->window()->frameGeometry().topLeft();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_offset = {};
    } else if (event->type() == QEvent::MouseMove) {
        follow(*static_cast<QMouseEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

void WindowDragger::follow(const QMouseEvent& move)
{
    // A child or a dialog may have taken the release.
    if (!move.buttons().testFlag(Qt::LeftButton))
        m_offset = {};

    const QPoint target = move.globalPos() - m_offset;
    if (!m_offset.isNull() && !target.isNull())
        m_handle->window()->move(target);
}

#include "moc_WindowDragger.cpp"
