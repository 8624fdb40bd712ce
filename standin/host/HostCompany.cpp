/*
 * Reads a company from a JSON file and answers questions about its people by id or JID. load()
 * comes first and fills the plain fields; buildRecords() then turns the people into contact and
 * presence records keyed by JID, which needs the domain that load() has read. Names and photo
 * names are looked up in the plain list, so they are there after load() alone, while friendOf()
 * needs the built records.
 */
#include "HostCompany.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A word other than the three known ones, or none at all, counts as offline.
PresenceData::ePcShowType showTypeOf(const QString& presence)
{
    if (presence == "online")
        return PresenceData::Online;
    if (presence == "away")
        return PresenceData::Away;
    if (presence == "busy")
        return PresenceData::DoNotDisturb;
    return PresenceData::Offline;
}

} // namespace

bool HostCompany::load(const QString& companyFile)
{
    QFile file(companyFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Text that is not JSON, or whose root is not an object, gives an empty object and so fails
    // below.
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
    if (seed.isEmpty())
        return false;
    m_companyFolder = QFileInfo(companyFile).absolutePath();

    const QJsonObject company = seed["company"].toObject();
    m_companyName = company["name"].toString();
    m_companyCode = company["code"].toString();
    m_domain = company["domain"].toString();
    const QJsonObject signedIn = seed["signedIn"].toObject();
    m_signedInId = signedIn["id"].toString();
    m_authId = signedIn["authId"].toString();

    for (const QJsonValue department : seed["departments"].toArray())
        m_departments.insert(department["id"].toString(), department["name"].toString());
    for (const QJsonValue entry : seed["people"].toArray()) {
        // A key missing from the entry reads as an empty string. The values are listed in the
        // order of the fields of Person, which the braces fill by position.
        const auto text = [&entry](const char* key) { return entry[key].toString(); };
        m_people.append({text("id"), text("name"), text("sex"), text("duty"), text("department"), text("signature"),
                         text("mobile"), text("phone"), text("email"), text("photo"), text("presence")});
    }
    // A group without members keeps its name in the list, and memberJidsOf() then returns an empty
    // list for it.
    for (const QJsonValue group : seed["contactGroups"].toArray()) {
        const QString name = group["name"].toString();
        m_groupNames.append(name);
        for (const QJsonValue member : group["members"].toArray())
            m_groupMembers[name].append(member.toString());
    }
    // Without an id nobody could be told apart as the signed-in user, and without a domain no JID
    // could be formed.
    return !m_signedInId.isEmpty() && !m_domain.isEmpty();
}

void HostCompany::buildRecords()
{
    for (const Person& person : m_people) {
        VcardInfo card;
        card.setUserId(person.id);
        card.setNickName(person.name);
        card.setSex(person.sex);
        card.setSign(person.signature);
        card.setMobile(person.mobile);
        card.setExtension(person.phone);
        card.setEmail(person.email);
        card.setDuty(person.duty);
        card.setOrgName(m_companyName + ' ' + m_departments.value(person.department));
        card.setCompanyCode(m_companyCode);
        card.setVersion(1);
        card.setPhotoName(person.photo);

        FriendData record;
        record.setJid(jidOf(person.id));
        record.setUserJid(jidOf(person.id));
        record.setUserId(person.id);
        record.setVcardInfo(card);
        // The signed-in user is kept out of the contacts, so knows() denies them although
        // friendOf() finds them. Their presence is still recorded below.
        if (person.id == m_signedInId)
            m_self = record;
        else
            m_friends.insert(record.getUserJid(), record);

        PresenceData presence;
        presence.setUserId(person.id);
        const int showType = showTypeOf(person.presence);
        presence.setState1(showType);
        presence.setState3(showType == PresenceData::Offline ? 0 : 1);
        m_presence.insert(jidOf(person.id), presence);
    }
}

const FriendData* HostCompany::friendOf(const QString& jidOrId) const
{
    // The id is cut out and the company's domain put on again, so a bare id and a full JID lead to
    // the same key.
    const auto found = m_friends.find(jidOf(idOf(jidOrId)));
    if (found != m_friends.end())
        return &*found;
    return idOf(jidOrId) == m_signedInId ? &m_self : nullptr;
}

QStringList HostCompany::memberJidsOf(const QString& groupName) const
{
    QStringList jids;
    for (const QString& id : m_groupMembers.value(groupName))
        jids.append(jidOf(id));
    return jids;
}

QString HostCompany::storedAvatar(const QString& photoName) const
{
    return m_companyFolder + "/files/" + photoName + ".jpg";
}

QString HostCompany::photoNameOf(const QString& jidOrId) const
{
    for (const Person& person : m_people) {
        if (person.id == idOf(jidOrId))
            return person.photo;
    }
    return {};
}

QString HostCompany::nameOf(const QString& jidOrId) const
{
    for (const Person& person : m_people) {
        if (person.id == idOf(jidOrId))
            return person.name;
    }
    return {};
}
