// Finds the video window that a click opened, and reads what it shows on the screen.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>

/// The visible video window, or null.
inline QWidget* shownVideoWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("CVideoWindow") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

/// The colour in the middle of the picture area's top left quarter, as drawn on the screen.
inline QColor topLeftColour(const QWidget& window)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(window.findChild<QLabel*>("playWidget")->winId()).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(shot.width() / 4, shot.height() / 4);
}
