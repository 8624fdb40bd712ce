#include "data/Avatar.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "data/CUserInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString inApplicationFolder(const QString& path)
{
    return QCoreApplication::applicationDirPath() + u'/' + path;
}

} // namespace

Avatar Avatar::resolve(const QString& photoName, const QString& defaultPicture)
{
    // The default picture's own path is no safe file name either.
    if (!isSafeFileName(photoName))
        return {defaultPicture, Source::Default};

    const QString fileName = photoName.contains(u'.') ? photoName : photoName + ".jpg";
    const QString shippedPath = "Resources/SystemAvatar/" + fileName;
    if (QFileInfo::exists(inApplicationFolder(shippedPath)))
        return {shippedPath, Source::Shipped};
    return {CommonFun::userInfo()->getHeadImageDir() + fileName, Source::Downloaded};
}

QString customerAvatarPath(const QString& photoName)
{
    const Avatar avatar = Avatar::resolve(photoName, Avatar::defaultCustomer);
    if (avatar.source == Avatar::Source::Shipped)
        return inApplicationFolder(avatar.path);
    if (avatar.source == Avatar::Source::Downloaded)
        return CommonFun::userInfo()->getHeadImageDir() + photoName;
    return avatar.path;
}
