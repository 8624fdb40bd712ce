// CommonFun: where the client keeps its files.
#include "common/CommonFun.h"

#include <QSettings>
#include <QStandardPaths>

QString CommonFun::documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder =
            QSettings("Microsoft", "Windows/CurrentVersion/Explorer/User Shell Folders").value("Personal").toString();
    return folder.replace('\\', '/').replace("//", "/");
}

QString CommonFun::clientFolder()
{
    return documentsFolder() + "/KorvelIm";
}

QString CommonFun::clientInfoIniPath()
{
    return clientFolder() + "/newIMInfo.ini";
}

QString CommonFun::versionIniPath()
{
    return clientFolder() + "/Version.ini";
}

QString CommonFun::userFilesRoot()
{
    return documentsFolder() + "/KorvelImFiles";
}
