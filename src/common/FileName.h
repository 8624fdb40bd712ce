// Checks for file names and paths that come from outside, and the careful ways to put a file in its place.
#pragma once

#include <QString>

/// What a file's name ends with until its download is complete.
inline const QLatin1String tmpSuffix(".tmp");

/// Whether the name can only mean a file in the folder it is appended to: it is not empty or ".", and holds no
/// "/", "\", NUL or "..".
bool isSafeFileName(const QString& name);

/// Whether the path names an entry of the folder itself, under a safe name. Neither has to exist.
bool isDirectlyInside(const QString& path, const QString& folder);

/// The path without a trailing ".tmp". One anywhere else stays.
QString withoutTmpSuffix(const QString& path);

/// Copies a file over the target, which is left as it was unless the whole copy succeeds.
bool copyReplacing(const QString& source, const QString& target);

/// Renames a file to the target in one step, replacing any file there. Both stay as they were on failure.
bool moveReplacing(const QString& source, const QString& target);
