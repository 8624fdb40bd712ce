#include "data/VcardInfo.h"

#include "data/Avatar.h"

#include <QStringList>

void VcardInfo::setPhotoName(const QString& photoName)
{
    // The host also makes cards for service accounts.
    const bool isService = photoName == Avatar::defaultService;
    const Avatar avatar = Avatar::resolve(photoName, isService ? photoName : defaultHeadImage);
    m_photoName = avatar.source == Avatar::Source::Default ? avatar.path : photoName;
    m_avatarPath = avatar.path;
    m_systemAvatar = avatar.isSystemAvatar();
}

void VcardInfo::setDeptName(const QString& deptName)
{
    QString words;
    for (const QString& word : deptName.split(u' ', Qt::SkipEmptyParts)) {
        if (!words.contains(word))
            words += u' ' + word;
    }
    m_deptName = words.trimmed();
}
