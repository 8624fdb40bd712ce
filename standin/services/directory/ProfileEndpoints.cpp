// Contact cards, e-mail addresses, and the labels that people give each other.
#include "services/directory/Directory.h"

#include "services/social/Protocol.h"

#include <QJsonDocument>

namespace standin {
namespace {

enum Code { NoSuchPerson = 2, BadForm = 3, NoSuchLabel = 6 };

QString sexCodeOf(const QString& sex)
{
    // Any other value, an empty one included, becomes "0".
    return sex == "male" ? "1" : sex == "female" ? "2" : "0";
}

QString nodeOf(const QString& jid)
{
    // Keeps what stands before the first @, so "17@host" gives "17". An id without an @ comes back
    // whole.
    return jid.section(u'@', 0, 0);
}

} // namespace

QJsonObject Directory::cardJson(const QJsonObject& person) const
{
    const QString userId = person["id"].toString();
    QString leader;
    // Climbs from the person's own unit towards the top until a unit is led by somebody else. If 7
    // leads unit 12 and 4 leads its parent, the first pass finds 7 himself and goes on to the
    // parent, and the second stops with 4.
    for (QString unitId = person["department"].toString(); !unitId.isEmpty();) {
        const auto unit = std::find_if(m_departments.cbegin(), m_departments.cend(),
                                       [&](const QJsonObject& one) { return one["id"].toString() == unitId; });
        // A unit id that is not in m_departments ends the climb with no leader.
        if (unit == m_departments.cend())
            break;
        leader = (*unit)["leader"].toString();
        // A unit without a leader also stops here, since an empty id differs from the person's:
        // the card then names no leader, and the parent is not asked.
        if (leader != userId)
            break;
        unitId = (*unit)["parent"].toString();
        // Cleared before the next pass, so that whoever leads the topmost unit gets an empty
        // leader and not himself.
        leader.clear();
    }
    // The extension is all that follows the first dash of the phone number: "555-12" gives "12",
    // and a number without a dash gives nothing. A person without a version counts as version 1,
    // here as in the handlers that compare and raise it.
    return {{"userId", userId},
            {"companyCode", m_companyCode},
            {"nickName", person["name"]},
            {"employeeCode", "E" + userId},
            {"orgName", nameOfUnit(person["department"].toString())},
            {"companyName", m_companyName},
            {"duty", person["duty"]},
            {"mobile", person["mobile"]},
            {"extension", person["phone"].toString().section(u'-', 1)},
            {"email", person["email"]},
            {"leaderUserId", leader},
            {"leaderName", leader.isEmpty() ? QString() : nameOf(leader)},
            {"sex", sexCodeOf(person["sex"].toString())},
            {"location", person["location"]},
            {"sign", person["signature"]},
            {"otherPhone", person["phone"]},
            {"photoName", person["photo"]},
            {"status", "0"},
            {"version", person["version"].toInt(1)},
            {"fullVersion", person["version"].toInt(1)}};
}

void Directory::routeProfile(Server& server)
{
    // A client that holds the current card gets none.
    server.route("/vcard/loadurl", [this](const Request& request) {
        const QJsonObject person = m_people.value(request.field("userId"));
        // The versions are compared for equality, so a client with a higher number than the stored
        // one is sent the card too. An unknown user gets the same answer without data as a client
        // that is up to date.
        if (person.isEmpty() || numberIn(request, "fullVersion") == person["version"].toInt(1))
            return done();
        return doneWithData(cardJson(person));
    });

    // Only the signed-in user's own card, and only what a person may say about herself.
    server.route("/vcard/updateurl", [this](const Request& request) {
        // Text that is not JSON, or whose top level is no object, ends up as an empty object here
        // and is refused together with a literal {}.
        const QJsonObject card = QJsonDocument::fromJson(request.field("vCardJson").toUtf8()).object();
        if (card.isEmpty())
            return coded(BadForm);
        // A reference into m_people, so the assignments below change the stored person directly.
        QJsonObject& person = m_people[m_signedIn];
        // Pairs the card's name for a field with the stored one; they differ only for the
        // signature. A field missing from the card keeps its value, while one sent empty
        // overwrites it. Other fields of the card are ignored.
        for (const auto& [from, to] :
             {std::pair{"sign", "signature"}, {"mobile", "mobile"}, {"location", "location"}}) {
            if (card.contains(from))
                person[to] = card[from];
        }
        // Raised even if the values are the same as before. The new number is what makes
        // /vcard/loadurl send the card to clients that hold the previous version.
        person["version"] = person["version"].toInt(1) + 1;
        return done();
    });

    // A unit's group chat is named by the unit.
    server.route("/vcard/emailurl", [this](const Request& request) {
        QStringList mails;
        if (request.hasField("roomId")) {
            const QString unitId = request.field("roomId");
            // An empty name is the sign of an unknown unit.
            if (nameOfUnit(unitId).isEmpty())
                return coded(NoSuchPerson);
            for (const QString& userId : qAsConst(m_personOrder)) {
                // Only people placed directly in the unit are collected, not those in units below
                // it.
                if (m_people[userId]["department"].toString() == unitId)
                    mails << m_people[userId]["email"].toString();
            }
        } else {
            for (const QString& userId : request.field("userIds").split(u',', Qt::SkipEmptyParts)) {
                // One unknown id refuses the whole request, so the caller never gets a shortened
                // list.
                if (!isPerson(userId))
                    return coded(NoSuchPerson);
                mails << m_people[userId]["email"].toString();
            }
        }
        return done({{"data", mails.join(u',')}});
    });

    server.route("/tags/loadurl", [this](const Request& request) {
        // Selects one kind or the other, never both: any value but "1", or no value, lists the
        // labels still to be accepted.
        const bool confirmed = request.field("confirm") == "1";
        QJsonArray labels;
        for (const Label& label : qAsConst(m_labels)) {
            if (label.user == request.field("userId") && label.confirmed == confirmed)
                labels << QJsonObject{{"labelId", label.id}, {"label", label.text}, {"labelForm", label.from}};
        }
        return done({{"labels", labels}});
    });

    // Flag 0 labels a friend, who has yet to accept it; the confirmed form labels oneself.
    server.route("/tags/updateurl", [this](const Request& request) {
        Label label;
        // Provisional: the counter itself moves only once the label is stored, so a refused form
        // uses up no id.
        label.id = QString::number(m_lastLabel + 1);
        label.text = request.field("label");
        // A form that fits neither branch leaves the user empty and is answered with BadForm
        // below.
        if (request.field("labelflag") == "0") {
            label.user = nodeOf(request.field("friendjid"));
            label.from = m_signedIn;
        } else if (request.field("confirm") == "1") {
            label.user = request.field("userId");
            label.from = request.field("labelForm");
            label.confirmed = true;
        }
        if (!isPerson(label.user) || label.text.isEmpty())
            return coded(label.user.isEmpty() ? BadForm : NoSuchPerson);
        m_labels << label;
        ++m_lastLabel;
        return done(
            {{"labels",
              QJsonObject{
                  {"labelid", label.id}, {"jid", label.user}, {"label", label.text}, {"label_from", label.from}}}});
    });

    // Both the label id and its user must match. The iterator points into m_labels itself, so that
    // the handlers below can erase or change the label through it; it must be used before the list
    // changes in another way.
    const auto labelOf = [this](const Request& request) {
        return std::find_if(m_labels.begin(), m_labels.end(), [&](const Label& label) {
            return label.id == request.field("labelId") && label.user == request.field("userId");
        });
    };
    server.route("/tags/deleteurl", [this, labelOf](const Request& request) {
        const auto label = labelOf(request);
        if (label == m_labels.end())
            return coded(NoSuchLabel);
        m_labels.erase(label);
        return done();
    });
    server.route("/tags/confirmurl", [this, labelOf](const Request& request) {
        const auto label = labelOf(request);
        if (label == m_labels.end())
            return coded(NoSuchLabel);
        // Moves the label from the unconfirmed to the confirmed list of /tags/loadurl. Confirming
        // it again changes nothing.
        label->confirmed = true;
        return done();
    });
}

} // namespace standin
