#include "media/PlayerLocations.h"

#include "common/Constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QStringList playerLocations()
{
    const QString player = "/Player/" + playerExecutable;
    const QDir dataFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return {QCoreApplication::applicationDirPath() + player, dataFolder.absolutePath() + player};
}
