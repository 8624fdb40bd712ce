#include "api/VoteParsers.h"

#include "data/JsonFields.h"

namespace {

QList<VoteOptionData> readOptions(const JsonNode& options)
{
    static const JsonFields<VoteOptionData> fields{
        {"optionId", &VoteOptionData::setOptionId},
        {"title", &VoteOptionData::setTitle},
        {"objectId", &VoteOptionData::setObjectId},
        {"selectNum", &VoteOptionData::setSelectNum},
        {"totalPercentage", &VoteOptionData::setTotalPercentage},
        {"optionSelect", &VoteOptionData::setOptionSelect},
    };
    return fields.readList(options);
}

} // namespace

VoteList resolveVoteListJson(const JsonNode& root)
{
    VoteList list{.totalCount = root["count"].toInt(), .votes = {}};
    for (const JsonNode& vote : root["result"].elements()) {
        list.votes << resolveVoteInfo(vote["id"].toText(), vote);
        list.votes.last().setCode(vote["code"].toInt());
    }
    return list;
}

VoteInfoData resolveVoteInfo(const QString& voteId, const JsonNode& vote)
{
    static const JsonFields<VoteInfoData> fields{
        {"voteTitle", &VoteInfoData::setVoteTitle},     {"userId", &VoteInfoData::setUserId},
        {"userName", &VoteInfoData::setUserName},       {"partakeNum", &VoteInfoData::setPartakeNum},
        {"createTime", &VoteInfoData::setCreateTime},   {"endTime", &VoteInfoData::setEndTime},
        {"voteType", &VoteInfoData::setVoteType},       {"sharingMode", &VoteInfoData::setSharingMode},
        {"voteResType", &VoteInfoData::setVoteResType}, {"voteSubType", &VoteInfoData::setVoteSubType},
        {"voteStatus", &VoteInfoData::setVoteStatus},   {"voteNum", &VoteInfoData::setVoteNum},
        {"anonYmous", &VoteInfoData::setAnonYmous},     {"userSubStatus", &VoteInfoData::setUserSubStatus},
        {"companyCode", &VoteInfoData::setCompanyCode}, {"sublist", &VoteInfoData::setSublist, readOptions},
    };
    VoteInfoData info = fields.read(vote);
    info.setVoteId(voteId);
    return info;
}

QList<VoteOptionSelectInfo> resolveVoteUserJson(const JsonNode& root)
{
    static const JsonFields<VoteOptionSelectInfo> fields{
        {"userId", &VoteOptionSelectInfo::setUserId},
        {"objectId", &VoteOptionSelectInfo::setObjectId},
        {"userName", &VoteOptionSelectInfo::setUserName},
        {"subTime", &VoteOptionSelectInfo::setSubTime},
    };
    return fields.readList(root["result"]);
}
