/*
 * Works out where a user's head picture lies and stores new ones. Look-ups combine a checked name
 * with either the shipped folder or the user's own, and fall back to the default picture when the
 * owner or name is unusable. A returned path does not promise that the file exists. Saving writes
 * to the user's folder and leaves one picture per id among the usual suffixes.
 */
#include "common/HeadImage.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/FileName.h"
#include "common/ImageType.h"
#include "data/CUserInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QSaveFile>

namespace {

const QLatin1String shippedFolder("Resources/SystemAvatar/");
// The slashes at both ends let it stand directly between a root and a file name.
const QLatin1String headFolderName("/designHeadImage/");
constexpr int numberedHeadCount = 20;
constexpr int bestQuality = 100;

/// For a user who has no message folder.
QString fallbackHeadFolder()
{
    return CommonFun::userFilesRoot() + '/' + CommonFun::userInfo()->getAccountId() + headFolderName;
}

QString headFolder()
{
    const CUserInfo* user = CommonFun::userInfo();
    return QFileInfo::exists(user->getMsgFileAbsolutePath()) ? user->getUserDataPath() + headFolderName
                                                             : fallbackHeadFolder();
}

// "7.jpg" counts by its number alone, without a look at the disk. A name that is no number
// converts to 0, fails the range and is looked for in the shipped folder.
bool isShipped(const QString& photoName)
{
    const int number = photoName.section('.', 0, 0).toInt();
    return (number >= 1 && number <= numberedHeadCount)
           || QFileInfo::exists(QCoreApplication::applicationDirPath() + '/' + shippedFolder + photoName);
}

// QSaveFile replaces the target only on commit(), so a failed encoding or write leaves an earlier
// picture intact.
bool saveWhole(const QPixmap& picture, const QString& path, const QString& format)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, qPrintable(format), bestQuality) && file.commit();
}

} // namespace

QString headImagePath(QString photoName, int kind, const QString& ownerId)
{
    if (ownerId.isEmpty() || !isSafeFileName(photoName))
        return defaultHeadImage;
    // Must come before isShipped, which looks for the full file name: "7" becomes "7.jpg".
    if (!photoName.contains('.'))
        photoName += ".jpg";

    switch (kind) {
    case PlainHeadImage:
        return isShipped(photoName) ? shippedFolder + photoName : headFolder() + photoName;
    case HfHeadImage:
        return headFolder() + "hf" + photoName;
    case HsHeadImage:
        return headFolder() + "hs" + photoName;
    default:
        return {};
    }
}

// An empty result means that the data has a known image type; otherwise the default picture's path
// comes back.
QString headImageForData(const QByteArray& data, const QString& ownerId)
{
    if (data.size() < imageSignatureSize || ownerId.isEmpty())
        return defaultHeadImage;
    QDir().mkpath(CommonFun::userFilesRoot());
    return imageTypeOf(data) == UnknownImage ? defaultHeadImage : QString();
}

QString CommonFun::saveHeadImage(const QString& jid, const QPixmap& picture, const QSize& size, const QString& suffix)
{
    const QString id = jidNode(jid);
    if (!isSafeFileName(id) || !isSafeFileName(suffix) || picture.isNull())
        return {};

    const CUserInfo* user = userInfo();
    const QString folder = user->getMsgFileAbsolutePath().isEmpty() ? fallbackHeadFolder() : user->getHeadImageDir();
    const QString stem = folder + id + '.';
    if (!QDir().mkpath(folder) || !saveWhole(picture.scaled(size), stem + suffix, suffix))
        return {};

    // Runs only after a successful save, so a failure does not cost the user the old picture.
    // Saving "u1.png" removes "u1.jpg" and "u1.jpeg".
    for (const char* otherSuffix : {"jpg", "png", "jpeg"}) {
        if (suffix != otherSuffix)
            QFile::remove(stem + otherSuffix);
    }
    return stem + suffix;
}
