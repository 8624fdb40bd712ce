#include "feed/FeedFiles.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/FileName.h"
#include "data/CUserInfo.h"
#include "media/ShareServicePicDownload.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

const QLatin1String thumbnailMark(".256x256_100");

QString userFolder(const char* name)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + name + '/';
}

QString applicationFile(const QString& relativePath)
{
    return QCoreApplication::applicationDirPath() + '/' + relativePath;
}

/// The suffix is added to a name that has none.
QString pathIn(const QString& folder, const QString& name, const char* defaultSuffix = "")
{
    if (!isSafeFileName(name) || FeedFiles::objectId(name).isEmpty())
        return {};
    return name.contains('.') ? folder + name : folder + name + defaultSuffix;
}

} // namespace

namespace FeedFiles {

QString pictureFolder()
{
    return userFolder("dynamic");
}

QString cardPictureFolder()
{
    return ShareServicePicDownload::pictureFolder();
}

QString videoFolder()
{
    return userFolder("VideoMsgRec");
}

QString picturePath(const QString& pictureId)
{
    return pathIn(pictureFolder(), pictureId, ".jpg");
}

QString thumbnailPath(const QString& pictureId)
{
    const QString picture = picturePath(pictureId);
    return picture.isEmpty() ? QString() : picture + thumbnailMark + picture.mid(picture.lastIndexOf('.'));
}

QString picturePathOfThumbnail(const QString& thumbnail)
{
    const int mark = thumbnail.lastIndexOf(thumbnailMark);
    return mark > thumbnail.lastIndexOf('/') ? thumbnail.left(mark) : QString();
}

QString cardPicturePath(const QString& pictureName)
{
    return ShareServicePicDownload::picturePath(pictureName);
}

QString videoPath(const QString& fileName)
{
    return pathIn(videoFolder(), fileName);
}

QString objectId(const QString& name)
{
    return name.left(name.lastIndexOf('.'));
}

QString defaultTopicPicture()
{
    return applicationFile(defaultTopicAvatar);
}

QString defaultCardPicture()
{
    return applicationFile(QStringLiteral("Resources/images/favorite/serviceMsgPicFailed.png"));
}

QString topicPictureOrDefault(const QString& path)
{
    return QFileInfo(path).isFile() && pictureSize(path).isValid() ? path : defaultTopicPicture();
}

QSize pictureSize(const QString& path)
{
    // The file service keeps no suffixes, so a ".jpg" may well hold a PNG.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QString pageUrl(const QString& path)
{
    return CommonFun::toEncodedFileUrl(QFileInfo(path).absoluteFilePath());
}

} // namespace FeedFiles
