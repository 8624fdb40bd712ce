/*
 * Keeps a table that pairs an endpoint key with a closure that starts the matching request on an
 * HttpMgr, and two small helpers that build sequence ranges and reduce elements to their ids. The
 * table is built anew whenever it is asked for, and callOf searches it from the top. The arguments
 * are fixed here, while the bodies and signals expected for them are written out in the test
 * classes, so a value changed here has to be changed there as well.
 */
#include "DirectoryCalls.h"

#include "api/HttpMgr.h"

// Turns each pair into one region, in the order given, without sorting or merging. {{5, 5}, {7,
// 9}} gives two regions, which the history request is expected to send as seqRegion=5,7-9; no
// pairs give an empty list.
QList<SeqRegionData> regions(std::initializer_list<std::pair<qint64, qint64>> ranges)
{
    QList<SeqRegionData> list;
    for (const auto& [from, to] : ranges) {
        SeqRegionData region;
        region.setFrom(from);
        region.setTo(to);
        list << region;
    }
    return list;
}

QList<Call> everyCall()
{
    // Filled before the table and captured by value, because the closure runs after this function
    // has returned and a reference would dangle.
    VcardRequestData card;
    card.setUserId("10003");
    card.setFullVersion(2);
    // clang-format off
    return {
        {"/roster/contactgroupurl", [](HttpMgr& m) { m.getGroupList(5); }},
        {"/roster/creategroupurl", [](HttpMgr& m) { m.createGroup("a b中", true); }},
        {"/roster/createFriendGroupUrl", [](HttpMgr& m) { m.createGroup("x", false); }},
        {"/roster/modifygroupurl", [](HttpMgr& m) { m.changeGroupName("g1", "n&m", true); }},
        {"/roster/renameFriendGroupUrl", [](HttpMgr& m) { m.changeGroupName("g1", "n", false); }},
        {"/roster/deletegroupurl", [](HttpMgr& m) { m.deleteGroupById("g1", true); }},
        {"/roster/removeFriendGroupUrl", [](HttpMgr& m) { m.deleteGroupById("g1", false); }},
        {"/roster/createcontactsurl", [](HttpMgr& m) { m.addFriend("a_b@im.x", "好 友", "", "同事"); }},
        {"/roster/deletecontactsurl", [](HttpMgr& m) { m.deleteFriend("u&1"); }},
        {"/roster/movecontactsurl", [](HttpMgr& m) { m.moveFriend("10003@im.x", "1", "2", true); }},
        {"/roster/moveFriendItemUrl", [](HttpMgr& m) { m.moveFriend("10003", "1", "2", false); }},
        {"/roster/modifydescurl", [](HttpMgr& m) { m.changeRemark("10003@im.x", "阿远", "10003"); }},
        {"/roster/batchAddFriendUrl", [](HttpMgr& m) { m.batchAddFriend({"a", "", "b"}, "1", "g"); }},
        {"/roster/searchOutsideFriendUrl", [](HttpMgr& m) { m.searchOutsideFriend("a&b"); }},
        {"/roster/addOutsideFriendUrl", [](HttpMgr& m) { m.addOutsideFriend("10005", "你好"); }},
        {"/roster/deleteOutsideFriendUrl", [](HttpMgr& m) { m.deleteOutsideFriend("10005"); }},
        {"/roster/getOutsideFriendListUrl", [](HttpMgr& m) { m.getOutsideFriendList(3); }},
        {"/roster/confirmOutsideFriendUrl", [](HttpMgr& m) { m.confirmOutsideFriend("7", 1); }},
        {"/vcard/loadurl", [card](HttpMgr& m) { m.getVcardInfo(card); }},
        {"/vcard/updateurl", [](HttpMgr& m) { m.updateVcard(R"({"sign":"a b"})"); }},
        {"/tags/loadurl", [](HttpMgr& m) { m.getUserLabels("10003@im.x", "1"); }},
        {"/tags/updateurl", [](HttpMgr& m) { m.addUserLabels("0", "靠谱", "10001", "10003@im.x"); }},
        {"/tags/deleteurl", [](HttpMgr& m) { m.deleteLabel("5", "10001"); }},
        {"/tags/confirmurl", [](HttpMgr& m) { m.confirmLabel("5", "10001"); }},
        {"/vcard/emailurl", [](HttpMgr& m) { m.getEmails("10003,10004", false); }},
        {"/searchOrg/searchorgurl", [](HttpMgr& m) { m.searchOrg("110", "YS"); }},
        {"/searchOrg/locateorgurl", [](HttpMgr& m) { m.locateOrg("10003", false); }},
        {"/searchOrg/fuzzysearchorgurl", [](HttpMgr& m) { m.fuzzySearchOrg("ab c", 1, 2, 20); }},
        {"/sharefileup/theurl", [](HttpMgr& m) { m.upLoadShareFile("", "", "d 1", "报告.pdf", "room@conf.x", "12"); }},
        {"/sharefiledown/theurl", [](HttpMgr& m) { m.downLoadShareFile("", "", "room@conf.x", "1", "20"); }},
        {"/historymsg/servermsg", [](HttpMgr& m) { m.getServerMessage("s 1", regions({{5, 5}, {7, 9}}), "cls"); }},
        {"/historymsg/deleteMsgBySequence", [](HttpMgr& m) { m.deleteMessageBySequence("s1", "3", "4"); }},
        {"/historymsg/deleteMsgByTime", [](HttpMgr& m) { m.deleteMessageByTime("s1", "100", "200"); }},
        {"/historymsg/deleteMsgBySeqList", [](HttpMgr& m) { m.deleteMessageBySequenceList("s1", {"3", "5"}); }},
    };
    // clang-format on
}

// Returns a copy, as the table searched here is a temporary that is gone once the function
// returns.
Call callOf(const QString& key)
{
    // Keys are compared as text and the first match wins, so a second entry with the same key
    // could not be reached through here.
    for (const Call& call : everyCall()) {
        if (call.key == key)
            return call;
    }
    // qFatal ends the program, so a mistyped key stops the whole run rather than one row, and no
    // return is needed after it.
    qFatal("No such call");
}

QStringList idsOf(const OrgElementList& list)
{
    QStringList ids;
    for (const OrgElement& element : list)
        ids << element.getId();
    return ids;
}
