// The URL-table keys under which the stand-in services answer the feeds' calls, for both pages' tests.
#pragma once

#include <QString>

namespace feedUrls {

// Each key is a path from the root, without host or query. As the constants are inline, all test
// files that include this header share one object for each.
inline const QString timelineKey = QStringLiteral("/dynamic/homeTimeline");
inline const QString squareKey = QStringLiteral("/dynamic/getSquareList");
// Capitals differ from path to path and are part of the key, since QString compares them by
// default.
inline const QString hotKey = QStringLiteral("/dynamic/getHotStatus");
inline const QString userKey = QStringLiteral("/dynamic/getdynamic");
inline const QString topicKey = QStringLiteral("/dynamic/gettopicdynamic");
inline const QString detailKey = QStringLiteral("/dynamic/showbyid");
inline const QString noticesKey = QStringLiteral("/dynamic/getnoticecontent");
inline const QString commentsKey = QStringLiteral("/dynamic/getcommentcontent");
inline const QString publishKey = QStringLiteral("/dynamic/publishdynamic");
inline const QString commentKey = QStringLiteral("/dynamic/commentdynamic");
inline const QString praiseKey = QStringLiteral("/dynamic/praisedynamic");
// Withdraws what praiseKey gives; the two are separate calls, not one that toggles.
inline const QString cancelKey = QStringLiteral("/dynamic/cancelpraise");
inline const QString countsKey = QStringLiteral("/dynamic/updatecommentcount");
inline const QString deleteKey = QStringLiteral("/dynamic/deletedynamic");
inline const QString deleteCommentKey = QStringLiteral("/dynamic/deletecomment");
inline const QString classTopicsKey = QStringLiteral("/dynamic/gettopiclistbyid");
inline const QString searchKey = QStringLiteral("/dynamic/searchtopic");
inline const QString hotTopicsKey = QStringLiteral("/dynamic/getHotTopics");
// The path says "Essense", as setEssenceKey's does, while the constants say "essence". Changing
// the string would make it a different key.
inline const QString essenceListKey = QStringLiteral("/dynamic/getForumEssenseStatus");
inline const QString adminsKey = QStringLiteral("/dynamic/queryForumAdmin");
inline const QString stickKey = QStringLiteral("/dynamic/setForumTop");
inline const QString setEssenceKey = QStringLiteral("/dynamic/setForumEssense");
inline const QString blacklistKey = QStringLiteral("/dynamic/addForumBlackList");
// The votes have a root of their own beside "/dynamic"; IdsAcrossRunsTest posts its new vote to
// this same path.
inline const QString createVoteKey = QStringLiteral("/vote/createVote");
inline const QString removeVoteKey = QStringLiteral("/vote/removeVote");
// The path is spelt "favorite", unlike the constant's name.
inline const QString favouriteKey = QStringLiteral("/favorite/addUrl");

} // namespace feedUrls
