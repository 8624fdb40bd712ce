#include "common/CommonFun.h"

#include "common/FileName.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

constexpr int smallIconSize = 16;
constexpr int typeIconSize = 32;
constexpr int largeIconSize = 48;

QString shippedIconPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/Resources/Html/messageTemplate/images/" + name;
}

QDir cacheFolder(const QString& name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).absoluteFilePath(name);
}

QString typeIconCachePath(const QString& path, int size)
{
    QString key = QFileInfo(path).suffix();
    if (size != typeIconSize)
        key += "_x" + QString::number(size);
    return key == "exe" ? shippedIconPath("exe.png") : cacheFolder("icon").filePath(key + ".png");
}

QPixmap rendered(const QIcon& icon, int size)
{
    // An icon never scales itself up.
    const QPixmap picture = icon.pixmap(size, QIcon::Normal, QIcon::On);
    return picture.isNull() ? picture : picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap shellIcon(const QString& fileName, bool large, bool isFolder)
{
    const QIcon icon = isFolder ? platform::folderIcon() : platform::fileTypeIcon(fileName);
    return rendered(icon.isNull() ? platform::plainFileIcon() : icon, large ? largeIconSize : smallIconSize);
}

/// The picture in the cache file, which is made first if it is missing.
template <typename Render>
QPixmap cached(const QString& cachePath, Render render)
{
    if (QFile::exists(cachePath))
        return QPixmap(cachePath);

    const QPixmap picture = render();
    if (!picture.isNull())
        picture.save(cachePath, "PNG");
    return picture;
}

/// Null for an unknown type.
QPixmap cachedTypeIcon(const QString& path, int size)
{
    return cached(typeIconCachePath(path, size), [&] { return rendered(platform::fileTypeIcon(path), size); });
}

QString cloudIconKey(const QString& fileName)
{
    const QString suffix = fileName.section('.', -1);
    return fileName.contains('.') && isSafeFileName(suffix) ? suffix : "unknown";
}

} // namespace

QPixmap CommonFun::systemFileIcon(const QString& path, bool large)
{
    const QFileInfo file(path);
    return file.exists() ? shellIcon(path, large, file.isDir()) : QPixmap();
}

QPixmap CommonFun::fileTypeIcon(const QString& path)
{
    const QPixmap icon = cachedTypeIcon(path, typeIconSize);
    return icon.isNull() ? QPixmap(shippedIconPath("unknown.png")) : icon;
}

QString CommonFun::fileTypeIconPath(const QString& path, int size)
{
    // The answer is of use only if there is a file behind it.
    cacheFolder("icon").mkpath(".");
    return cachedTypeIcon(path, size).isNull() ? shippedIconPath("unknown.png") : typeIconCachePath(path, size);
}

QPixmap CommonFun::cloudFileIcon(const QString& fileName, bool large, bool isFolder)
{
    const QDir folder = cacheFolder("CloudIcon");
    folder.mkpath(".");
    const QString name = (isFolder ? QString("folder") : cloudIconKey(fileName)) + (large ? "B.png" : ".png");
    return cached(folder.filePath(name), [&] { return shellIcon(fileName, large, isFolder); });
}
