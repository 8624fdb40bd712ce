// The desktop's composition: the blurred glass behind a window. This platform's desktop has none.
#pragma once

#include <QColor>
#include <QRegion>

#include <optional>

class QWidget;

namespace platform {

/// Whether the window manager offers the calls below at all.
bool resolveDwmApi();

bool isCompositionEnabled();

/// The tint of the glass.
std::optional<QColor> colorizationColor();

/// Switches the blur behind a region of the window, or behind all of it for an empty one. Returns whether it did.
bool setBlurBehind(QWidget* window, bool enable, const QRegion& region = {});

/// Whether a native message says that composition was switched on or off.
bool isCompositionChange(const QByteArray& eventType, const void* message);

} // namespace platform
