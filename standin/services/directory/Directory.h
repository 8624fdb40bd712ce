// The directory services of the seeded company: roster, outside friends, the organisation tree, cards and labels,
// group files and the message history.
#pragma once

#include "services/Server.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace standin {

class FileService;

/// Qt 5's lists lack it. Returns how many went.
template <typename List, typename Predicate>
int eraseIf(List& list, Predicate matches)
{
    const auto kept = std::remove_if(list.begin(), list.end(), matches);
    const auto removed = static_cast<int>(std::distance(kept, list.end()));
    list.erase(kept, list.end());
    return removed;
}

class Directory
{
public:
    /// The file service answers the transfers that share an upload into a group, on the endpoint of the group files.
    Directory(Server& server, const FileService& files);

private:
    struct Group
    {
        QString id;
        QString name;
        QStringList members;
    };
    /// The roster's own groups and the friend service's groups keep their lists apart.
    struct Groups
    {
        Group* find(const QString& id);
        Group* holding(const QString& userId);
        int version = 1;
        QList<Group> list;
        int lastId = 0;
    };
    struct Invitation
    {
        QString from;
        QString to;
    };
    struct Label
    {
        QString id;
        QString user;
        QString text;
        QString from;
        bool confirmed = false;
    };
    struct SharedFile
    {
        QString id;
        QString downloadId;
        QString name;
        QString size;
        QString sender;
        qint64 createTime = 0;
    };
    struct Message
    {
        qint64 seq = 0;
        QString sender;
        QString text;
        qint64 time = 0;
    };

    void seed();
    void routeRoster(Server& server);
    void routeOutsideFriends(Server& server);
    void routeOrganisation(Server& server);
    void routeProfile(Server& server);
    void routeGroupFiles(Server& server);
    void routeHistory(Server& server);

    QJsonArray groupsJson(const Groups& groups, const char* countKey, const char* itemsKey) const;
    QString nameOf(const QString& userId) const;
    bool isPerson(const QString& userId) const { return m_people.contains(userId); }
    QString nameOfUnit(const QString& unitId) const;
    QJsonObject unitJson(const QJsonObject& department) const;
    QJsonObject employeeJson(const QJsonObject& person) const;
    QJsonObject cardJson(const QJsonObject& person) const;

    const FileService& m_fileService;
    QString m_companyCode;
    QString m_companyName;
    QString m_signedIn;
    QList<QJsonObject> m_departments;
    /// In seed order, by user id.
    QList<QString> m_personOrder;
    QHash<QString, QJsonObject> m_people;
    QHash<QString, QString> m_remarks;
    Groups m_roster;
    Groups m_friends;
    QHash<QString, Invitation> m_invitations;
    int m_lastInvitation = 0;
    QList<Label> m_labels;
    int m_lastLabel = 0;
    QHash<QString, QList<SharedFile>> m_files;
    int m_lastFile = 0;
    QHash<QString, QList<Message>> m_history;
};

} // namespace standin
