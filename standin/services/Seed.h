// The data that the stand-in services start with, from the folder "standin" beside the executable.
#pragma once

#include <QJsonObject>
#include <QStringList>

namespace standin {

class FileService;

/// Empty, with a warning, when the file is missing or damaged.
QJsonObject readSeed(const QString& fileName);

/// Offers every file of the seed's "files" folder under its name without the suffix.
void offerSeedFiles(FileService& files);

QList<QJsonObject> objectsOf(const QJsonValue& array);
QStringList textsOf(const QJsonValue& array);

/// Milliseconds since the epoch.
qint64 now();
/// The milliseconds of a span written as "25m", "3h" or "2d".
qint64 spanOf(const QJsonValue& text);

} // namespace standin
