/*
 * Reads groups, their members and friend records from the host and keeps them for the life of the
 * object. The group names are read once, at construction; members and records are fetched when
 * first needed. The search walks the groups through the same lookups, so only its first run pays
 * for the host calls.
 */
#include "composer/FriendDirectory.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "host/MurmelEventProcess.h"

#include <algorithm>

namespace {

/// The host lists the user among the frequent contacts.
const QString frequentContacts = QStringLiteral("常用联系人");

bool anyContains(std::initializer_list<QString> fields, const QString& text, Qt::CaseSensitivity sensitivity)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const QString& field) { return field.contains(text, sensitivity); });
}

bool matches(const FriendData& person, const QString& text)
{
    // Names, their pinyin and the employee code match in either case; department and phone numbers
    // must match exactly as typed.
    const VcardInfo card = person.getVcardInfo();
    const QString remark = person.getDisplayName();
    const QString nick = card.getNickName();
    const auto pinyin = [](const QString& name) { return CChCharacterToPP::toPinyin(name, true); };

    return anyContains({remark, nick, person.getEmployeeCode(), pinyin(remark), pinyin(nick)}, text,
                       Qt::CaseInsensitive)
           || anyContains({card.getDeptName(), card.getOtherPhone(), card.getMobile()}, text, Qt::CaseSensitive);
}

} // namespace

FriendDirectory::FriendDirectory()
    : m_groupNames(MurmelEventProcess::getGroupList(true))
{
}

QStringList FriendDirectory::getGroupMembers(const QString& groupName)
{
    // A reference into the cache, so the list fetched below is stored by the assignment. In groups
    // other than the frequent contacts the user stays in the list.
    QStringList& members = m_members[groupName];
    if (members.isEmpty()) {
        members = MurmelEventProcess::getGroupMemberIds(groupName, true);
        if (groupName == frequentContacts)
            members.removeAll(CommonFun::selfJid());
    }
    return members;
}

QStringList FriendDirectory::getOtherMembers(const QString& groupName)
{
    // Works on a copy, so the cached list keeps the user.
    QStringList members = getGroupMembers(groupName);
    members.removeAll(CommonFun::selfJid());
    return members;
}

FriendData FriendDirectory::getFriendData(const QString& jid)
{
    // Tested by key and not by content, so an empty record is kept too and its JID is not asked
    // for again.
    if (!m_friends.contains(jid))
        m_friends.insert(jid, MurmelEventProcess::getFriendData(jid));
    return m_friends.value(jid);
}

QList<FriendData> FriendDirectory::searchFriend(const QString& text)
{
    QList<FriendData> found;
    // Every field contains the empty text, so without this everybody would be found.
    if (text.isEmpty())
        return found;

    for (const QString& groupName : std::as_const(m_groupNames)) {
        for (const QString& jid : getOtherMembers(groupName)) {
            if (const FriendData person = getFriendData(jid); matches(person, text))
                found.append(person);
        }
    }
    return found;
}
