// Lets the user move a frameless window with the left mouse button.
#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;

class WindowDragger : public QObject
{
    Q_OBJECT

public:
    /// A press on the handle that none of its children takes drags the handle's window. The handle, which may be
    /// the window itself, owns the dragger.
    explicit WindowDragger(QWidget* handle);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QMouseEvent& move);

    QWidget* m_handle;
    QPoint m_offset; ///< From the window's corner to the cursor; null while there is no drag.
};
