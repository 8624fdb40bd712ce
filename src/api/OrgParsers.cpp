#include "api/OrgParsers.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "data/JsonNode.h"
#include "data/PresenceData.h"

namespace {

enum Platform : int { NoMobile = 0, Android = 1, Ios = 2 };

struct Presence
{
    int status = PresenceData::Offline;
    int platform = NoMobile;
};

int statusOfShow(const QString& show)
{
    if (show == "away")
        return PresenceData::Away;
    if (show == "chat")
        return PresenceData::FreeForChat;
    if (show == "dnd")
        return PresenceData::DoNotDisturb;
    if (show == "xa")
        return PresenceData::ExtendedAway;
    return PresenceData::Online;
}

/// The last entry decides the status; a mobile entry only ever adds its platform.
void takeEntry(Presence& presence, bool available, const QString& show, const QString& platform,
               const QString& resource)
{
    if (!available) {
        presence.status = PresenceData::Offline;
    } else if (resource == "mobile" || resource == "virtual") {
        if (platform == "android")
            presence.platform = Android;
        else if (platform == "ios")
            presence.platform = Ios;
    } else {
        presence.status = statusOfShow(show);
    }
}

/// The tree replies spell their values in any case.
Presence treePresence(const JsonNode& entries)
{
    Presence presence;
    for (const JsonNode& entry : entries.elements())
        takeEntry(presence, entry["av"].toBool(), entry["show"].toText().toLower(), entry["pt"].toText().toLower(),
                  entry["rsc"].toText().toLower());
    return presence;
}

/// The search spells them in lower case only, and sends the availability as text.
Presence searchPresence(const JsonNode& entries)
{
    Presence presence;
    for (const JsonNode& entry : entries.elements())
        takeEntry(presence, entry["available"].toText() == "true", entry["show"].toText(), entry["platform"].toText(),
                  entry["resource"].toText());
    return presence;
}

QString fullPinyin(const QString& text)
{
    return CChCharacterToPP::toPinyin(text, true);
}

QString spellingOr(const QString& spelling, const QString& name)
{
    return spelling.isEmpty() && !name.isEmpty() ? fullPinyin(name) : spelling;
}

OrgElement unitOf(const JsonNode& unit)
{
    OrgElement element;
    element.setId(unit["orgId"].toText());
    element.setName(unit["orgName"].toText());
    element.setParentId(unit["parentId"].toText());
    element.setSpelling(spellingOr(unit["spelling"].toText(), element.getName()));
    return element;
}

OrgElement employeeOf(const JsonNode& employee)
{
    OrgElement element;
    element.setId(employee["userId"].toText());
    element.setName(employee["nickName"].toText());
    element.setSpelling(spellingOr(employee["empChSpell"].toText(), element.getName()));
    element.setParentId(employee["orgId"].toText());
    element.setEmail(employee["email"].toText());
    element.setReceivedPhotoName(employee["photoName"].toText());
    element.setEmployeeCode(employee["employeeCode"].toText());
    element.setDuty(employee["duty"].toText());
    const Presence presence = treePresence(employee["presence"]);
    element.setPresenceStatus(presence.status);
    element.setPlatform(presence.platform);
    element.setIsEmployee(true);
    return element;
}

void appendBranch(const JsonNode& level, OrgElementList& list)
{
    for (const JsonNode& unit : level["org"].elements()) {
        list << unitOf(unit);
        if (unit["children"].size() > 0)
            appendBranch(unit["children"], list);
    }
    for (const JsonNode& employee : level["emp"].elements())
        list << employeeOf(employee);
}

SearchUserData personOf(const JsonNode& person)
{
    SearchUserData user;
    user.setCompanyCode(person["companyCode"].toText());
    user.setUserId(person["userId"].toText());
    user.setEmployeeCode(person["employeeCode"].toText());
    user.setJid(user.getUserId() + u'@' + CommonFun::selfDomain());
    user.setPhotoName(person["photoName"].toText());
    const QString nickName = person["nickName"].toText();
    user.setNickName(nickName.isEmpty() ? user.getEmployeeCode() : nickName);
    user.setDuty(person["duty"].toText());
    const bool ownCompany = user.getCompanyCode() == CommonFun::selfCompanyCode();
    user.setOrgName(person[ownCompany ? "orgName" : "companyName"].toText());
    user.setMobile(person["mobile"].toText());
    user.setOtherPhone(person["otherPhone"].toText());
    user.setEmail(person["email"].toText());
    user.setOrgId(person["orgId"].toText());
    user.setLeaderId(person["leaderId"].toText());
    user.setLeaderName(person["leaderName"].toText());
    user.setIsEmployee(true);
    user.resolveAvatarPath(user.getPhotoName());
    const Presence presence = searchPresence(person["presenceList"]);
    user.setPresenceStatus(presence.status);
    user.setPlatform(presence.platform);
    return user;
}

} // namespace

OrgElementList resolveJsonGetOrg(const JsonNode& root)
{
    OrgElementList list;
    for (const JsonNode& unit : root["org"].elements())
        list << unitOf(unit);
    for (const JsonNode& employee : root["emp"].elements())
        list << employeeOf(employee);
    return list;
}

OrgElementList resolveJsonGetLocateOrg(const JsonNode& root)
{
    const JsonNode location = root["location"];
    OrgElementList list{unitOf(location)};
    if (!location["children"].isNull())
        appendBranch(location["children"], list);
    return list;
}

FuzzySearchResult resolveJsonGetFuzzyRult(const JsonNode& root)
{
    const JsonNode data = root["data"];
    FuzzySearchResult result;
    QList<SearchUserData> people;
    for (const JsonNode& person : data["userList"].elements())
        people << personOf(person);
    result.people.setUserList(people);
    result.count = data["count"].toInt();
    for (const JsonNode& unit : data["orgList"].elements()) {
        OrgElement element;
        element.setId(unit["orgId"].toText());
        element.setName(unit["orgName"].toText());
        element.setParentId(unit["parentOrgId"].toText());
        element.setSpelling(fullPinyin(element.getName()));
        element.setFullName(unit["fullName"].toText());
        result.units << element;
    }
    return result;
}
