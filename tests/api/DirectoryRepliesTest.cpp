/*
 * Feeds reply bodies to the directory calls and checks the signals and data objects that come out
 * of them. The data-driven tests compare the signals as one text, which suits refusals, odd shapes
 * and replies without a code. The other tests take the typed arguments of the logged signal and
 * look into their fields. Both ways go through outcome(), which scripts one reply, runs the call
 * and waits for its end, so the log has to be read after it and before the next call.
 */
#include "ApiFixture.h"
#include "DirectoryCalls.h"

#include "common/CommonFun.h"
#include "data/JsonNode.h"
#include "host/CSelfAccount.h"
#include "host/HostContext.h"

namespace {

/// A reply of the service behind the key, and the signals that the call gives for it.
void addReplyColumns()
{
    // The names are fetched again in checkReply and have to match there.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
}

void replyRow(const char* name, const char* key, const char* body, const char* expected)
{
    // The body is wrapped because a bare const char* is streamed as a QString, which would not fit
    // the QByteArray column.
    QTest::newRow(name) << key << QByteArray(body) << expected;
}

} // namespace

class DirectoryRepliesTest : public QObject, ApiFixture
{
    Q_OBJECT

    /// The signals that the call of this key gave for the reply.
    QString outcome(const QString& key, const QByteArray& body, const Start& start = {})
    {
        // Every reply here has status 200, so a refusal can only come from the body. Without a
        // start of its own the call is taken from the shared table.
        server.script(key, Reply::ok(body));
        (start ? start : callOf(key).start)(manager);
        return settle();
    }

    /// The row's reply gives the row's signals.
    void checkReply()
    {
        // The fetch works in this helper because it reads the current row. A failed QTEST returns
        // from the helper only, so a test that goes on after calling it still runs its remaining
        // checks.
        QFETCH(QString, key);
        QFETCH(QByteArray, body);
        QTEST(outcome(key, body), "expected");
    }

    // Gives the argument of the logged signal that has the type Value, for tests that need its
    // fields and not its printed form.
    template <typename Value>
    Value record(const QString& key, const QByteArray& body, const Start& start = {})
    {
        outcome(key, body, start);
        return log.argument<Value>();
    }

private slots:
    // Sets the company of the account for the whole run. People with this code show their unit as
    // organisation name and others their company, so the name checks below depend on it.
    void initTestCase() { CommonFun::globalData()->selfAccount()->setCompanyCode("YS"); }
    void cleanup() { server.reset(); }

    void readsTheBranchDepthFirst()
    {
        const QByteArray reply = R"({"location": {"orgId": "100", "orgName": "云杉", "children": {
            "org": [{"orgId": "A", "orgName": "研发", "parentId": "100", "children": {
                "org": [{"orgId": "B", "orgName": "", "parentId": "A"}],
                "emp": [{"userId": "e2", "nickName": "张三", "empChSpell": "zs", "orgId": "A", "presence": [
                    {"av": true, "show": "away", "rsc": "pc"}, {"av": false}]}]}}],
            "emp": [{"userId": "e1", "nickName": "李四", "orgId": "100", "employeeCode": "E1", "duty": "工程师",
                     "photoName": "p1", "presence": [
                {"av": false}, {"av": 1, "show": "AWAY", "rsc": "pc"}, {"av": true, "rsc": "MOBILE", "pt": "IOS"}]}]}}})";
        const OrgElementList list = record<OrgElementList>("/searchOrg/locateorgurl", reply);
        // A unit comes first, then its child units with all that is in them, then its own people.
        // So A and B precede e2, who belongs to A, and e1, who belongs to the root, comes last.
        QCOMPARE(idsOf(list), QStringList({"100", "A", "B", "e2", "e1"}));
        // The last argument is the id that was asked for, not one from the reply.
        QCOMPARE(log.lines().first().section(", ", -1), "10003)");

        QCOMPARE(list[1].getParentId(), "100");
        // The reply gives no spelling for this unit, so it is derived from the name.
        QCOMPARE(list[1].getSpelling(), "yanfa");
        // An empty name gives an empty spelling.
        QCOMPARE(list[2].getSpelling(), "");
        // A person's spelling is taken from empChSpell as sent.
        QCOMPARE(list[3].getSpelling(), "zs");
        QVERIFY(!list[2].getIsEmployee());
        // The last entry decides the status; a mobile one only adds its platform, in whatever case it is written.
        QCOMPARE(list[3].getPresenceStatus(), 0);
        // For e1 the 2 comes from the AWAY entry, whose av of 1 counts as true, and the mobile
        // entry after it changes only the platform. For e2 the closing entry with av false wipes
        // out the away before it, which leaves 0.
        QCOMPARE(list[4].getPresenceStatus(), 2);
        QCOMPARE(list[4].getPlatform(), 2);
        QVERIFY(list[4].getIsEmployee());
        QCOMPARE(list[4].getParentId(), "100");
        QCOMPARE(list[4].getEmployeeCode(), "E1");
        QCOMPARE(list[4].getDuty(), "工程师");
        QCOMPARE(list[4].getPhotoName(), "p1");
    }

    void readsWhatTheTreeRepliesHold_data()
    {
        addReplyColumns();
        const auto row = replyRow;
        // Units come before people although the reply lists emp first. The children of unit 111
        // are not followed in a search, or the empty unit inside it would appear as a third
        // element.
        row("units before people", "/searchOrg/searchorgurl",
            R"({"emp": [{"userId": "e1"}], "org": [{"orgId": "111", "orgName": "客户端组", "children": {"org": [{}]}}]})",
            "searchOrgElements([<111>, <e1>], YS)");
        // An object without either list is a successful search that found nothing.
        row("an empty search", "/searchOrg/searchorgurl", "{}", "searchOrgElements([], YS)");
        // The failure passes on the HTTP status, which is 200 because only the body was unusable.
        row("a search that is not JSON", "/searchOrg/searchorgurl", "<html>", "searchOrgFail(110, 200)");
        row("a search of the wrong shape", "/searchOrg/searchorgurl", R"({"org": {"orgId": "1"}})",
            "searchOrgFail(110, 200)");
        // Counts as success and gives a single element with an empty id.
        row("a place without a location", "/searchOrg/locateorgurl", R"({"other": 1})",
            "locateOrgElements([<>], 10003)");
        // This body is valid JSON, but an array where an object is expected, and is refused like
        // unreadable text.
        row("a place that is not JSON", "/searchOrg/locateorgurl", "[]", "locateOrgFail(10003)");
        row("a hit that is not JSON", "/searchOrg/fuzzysearchorgurl", "", "fuzzySearchFail(ab c)");
    }

    void readsWhatTheTreeRepliesHold() { checkReply(); }

    void readsTheSearchHits()
    {
        const QByteArray reply = R"({"data": {"count": 7, "userList": [
            {"userId": "u1", "companyCode": "YS", "employeeCode": "E1", "nickName": "", "orgName": "客户端组",
             "companyName": "云杉", "orgId": "111", "mobile": "138", "duty": "组长", "leaderId": "10002",
             "presenceList": [{"available": "true", "show": "dnd", "platform": "IOS", "resource": "MOBILE"}]},
            {"userId": "u2", "nickName": "周", "companyCode": "XX", "orgName": "o", "companyName": "外司",
             "photoName": "", "presenceList": [{"available": "true", "platform": "ios", "resource": "mobile"},
                                               {"available": "false"}, {"available": "true", "show": "xa"}]}],
            "orgList": [{"orgId": "113", "orgName": "测试组", "parentOrgId": "110", "fullName": "云杉/测试组",
                         "spelling": "x"}]}})";
        outcome("/searchOrg/fuzzysearchorgurl", reply);
        const QVariantList arguments = log.arguments();
        // Checked first because the arguments are then taken by position: the people, the
        // service's count, the units and the text searched for.
        QCOMPARE(arguments.size(), 4);
        // The service's count, not the page's.
        QCOMPARE(arguments[1].toInt(), 7);
        QCOMPARE(arguments[3].toString(), "ab c");

        const SearchResponseData found = arguments[0].value<SearchResponseData>();
        // Two people are on this page, while the count passed beside them says 7.
        QCOMPARE(found.getUserCount(), 2);
        const SearchUserData first = found.getUserList().at(0);
        const SearchUserData second = found.getUserList().at(1);
        // An empty nickname is replaced by the employee code.
        QCOMPARE(first.getNickName(), "E1");
        // The address is put together from the user id and the domain in use, as the reply holds
        // none.
        QCOMPARE(first.getJid(), "u1@murmel.invalid");
        QCOMPARE(first.getOrgName(), "客户端组");
        // The second person's code is XX and not the account's YS, so the company name is shown in
        // place of the unit "o".
        QCOMPARE(second.getOrgName(), "外司");
        QCOMPARE(first.getLeaderId(), "10002");
        QVERIFY(first.getIsEmployee());
        // Capitals match nothing here, so the entry counts as a desktop one.
        QCOMPARE(first.getPresenceStatus(), 4);
        QCOMPARE(first.getPlatform(), 0);
        // The entries are read in order: the mobile one sets only the platform to 2, the
        // unavailable one does not have the last word, and the closing xa gives status 3.
        QCOMPARE(second.getPresenceStatus(), 3);
        QCOMPARE(second.getPlatform(), 2);
        // An empty photo name makes the person use the system's picture.
        QVERIFY(second.getSystemAvatar());

        const OrgElementList units = arguments[2].value<OrgElementList>();
        QCOMPARE(idsOf(units), QStringList({"113"}));
        QCOMPARE(units[0].getParentId(), "110");
        QCOMPARE(units[0].getFullName(), "云杉/测试组");
        // The spelling "x" in the reply is passed over and the value is derived from the name.
        QCOMPARE(units[0].getSpelling(), "ceshizu");
    }

    void readsTheRosterReplies_data()
    {
        addReplyColumns();
        const auto row = replyRow;
        row("groups", "/roster/contactgroupurl",
            R"({"code": 0, "data": {"version": 9, "rosterGroups": [{"groupId": "1", "itemCount": 5}, {"groupId": "2"}]}})",
            "GroupList([<1>, <2>], 9)");
        // Code 0 is enough for success; without data the list is empty and the version 0.
        row("groups without data", "/roster/contactgroupurl", R"({"code": 0})", "GroupList([], 0)");
        // The group list needs a code that is present and a number. A reply without one fails
        // although it holds data, and so does the text "0" in the next row.
        row("groups without a code", "/roster/contactgroupurl", R"({"data": {"version": 9}})", "getGroupFail()");
        row("groups with a text code", "/roster/contactgroupurl", R"({"code": "0"})", "getGroupFail()");
        row("groups refused", "/roster/contactgroupurl", R"({"code": 3})", "getGroupFail()");
        row("created", "/roster/creategroupurl", R"({"code": 0, "data": {"groupId": "8"}})",
            "groupCreated(true, a b中, 8, true)");
        // A refusal keeps the name that was asked for but drops the id 8 that the reply holds.
        row("creation refused", "/roster/creategroupurl", R"({"code": 3, "data": {"groupId": "8"}})",
            "groupCreated(false, a b中, , true)");
        // With a body that cannot be read the name is blank as well, unlike in the refusal above.
        row("creation not JSON", "/roster/creategroupurl", "<html>", "groupCreated(false, , , true)");
        row("renamed", "/roster/modifygroupurl", R"({"code": 0})", "groupNameChanged(true, g1, n&m, true)");
        row("rename refused", "/roster/renameFriendGroupUrl", R"({"code": 1})",
            "groupNameChanged(false, g1, n, false)");
        row("deleted", "/roster/deletegroupurl", R"({"code": 0})", "groupDeleted(true, g1, true)");
        // The call names its group by text only, so the id 7 in the signal comes from the reply.
        // The refusal in the next row leaves that place blank although its reply holds an id too.
        row("friend added to the group chosen", "/roster/createcontactsurl", R"({"code": 0, "data": {"groupId": "7"}})",
            "friendAdded(a_b@im.x, 好 友, 7, 同事, true)");
        row("friend refused", "/roster/createcontactsurl", R"({"code": 2, "data": {"groupId": "7"}})",
            "addFriendFail(a_b@im.x, 好 友, , 同事)");
        // A bare user id has the domain appended in the signal; u&1 was sent without one.
        row("friend deleted", "/roster/deletecontactsurl", R"({"code": 0})", "friendDeleted(u&1@murmel.invalid)");
        row("friend not deleted", "/roster/deletecontactsurl", R"({"code": 2})", "delFriendFail(u&1@murmel.invalid)");
        row("friend moved", "/roster/movecontactsurl", R"({"code": 0})", "friendMoved(true, 10003@im.x, 1, 2, true)");
        row("remark changed", "/roster/modifydescurl", R"({"code": 0})", "remarkNameChanged(10003@im.x, 阿远)");
        row("remark refused", "/roster/modifydescurl", R"({"code": 2})", "changeRemarkNameFail(10003@im.x, 阿远)");
        // The signal keeps the group 1 of the call and ignores the 7 of the reply. The blank id,
        // which is not sent, is still in the reported list.
        row("batch keeps its group", "/roster/batchAddFriendUrl", R"({"code": 0, "data": {"groupId": "7"}})",
            "friendBatchAdded([a, , b], 1, g)");
        row("found", "/roster/searchOutsideFriendUrl",
            R"({"code": 0, "data": {"userId": "u9", "nickName": "n", "hasSendAddRequest": true}})",
            "searchOutsideFriend(<u9>, true)");
        // Empty data is a successful search, reported with an empty person and no earlier
        // invitation.
        row("nobody found", "/roster/searchOutsideFriendUrl", R"({"code": 0, "data": {}})",
            "searchOutsideFriend(<>, false)");
        row("invited", "/roster/addOutsideFriendUrl", R"({"code": 0})", "addOutsideFriend(10005, true, 0)");
        row("invitation refused", "/roster/addOutsideFriendUrl", R"({"code": 3})", "addOutsideFriend(10005, false, 3)");
        // No code counts as 0 here, so an empty object is a success. Only a body that is no JSON
        // gives -1, as the next row shows.
        row("invitation without a code", "/roster/addOutsideFriendUrl", "{}", "addOutsideFriend(10005, true, 0)");
        row("invitation not JSON", "/roster/addOutsideFriendUrl", "<html>", "addOutsideFriend(10005, false, -1)");
        row("removed", "/roster/deleteOutsideFriendUrl", R"({"code": 0})", "deleteOutsideFriend(10005, true)");
        row("removal without a code", "/roster/deleteOutsideFriendUrl", "{}", "deleteOutsideFriend(10005, true)");
        row("outside friends", "/roster/getOutsideFriendListUrl",
            R"({"code": 0, "data": {"version": 2, "friendGroups": [{"groupId": "f", "friendCount": 3}]}})",
            "getOutsideFriendList([<f>], 2, true)");
        row("outside friends without data", "/roster/getOutsideFriendListUrl", R"({"code": 0})",
            "getOutsideFriendList([], 0, true)");
        row("outside friends not JSON", "/roster/getOutsideFriendListUrl", "", "getOutsideFriendList([], 0, false)");
        row("confirmed", "/roster/confirmOutsideFriendUrl", R"({"code": 0})", "confirmOutsideFriend(7, 1, true, 0)");
        row("confirmation refused", "/roster/confirmOutsideFriendUrl", R"({"code": 4})",
            "confirmOutsideFriend(7, 1, false, 4)");
        row("confirmation without a code", "/roster/confirmOutsideFriendUrl", "{}",
            "confirmOutsideFriend(7, 1, true, 0)");
        // The list is stricter than the other outside-friend calls: an empty object fails here but
        // confirms an invitation in the row above.
        row("outside friends without a code", "/roster/getOutsideFriendListUrl", "{}",
            "getOutsideFriendList([], 0, false)");
    }

    void readsTheRosterReplies()
    {
        // Taken before the call, so that a message logged for an earlier row is not found again.
        const qsizetype logStart = host.logText().size();
        checkReply();
        QFETCH(QString, key);
        QFETCH(QByteArray, body);
        // The outside-friend calls but the list log a body that is no JSON, and only such a body.
        if (key.contains("OutsideFriend")) {
            // For addOutsideFriendUrl the body "<html>" must be logged and "{}" must not. For the
            // list even an empty body has to stay out of the log.
            const bool logged = host.logText().mid(logStart).contains("JsonString prase error!");
            QCOMPARE(logged, !key.contains("List") && !JsonNode::parse(QString::fromUtf8(body)));
        }
    }

    void readsGroupsAndTheirMembers()
    {
        const QByteArray reply = R"({"code": 0, "data": {"version": 4, "rosterGroups": [{"groupId": "1",
            "groupName": "同事", "itemCount": 5, "rosterItems": [{"userId": "10003", "nickName": "陈思远"},
            {"userId": "10006", "nickName": "王一鸣"}]}]}})";
        // The typed list is needed here, as the printed signal shows no more than the group ids.
        const GroupInfoList groups = record<GroupInfoList>("/roster/contactgroupurl", reply);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].getGroupName(), "同事");
        // As sent, although the group lists only two.
        QCOMPARE(groups[0].getItemCount(), 5);
        QCOMPARE(groups[0].getItems().size(), 2);
        QCOMPARE(groups[0].getItems()[1].getUserId(), "10006");
        QCOMPARE(groups[0].getItems()[1].getNickName(), "王一鸣");

        const QByteArray outside = R"({"code": 0, "data": {"version": 2, "friendGroups": [{"groupId": "f",
            "groupName": "外部", "friendCount": 3, "friendItems": [{"userId": "u9", "nickName": "钱"}]}]}})";
        // The outside list uses other field names, friendGroups, friendCount and friendItems, yet
        // ends up in the same type as the roster groups.
        const GroupInfoList friends = record<GroupInfoList>("/roster/getOutsideFriendListUrl", outside);
        QCOMPARE(friends[0].getItemCount(), 3);
        QCOMPARE(friends[0].getItems()[0].getNickName(), "钱");

        const auto person = record<SearchOutsideFriendData>(
            "/roster/searchOutsideFriendUrl",
            R"({"code": 0, "data": {"userId": "u9", "nickName": "钱", "companyName": "外司", "hasSendAddRequest": true}})");
        QCOMPARE(person.getCompanyName(), "外司");
        QVERIFY(person.getHasSendAddRequest());
        // The reply names no picture, so the default path is filled in, and the photo name takes
        // the same value.
        QCOMPARE(person.getAvatarPath(), "Resources/images/FriendDetail/defaultHead.png");
        QCOMPARE(person.getPhotoName(), person.getAvatarPath());
    }

    void readsACard()
    {
        const QByteArray reply = R"({"code": 0, "data": {"userId": "10003", "companyCode": "XX", "nickName": "陈",
            "orgName": "研发中心", "companyName": "外司", "sex": "2", "sign": "s", "mobile": "138", "extension": "103",
            "leaderUserId": "10002", "leaderName": "周", "status": "1", "employeeCode": "E3"}})";
        const VcardInfo card = record<VcardInfo>("/vcard/loadurl", reply);
        QCOMPARE(card.getUserId(), "10003");
        // Company XX is not the account's, so the company name replaces the unit. The second card
        // has code YS and keeps its unit.
        QCOMPARE(card.getOrgName(), "外司");
        // The code is turned into a word: "2" gives 女 and, in the second card, "1" gives 男.
        QCOMPARE(card.getSex(), "女");
        QCOMPARE(card.getExtension(), "103");
        QCOMPARE(card.getLeaderName(), "周");
        // Status "1" means no longer employed, and "0" in the second card means employed.
        QVERIFY(!card.getEmployed());
        // Fields that the reply leaves out are 0. The full version stays 0 too, although the call
        // asked with 2, so the request's value is not carried over.
        QCOMPARE(card.getVersion(), 0);
        QCOMPARE(card.getFullVersion(), 0);

        // Holds no user id, which does not keep the card from being read.
        const VcardInfo ours = record<VcardInfo>(
            "/vcard/loadurl", R"({"code": 0, "data": {"companyCode": "YS", "orgName": "研发中心", "sex": "1",
                                  "status": "0", "version": 3}})");
        QCOMPARE(ours.getOrgName(), "研发中心");
        QCOMPARE(ours.getSex(), "男");
        QVERIFY(ours.getEmployed());
        QCOMPARE(ours.getVersion(), 3);
    }

    void readsTheProfileReplies_data()
    {
        addReplyColumns();
        const auto row = replyRow;
        // With code 0, data that is null or an empty array still counts as success, and the id in
        // the signal is the one asked for. A text as data, further down, is a failure.
        row("no card", "/vcard/loadurl", R"({"code": 0, "data": null})", "getVcardInfoSuccess(10003)");
        row("an empty card", "/vcard/loadurl", R"({"code": 0, "data": []})", "getVcardInfoSuccess(10003)");
        // The code has to be a number: the text "0" is refused even with a filled card beside it.
        row("a card with a text code", "/vcard/loadurl", R"({"code": "0", "data": {"userId": "1"}})",
            "getVcardInfoFail(10003)");
        row("a card refused", "/vcard/loadurl", R"({"code": 5})", "getVcardInfoFail(10003)");
        row("a card of the wrong shape", "/vcard/loadurl", R"({"code": 0, "data": "x"})", "getVcardInfoFail(10003)");
        row("card stored", "/vcard/updateurl", R"({"code": 0})", "updateVcard()");
        row("card not stored", "/vcard/updateurl", "", "updateVcardFail()");
        // A reply without labels gives the normal signal with an empty map, not the failure
        // signal.
        row("no labels", "/tags/loadurl", R"({"code": 0})", "getConfirmLabels(10003@im.x, {})");
        row("labels not JSON", "/tags/loadurl", "<html>", "getUserLabelsFail()");
        // The signal names user 10001, who was passed in the call, and not the new label's id 4.
        row("label added", "/tags/updateurl", R"({"code": 0, "labels": {"labelid": "4"}})", "addUserLabels(<10001>)");
        row("label refused", "/tags/updateurl", R"({"code": 6})", "addUserLabelsFail()");
        row("label deleted", "/tags/deleteurl", R"({"code": 0})", "deleteLabel()");
        row("label not deleted", "/tags/deleteurl", R"({"code": 6})", "deleteLabelFail()");
        row("label confirmed", "/tags/confirmurl", R"({"code": 0})", "confirmLabel()");
        row("mails", "/vcard/emailurl", R"({"code": 0, "data": "a@x,b@y"})", "getEmailResult(a@x,b@y)");
        // A refusal has no signal of its own here. The usual one comes with an empty text, and the
        // address in the reply is dropped.
        row("mails refused", "/vcard/emailurl", R"({"code": 2, "data": "a@x"})", "getEmailResult()");
    }

    void readsTheProfileReplies() { checkReply(); }

    void sortsLabelsBySource()
    {
        const QByteArray reply = R"({"code": 0, "labels": [{"labelId": "1", "label": "a", "labelForm": "x"},
            {"labelId": "2", "label": "b", "labelForm": "x"}, {"labelId": "1", "label": "c", "labelForm": "y"}]})";
        // Asked with "0", the call reports unconfirmed labels, grouped by source and with their
        // names. Id 1 comes from both x and y, so it stays in both groups, while the name map has
        // one place for it and the later name c replaces a.
        QCOMPARE(outcome("/tags/loadurl", reply, [](HttpMgr& m) { m.getUserLabels("10003@im.x", "0"); }),
                 "getUnconfirmLabels({x: [1, 2], y: [1]}, {1: c, 2: b})");
        // The table's call asks with "1" for the same reply. That signal carries the address and
        // the names, but no sources.
        QCOMPARE(outcome("/tags/loadurl", reply), "getConfirmLabels(10003@im.x, {1: c, 2: b})");
    }

    void readsTheGroupFiles()
    {
        const QByteArray reply = R"({"pagecounts": 3, "totalsize": 900, "data": [
            {"fileid": "1", "filedownid": "d1", "size": 12, "sender": "10003", "createtime": 1700000000000,
             "filename": "报告.pdf", "nickname": "陈"}, {"fileid": ""}, {"fileid": 3}]})";
        outcome("/sharefiledown/theurl", reply);
        const SharedFileListing listing = log.argument<SharedFileListing>();
        // The listing is filed under the full room address, although the request sends only the
        // part before the @.
        QCOMPARE(listing.keys(), QStringList({"room@conf.x"}));
        const QList<QMap<QString, QVariant>> files = listing.value("room@conf.x");
        // The entry with an empty fileid is skipped, and the one with a numeric id is kept, so
        // three entries give two files.
        QCOMPARE(files.size(), 2);
        // All values are texts, and several have new names: size becomes filesize, sender
        // filesender, nickname nick and totalsize totalfile. The time keeps all its digits. Since
        // the whole map is compared, an additional key would fail the test too.
        const QMap<QString, QVariant> expected{{"fileid", "1"},
                                               {"filedownid", "d1"},
                                               {"filesize", "12"},
                                               {"filesender", "10003"},
                                               {"createtime", "1700000000000"},
                                               {"filename", "报告.pdf"},
                                               {"nick", "陈"},
                                               {"pagecounts", "3"},
                                               {"totalfile", "900"}};
        QCOMPARE(files[0], expected);
        // The number 3 becomes the text "3".
        QCOMPARE(files[1].value("fileid"), "3");
        // The totals of the listing are copied into every file, even into one that brings nothing
        // but an id.
        QCOMPARE(files[1].value("pagecounts"), "3");
    }

    void readsTheGroupFileReplies_data()
    {
        addReplyColumns();
        const auto row = replyRow;
        // Skipping the one entry without an id leaves an empty listing, which is still a success
        // and not a failure.
        row("no files", "/sharefiledown/theurl", R"({"code": 0, "data": [{"fileid": ""}]})",
            "mucpageFileInfoRecved(room@conf.x, {})");
        row("listing refused", "/sharefiledown/theurl", R"({"code": 5, "data": []})",
            "downPagefileInfosFailed(room@conf.x)");
        row("listing cut short", "/sharefiledown/theurl", "", "downPagefileInfosFailed(room@conf.x)");
        // The upload needs no code to succeed. The id 44 comes from the reply, the room and "d 1"
        // from the call.
        row("uploaded without a code", "/sharefileup/theurl", R"({"fileid": "44"})",
            "mucShareFileUploadSuccess(room@conf.x, 44, d 1)");
        // The entry with an empty sid is left out. The others keep the order of the reply, 7
        // before 5, and are not sorted by sequence.
        row("history", "/historymsg/servermsg", R"([{"sid": "s 1", "seq": 7}, {"sid": ""}, {"sid": "s 1", "seq": 5}])",
            "getServerMessageFinished(true, s 1, cls, [<7>, <5>])");
        // An empty array is a successful answer without messages.
        row("no history", "/historymsg/servermsg", "[]", "getServerMessageFinished(true, s 1, cls, [])");
        // The history reply must be an array, so a single message sent as an object is refused.
        row("history of the wrong shape", "/historymsg/servermsg", R"({"sid": "s 1"})",
            "getServerMessageFinished(false, s 1, cls, [])");
        row("history not JSON", "/historymsg/servermsg", "<html>", "getServerMessageFinished(false, s 1, cls, [])");
    }

    void readsTheGroupFileReplies() { checkReply(); }

    void deletesAGroupFileByTheRoomFirst()
    {
        // The shared table has no entry for this endpoint, so the call is passed in. It serves for
        // both replies.
        const Start start = [](HttpMgr& m) { m.deleLoadShareFile("", "", "room@conf.x", "f1"); };
        // Both signals give the room first and then the file. They take both from the call, as the
        // replies hold only a code.
        QCOMPARE(outcome("/sharefiledele/theurl", R"({"code": 0})", start), "deleteSuccess(room@conf.x, f1)");
        QCOMPARE(outcome("/sharefiledele/theurl", R"({"code": 7})", start), "deleteFailed(room@conf.x, f1)");
    }
};

MURMEL_TEST_MAIN(DirectoryRepliesTest)
#include "DirectoryRepliesTest.moc"
