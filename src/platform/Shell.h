// The desktop's shell: opening files and folders, and the icons of file types.
#pragma once

#include <QIcon>

namespace platform {

/// Hands a file to the program for its type, or a folder to the file manager.
bool openPath(const QString& path);

/// Lets the user pick a program, and starts it with the file.
void openWithChosenProgram(const QString& path);

/// The icon of the type that a file's name suggests; the file need not exist. Null for an unknown type.
QIcon fileTypeIcon(const QString& fileName);

/// The icon of a file of no particular type.
QIcon plainFileIcon();

QIcon folderIcon();

} // namespace platform
