// Keeps a test process away from the real home folder, the display and the other tests.
#pragma once

#include "support/PrivateAppFolder.h"

#include <QTemporaryDir>

/// Lives for the whole process and must exist before the QApplication.
///
/// The home folder is a temporary one. The process's own application folder (see PrivateAppFolder) serves as
/// application and working folder: it links to everything in the built application folder except "allurl.ini",
/// which is left for the test to write.
class Sandbox
{
public:
    Sandbox();

    /// The application folder that the build made.
    static QString builtAppFolder();

private:
    PrivateAppFolder m_appFolder; // first, since it may start the process again
    QTemporaryDir m_home;
};
