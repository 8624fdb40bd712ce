// What the tests of the player share: its two folders, emptied for a test that starts without one, and a look at
// the processes it leaves.
#pragma once

#include "common/Constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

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

/// The children of this process that are still there, zombies included.
inline int childProcesses()
{
    int count = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        // The parent follows the state, after the name in parentheses.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid())
            ++count;
    }
    return count;
}
