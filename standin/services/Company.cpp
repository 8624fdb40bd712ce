#include "services/Company.h"

#include "services/Request.h"
#include "services/Seed.h"

namespace standin {

Company::Company()
{
    const QJsonObject seed = readSeed("company.json");
    m_code = seed["company"]["code"].toString();
    m_signedIn = seed["signedIn"]["id"].toString();
    for (const QJsonObject& person : objectsOf(seed["people"]))
        m_people.insert(person["id"].toString(), person);
    for (const QJsonObject& group : objectsOf(seed["contactGroups"])) {
        for (const QString& member : textsOf(group["members"]))
            m_friends.insert(member);
    }
}

QString Company::userOf(const Request& request) const
{
    const QString named = request.authId().section("standin-", 1);
    return m_people.contains(named) ? named : m_signedIn;
}

QString Company::nameOf(const QString& userId) const
{
    return m_people.value(userId).value("name").toString(userId);
}

QString Company::photoOf(const QString& userId) const
{
    return m_people.value(userId).value("photo").toString();
}

bool Company::areFriends(const QString& one, const QString& other) const
{
    return (one == m_signedIn && m_friends.contains(other)) || (other == m_signedIn && m_friends.contains(one));
}

} // namespace standin
