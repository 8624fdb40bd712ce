// The "modify hot key" text, which turns into a link under the mouse.
#pragma once

#include <QLabel>

class HotLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HotLabel(QWidget* parent = nullptr);

signals:
    void signal_clickNameLabel(const QString& name);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
