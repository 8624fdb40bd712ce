#include "data/OrgElement.h"

#include "data/Avatar.h"
#include "data/Birthday.h"

void OrgElement::setPhotoName(const QString& photoName)
{
    const Avatar avatar = Avatar::resolve(photoName);
    m_avatarPath = avatar.path;
    m_systemAvatar = avatar.isSystemAvatar();
}

void OrgElement::setBirthday(const QString& birthday)
{
    const QDate date = parseBirthday(birthday);
    m_birthday = birthdayText(date);
    m_age = QString::number(ageInYears(date));
}
