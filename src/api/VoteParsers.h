// Reads the vote service's replies into records.
#pragma once

#include "data/VoteInfoData.h"
#include "data/VoteOptionSelectInfo.h"

class JsonNode;

struct VoteList
{
    /// Of all pages.
    int totalCount = 0;
    QList<VoteInfoData> votes;
};

VoteList resolveVoteListJson(const JsonNode& root);
/// The reply with one vote's details does not repeat the id that was asked for.
VoteInfoData resolveVoteInfo(const QString& voteId, const JsonNode& vote);
QList<VoteOptionSelectInfo> resolveVoteUserJson(const JsonNode& root);
