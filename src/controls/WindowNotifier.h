// Keeps the desktop's glass behind a list of windows, through resizes and changes of composition.
#pragma once

#include <QWidget>

/// A hidden native window, because only those hear that composition was switched.
class WindowNotifier : public QWidget
{
    Q_OBJECT

public:
    static WindowNotifier* instance();

    static bool isCompositionEnabled();
    /// The glass's tint, or the palette's window colour where there is no glass.
    static QColor colorizationColor();
    /// Blurs a rounded panel just inside the window's border. Returns whether the desktop did it.
    static bool enableBlurBehind(QWidget* widget, bool enable);
    /// Blurs behind the whole window.
    static bool enableBlurBehindWindow(QWidget* widget, bool enable);
    /// Lists the widget, so that it has the rounded blur whenever composition is on.
    static void enableBlurForWidget(QWidget* widget);
    static void disableBlurForWidget(QWidget* widget);

    void addWidget(QWidget* widget);
    void removeWidget(QWidget* widget);
    bool hasWidget(QWidget* widget) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    WindowNotifier();

private slots:
    void slot_removeWidget(QObject* widget);

private:
    QList<QWidget*> m_widgets;
};
