// Writes and reads whole files in one call.
#pragma once

#include <QDir>
#include <QFile>

/// Creates the file's folders too, and returns the path.
inline QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!QFileInfo(path).dir().mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

/// Empty when the file cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
