// Saves a copy of a picture that a page shows, where the user chooses.
#pragma once

#include <QString>

/// The file behind a picture's source in the page: a file URL or a path, perhaps percent-encoded.
QString picturePathFromPage(const QString& source);

/// Whether a page may have this file saved: one directly inside a cache folder of the user, or a picture shipped
/// with the application.
bool isSavablePicture(const QString& path);

/// A source that is no savable picture is refused with the failure message. Else asks for the target, proposing a new
/// name with the picture's suffix, and copies the picture there; an existing file is replaced only by a whole copy.
/// With rememberFolder the proposal lies in the folder of the last such save, which the chosen one then becomes. A
/// failed copy is shown.
void savePictureAs(const QString& source, bool rememberFolder);
