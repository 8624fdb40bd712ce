// What the windows and controls derive from the current skin, and the font that they share.
#pragma once

#include <QFont>
#include <QString>

class SysUIData;

/// The palette's green under a built-in skin, else the skin's own colour.
QString accentColor();
QString accentColor(const SysUIData& skin);

/// The controls' text font at the given size in design pixels.
QFont controlFont(int pixelSize = 12);

/// The skin's background, border and hover border for the text fields that the selector matches.
QString textFieldStyleSheet(const QString& selector);

/// The skin's look for check boxes and radio buttons, in design pixels.
QString checkBoxStyleSheet();
