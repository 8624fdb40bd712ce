#include "services/directory/Directory.h"

#include "services/Seed.h"

namespace standin {

Directory::Group* Directory::Groups::find(const QString& id)
{
    for (Group& group : list) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

Directory::Group* Directory::Groups::holding(const QString& userId)
{
    for (Group& group : list) {
        if (group.members.contains(userId))
            return &group;
    }
    return nullptr;
}

Directory::Directory(Server& server, const FileService& files)
    : m_fileService(files)
{
    seed();
    routeRoster(server);
    routeOutsideFriends(server);
    routeOrganisation(server);
    routeProfile(server);
    routeGroupFiles(server);
    routeHistory(server);
}

void Directory::seed()
{
    const QJsonObject company = readSeed("company.json");
    m_companyCode = company["company"]["code"].toString();
    m_companyName = company["company"]["name"].toString();
    m_signedIn = company["signedIn"]["id"].toString();
    m_departments = objectsOf(company["departments"]);
    for (const QJsonObject& person : objectsOf(company["people"])) {
        m_personOrder << person["id"].toString();
        m_people.insert(person["id"].toString(), person);
    }
    for (const QJsonObject& group : objectsOf(company["contactGroups"])) {
        m_roster.list << Group{group["id"].toString(), group["name"].toString(), textsOf(group["members"])};
        m_roster.lastId = qMax(m_roster.lastId, group["id"].toString().toInt());
    }

    // A conversation with the first friend, one message a minute.
    const QStringList firstGroup = m_roster.list.isEmpty() ? QStringList() : m_roster.list.first().members;
    if (firstGroup.isEmpty())
        return;
    const QString& other = firstGroup.first();
    const QStringList texts{"早上好", "今天的评审改到下午三点", "好的，我准备一下材料", "会议室定在 3 楼",
                            "收到",   "评审材料已经发到群里了"};
    QList<Message>& messages = m_history[m_signedIn + u'_' + other];
    for (int i = 0; i < texts.size(); ++i) {
        constexpr qint64 minute = 60000;
        messages << Message{i + 1, i % 2 ? other : m_signedIn, texts.at(i), now() - (texts.size() - i) * minute};
    }
}

QString Directory::nameOf(const QString& userId) const
{
    return m_people.value(userId).value("name").toString(userId);
}

QJsonArray Directory::groupsJson(const Groups& groups, const char* countKey, const char* itemsKey) const
{
    QJsonArray array;
    for (const Group& group : groups.list) {
        QJsonArray items;
        for (const QString& member : group.members)
            items << QJsonObject{{"userId", member}, {"nickName", m_remarks.value(member, nameOf(member))}};
        array << QJsonObject{{"groupId", group.id},
                             {"groupName", group.name},
                             {QLatin1String(countKey), items.size()},
                             {QLatin1String(itemsKey), items}};
    }
    return array;
}

} // namespace standin
