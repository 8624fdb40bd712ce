// The page keys that name the views of the moments page.
#pragma once

#include <QString>

namespace MomentsKey {

inline const QString timeline = QStringLiteral("MOMENTS");
inline const QString square = QStringLiteral("SQUARE");
inline const QString hot = QStringLiteral("HOTSQUARE");
inline const QString notices = QStringLiteral("NOTICE");
inline const QString topicList = QStringLiteral("TOPICLIST");

inline const QString userPrefix = QStringLiteral("UID@");
inline const QString topicPrefix = QStringLiteral("TOPIC@");
inline const QString detailPrefix = QStringLiteral("DYNAMICDETAIL");

inline QString user(const QString& userId)
{
    return userPrefix + userId;
}

inline QString topic(const QString& topicId)
{
    return topicPrefix + topicId;
}

inline QString detail(const QString& statusId, const QString& ownerUid)
{
    return detailPrefix + statusId + '&' + ownerUid;
}

} // namespace MomentsKey
