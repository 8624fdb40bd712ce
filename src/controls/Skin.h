// What the windows and controls derive from the current skin, and the font that they share.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class SysUIData;

/// The palette's green under a built-in skin, else the skin's own colour.
QString accentColor();
QString accentColor(const SysUIData& skin);

/// The picture, or under a skin other than the built-in ones a copy of it whose coloured part is in the skin's
/// accent: its path, relative or absolute like the one given.
QString pictureInAccent(const QString& path);

/// The picture with its most colourful tone, and its blends with white, moved to the colour.
QImage recolouredPicture(const QImage& picture, const QColor& colour);

/// The controls' text font at the given size in design pixels.
QFont controlFont(int pixelSize = 12);

/// The skin's background, border and hover border for the text fields that the selector matches.
QString textFieldStyleSheet(const QString& selector);

/// The skin's look for check boxes and radio buttons, in design pixels.
QString checkBoxStyleSheet();
