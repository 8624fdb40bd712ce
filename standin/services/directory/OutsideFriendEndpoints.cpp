// Friends kept apart from the roster: found by a search, asked by an invitation, kept in the friend service's groups.
#include "services/directory/Directory.h"

#include "services/social/Protocol.h"

namespace standin {
namespace {

enum Code { NoSuchPerson = 2, NoSuchInvitation = 4, NotAFriend = 5 };
enum Answer { Accepted = 1 };

} // namespace

void Directory::routeOutsideFriends(Server& server)
{
    // By user id or mobile number; an empty "data" when nobody matches.
    server.route("/roster/searchOutsideFriendUrl", [this](const Request& request) {
        // Surrounding blanks are dropped, and a text that is then empty matches nobody. Without
        // that test it would equal the absent mobile number of a person who has none.
        const QString text = request.field("searchText").trimmed();
        for (const QString& userId : qAsConst(m_personOrder)) {
            const QJsonObject person = m_people.value(userId);
            if (text.isEmpty() || (userId != text && person["mobile"].toString() != text))
                continue;
            // True while an invitation from the signed-in user to this person is waiting.
            // Answering takes the invitation out of m_invitations, so the flag falls back to false
            // even after a refusal.
            const bool asked = std::any_of(m_invitations.cbegin(), m_invitations.cend(), [&](const Invitation& one) {
                return one.from == m_signedIn && one.to == userId;
            });
            return doneWithData({{"userId", userId},
                                 {"nickName", person["name"]},
                                 {"photoName", person["photo"]},
                                 {"companyName", m_companyName},
                                 {"hasSendAddRequest", asked}});
        }
        return doneWithData({});
    });

    server.route("/roster/addOutsideFriendUrl", [this](const Request& request) {
        const QString userId = request.field("friendUserId");
        if (!isPerson(userId))
            return coded(NoSuchPerson);
        // The counter only rises, so the key of an answered invitation is not given to a later
        // one.
        m_invitations.insert(QString::number(++m_lastInvitation), {m_signedIn, userId});
        return done();
    });

    // Whoever answers, the friend lands in the first friend group, which is made when there is none.
    server.route("/roster/confirmOutsideFriendUrl", [this](const Request& request) {
        // Taking removes the invitation whatever the status says, so it can be answered once. An
        // unknown id yields a default Invitation, which the empty sender gives away.
        const Invitation invitation = m_invitations.take(request.field("inviteRequestId"));
        if (invitation.from.isEmpty())
            return coded(NoSuchInvitation);
        if (request.field("status").toInt() == Accepted) {
            // The group has to exist before first() is called below.
            if (m_friends.list.isEmpty())
                m_friends.list << Group{QString::number(++m_friends.lastId), "外部好友", {}};
            // The friend is whichever side is not signed in: with 7 signed in, both 7 to 9 and 9
            // to 7 give 9.
            const QString other = invitation.from == m_signedIn ? invitation.to : invitation.from;
            // Somebody who is already in a friend group stays there and is not listed twice.
            if (!m_friends.holding(other))
                m_friends.list.first().members << other;
            ++m_friends.version;
        }
        return done();
    });

    server.route("/roster/deleteOutsideFriendUrl", [this](const Request& request) {
        Group* group = m_friends.holding(request.field("friendUserId"));
        if (!group)
            return coded(NotAFriend);
        group->members.removeAll(request.field("friendUserId"));
        ++m_friends.version;
        return done();
    });

    server.route("/roster/getOutsideFriendListUrl", [this](const Request&) {
        return doneWithData(
            {{"version", m_friends.version}, {"friendGroups", groupsJson(m_friends, "friendCount", "friendItems")}});
    });
}

} // namespace standin
