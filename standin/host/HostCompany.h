// The people, contact groups and presence of the services' seeded company, as the host's contact list knows them.
#pragma once

#include "data/FriendData.h"
#include "data/PresenceData.h"

#include <QMap>
#include <QStringList>

class HostCompany
{
public:
    /// Reads the company file that the services seed from. False when it is missing or unreadable.
    bool load(const QString& companyFile);

    QString signedInId() const { return m_signedInId; }
    QString authId() const { return m_authId; }
    QString domain() const { return m_domain; }
    QString jidOf(const QString& userId) const { return userId + '@' + m_domain; }
    /// The id part of a JID; an id stays as it is.
    static QString idOf(const QString& jidOrId) { return jidOrId.section('@', 0, 0); }

    /// Cards need the host context: they resolve avatar paths in the signed-in user's folders.
    void buildRecords();

    bool knows(const QString& jidOrId) const { return m_friends.contains(jidOf(idOf(jidOrId))); }
    /// Null for a stranger. The record lives as long as the company.
    const FriendData* friendOf(const QString& jidOrId) const;
    const FriendData& self() const { return m_self; }
    QMap<QString, FriendData> contacts() const { return m_friends; }
    /// Presence is keyed by JID, as the friend picker asks for it.
    QMap<QString, PresenceData> presence() const { return m_presence; }

    /// The names of the contact groups, in order. The list lives as long as the company.
    const QStringList& groupNames() const { return m_groupNames; }
    QStringList memberJidsOf(const QString& groupName) const;

    /// Where the services keep the avatar of a photo name, beside the company file.
    QString storedAvatar(const QString& photoName) const;
    QString photoNameOf(const QString& jidOrId) const;
    /// Anyone of the company, contact or not; empty for a stranger.
    QString nameOf(const QString& jidOrId) const;

private:
    struct Person
    {
        QString id, name, sex, duty, department, signature, mobile, phone, email, photo, presence;
    };

    QString m_companyFolder;
    QString m_signedInId;
    QString m_authId;
    QString m_domain;
    QString m_companyName;
    QString m_companyCode;
    QList<Person> m_people;
    QMap<QString, QString> m_departments;
    QStringList m_groupNames;
    QMap<QString, QStringList> m_groupMembers;

    QMap<QString, FriendData> m_friends;
    FriendData m_self;
    QMap<QString, PresenceData> m_presence;
};
