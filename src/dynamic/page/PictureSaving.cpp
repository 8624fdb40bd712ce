#include "dynamic/page/PictureSaving.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "controls/ErrorMessage.h"
#include "data/CUserInfo.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString folderSetting = QStringLiteral("/defaulOpenPath/DynamicSavePicPath");

} // namespace

QString picturePathFromPage(const QString& source)
{
    return CommonFun::fromFileUrl(QUrl::fromPercentEncoding(source.toUtf8()));
}

void savePictureAs(const QString& source, bool rememberFolder)
{
    const QString settings = CommonFun::userInfo()->getUserIniPath();
    const QString picture = picturePathFromPage(source);
    const int point = picture.lastIndexOf('.');
    const QString suffix = point < 0 ? QString() : picture.mid(point);

    QString proposal = QObject::tr("zevraPhoto") + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") + suffix;
    if (rememberFolder) {
        const QString folder = CommonFun::readSetting(settings, folderSetting,
                                                      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                                   .toString();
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
