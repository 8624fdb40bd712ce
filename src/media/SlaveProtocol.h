// What is said to MPlayer in its slave mode, and how its output is read.
#pragma once

#include <QSize>
#include <QStringList>

#include <optional>

namespace SlaveProtocol {

inline constexpr char askLength[] = "get_time_length\n";
inline constexpr char askPosition[] = "get_time_pos\n";
inline constexpr char togglePause[] = "pause\n";
inline constexpr char stop[] = "stop\n";
inline constexpr char quit[] = "quit\n";

/// In place of a window id: only the sound is played.
inline constexpr qint64 noWindow = 0;

/// The rotation counts clockwise quarter turns; any but 1, 2 and 3 leaves the picture as it is.
QStringList arguments(const QString& filePath, qint64 windowId, int rotation);

/// The size at which the picture is meant to be shown, if this is the line that announces it.
std::optional<QSize> pictureSize(const QString& line);

// In milliseconds, if the line is that answer.
std::optional<float> length(const QString& line);
std::optional<float> position(const QString& line);

} // namespace SlaveProtocol
