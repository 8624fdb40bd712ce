// The user's contact groups and friends as the friend picker reads them from the host.
#pragma once

#include "data/FriendData.h"

#include <QHash>
#include <QStringList>

/// The search goes over everybody at each key stroke, so the host's answers are kept.
class FriendDirectory
{
public:
    FriendDirectory();

    QStringList groupNames() const { return m_groupNames; }
    /// JIDs. An empty group is asked for again.
    QStringList getGroupMembers(const QString& groupName);
    /// The same without the user.
    QStringList getOtherMembers(const QString& groupName);
    /// An empty record for somebody whom the host does not know.
    FriendData getFriendData(const QString& jid);
    /// In the order of the groups, once for each group that the friend is in. Never finds the user.
    QList<FriendData> searchFriend(const QString& text);

private:
    QStringList m_groupNames;
    QHash<QString, QStringList> m_members;
    QHash<QString, FriendData> m_friends;
};
