/*
 * Moves the process into a temporary home and fills its private application folder with links to
 * the built one, which then becomes the working folder. The environment is set up here because Qt
 * reads parts of it when the application object is made.
 */
#include "support/Sandbox.h"

#include <QDir>

namespace {

QDir executableFolder()
{
    // Asks the system rather than QCoreApplication, which does not exist yet when the sandbox is
    // made.
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).dir();
}

void enterHome(const QDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);

    home.mkdir("Documents");
    home.mkdir("run");
    QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath("run")));
    qputenv("MPLAYER_HOME", QFile::encodeName(home.filePath(".mplayer")));
}

void mirrorAppFolder(const QDir& own)
{
    QFile::remove(own.filePath("allurl.ini"));
    const auto entries = QDir(Sandbox::builtAppFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A link that already exists makes QFile::link fail, which is ignored, so a further process in
    // the same folder keeps the links.
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() != "allurl.ini")
            QFile::link(entry.absoluteFilePath(), own.filePath(entry.fileName()));
    }
}

} // namespace

Sandbox::Sandbox()
{
    if (!m_home.isValid())
        qFatal("No temporary home folder: %s", qPrintable(m_home.errorString()));
    enterHome(m_home.path());

    if (!qEnvironmentVariableIsSet("MURMEL_PRIVATE_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "*");

    mirrorAppFolder(executableFolder());
    QDir::setCurrent(executableFolder().path());
}

QString Sandbox::builtAppFolder()
{
    // From "build/testruns/x" this gives "build/app".
    return QDir::cleanPath(executableFolder().filePath("../../app"));
}
