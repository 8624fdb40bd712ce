/*
 * Keeps a found person's photo name and avatar path in step.
 */
#include "data/SearchOutsideFriendData.h"

#include "data/Avatar.h"

void SearchOutsideFriendData::setPhotoName(const QString& photoName)
{
    const Avatar avatar = Avatar::resolve(photoName);
    // A name that resolves to the default avatar is replaced by that avatar's path.
    m_photoName = avatar.source == Avatar::Source::Default ? avatar.path : photoName;
    m_avatarPath = avatar.path;
}
