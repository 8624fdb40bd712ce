// The roster's groups and friends, and the friend service's groups, which take the same forms.
#include "services/directory/Directory.h"

#include "services/social/Protocol.h"

namespace standin {
namespace {

enum Code { NoSuchGroup = 1, NoSuchPerson = 2, BadForm = 3 };

} // namespace

void Directory::routeRoster(Server& server)
{
    server.route("/roster/contactgroupurl", [this](const Request&) {
        return doneWithData(
            {{"version", m_roster.version}, {"rosterGroups", groupsJson(m_roster, "itemCount", "rosterItems")}});
    });

    // Returns a handler tied to the set of groups passed in, so that one body serves both the
    // roster and the friends. The handler holds a reference to a member of this Directory, which
    // therefore has to outlive the routes.
    const auto create = [](Groups& groups) {
        return [&groups](const Request& request) {
            const QString name = request.field("groupName").trimmed();
            if (name.isEmpty())
                return coded(BadForm);
            // The id comes from a counter that only rises, so the id of a deleted group is not
            // handed out again. Two groups may bear the same name.
            groups.list << Group{QString::number(++groups.lastId), name, {}};
            ++groups.version;
            return doneWithData({{"groupId", groups.list.last().id}});
        };
    };
    server.route("/roster/creategroupurl", create(m_roster));
    server.route("/roster/createFriendGroupUrl", create(m_friends));

    // The roster names the group in the address as well; the form decides.
    const auto rename = [](Groups& groups) {
        return [&groups](const Request& request) {
            Group* group = groups.find(request.field("groupId"));
            if (!group || request.field("newGroupName").isEmpty())
                return coded(group ? BadForm : NoSuchGroup);
            group->name = request.field("newGroupName");
            ++groups.version;
            return done();
        };
    };
    server.route("/roster/modifygroupurl", rename(m_roster));
    server.route("/roster/renameFriendGroupUrl", rename(m_friends));

    const auto remove = [](Groups& groups) {
        return [&groups](const Request& request) {
            const auto removed =
                eraseIf(groups.list, [&](const Group& group) { return group.id == request.field("groupId"); });
            // Adds the number of groups removed, so a request that matches none leaves the version
            // alone. The members leave the set together with their group.
            groups.version += removed;
            return removed ? done() : coded(NoSuchGroup);
        };
    };
    server.route("/roster/deletegroupurl", remove(m_roster));
    server.route("/roster/removeFriendGroupUrl", remove(m_friends));

    // An empty group id puts the friends into the first group, which the answer names.
    const auto add = [this](const Request& request, const QStringList& userIds) {
        // The first group stands in only if the id is empty and there is a group at all; first()
        // must not be called on an empty list.
        Group* group = request.field("groupId").isEmpty() && !m_roster.list.isEmpty()
                           ? &m_roster.list.first()
                           : m_roster.find(request.field("groupId"));
        if (!group)
            return coded(NoSuchGroup);
        // All ids are checked before anybody is moved. With 4 known and 99 not, "4_99" is refused
        // and 4 stays where he was.
        for (const QString& userId : userIds) {
            if (!isPerson(userId))
                return coded(NoSuchPerson);
        }
        for (const QString& userId : userIds) {
            // Leaving the old group first keeps a person in one group at a time. It also covers
            // ids given twice: for "4_4" the second pass takes out what the first put in, and 4 is
            // listed once.
            if (Group* old = m_roster.holding(userId))
                old->members.removeAll(userId);
            group->members << userId;
        }
        ++m_roster.version;
        return doneWithData({{"groupId", group->id}});
    };
    server.route("/roster/createcontactsurl", [this, add](const Request& request) {
        const QString userId = request.field("userIdToAdd");
        // An empty nickname leaves an earlier remark as it is.
        if (!request.field("nickNameToAdd").isEmpty())
            m_remarks.insert(userId, request.field("nickNameToAdd"));
        return add(request, {userId});
    });
    server.route("/roster/batchAddFriendUrl", [add](const Request& request) {
        // Ids are joined by underscores and empty parts are dropped: "4__7" gives 4 and 7, and "_"
        // gives none, which is a bad form.
        const QStringList userIds = request.field("userIdToAdd").split(u'_', Qt::SkipEmptyParts);
        return userIds.isEmpty() ? coded(BadForm) : add(request, userIds);
    });

    server.route("/roster/deletecontactsurl", [this](const Request& request) {
        // The code here means that the person is in no roster group; the company may well know
        // her.
        Group* group = m_roster.holding(request.field("userIdToDel"));
        if (!group)
            return coded(NoSuchPerson);
        group->members.removeAll(request.field("userIdToDel"));
        ++m_roster.version;
        return done();
    });

    const auto move = [](Groups& groups) {
        return [&groups](const Request& request) {
            const QString userId = request.field("userIdsToMove");
            Group* from = groups.find(request.field("oldGroupId"));
            Group* to = groups.find(request.field("newGroupId"));
            // Either group missing gives NoSuchGroup; NoSuchPerson means that both exist but the
            // person is not in the old one. The whole field is taken as a single id.
            if (!from || !to || !from->members.contains(userId))
                return coded(from && to ? NoSuchPerson : NoSuchGroup);
            // Removal has to come before the append. If both ids name the same group, the person
            // just moves to its end; the other way round, she would vanish from it.
            from->members.removeAll(userId);
            to->members << userId;
            ++groups.version;
            return done();
        };
    };
    server.route("/roster/movecontactsurl", move(m_roster));
    server.route("/roster/moveFriendItemUrl", move(m_friends));

    server.route("/roster/modifydescurl", [this](const Request& request) {
        const QString userId = request.field("userIdToEdit");
        // Only somebody in a roster group can be given a remark here.
        if (!m_roster.holding(userId))
            return coded(NoSuchPerson);
        m_remarks.insert(userId, request.field("newNickName"));
        ++m_roster.version;
        return done();
    });
}

} // namespace standin
