/*
 * Derives a found person's avatar path and system-avatar flag from one resolved photo name.
 */
#include "data/SearchUserData.h"

#include "data/Avatar.h"

void SearchUserData::resolveAvatarPath(const QString& photoName)
{
    const Avatar avatar = Avatar::resolve(photoName);
    m_avatarPath = avatar.path;
    m_systemAvatar = avatar.isSystemAvatar();
}
