// Lays a widget over the whole of another one, as a dimming layer with a panel in its middle, for as long as it
// stays there.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

/// Follows the covered widget's size, so that a window that grows stays dimmed to its edges.
class OverlayCover : public QObject
{
    Q_OBJECT

public:
    /// Makes the overlay a child of the covered widget, fits it to it, shows it in front and gives it the focus.
    static void cover(QWidget* overlay, QWidget* covered);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OverlayCover(QWidget* overlay);

    void watch(QWidget* covered);

    QWidget* m_overlay;
    QPointer<QWidget> m_covered;
};
