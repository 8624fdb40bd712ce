// The page keys that name the views of the forum page.
#pragma once

#include <QString>

namespace ForumKey {

inline const QString all = QStringLiteral("ALLPAGE");
inline const QString timeline = QStringLiteral("MOMENTPAGE");
inline const QString essence = QStringLiteral("ESSENSEPAGE");
inline const QString notices = QStringLiteral("NOTICEPAGE");

inline const QString userPrefix = QStringLiteral("USERPAGE@");
/// On its own it names the page that says that a board cannot be shown.
inline const QString boardPrefix = QStringLiteral("TOPICPAGE@");
inline const QString detailPrefix = QStringLiteral("DYNAMICDETAIL@");

inline QString user(const QString& userId)
{
    return userPrefix + userId;
}

inline QString board(const QString& boardId)
{
    return boardPrefix + boardId;
}

inline QString detail(const QString& statusId, const QString& ownerUid)
{
    return detailPrefix + statusId + '&' + ownerUid;
}

/// What follows the prefix in the key of a user, a board or a post. The page names that view's area by it.
inline QString spaceId(const QString& key)
{
    return key.section('@', 1);
}

} // namespace ForumKey
