// Shows an avatar as a circle and reports clicks on it.
#pragma once

#include <QLabel>

class CHeadImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CHeadImageLabel(QWidget* parent = nullptr);

    /// Renames a file whose suffix belies its content. An unreadable file shows the default head.
    void setHeadImage(const QString& path);

signals:
    void signal_click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
