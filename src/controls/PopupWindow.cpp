#include "controls/PopupWindow.h"

#include "controls/WindowDragger.h"

#include <QKeyEvent>

void makeFrameless(QWidget* window, Qt::WindowFlags type)
{
    window->setWindowFlags(type | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
}

PopupWindow::PopupWindow(QWidget* parent, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
{
    makeFrameless(this, Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    if (kind == Kind::Titled)
        new WindowDragger(this);
}

void PopupWindow::activatePopup()
{
    if (!windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        activateWindow();
    m_shown = true;
}

bool PopupWindow::isPopupShown() const
{
    return m_shown;
}

void PopupWindow::slot_close()
{
    close();
}

void PopupWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_kind == Kind::Titled && event->key() == Qt::Key_Escape)
        slot_close();
    else
        QWidget::keyPressEvent(event);
}

void PopupWindow::closeEvent(QCloseEvent* event)
{
    m_shown = false;
    emit signal_close();
    QWidget::closeEvent(event);
}

#include "moc_PopupWindow.cpp"
