// The organisation tree: the members of a unit, the branch down to someone, and a paged search. These replies carry
// no result code.
#include "services/directory/Directory.h"

#include "services/social/Protocol.h"

namespace standin {
namespace {

/// As the directory reports a desktop login; an offline person has one entry that is not available.
QJsonArray presenceOf(const QString& presence)
{
    if (presence == "offline")
        return {QJsonObject{{"av", false}}};
    const QString show = presence == "busy" ? "dnd" : presence == "away" ? "away" : "";
    return {QJsonObject{{"av", true}, {"show", show}, {"pt", "windows"}, {"rsc", "pc"}}};
}

QString employeeCodeOf(const QString& userId)
{
    return "E" + userId;
}

} // namespace

QJsonObject Directory::unitJson(const QJsonObject& department) const
{
    return {{"orgId", department["id"]}, {"orgName", department["name"]}, {"parentId", department["parent"]}};
}

QJsonObject Directory::employeeJson(const QJsonObject& person) const
{
    const QString userId = person["id"].toString();
    return {{"userId", userId},
            {"nickName", person["name"]},
            {"orgId", person["department"]},
            {"email", person["email"]},
            {"photoName", person["photo"]},
            {"employeeCode", employeeCodeOf(userId)},
            {"duty", person["duty"]},
            {"presence", presenceOf(person["presence"].toString())}};
}

void Directory::routeOrganisation(Server& server)
{
    const auto unitsBelow = [this](const QString& parentId) {
        QList<QJsonObject> units;
        for (const QJsonObject& department : m_departments) {
            if (department["parent"].toString() == parentId)
                units << department;
        }
        return units;
    };
    const auto membersOf = [this](const QString& unitId) {
        QJsonArray members;
        for (const QString& userId : m_personOrder) {
            if (m_people[userId]["department"].toString() == unitId)
                members << employeeJson(m_people[userId]);
        }
        return members;
    };
    const auto department = [this](const QString& id) {
        for (const QJsonObject& one : m_departments) {
            if (one["id"].toString() == id)
                return one;
        }
        return QJsonObject();
    };

    server.route("/searchOrg/searchorgurl", [=, this](const Request& request) {
        const QString unitId = request.field("orgId");
        if (department(unitId).isEmpty())
            return Reply(Status::Forbidden);
        return Reply::json(QJsonObject{
            {"org", jsonArray(unitsBelow(unitId), [this](const QJsonObject& unit) { return unitJson(unit); })},
            {"emp", membersOf(unitId)}});
    });

    // The located unit is the top of the tree; each level below it holds the next unit on the way, and the last one
    // its members.
    server.route("/searchOrg/locateorgurl", [=, this](const Request& request) {
        const QString id = request.field("empId");
        const bool isUnit = request.field("type") == "ORG";
        QString unitId = isUnit ? id : m_people.value(id).value("department").toString();
        if (department(unitId).isEmpty())
            return Reply(Status::NoContent);
        QList<QJsonObject> path;
        for (QJsonObject unit = department(unitId); !unit.isEmpty(); unit = department(unit["parent"].toString()))
            path.prepend(unit);

        QJsonObject below{{"org", QJsonArray()}, {"emp", membersOf(path.last()["id"].toString())}};
        for (int i = path.size() - 1; i > 0; --i) {
            QJsonObject unit = unitJson(path.at(i));
            unit["children"] = below;
            below = QJsonObject{{"org", QJsonArray{unit}}, {"emp", QJsonArray()}};
        }
        QJsonObject location = unitJson(path.first());
        if (path.size() > 1 || !below["emp"].toArray().isEmpty())
            location["children"] = below;
        return Reply::json(QJsonObject{{"location", location}});
    });

    server.route("/searchOrg/fuzzysearchorgurl", [this](const Request& request) {
        const QString text = request.field("searchText");
        QList<QJsonObject> people;
        for (const QString& userId : qAsConst(m_personOrder)) {
            const QJsonObject person = m_people[userId];
            if (!text.isEmpty()
                && (person["name"].toString().contains(text) || userId == text || person["mobile"].toString() == text))
                people << person;
        }
        QJsonArray units;
        if (flagIn(request, "containOrg")) {
            for (const QJsonObject& unit : m_departments) {
                if (!text.isEmpty() && unit["name"].toString().contains(text))
                    units << QJsonObject{{"orgId", unit["id"]},
                                         {"orgName", unit["name"]},
                                         {"parentOrgId", unit["parent"]},
                                         {"fullName", m_companyName + u'/' + unit["name"].toString()}};
            }
        }
        const auto personJson = [this](const QJsonObject& person) {
            const QString status = person["presence"].toString();
            const QString show = status == "busy" ? "dnd" : status == "away" ? "away" : "";
            QJsonObject found = employeeJson(person);
            found.remove("presence");
            found["companyCode"] = m_companyCode;
            found["companyName"] = m_companyName;
            found["mobile"] = person["mobile"];
            found["otherPhone"] = person["phone"];
            found["orgName"] = nameOfUnit(person["department"].toString());
            found["presenceList"] = QJsonArray{QJsonObject{{"available", status == "offline" ? "false" : "true"},
                                                           {"show", show},
                                                           {"platform", "windows"},
                                                           {"resource", "pc"}}};
            return found;
        };
        const QList<QJsonObject> page = pageOf(people, numberIn(request, "pageNo"), pageSizeIn(request, "pageSize"));
        return Reply::json(QJsonObject{
            {"data",
             QJsonObject{{"count", people.size()}, {"userList", jsonArray(page, personJson)}, {"orgList", units}}}});
    });
}

QString Directory::nameOfUnit(const QString& unitId) const
{
    for (const QJsonObject& unit : m_departments) {
        if (unit["id"].toString() == unitId)
            return unit["name"].toString();
    }
    return {};
}

} // namespace standin
