#include "Forum/PictureSaving.h"

#include "Forum/ForumDialog.h"
#include "common/CommonFun.h"
#include "common/FileName.h"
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

QString settingsFile()
{
    const CUserInfo* const user = CommonFun::userInfo();
    return user ? user->getUserIniPath() : QString();
}

bool liesUnder(const QString& path, const QString& folder)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + '/');
}

} // namespace

QString pagePictureFile(const QString& source)
{
    const QString path = QUrl::fromPercentEncoding(source.toLatin1()).remove(QStringLiteral("file:///"));
    if (!QFileInfo(path).isFile())
        return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (const QString& folder : {FeedFiles::pictureFolder(), FeedFiles::cardPictureFolder()}) {
        if (isDirectlyInside(absolute, folder))
            return absolute;
    }
    // Emoticons and the page's own pictures.
    if (liesUnder(absolute, QCoreApplication::applicationDirPath() + "/Resources"))
        return absolute;
    return {};
}

void savePictureAs(const QString& source, PictureFolderChoice folderChoice)
{
    const QString picture = pagePictureFile(source);
    if (picture.isEmpty()) {
        ForumDialog::instance()->showToast(QObject::tr("operationFailed"), ForumDialog::FailureIcon);
        return;
    }
    const QString suffix = picture.mid(picture.lastIndexOf('.'));
    QString name = QObject::tr("zevraPhoto") + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") + suffix;
    if (folderChoice == PictureFolderChoice::RememberedFolder) {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString folder = CommonFun::readSetting(settingsFile(), folderSetting, desktop).toString();
        if (!folder.isEmpty())
            name = folder + '/' + name;
    }

    const QString target =
        QFileDialog::getSaveFileName(nullptr, QObject::tr("saveas"), name, CommonFun::imageSaveFilter(suffix));
    if (target.isEmpty())
        return;
    if (folderChoice == PictureFolderChoice::RememberedFolder) {
        if (const QString chosen = QFileInfo(target).absolutePath(); !chosen.isEmpty())
            CommonFun::writeSetting(settingsFile(), folderSetting, chosen);
    }
    if (!copyReplacing(picture, target))
        ForumDialog::instance()->showToast(QObject::tr("operationFailed"), ForumDialog::FailureIcon);
}
