// Saves a copy of a picture that the forum page shows, under a name that the user chooses.
#pragma once

#include <QString>

enum class PictureFolderChoice {
    DialogDefault,   ///< The dialog opens where it likes.
    RememberedFolder ///< The dialog opens in the folder chosen last, which it then remembers.
};

/// The source is the picture's path or file URL in the page. Only the feeds' own files are copied; a failure is
/// shown.
void savePictureAs(const QString& source, PictureFolderChoice folderChoice);

/// The file that a picture source of the page names, if it is one of the feeds' cached files or shipped pictures;
/// empty otherwise.
QString pagePictureFile(const QString& source);
