#include "api/ContactParsers.h"

#include "data/JsonNode.h"

namespace {

/// The two lists differ only in their keys.
struct GroupKeys
{
    const char* groups;
    const char* count;
    const char* items;
};

GroupList readGroups(const JsonNode& data, const GroupKeys& keys)
{
    GroupList list{.groups = {}, .version = data["version"].toInt()};
    for (const JsonNode& element : data[keys.groups].elements()) {
        ContactGroupInfo group;
        group.setGroupId(element["groupId"].toText());
        group.setGroupName(element["groupName"].toText());
        group.setItemCount(element[keys.count].toInt());
        QList<ContactItemInfo> items;
        for (const JsonNode& member : element[keys.items].elements()) {
            ContactItemInfo item;
            item.setNickName(member["nickName"].toText());
            item.setUserId(member["userId"].toText());
            items << item;
        }
        group.setItems(items);
        list.groups << group;
    }
    return list;
}

} // namespace

GroupList resolveJsonGroupList(const JsonNode& data)
{
    return readGroups(data, {.groups = "rosterGroups", .count = "itemCount", .items = "rosterItems"});
}

GroupList resolveJsonOutsideFriendList(const JsonNode& data)
{
    return readGroups(data, {.groups = "friendGroups", .count = "friendCount", .items = "friendItems"});
}

SearchOutsideFriendData resolveJsonOutsideFriend(const JsonNode& data)
{
    SearchOutsideFriendData person;
    person.setUserId(data["userId"].toText());
    person.setNickName(data["nickName"].toText());
    person.setPhotoName(data["photoName"].toText());
    person.setCompanyName(data["companyName"].toText());
    person.setHasSendAddRequest(data["hasSendAddRequest"].toBool());
    return person;
}
