/*
 * Drives the directory calls of HttpMgr against a scripted server and checks what goes over the
 * wire, how often a call is repeated, and which signals it ends with. A test scripts a reply for a
 * key, starts the call from the shared table and reads the signals back as one text. Calls that
 * would wait for their timers go through driven(), which repeats a step until the manager has no
 * child left. Monitor records and host log text pile up from row to row, so the tests compare them
 * with a state taken before the call.
 */
#include "DirectoryCalls.h"
#include "ApiFixture.h"

#include "api/HttpProfileFun.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"

#include <QTimer>

namespace {

constexpr char plain[] = "application/x-www-form-urlencoded";
// Expected of the roster calls except the group list, which sends the plain type without a
// charset.
constexpr char utf8[] = "application/x-www-form-urlencoded; charset=UTF-8";
constexpr char pcClient[] = "PcClient";
/// What the network library sends when the client sets none.
constexpr char anyAgent[] = "Mozilla/5.0";

} // namespace

// QObject has to stay the first base, as moc requires it; the fixture follows as a private base.
class DirectoryCallsTest : public QObject, ApiFixture
{
    Q_OBJECT

    /// The requests of one call, once it has ended.
    QList<standin::Request> requestsOf(const QString& key, const Start& start)
    {
        // The call runs to its end before the list is read, so a repeated send would show up as a
        // second request.
        start(manager);
        settle();
        return server.requests(key);
    }

    // The reply is scripted before the call starts, so that it is in place when the first send
    // arrives. By default it covers a single send.
    QString outcome(const QString& key, const Reply& reply, int times = 1)
    {
        server.script(key, reply, times);
        callOf(key).start(manager);
        return settle();
    }

    /// Answers every send of the call with the reply and takes a step while the call runs, ten rounds at the most.
    QString driven(const QString& key, const Reply& reply, const std::function<void()>& step)
    {
        // The reply holds for every send, since the number of repeats is what many callers want to
        // find out.
        server.script(key, reply, standin::Server::always);
        callOf(key).start(manager);
        log.clear();
        // A client lives as a child of the manager while its call runs, so an empty child list
        // means that the call has ended. If ten rounds do not get there, a fixed text takes the
        // place of the signals and makes the comparison fail instead of hanging the test.
        for (int round = 0; round < 10 && !manager.children().isEmpty(); ++round)
            step();
        return manager.children().isEmpty() ? log.lines().join("; ") : "a client is left";
    }

    /// Runs every timer of a call that is never answered at the next turn, the transport's and the call's alike.
    QString raceTimers(const QString& key)
    {
        // Each round collects the timers afresh, because a repeated send brings new ones. All of
        // them are queued for the same turn of the event loop, which makes the transport's and the
        // call's expiry meet.
        return driven(key, Reply::silence(), [this] {
            for (QTimer* timer : manager.findChildren<QTimer*>()) {
                if (!timer->isActive())
                    continue;
                // As the event loop does it: a timer that an earlier one stopped or restarted does not fire.
                QTimer::singleShot(0, timer, [timer, id = timer->timerId()] {
                    // The timer is also the context object of the single shot, so the callback is
                    // dropped if an earlier one deletes the timer. The id taken when it was queued
                    // tells a restarted timer from the one that was seen then.
                    if (!timer->isActive() || timer->timerId() != id)
                        return;
                    // A timer event with the timer's own id makes it emit its timeout now,
                    // whatever interval is left.
                    QTimerEvent expiry(id);
                    QCoreApplication::sendEvent(timer, &expiry);
                });
            }
            // Lets the queued expiries run and the next send begin before the following round
            // looks for timers.
            QTest::qWait(50);
        });
    }

    /// Lets the call's own timer end each send of a service that never answers, before the transport gives up.
    QString timedOut(const QString& key)
    {
        return driven(key, Reply::silence(), [this] {
            // Gives the send time to go out and the call's timer time to start; without the wait
            // the loop could find nothing to expire and waste a round.
            QTest::qWait(50);
            for (QTimer* timer : manager.findChildren<QTimer*>()) {
                // A timer owned by a CHttpSession belongs to the transport and is left alone here.
                // The parent is not null, since findChildren returns only descendants of the
                // manager.
                if (timer->isActive() && !timer->parent()->inherits("CHttpSession")) {
                    QTimerEvent expiry(timer->timerId());
                    QCoreApplication::sendEvent(timer, &expiry);
                    // One expiry a round: handling it may end the call and delete timers that are
                    // still in this list, so the loop must not go on.
                    return;
                }
            }
        });
    }

    /// The transport's timer runs while a request waits for its answer.
    bool isSending() const
    {
        const QList<QTimer*> timers = manager.findChildren<QTimer*>();
        return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer* timer) {
            return timer->isActive() && timer->parent()->inherits("CHttpSession");
        });
    }

    /// Gives every send this reply and lets each waiting timer fire at once, so that repeats need not be waited for.
    QString hurried(const QString& key, const Reply& reply)
    {
        // Each round waits for the answer of the running send, then fires the timer that would
        // start the next one. Four sends, the highest number in the tables, fit well into the ten
        // rounds.
        return driven(key, reply, [this] {
            // The result is dropped on purpose, as the next line looks at the manager itself. The
            // second condition ends the wait when the call finishes without another send.
            static_cast<void>(QTest::qWaitFor([this] { return !isSending() || manager.children().isEmpty(); }, 5000));
            if (!manager.children().isEmpty())
                hurryNextTimer(&manager);
            // Lets the hurried timer take effect, so that the next round sees the new send as
            // running.
            QTest::qWait(10);
        });
    }

    // Counts the uploaded records that contain the key. The total includes what earlier rows left
    // behind, so callers take it before and after a call and use the difference.
    int monitored(const QString& key)
    {
        // Pushes out the records still held back, so that they are counted with this call and not
        // with the next one.
        MonitorLoggerHolder::instance()->flush();
        // A failed send has its records uploaded at once, and without waiting.
        QTest::qWait(300);
        return services.monitor.records("http_data").filter(key).size();
    }

private slots:
    // Runs after each row, so that the requests counted in one row do not carry over into the
    // next.
    void cleanup() { server.reset(); }

    void sendsItsExactRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("body");
        // The key serves as the row name too, which works here because each key has just one row.
        const auto row = [](const char* key, const char* argument, const char* type, const char* agent,
                            const char* body) { QTest::newRow(key) << key << argument << type << agent << body; };
        row("/roster/contactgroupurl", "", plain, pcClient, "version=5");
        row("/roster/creategroupurl", "", utf8, pcClient, "groupName=a%20b%E4%B8%AD");
        row("/roster/createFriendGroupUrl", "", utf8, pcClient, "groupName=x");
        // Only this row and those for deletegroupurl and deletecontactsurl expect an argument
        // beside the body. It arrives unencoded: the id u&1 is u&1 there and u%261 in the body.
        row("/roster/modifygroupurl", "g1", utf8, pcClient, "groupId=g1&newGroupName=n%26m");
        row("/roster/renameFriendGroupUrl", "", utf8, pcClient, "groupId=g1&newGroupName=n");
        row("/roster/deletegroupurl", "g1", utf8, pcClient, "groupId=g1");
        row("/roster/removeFriendGroupUrl", "", utf8, pcClient, "groupId=g1");
        row("/roster/createcontactsurl", "", utf8, pcClient,
            "groupId=&groupName=%E5%90%8C%E4%BA%8B&userIdToAdd=a_b&nickNameToAdd=%E5%A5%BD%20%E5%8F%8B&opResource=pc");
        row("/roster/deletecontactsurl", "u&1", utf8, pcClient, "userIdToDel=u%261");
        row("/roster/movecontactsurl", "", utf8, pcClient, "userIdsToMove=10003&oldGroupId=1&newGroupId=2");
        row("/roster/moveFriendItemUrl", "", utf8, pcClient, "userIdsToMove=10003&oldGroupId=1&newGroupId=2");
        row("/roster/modifydescurl", "", utf8, pcClient, "userIdToEdit=10003&newNickName=%E9%98%BF%E8%BF%9C");
        // The blank id in {"a", "", "b"} is left out and the others are joined with an underscore,
        // which gives a_b.
        row("/roster/batchAddFriendUrl", "", utf8, pcClient, "groupId=1&groupName=g&userIdToAdd=a_b&opResource=pc");
        row("/roster/searchOutsideFriendUrl", "", utf8, pcClient, "searchText=a%26b");
        row("/roster/addOutsideFriendUrl", "", utf8, pcClient, "friendUserId=10005&reason=%E4%BD%A0%E5%A5%BD");
        row("/roster/deleteOutsideFriendUrl", "", utf8, pcClient, "friendUserId=10005&opResource=pc");
        row("/roster/getOutsideFriendListUrl", "", utf8, pcClient, "version=3");
        row("/roster/confirmOutsideFriendUrl", "", utf8, pcClient, "inviteRequestId=7&status=1&opResource=pc");
        row("/vcard/loadurl", "", plain, anyAgent, "userId=10003&fullVersion=2");
        row("/vcard/updateurl", "", plain, anyAgent, "vCardJson=%7B%22sign%22%3A%22a%20b%22%7D");
        row("/tags/loadurl", "", plain, anyAgent, "userId=10003&confirm=1");
        // With flag 0 the friend's address keeps its domain, with the @ written as %40, and the
        // user id 10001 is not sent at all.
        row("/tags/updateurl", "", plain, anyAgent, "labelflag=0&label=%E9%9D%A0%E8%B0%B1&friendjid=10003%40im.x");
        row("/tags/deleteurl", "", plain, anyAgent, "userId=10001&labelId=5");
        row("/tags/confirmurl", "", plain, anyAgent, "userId=10001&labelId=5");
        row("/vcard/emailurl", "", plain, anyAgent, "userIds=10003%2C10004");
        row("/searchOrg/searchorgurl", "", plain, pcClient, "orgId=110");
        row("/searchOrg/locateorgurl", "", plain, pcClient, "empId=10003&type=EMP");
        row("/searchOrg/fuzzysearchorgurl", "", plain, pcClient,
            "searchText=ab%20c&containOrg=true&pageNo=2&pageSize=20");
        // The room is sent without its domain, although the signals of the file calls name it in
        // full.
        row("/sharefileup/theurl", "", plain, anyAgent,
            "filedownid=d%201&filename=%E6%8A%A5%E5%91%8A.pdf&filesize=12&groupid=room");
        row("/sharefiledown/theurl", "", plain, anyAgent, "groupid=room&index=1&page=20&value=");
        // The commas and the dash stay as they are, unlike the comma in the mail request, which
        // becomes %2C. A region whose ends agree shrinks to one number: {5, 5} is 5 and {7, 9} is
        // 7-9.
        row("/historymsg/servermsg", "", plain, anyAgent, "sessionId=s%201&seqRegion=5,7-9");
        row("/historymsg/deleteMsgBySequence", "", plain, anyAgent, "sessionId=s1&startSeq=3&endSeq=4&opResource=pc");
        row("/historymsg/deleteMsgByTime", "", plain, anyAgent, "sessionId=s1&startTime=100&endTime=200&opResource=pc");
        row("/historymsg/deleteMsgBySeqList", "", plain, anyAgent, "sessionId=s1&seqList=3,5&opResource=pc");
    }

    void sendsItsExactRequest()
    {
        QFETCH(QString, key);
        // One answer that every client takes as final.
        server.script(key, Reply::ok("{}"));
        const QList<standin::Request> requests = requestsOf(key, callOf(key).start);
        // Has to come before first(), which needs a list that is not empty.
        QCOMPARE(requests.size(), 1);
        const standin::Request& request = requests.first();
        QCOMPARE(request.method, "POST");
        // QTEST fetches the expected value itself by the column name, so these names must match
        // those in the data function.
        QTEST(request.argument, "argument");
        QTEST(QString(request.header("Content-Type")), "contentType");
        QTEST(QString(request.header("User-Agent")), "agent");
        QTEST(QString(request.body), "body");
        QCOMPARE(request.authId(), "standin-10001");
    }

    void sendsTheOtherFormsOfAnOperation()
    {
        // Resets the server after each call, so that two calls to the same endpoint in this test
        // are counted apart. Any number of requests but one comes back as a text such as "0
        // requests", which shows the cause in the failed comparison.
        const auto bodyOf = [this](const char* key, const Start& start) {
            const QList<standin::Request> requests = requestsOf(key, start);
            server.reset();
            return requests.size() == 1 ? QString(requests.first().body) : QString("%1 requests").arg(requests.size());
        };
        QCOMPARE(bodyOf("/searchOrg/locateorgurl", [](HttpMgr& m) { m.locateOrg("110", true); }), "empId=110&type=ORG");
        // Flag 1 switches to other fields: the third argument becomes userId and the fourth
        // labelForm.
        QCOMPARE(bodyOf("/tags/updateurl", [](HttpMgr& m) { m.addUserLabels("1", "x y", "10001", "10003"); }),
                 "userId=10001&labelForm=10003&label=x%20y&confirm=1");
        // The empty text stands for one request with an empty body; a call that sent nothing would
        // read "0 requests".
        QCOMPARE(bodyOf("/tags/updateurl", [](HttpMgr& m) { m.addUserLabels("2", "x", "10001", "10003"); }), "");
        QCOMPARE(bodyOf("/tags/loadurl", [](HttpMgr& m) { m.getUserLabels("10001", "0"); }), "userId=10001&confirm=0");
        QCOMPARE(bodyOf("/vcard/emailurl", [](HttpMgr& m) { m.getEmails("111", true); }), "roomId=111");
        // The part before the @ is empty, so groupid is empty too. The last argument fills value,
        // which the plain listing leaves blank.
        QCOMPARE(
            bodyOf("/sharefiledown/theurl", [](HttpMgr& m) { m.downLoadAllShareFile("", "", "@x", "2", "5", "a&b"); }),
            "groupid=&index=2&page=5&value=a%26b");
        QCOMPARE(bodyOf("/sharefiledele/theurl", [](HttpMgr& m) { m.deleLoadShareFile("", "", "room@conf.x", "f 1"); }),
                 "fileid=f%201");
        QCOMPARE(bodyOf("/historymsg/servermsg", [](HttpMgr& m) { m.getServerMessage("s1", {}, "cls"); }),
                 "sessionId=s1&seqRegion=");
    }

    void repeatsAsEachClientDoes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("records");
        // A row without a record count expects one record for each send. The name joins key and
        // status, as a key appears here with several statuses.
        const auto row = [](const char* key, int status, int sends, const char* outcome, int records = 0) {
            QTest::addRow("%s %d", key, status) << key << status << sends << outcome << (records ? records : sends);
        };
        row("/searchOrg/searchorgurl", 500, 3, "searchOrgFail(110, 500)");
        row("/searchOrg/searchorgurl", 403, 1, "searchOrgFail(110, 403)");
        row("/searchOrg/searchorgurl", 401, 1, "searchOrgFail(110, 401)");
        // An empty outcome is a call that ends without a signal. Status 480 does this for every
        // call listed with it but two: the group list goes on to repeat, and the outside-friend
        // invitation reports -1.
        row("/searchOrg/searchorgurl", 480, 1, "");
        row("/searchOrg/locateorgurl", 204, 1, "noLocate(204)");
        row("/searchOrg/locateorgurl", 500, 3, "locateOrgFail(10003)");
        // This search repeats on 403, whereas the plain search above gives up after one send.
        row("/searchOrg/fuzzysearchorgurl", 403, 3, "fuzzySearchFail(ab c)");
        row("/roster/contactgroupurl", 480, 4, "getGroupFail()");
        // Eight records for four sends, as each one is recorded for its failed reply and once more
        // for the time-out that follows.
        row("/roster/creategroupurl", 500, 4, "groupCreated(false, , , true)", 8);
        row("/roster/creategroupurl", 302, 4, "groupCreated(false, , , true)", 8);
        row("/roster/creategroupurl", 480, 1, "");
        row("/roster/modifydescurl", 500, 4, "changeRemarkNameFail(10003@im.x, 阿远)", 8);
        row("/roster/addOutsideFriendUrl", 500, 1, "addOutsideFriend(10005, false, -1)");
        row("/roster/addOutsideFriendUrl", 480, 1, "addOutsideFriend(10005, false, -1)");
        row("/roster/getOutsideFriendListUrl", 500, 1, "getOutsideFriendList([], 0, false)");
        row("/vcard/loadurl", 500, 4, "getVcardInfoFail(10003)");
        row("/vcard/loadurl", 480, 1, "");
        row("/vcard/emailurl", 302, 4, "getEmailResult()");
        row("/sharefiledown/theurl", 404, 1, "downPagefileInfosFailed(room@conf.x)");
        row("/sharefiledown/theurl", 480, 1, "");
        row("/historymsg/servermsg", 500, 3, "getServerMessageFinished(false, s 1, cls, [])");
        row("/historymsg/servermsg", 480, 1, "");
        row("/historymsg/deleteMsgByTime", 500, 1, "");
    }

    void repeatsAsEachClientDoes()
    {
        QFETCH(QString, key);
        QFETCH(int, status);
        // Taken before the call, so that only its own records enter the difference below.
        const int recordsBefore = monitored(key);
        QTEST(hurried(key, Reply(status)), "outcome");
        QTEST(int(server.requests(key).size()), "sends");
        // A failed roster reply waits for the call's timer, and is recorded again as a time-out.
        QTEST(monitored(key) - recordsBefore, "records");
    }

    void repeatsTheGroupListWithVersionZero()
    {
        QCOMPARE(hurried("/roster/contactgroupurl", Reply(500)), "getGroupFail()");
        QStringList bodies;
        for (const standin::Request& request : server.requests("/roster/contactgroupurl"))
            bodies << request.body;
        // The table asks with version 5. Only the first send carries it; the three repeats ask
        // with 0.
        QCOMPARE(bodies, QStringList({"version=5", "version=0", "version=0", "version=0"}));
    }

    void repeatsASearchWithItsOwnPage()
    {
        QCOMPARE(hurried("/searchOrg/fuzzysearchorgurl", Reply(500)), "fuzzySearchFail(ab c)");
        const QList<standin::Request> requests = server.requests("/searchOrg/fuzzysearchorgurl");
        QCOMPARE(requests.size(), 3);
        // Each send has to ask for pageNo=2 and pageSize=20, so a page number that moved on with a
        // repeat would show as a difference.
        QCOMPARE(requests.last().body, requests.first().body);
    }

    void endsOnceAlthoughItsTimersRace_data()
    {
        QTest::addColumn<QString>("key");
        for (const Call& call : everyCall())
            QTest::newRow(call.key) << call.key;
    }

    void endsOnceAlthoughItsTimersRace()
    {
        QFETCH(QString, key);
        const QString outcome = raceTimers(key);
        QVERIFY2(outcome != "a client is left", qPrintable(key));
        // The deletions report nothing, and nobody hears of a failed upload.
        const bool silent = key.startsWith("/historymsg/delete") || key == "/sharefileup/theurl";
        // Splitting an empty text still gives one part, so the empty outcome is counted as zero by
        // hand. One part means that the call reported its end exactly once.
        QCOMPARE(outcome.isEmpty() ? 0 : int(outcome.split("; ").size()), silent ? 0 : 1);
        // A call that got no answer must not report success. The bracket ties the search to the
        // first argument, so groupCreated(false, , , true) passes although it ends in true.
        QVERIFY(!outcome.contains("(true"));
    }

    void timesOutAsEachClientDoes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("roster") << "/roster/movecontactsurl" << 4 << "friendMoved(false, 10003@im.x, , , true)";
        // Status 0 is reported because no HTTP reply ever came.
        QTest::newRow("organisation") << "/searchOrg/searchorgurl" << 3 << "searchOrgFail(110, 0)";
        QTest::newRow("profile") << "/vcard/loadurl" << 4 << "getVcardInfoFail(10003)";
        QTest::newRow("group files") << "/sharefiledown/theurl" << 1 << "downPagefileInfosFailed(room@conf.x)";
        // A time-out ends the history call after one send, while status 500 makes it send three
        // times.
        QTest::newRow("history") << "/historymsg/servermsg" << 1 << "getServerMessageFinished(false, s 1, cls, [])";
    }

    void timesOutAsEachClientDoes()
    {
        QFETCH(QString, key);
        // The host log goes on growing through the run, so only the text after this point belongs
        // to the call.
        const qsizetype logStart = host.logText().size();
        QTEST(timedOut(key), "outcome");
        QTEST(int(server.requests(key).size()), "sends");
        if (key == "/roster/movecontactsurl") {
            const QString log = host.logText().mid(logStart);
            // Each of the four sends has to log its own time-out, with the counter going from 1 to
            // 4.
            for (int count = 1; count <= 4; ++count)
                QVERIFY(log.contains(QString("HttpContactFun::slot_timeout(),m_count=%1m_funType=7").arg(count)));
        }
    }

    void anOutsideFriendCallWaitsForItsReplyPastItsOwnTimer()
    {
        const QString key = "/roster/confirmOutsideFriendUrl";
        // The server keeps this reply back until release(), which leaves room to expire the call's
        // timer first.
        server.script(key, Reply::ok("{}").held());
        const int recordsBefore = monitored(key);
        const qsizetype logStart = host.logText().size();
        callOf(key).start(manager);
        // The request has to reach the server before the timer is expired, or the test would cover
        // a call that was never sent.
        QTRY_VERIFY(!server.requests(key).isEmpty());
        log.clear();
        const QList<QTimer*> timers = manager.findChildren<QTimer*>();
        const auto own = std::find_if(timers.cbegin(), timers.cend(), [](const QTimer* timer) {
            return timer->isActive() && !timer->parent()->inherits("CHttpSession");
        });
        // Must hold before the iterator is dereferenced; it fails if the call runs no timer of its
        // own.
        QVERIFY(own != timers.cend());
        QTimerEvent expiry((*own)->timerId());
        QCoreApplication::sendEvent(*own, &expiry);
        QTest::qWait(50);
        // The expiry alone gives no signal, so the call is still waiting for the held reply.
        QCOMPARE(log.lines(), QStringList());

        server.release();
        QCOMPARE(settle(), "confirmOutsideFriend(7, 1, true, 0)");
        // The expiry did not cause a second send either.
        QCOMPARE(server.requests(key).size(), 1);
        QCOMPARE(host.logText().mid(logStart).count("HttpContactFun::slot_timeout(),m_count=1m_funType=14"), 1);
        // One record of the time-out, one of the reply.
        QCOMPARE(monitored(key) - recordsBefore, 2);
    }

    // Takes the same rows, one for each entry of the shared table.
    void endsWhenTheTransportSwallowsTheReply_data() { endsOnceAlthoughItsTimersRace_data(); }
    void endsWhenTheTransportSwallowsTheReply()
    {
        QFETCH(QString, key);
        // The transport tells the login holder itself and hands the reply to nobody.
        QCOMPARE(outcome(key, Reply::ok("{}").withHeader("passport.login.flag", "true")), "");
    }

    void relaysTheFavourites()
    {
        server.script("/favorite/removeUrl", Reply::ok(R"({"code": 0})"));
        manager.deleteFavorite(9);
        QCOMPARE(settle(), "deleteFavoriteFinished(true, 9)");
        server.script("/favorite/getlisturl", Reply(500));
        manager.getFavoriteList(2, 10, "a");
        // Keeps only the first three comma-separated parts, as the rest of the signal is not under
        // test here.
        QCOMPARE(settle().section(u',', 0, 2), "getFavoriteListFinished(false, 2, 10");
    }

    // Clients of the same service differ: a changed remark refreshes the login while the group
    // list does not, and a card does while the mail addresses do not.
    void refreshesTheLoginOnARedirectWhereItShould_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("organisation") << "/searchOrg/searchorgurl" << true;
        QTest::newRow("roster") << "/roster/modifydescurl" << true;
        QTest::newRow("group list") << "/roster/contactgroupurl" << false;
        QTest::newRow("outside friends") << "/roster/confirmOutsideFriendUrl" << false;
        QTest::newRow("card") << "/vcard/loadurl" << true;
        QTest::newRow("mails") << "/vcard/emailurl" << false;
        QTest::newRow("history") << "/historymsg/servermsg" << true;
        QTest::newRow("history deletion") << "/historymsg/deleteMsgBySeqList" << false;
    }

    void refreshesTheLoginOnARedirectWhereItShould()
    {
        QFETCH(QString, key);
        const qsizetype logStart = host.logText().size();
        // The signals are ignored; only the log text written during the call tells whether a
        // refresh was asked for.
        hurried(key, Reply(302));
        QTEST(host.logText().mid(logStart).contains("ManualRefreshAuthID"), "refreshes");
    }

    void endsCallsWithNothingToAskFor()
    {
        // An empty list ends the call before anything is sent, and without a signal.
        manager.batchAddFriend({}, "1", "g");
        QCOMPARE(settle(), "");
        QCOMPARE(server.requests().size(), 0);
    }
};

// The .moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
MURMEL_TEST_MAIN(DirectoryCallsTest)
#include "DirectoryCallsTest.moc"
