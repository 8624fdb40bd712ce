// The two folders in which the client looks for the player, emptied for a test that starts without one.
#pragma once

#include "common/Constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace PlayerFolders {

inline QStringList all()
{
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return {QCoreApplication::applicationDirPath() + "/Player", data.absoluteFilePath("Player")};
}

/// The test's application folder links to the built one's player; only the link goes.
inline void clear()
{
    for (const QString& folder : all()) {
        const QFileInfo entry(folder);
        if (entry.isSymLink() || entry.isFile())
            QFile::remove(folder);
        else
            QDir(folder).removeRecursively();
    }
}

/// Whatever lies in the two folders, by its path, with the application folder's first.
inline QStringList contents()
{
    QStringList files;
    for (const QString& folder : all()) {
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files << folder + '/' + name;
    }
    return files;
}

inline QString installed()
{
    return QStandardPaths::findExecutable(playerExecutable);
}

} // namespace PlayerFolders
