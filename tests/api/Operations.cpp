/*
 * Builds a table in which a row holds what a test needs to run a request and judge it: a callable
 * that starts it, the expected body, the expected failure line and often a malformed reply. The
 * callables wrap HttpMgr methods through feed(), and HttpVote or HttpFavorite methods through
 * direct(). Both wait for an ApiFixture, so building the table sends nothing. Many rows draw on
 * the sample values of fullRequest(), so a changed sample must be followed by the bodies and
 * failure lines that quote it. operation() picks a single row by name.
 */
#include "Operations.h"

#include "ApiFixture.h"

#include "api/HttpFavorite.h"
#include "api/HttpVote.h"
#include "data/VoteCreateData.h"

namespace {

using enum Operation::Trait;

// Comes back in the failure lines as the request type, such as the last 1 in
// "deleteDynamicDone(false, 55, 1)".
constexpr int forum = 1;
// The first post is well formed and the second has text for a count. The failure lines in the rows
// that use it hold an empty list, so one bad post is expected to cost the whole reply, not just
// itself.
constexpr auto badPosts = R"({"code":0,"data":{"statuses":[{"_id":1},{"_id":2,"countComment":"many"}]}})";
// Here the second entry is a number where an object belongs; again the good first entry must not
// show up in the failure line.
constexpr auto badTopics = R"({"code":0,"data":{"topics":[{"_id":1},7]}})";
// Text in place of the object that holds the new post, the vote or the latest ids.
constexpr auto badData = R"({"code":0,"data":"text"})";
// An array where praising and its cancelling read a number. Their failure lines end in 0, the
// count reported when none could be read.
constexpr auto badCount = R"({"code":0,"countPraise":[1]})";
// An object where the lists of votes and of voters expect an array.
constexpr auto badResult = R"({"code":0,"result":{"a":1}})";

// Differs from the full request in page type and author alone, so the two getDynamic rows show
// what the page type changes: the other key, and "9, 2" instead of "owner, 0" in the failure line.
DynamicRequestData topicRequest()
{
    DynamicRequestData request = fullRequest();
    request.setReqType(DynamicRequestData::TopicPageType);
    // With no author the expected body has no uidReq, which the getdynamic row does send.
    request.setStatusUid({});
    return request;
}

// The space and the Chinese characters in the title check the percent encoding: the body must read
// %E5%8E%BB%20%E5%93%AA. The anonymity flag is left unset and is expected as false.
VoteCreateData newVote()
{
    VoteOptionData option;
    option.setTitle("是");
    option.setObjectId("p1");
    VoteCreateData vote;
    vote.setVoteTitle("去 哪");
    vote.setVoteType(2);
    // Too large for 32 bits, so the body shows whether all digits survive.
    vote.setEndTime(1700000000000);
    vote.setVoteResType(-1);
    vote.setSharingMode(true);
    vote.setVoteSubType(3);
    vote.setSublist({option});
    return vote;
}

// Wraps the full request, whose fields end up inside the JSON text that the body marks with "…".
FavoriteData newFavorite()
{
    FavoriteData favorite;
    favorite.setFavoriteType("dynamicMessage");
    favorite.setDynamicRequest(fullRequest());
    return favorite;
}

// For methods of the manager that the fixture already owns. Method is deduced from the pointer,
// which works only while the name is not overloaded. String literals arrive as const char* and
// turn into QString at the call.
template <typename Method, typename... Arguments>
std::function<void(ApiFixture&)> feed(Method method, Arguments... arguments)
{
    // Captures copies, so the callable stays valid after the request it was built from is gone,
    // and can be started repeatedly with the same values.
    return [=](ApiFixture& api) { (api.manager.*method)(arguments...); };
}

// Takes the method pointer apart because the class is needed to create the client. Parameters and
// Arguments are deduced separately; with a single pack, a literal passed for a QString parameter
// would not compile.
template <typename Client, typename... Parameters, typename... Arguments>
std::function<void(ApiFixture&)> direct(void (Client::*method)(Parameters...), Arguments... arguments)
{
    // The client is requested from the fixture at the start, not when the table is built.
    return [=](ApiFixture& api) { (api.create<Client>()->*method)(arguments...); };
}

} // namespace

// Distinct values reveal mixed-up fields. In the commentdynamic body, for instance, uid must be
// "you" and statusUid "owner"; "me" there would mean that the sender was put in place of the
// person replied to.
DynamicRequestData fullRequest()
{
    VoteShareData vote;
    vote.setVoteId("17");
    vote.setShareMode(true);

    DynamicRequestData request;
    request.setUid("me");
    request.setNick("我");
    // The ampersand would split the form body if it were not escaped; expected is
    // a%26b%20%E4%B8%AD.
    request.setContent("a&b 中");
    request.setTitle("T 1");
    request.setTopicId("9");
    request.setPicUrls({"a", "b"});
    request.setPicSizes({"1", "2"});
    // Expected flattened in the body, as picRects=30,40,50,60, in the same order as the pictures.
    request.setPicRects({{30, 40}, {50, 60}});
    request.setInfoType(4);
    request.setVoteShare(vote);
    request.setStatusId("55");
    // Pairs of post id and author. The first pair matches the status id and author set next to it,
    // and colons and commas are expected unescaped.
    request.setStatusIds("55:owner,56:other");
    request.setStatusUid("owner");
    request.setStatusNick("O W");
    request.setCmtId("66");
    request.setReplyUid("you");
    request.setReplyNick("你");
    request.setCount("20");
    request.setPage("2");
    request.setOffset("40");
    request.setLastId("77");
    // Not part of any expected body. It returns in failure lines such as "updateDynamicDone(false,
    // key, 1, [])", which lets a caller match an answer to its request.
    request.setRequestKey("key");
    request.setIsForum(true);
    return request;
}

// Rows are aggregates, so values must keep the member order of Operation, and left-out ones at the
// end take their defaults. A row that needs a result code but no malformed reply writes {} in
// between, as deletecomment does. Escaping is expected to differ by request: "5:5" stays as it is
// for setForumTop but becomes 5%3A5 for addForumBlackList. The favourite code 9007199254740993 is
// 2^53 + 1, which a double cannot hold, so a detour through one would show.
QList<Operation> allOperations()
{
    // Copied into the callables, so the returned list does not depend on this local.
    const DynamicRequestData all = fullRequest();
    // clang-format off
    return {
        {"/dynamic/publishdynamic", feed(&HttpMgr::publishDynamic, all, forum),
         "nick=%E6%88%91&topicId=9&content=a%26b%20%E4%B8%AD&title=T%201"
         "&picUrls=a,b&picSizes=1,2&picRects=30,40,50,60&type=4&info=…",
         "publishDynamicDone(false, %1, 1, <>)", Relays490 | NamesClient | NeedsData, badData, "10001"},
        {"/dynamic/deletedynamic", feed(&HttpMgr::deleteDynamic, all, forum),
         "statusUid=owner&statusId=55",
         "deleteDynamicDone(false, 55, 1)", Relays490},
        {"/dynamic/getdynamic", feed(&HttpMgr::getDynamic, all, forum),
         "nickNum=20&topicId=9&count=20&lastId=77&uidReq=owner&withComments=true&isForum=true",
         "getDynamicDone(false, owner, 0, 1, [], <>, %1)", Relays490 | Blockable | NeedsData, badPosts, "0"},
        {"/dynamic/gettopicdynamic", feed(&HttpMgr::getDynamic, topicRequest(), forum),
         "nickNum=20&topicId=9&count=20&lastId=77&withComments=true&isForum=true",
         "getDynamicDone(false, 9, 2, 1, [], <>, %1)", Relays490 | Blockable | NeedsData,
         R"({"code":0,"data":{"name":{}}})", "0"},
        {"/dynamic/updatecommentcount", feed(&HttpMgr::updateDynamic, all, forum),
         "statusIds=55:owner,56:other&nickNum=20",
         "updateDynamicDone(false, key, 1, [])", Relays490 | NeedsData, badPosts},
        {"/dynamic/commentdynamic", feed(&HttpMgr::commentDynamic, all, forum),
         "statusId=55&statusUid=owner&uid=you&nick=%E4%BD%A0&replyCMTId=66&replyNick=%E6%88%91"
         "&comment=a%26b%20%E4%B8%AD",
         "commentDynamicDone(false, %1, 1, key, 55, <>)", Relays490 | NamesClient | NeedsData, badData, "10001"},
        {"/dynamic/deletecomment", feed(&HttpMgr::deleteComment, all, forum),
         "statusUid=owner&statusId=55&cmtId=66",
         "deleteCommentDone(false, %1, 55, key, 1)", Relays490, {}, "-1"},
        {"/dynamic/praisedynamic", feed(&HttpMgr::praiseDynamic, all, forum),
         "statusId=55&praiseNick=%E6%88%91&bePraiseUid=owner&bePraiseNick=O%20W",
         "praiseDynamicDone(false, %1, key, 55, 1, , 0)", Relays490 | NamesClient, badCount, "10001"},
        {"/dynamic/cancelpraise", feed(&HttpMgr::cancelPraise, all, forum),
         "statusId=55&statusUid=owner",
         "cancelPraiseDone(false, %1, key, 55, 1, 0)", Relays490, badCount, "10001"},
        {"/dynamic/getnoticecount", feed(&HttpMgr::getNoticeCount, forum),
         "",
         "getNoticeCountDone(false, 0, 1, )", Relays490 | NeedsData, R"({"code":0,"data":{"countNotice":1e12}})"},
        {"/dynamic/clearnotice", feed(&HttpMgr::clearNotice, all, forum),
         "",
         "clearNoticeDone(false, 1)", Relays490},
        {"/dynamic/getnoticecontent", feed(&HttpMgr::getNoticeContent, all, forum),
         "count=20&lastId=77&isForum=true",
         "getNoticeContentDone(false, 1, [])", Relays490 | Blockable | NeedsData,
         R"({"code":0,"data":{"notices":[{"picture":"p"}]}})"},
        {"/dynamic/getcommentcontent", feed(&HttpMgr::getCommentContent, all, forum),
         "statusUid=owner&statusId=55&count=20&lastId=77",
         "getCommentContentDone(false, key, 55, 1, owner, [])", Relays490 | NeedsData,
         R"({"code":0,"data":{"comments":[{"create":"today"}]}})"},
        {"/dynamic/getclasslist", feed(&HttpMgr::getTopicClassifyList, true, forum),
         "needTopic=true",
         "getTopicClassDone(false, 1, [], [])", Relays490 | NeedsData,
         R"({"code":0,"data":{"classifyList":[{"_id":1,"topicList":3}]}})"},
        {"/dynamic/gettopiclistbyid", feed(&HttpMgr::getTopicListById, all, "-1", forum),
         "classifyId=-1&count=20&page=2",
         "getTopicListByIdDone(false, -1, 1, [])", Relays490 | NeedsData, badTopics},
        {"/dynamic/searchtopic", feed(&HttpMgr::searchTopic, all, "中 &", forum),
         "keys=%E4%B8%AD%20%26&count=20&page=2&isForum=true",
         "searchTopicDone(false, 1, [])", Relays490 | NeedsData, badTopics},
        {"/dynamic/showbyid", feed(&HttpMgr::getDynamicById, all, forum),
         "statusId=55&statusUid=owner&count=20&isForum=true",
         "getDynamicByIdDone(false, 1, <55>, %1)", Relays490 | NeedsData, R"({"code":0,"data":{"_id":8,"pictures":"p"}})",
         "0"},
        {"/dynamic/latesttopic", feed(&HttpMgr::getLatestTopic, forum),
         "&isForum=true",
         "getLatestTopicDone(false, 1, [])", Relays490, badTopics},
        {"/dynamic/homeTimeline", feed(&HttpMgr::getHomeTimeline, all, true, forum),
         "count=20&lastId=77&withComments=true&autoFresh=true&isForum=true",
         "getHomeTimelineFinished(false, 1, [])", Drops490 | Blockable | NeedsData, badPosts},
        {"/dynamic/getSquareList", feed(&HttpMgr::getSquareList, all, true, forum),
         "lastId=77&withComments=true&autoFresh=true&isForum=true",
         "getSquareListFinished(false, 1, [])", Drops490 | Blockable | NeedsData, badPosts},
        {"/dynamic/getHotTopics", feed(&HttpMgr::getHotTopics, all, forum),
         "count=20",
         "getHotTopicsDone(false, 1, [])", Drops490 | Blockable | NeedsData, badTopics},
        {"/dynamic/getHotStatus", feed(&HttpMgr::getHotStatus, all, forum),
         "offset=40&count=20&withComments=true&isForum=true",
         "getHotStatusDone(false, 1, [])", Drops490 | Blockable, badPosts},
        {"/dynamic/getLatestStatusId", feed(&HttpMgr::getLatestStatusId, false, forum),
         "isForum=false",
         "getLatestStatusIdDone(false, 1, <>)", Drops490 | Blockable, badData},
        {"/dynamic/getForumEssenseStatus", feed(&HttpMgr::getForumEssenseStatus, all, forum),
         "offset=40&count=20",
         "getForumEssenseStatusFinished(false, 1, [])", Drops490 | Blockable | NeedsData, badPosts},
        {"/dynamic/setForumTop", feed(&HttpMgr::setForumTop, "5:5", 2, "9", 3),
         "statusId=5:5&top=2&topicId=9&timeLimit=3",
         "setForumTopFinished(false, 2, 5:5)", Drops490},
        {"/dynamic/setForumEssense", feed(&HttpMgr::setForumEssense, "5:5", 1),
         "statusId=5:5&essense=1",
         "setForumEssenseFinished(false, 5:5, 1)", Drops490},
        {"/dynamic/addForumBlackList", feed(&HttpMgr::addForumBlackList, "5:5", -1),
         "statusId=5%3A5&timeLimit=-1",
         "addForumBlackListFinished(false)", Drops490},
        {"/dynamic/queryForumAdmin", feed(&HttpMgr::queryForumAdmin),
         "",
         "queryForumAdminFinished(false, [])", Drops490 | NeedsData, R"({"code":0,"data":{"topics":["1",{}]}})"},

        {"/vote/getVotelist", direct(&HttpVote::getVoteList, 2, 10, 3),
         "pageNo=2&pageSize=10&type=3",
         "getVoteListFinished(false, 3, 2, 10, 0, [])", Plain, badResult},
        {"/vote/getVoteInfo", direct(&HttpVote::getVoteInfo, "17"),
         "voteId=17",
         "getVoteInfoFinished(false, 17, <>)", Plain, R"({"code":0,"data":{"sublist":{"a":1}}})"},
        {"/vote/createVote", direct(&HttpVote::createVote, newVote()),
         "voteTitle=%E5%8E%BB%20%E5%93%AA&voteType=2&endTime=1700000000000&voteResType=-1&sharingMode=true"
         "&voteSubType=3&anonYmous=false&sub=…",
         "createVoteFinished(false, )", Plain, R"({"code":0,"voteId":{}})"},
        {"/vote/removeVote", direct(&HttpVote::removeVote, "17&all=中"),
         "voteId=17%26all=%E4%B8%AD",
         "removeVoteFinished(false, 17&all=中)"},
        {"/vote/sendVoteResult", direct(&HttpVote::sendVoteResult, "17", QStringList{"3", "4"}),
         "voteId=17&optionId=3,4",
         "sendVoteResultFinished(false, 17, <>)", Plain, badData},
        {"/vote/queryVoteStatus", direct(&HttpVote::getVoteStatus, "17"),
         "voteId=17",
         "getVoteStatusFinished(-1, 17)"},
        {"/vote/queryVoteUser", direct(&HttpVote::getVoteUser, "17", "3"),
         "voteId=17&optionId=3",
         "getVoteUserFinished(false, [], 0)", Plain, badResult},

        {"/favorite/getlisturl", direct(&HttpFavorite::getFavoriteList, 1, 20, "中"),
         "pageNo=1&pageSize=20&version=20160930&searchText=%E4%B8%AD",
         "getFavoriteListFinished(false, 1, 20, 0, [])", Plain, R"({"code":0,"favoriteList":7})"},
        {"/favorite/addUrl", direct(&HttpFavorite::addFavorite, newFavorite()),
         "favoriteJson=…",
         "addFavoriteFinished(false)"},
        {"/favorite/removeUrl", direct(&HttpFavorite::deleteFavorite, 9007199254740993),
         "favoriteCode=9007199254740993",
         "deleteFavoriteFinished(false, 9007199254740993)"},
    };
    // clang-format on
}

// The name is the last segment of the key in its exact case: "getVotelist" finds a row, while the
// method's own spelling "getVoteList" does not.
Operation operation(const QString& name)
{
    // The list is a temporary that lives as long as the loop, which is why the match is returned
    // as a copy and not by reference.
    for (const Operation& candidate : allOperations()) {
        // The slash forces a whole segment to match. Without it "dynamic" would already fit
        // /dynamic/publishdynamic.
        if (candidate.key.endsWith(u'/' + name))
            return candidate;
    }
    // Ends the program, so a mistyped name cannot pass as an empty operation, and no return is
    // needed after it.
    qFatal("No operation %s", qPrintable(name));
}
