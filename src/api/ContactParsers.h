// Readers of the roster service's replies.
#pragma once

#include "data/ContactGroupInfo.h"
#include "data/SearchOutsideFriendData.h"

class JsonNode;

struct GroupList
{
    GroupInfoList groups;
    /// The list's own version, for the next request.
    int version = 0;
};

/// From the reply's "data": the roster groups with their members.
GroupList resolveJsonGroupList(const JsonNode& data);
/// From the reply's "data": the outside friends' groups.
GroupList resolveJsonOutsideFriendList(const JsonNode& data);
/// From the reply's "data".
SearchOutsideFriendData resolveJsonOutsideFriend(const JsonNode& data);
