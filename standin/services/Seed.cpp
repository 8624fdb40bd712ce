#include "services/Seed.h"

#include "services/FileService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <chrono>

using namespace std::chrono_literals;

namespace standin {
namespace {

QDir seedFolder()
{
    return QCoreApplication::applicationDirPath() + "/standin";
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QJsonObject readSeed(const QString& fileName)
{
    const QString path = seedFolder().filePath(fileName);
    QJsonParseError error;
    const QJsonDocument seed = QJsonDocument::fromJson(contentOf(path), &error);
    if (!seed.isObject())
        qWarning("Cannot read %s: %s at byte %d", qPrintable(path), qPrintable(error.errorString()), error.offset);
    return seed.object();
}

void offerSeedFiles(FileService& files)
{
    for (const QFileInfo& file : QDir(seedFolder().filePath("files")).entryInfoList(QDir::Files))
        files.put(file.completeBaseName(), contentOf(file.filePath()));
}

QList<QJsonObject> objectsOf(const QJsonValue& array)
{
    QList<QJsonObject> objects;
    for (const QJsonValue element : array.toArray())
        objects << element.toObject();
    return objects;
}

QStringList textsOf(const QJsonValue& array)
{
    return array.toVariant().toStringList();
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 spanOf(const QJsonValue& text)
{
    const QString span = text.toString();
    const std::chrono::milliseconds unit = span.endsWith(u'd') ? 24h : span.endsWith(u'h') ? 1h : 1min;
    return span.leftRef(span.size() - 1).toInt() * unit.count();
}

} // namespace standin
