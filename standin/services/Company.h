// The seeded company as the services know it: who is who, and who is whose friend.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>

namespace standin {

struct Request;

class Company
{
public:
    Company();

    QString code() const { return m_code; }
    /// The person whom a login cookie "standin-<user id>" names. Any other cookie is the signed-in user's.
    QString userOf(const Request& request) const;
    /// The user id itself for a stranger.
    QString nameOf(const QString& userId) const;
    QString photoOf(const QString& userId) const;
    /// Only the signed-in user has contact groups, so every friendship is with that user.
    bool areFriends(const QString& one, const QString& other) const;

private:
    QString m_code;
    QString m_signedIn;
    QHash<QString, QJsonObject> m_people;
    QSet<QString> m_friends;
};

} // namespace standin
