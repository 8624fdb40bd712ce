#include "dynamic/page/PictureSaving.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "controls/ErrorMessage.h"
#include "data/CUserInfo.h"
#include "feed/FeedFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString folderSetting = QStringLiteral("/defaulOpenPath/DynamicSavePicPath");

/// Whether the file lies somewhere below the folder, once both are resolved.
bool isBelow(const QString& path, const QString& folder)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString base = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !base.isEmpty() && file.startsWith(base + '/');
}

/// The remembered folder, else the desktop. One that no longer exists would leave the dialog in the working
/// folder, which is the application's: the desktop then, or the home folder.
QString proposedFolder(const QString& settings)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString folder = CommonFun::readSetting(settings, folderSetting, desktop).toString();
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return folder;
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace

bool isSavablePicture(const QString& path)
{
    // The page names the file; what it shows comes from other users, so only our caches and shipped pictures count.
    CUserInfo* const user = CommonFun::userInfo();
    const QStringList caches = {FeedFiles::pictureFolder(), FeedFiles::cardPictureFolder(), FeedFiles::videoFolder(),
                                user->getMsgFileAbsolutePath() + "/index/images/"};
    for (const QString& folder : caches) {
        if (isDirectlyInside(path, folder))
            return true;
    }
    return isBelow(path, QCoreApplication::applicationDirPath() + "/Resources");
}

QString picturePathFromPage(const QString& source)
{
    return CommonFun::fromFileUrl(QUrl::fromPercentEncoding(source.toUtf8()));
}

void savePictureAs(const QString& source, bool rememberFolder)
{
    const QString settings = CommonFun::userInfo()->getUserIniPath();
    const QString picture = picturePathFromPage(source);
    if (!isSavablePicture(picture)) {
        ErrorMessage::inform(QObject::tr("tip"), QObject::tr("saveas") + QObject::tr("fail"));
        return;
    }
    const int point = picture.lastIndexOf('.');
    const QString suffix = point < 0 ? QString() : picture.mid(point);

    QString proposal = QObject::tr("zevraPhoto") + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") + suffix;
    if (rememberFolder) {
        const QString folder = proposedFolder(settings);
        if (!folder.isEmpty())
            proposal = folder + '/' + proposal;
    }

    const QString target =
        QFileDialog::getSaveFileName(nullptr, QObject::tr("saveas"), proposal, CommonFun::imageSaveFilter(suffix));
    if (target.isEmpty())
        return;
    if (rememberFolder) {
        const QString chosenFolder = QFileInfo(target).absolutePath();
        if (!chosenFolder.isEmpty())
            CommonFun::writeSetting(settings, folderSetting, chosenFolder);
    }
    if (!copyReplacing(picture, target))
        ErrorMessage::inform(QObject::tr("tip"), QObject::tr("saveas") + QObject::tr("fail"));
}
