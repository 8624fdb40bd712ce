#include "ApiFixture.h"
#include "Operations.h"

#include "api/BasicAuthorization.h"
#include "api/HttpDynamicFun.h"
#include "api/HttpFavorite.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"

#include <QJsonDocument>
#include <QTimer>

// QObject has to be the first base, because moc requires it there. Qt Test runs the private slots
// on one object, so the fixture is built once and not per test.
class ApiCallsTest : public QObject, ApiFixture
{
    Q_OBJECT

    static void addOperationRows()
    {
        QTest::addColumn<QString>("name");
        // The key "/dynamic/homeTimeline" splits at the slashes into "", "dynamic" and
        // "homeTimeline"; taking everything from the third part on gives the short name that
        // operation() looks up. The row title keeps the full key.
        for (const Operation& one : allOperations())
            QTest::newRow(qPrintable(one.key)) << one.key.section(u'/', 2);
    }

    QString outcome(const Operation& call, const Reply& reply)
    {
        // The script must be in place before the call starts, or the server would answer without
        // it. As settle() clears the log before it waits, the result holds only signals that
        // arrive from the event loop, not any emitted inside start().
        server.script(call.key, reply);
        call.start(*this);
        return settle();
    }

    /// The one request since the last look, as the server saw it.
    standin::Request sent(const QString& name)
    {
        // Waiting first makes sure that the request has reached the server. The reset afterwards
        // lets the same call be checked several times in one test. If there was no request, or
        // more than one, an empty Request comes back, so the caller's comparison fails instead of
        // quietly looking at the first.
        settle();
        const QList<standin::Request> requests = server.requests(operation(name).key);
        server.reset();
        return requests.size() == 1 ? requests.first() : standin::Request();
    }

    QJsonDocument sentJson(const QString& name, const QByteArray& field)
    {
        operation(name).start(*this);
        // Text that is not JSON gives a null document, which then differs from the expected one.
        return QJsonDocument::fromJson(sent(name).field(field).toUtf8());
    }

private slots:
    // Qt Test calls this after each test function and after each data row, so neither scripted
    // replies nor recorded requests reach the next one.
    void cleanup() { server.reset(); }

    void sendsItsExactForm_data() { addOperationRows(); }
    void sendsItsExactForm()
    {
        QFETCH(QString, name);
        const Operation call = operation(name);
        call.start(*this);
        const standin::Request request = sent(name);

        // An expected body that ends in "…" fixes only the text before it. For "a=1&info=…", ten
        // characters long, the first nine of the real body are compared and the rest may be any
        // JSON.
        const bool endsInJson = call.body.endsWith(u'…');
        QCOMPARE(endsInJson ? request.body.left(call.body.size() - 1) + QString("…") : QString(request.body),
                 call.body);
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.header("Content-Type"), "application/x-www-form-urlencoded");
        QCOMPARE(request.authId(), "standin-10001");
        // For an operation without the NamesClient trait the header must be missing or empty.
        QCOMPARE(request.header("clientType"), call.traits & Operation::NamesClient ? "WINDOWS" : "");
    }

    void sendsCardsOptionsAndFavouritesAsJson()
    {
        // Comparing parsed documents leaves the order of keys and the spacing free, which a
        // comparison of the raw form text would not.
        QCOMPARE(sentJson("publishdynamic", "info"),
                 QJsonDocument::fromJson(R"({"vid":"17","sm":true,"t":"","n":"","uid":""})"));
        QCOMPARE(sentJson("createVote", "sub"), QJsonDocument::fromJson(R"([{"title":"是","objectId":"p1"}])"));
        QCOMPARE(sentJson("addUrl", "favoriteJson")["content"]["content"].toString(), "a&b 中");
    }

    void leavesEmptyOptionalFieldsOut()
    {
        // The literals fix the separators as well as the fields. With nothing before it, isForum
        // still brings its leading "&", and getHotStatus sends offset and count even when they are
        // empty.
        DynamicRequestData request;
        manager.getHomeTimeline(request, false, 0);
        QCOMPARE(sent("homeTimeline").body, "withComments=true&isForum=false");
        manager.getSquareList(request, false, 0);
        QCOMPARE(sent("getSquareList").body, "withComments=true&isForum=false");
        manager.getNoticeContent(request, 0);
        QCOMPARE(sent("getnoticecontent").body, "&isForum=false");
        manager.getLatestTopic(0);
        QCOMPARE(sent("latesttopic").body, "&isForum=false");
        manager.getHotStatus(request, 0);
        QCOMPARE(sent("getHotStatus").body, "offset=&count=&withComments=true&isForum=false");
        manager.getTopicListById(request, "3", 0);
        QCOMPARE(sent("gettopiclistbyid").body, "classifyId=3");
        manager.publishDynamic(request, 0);
        QCOMPARE(sent("publishdynamic").body, "nick=");
        create<HttpFavorite>()->getFavoriteList(1, 20, {});
        QCOMPARE(sent("getlisturl").body, "pageNo=1&pageSize=20&version=20160930");

        // The same request object is used on, so lastId has to be emptied again before count is
        // tried alone.
        request.setLastId("7");
        manager.getHomeTimeline(request, false, 0);
        QCOMPARE(sent("homeTimeline").body, "&lastId=7&withComments=true&isForum=false");
        request.setLastId({});
        request.setCount("20");
        manager.getHomeTimeline(request, false, 0);
        QCOMPARE(sent("homeTimeline").body, "count=20&withComments=true&isForum=false");

        // Empty picture addresses are skipped and each one kept is followed by a comma, so {"",
        // "b", ""} becomes "b,".
        request.setPicUrls({"", "b", ""});
        request.setInfoType(3);
        manager.publishDynamic(request, 0);
        QCOMPARE(sent("publishdynamic").body, "nick=&picUrls=b,&type=3&info=");
        // The log still holds the signals of the wait inside sent(), since it is cleared only when
        // the next wait begins. The record passed on has an empty type, although the form said
        // type=3.
        QCOMPARE(log.argument<DynamicResponseData>().getInfoType(), "");
    }

    void endsOnceOnEveryFailure_data() { addOperationRows(); }
    void endsOnceOnEveryFailure()
    {
        QFETCH(QString, name);
        const Operation call = operation(name);
        // The failure text is copied because replace() changes it in place. Unlike arg(),
        // replace() also accepts a text that has no %1 and leaves it as it is.
        const auto failure = [&](const QString& code) { return QString(call.failure).replace("%1", code); };
        const QString unanswered = failure(call.codeWithoutAnswer);

        QCOMPARE(outcome(call, Reply(302)), unanswered);
        // The body alone would mean success, so this shows that the HTTP status decides. Only
        // publishdynamic passes the status on as its code.
        QCOMPARE(outcome(call, Reply(500, R"({"code":0,"data":{}})")),
                 name == "publishdynamic" ? failure("500") : unanswered);
        // An empty outcome means that the client ended without any logged signal. That is the rule
        // for status 480 and for the login flag in the header of an otherwise good answer.
        QCOMPARE(outcome(call, Reply(480)), "");
        QCOMPARE(outcome(call, Reply::ok("{}").withHeader("passport.login.flag", "true")), "");
        const QString noAuthority = call.traits & Operation::Relays490 ? "UserAuthorityError(490)" : "";
        QCOMPARE(outcome(call, Reply(490)), call.key.startsWith("/dynamic/") ? noAuthority : unanswered);

        // A code counts only as a JSON number: the string "0" is as unreadable as an object. The
        // 5000 brackets are nested deeply and never closed.
        QByteArrayList unreadable{
            "<html>", "", "[]", R"({"code":"0","data":{}})", R"({"code":{}})", QByteArray(5000, '[')};
        if (!call.wrongType.isEmpty())
            unreadable << call.wrongType;
        if (call.traits & Operation::NeedsData)
            unreadable << R"({"code":0})"
                       << R"({"code":0,"data":null})";
        // Only the /dynamic/ calls insist on a code; removeVote, for one, takes "{}" as success.
        if (call.key.startsWith("/dynamic/"))
            unreadable << R"({"data":{}})";
        // The start of the body stands on both sides so that a failed comparison shows which body
        // it was. The cut at 80 keeps the long bracket body readable.
        for (const QByteArray& body : qAsConst(unreadable))
            QCOMPARE(body.left(80) + outcome(call, Reply::ok(body)), body.left(80) + unanswered);

        QCOMPARE(outcome(call, Reply::ok(R"({"code":7,"data":{}})")), failure("7"));
        // Code 1024 becomes the separate inblack signal for Blockable operations and is an
        // ordinary failure code for the others.
        QCOMPARE(outcome(call, Reply::ok(R"({"code":1024})")),
                 call.traits & Operation::Blockable ? "inblack(1)" : failure("1024"));
    }

    void reportsTheServicesAnswer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // The title contains the body too, because several rows share a name.
        const auto row = [](const char* name, const char* body, const char* expected) {
            QTest::addRow("%s %s", name, body) << name << body << expected;
        };

        // 0.0 is the same number as 0, and for a deletion 10002 counts as done as well.
        row("deletedynamic", R"({"code":0.0})", "deleteDynamicDone(true, 55, 1)");
        row("deletedynamic", R"({"code":10002})", "deleteDynamicDone(true, 55, 1)");
        row("deletecomment", R"({"code":0})", "deleteCommentDone(true, 0, 55, key, 1)");
        row("praisedynamic", R"({"code":0,"id":57,"countPraise":3})", "praiseDynamicDone(true, 0, key, 55, 1, 57, 3)");
        row("cancelpraise", R"({"code":0,"countPraise":2})", "cancelPraiseDone(true, 0, key, 55, 1, 2)");
        row("getnoticecount", R"({"code":0,"data":{"countNotice":4,"imgId":"p1"}})",
            "getNoticeCountDone(true, 4, 1, p1)");
        row("clearnotice", R"({"code":0})", "clearNoticeDone(true, 1)");
        row("homeTimeline", R"({"code":0,"data":{}})", "getHomeTimelineFinished(true, 1, [])");
        row("getHotStatus", R"({"code":0})", "getHotStatusDone(true, 1, [])");
        row("latesttopic", R"({"code":0})", "getLatestTopicDone(true, 1, [])");
        row("getLatestStatusId", R"({"code":0})", "getLatestStatusIdDone(true, 1, <>)");
        row("setForumTop", R"({"code":0})", "setForumTopFinished(true, 2, 5:5)");
        row("setForumEssense", R"({"code":0})", "setForumEssenseFinished(true, 5:5, 1)");
        row("addForumBlackList", R"({"code":0})", "addForumBlackListFinished(true)");
        row("queryForumAdmin", R"({"code":0,"data":{}})", "queryForumAdminFinished(true, [])");
        // Topic ids may come as strings or as numbers and are reported alike.
        row("queryForumAdmin", R"({"code":0,"data":{"topics":["4",2]}})", "queryForumAdminFinished(true, [4, 2])");
        row("getVotelist", R"({"count":31})", "getVoteListFinished(true, 3, 2, 10, 31, [])");
        row("createVote", R"({"code":0,"voteId":18})", "createVoteFinished(true, 18)");
        row("removeVote", "{}", "removeVoteFinished(true, 17&all=中)");
        // The reported state is not the code itself: 0 becomes 1, 1 becomes 3, and 2 stays 2.
        row("queryVoteStatus", R"({"code":0})", "getVoteStatusFinished(1, 17)");
        row("queryVoteStatus", R"({"code":1})", "getVoteStatusFinished(3, 17)");
        row("queryVoteStatus", R"({"code":2})", "getVoteStatusFinished(2, 17)");
        row("queryVoteUser", R"({"code":1})", "getVoteUserFinished(false, [], 1)");
        row("addUrl", R"({"code":0})", "addFavoriteFinished(true)");
        row("addUrl", R"({"code":1})", "addFavoriteFinished(true)");
        // This id is 2^53 + 1, which a double cannot hold, so it would come back changed if it
        // passed through one on its way.
        row("removeUrl", R"({"code":0})", "deleteFavoriteFinished(true, 9007199254740993)");
    }

    void reportsTheServicesAnswer()
    {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QTEST(outcome(operation(name), Reply::ok(body.toUtf8())), "expected");
    }

    void tooLargeABodyIsTooLongAText()
    {
        // Status 413 is translated to code 10003 and not passed on as 413.
        QCOMPARE(outcome(operation("publishdynamic"), Reply(413)), "publishDynamicDone(false, 10003, 1, <>)");
        QCOMPARE(outcome(operation("commentdynamic"), Reply(413)), "commentDynamicDone(false, 10003, 1, key, 55, <>)");
    }

    void callsWithNothingToAskForEndToo()
    {
        DynamicRequestData request;
        // With status id "0" the deletion ends without a signal, but its client must still go
        // away, or settle() would return "a client is left".
        request.setStatusId("0");
        manager.deleteDynamic(request, 0);
        QCOMPARE(settle(), "");

        request.setUid("me");
        request.setReqType(static_cast<DynamicRequestData::DynamicReqType>(1));
        manager.getDynamic(request, 0);
        QCOMPARE(settle(), "getDynamicDone(false, me, 1, 0, [], <>, 0)");
        // Only /dynamic/ keys are looked at, so requests of other kinds do not disturb the check.
        for (const standin::Request& seen : server.requests())
            QVERIFY(!seen.key.startsWith("/dynamic/"));
    }

    void callsInFlightKeepTheirOwnKinds()
    {
        // The reply is scripted for two requests. They may finish in either order, hence the
        // sorting before the comparison.
        server.script("/dynamic/homeTimeline", Reply::ok(R"({"code":1024})"), 2);
        manager.getHomeTimeline({}, false, 0);
        manager.getHomeTimeline({}, false, 1);
        QStringList results = settle().split("; ");
        results.sort();
        QCOMPARE(results, QStringList({"inblack(0)", "inblack(1)"}));
    }

    void aSecondCallOnOneFeedClientGivesUpTheFirst()
    {
        server.script("/dynamic/homeTimeline", Reply::ok(R"({"code":1024})"), 2);
        // Here both calls share one client, unlike the two calls on the manager above, so the
        // second replaces the first and a single signal remains.
        auto* feed = create<HttpDynamicFun>();
        feed->getHomeTimeline({}, false, SendReqType::Moments);
        feed->getHomeTimeline({}, false, SendReqType::Forum);
        QCOMPARE(settle(), "inblack(1)");
    }

    void timesOutOnItsOwnSignal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::newRow("vote list") << "getVotelist" << 20000;
        QTest::newRow("vote details") << "getVoteInfo" << 20000;
        QTest::newRow("voting") << "sendVoteResult" << 5000;
        QTest::newRow("favourites") << "getlisturl" << 20000;
    }

    void timesOutOnItsOwnSignal()
    {
        QFETCH(QString, name);
        QFETCH(int, interval);
        const Operation call = operation(name);
        server.script(call.key, Reply::silence());
        call.start(*this);

        int timers = 0;
        // The search covers all descendants of the manager. Restarting the timer with 0 makes it
        // fire on the next turn of the event loop; a wait of 20000 ms would outlast the 9000 ms
        // that settle() allows.
        for (QTimer* timer : manager.findChildren<QTimer*>()) {
            if (timer->isActive() && timer->interval() == interval) {
                timer->start(0);
                ++timers;
            }
        }
        QCOMPARE(timers, 1);
        // The failure text is compared as it stands, so an operation added to these rows must have
        // one without %1.
        QCOMPARE(settle(), call.failure);
    }

    void logsFailuresAndTellsTheLoginHolder()
    {
        // The host's log is shared and keeps growing, so only text written from this position on
        // is examined. As voteLog lacks ManualRefreshAuthID, the later find can only stem from the
        // homeTimeline call.
        const int start = host.logText().size();
        outcome(operation("queryVoteStatus"), Reply(302));
        outcome(operation("getlisturl"), Reply::ok("<html>"));
        const QString voteLog = host.logText().mid(start);
        QVERIFY(voteLog.contains("HttpVote::slot_getVoteStatusFinished ERROR,获取当前投票有效性状态,http返回码为302"));
        QVERIFY(voteLog.contains("HttpFavorite::resolveGetFavoriteListJson Error,json解析失败,"));
        QVERIFY(!voteLog.contains("ManualRefreshAuthID"));

        outcome(operation("homeTimeline"), Reply(302));
        QVERIFY(host.logText().mid(start).contains("ManualRefreshAuthID"));
    }

    void monitorsOnlyTheRefusalsThatAreFailures()
    {
        const auto refuse = [this](const char* name, int code) {
            // The marker in the body lets the records of these refusals be told from everything
            // else that the monitor received.
            outcome(operation(name), Reply::ok(R"({"marker":"watched","code":)" + QByteArray::number(code) + '}'));
        };
        refuse("homeTimeline", 1024);
        refuse("deletedynamic", 10002);
        refuse("setForumTop", 31);
        refuse("clearnotice", 32);
        refuse("removeVote", 33);
        refuse("showbyid", 1024);

        // A lambda, because the records have to be fetched afresh each time the macro polls. The
        // awaited refusal was sent last, which gives unwanted records of the earlier ones time to
        // show up before they are counted.
        const auto refusals = [this] { return services.monitor.records("custom_data").filter("watched"); };
        QTRY_VERIFY_WITH_TIMEOUT(!refusals().filter("showbyid").isEmpty(), 9000);
        QCOMPARE(refusals().size(), 1);
        QVERIFY(refusals().first().contains("ResCode:1024:S"));

        // The http_data records are read once without polling, so the logger has to be flushed
        // first.
        MonitorLoggerHolder::instance()->flush();
        QVERIFY(!services.monitor.records("http_data").filter("setForumTop").isEmpty());
        QCOMPARE(services.monitor.records("http_data").filter("clearnotice"), QStringList());
    }

    void basicAuthorizationCarriesADigest()
    {
        const QByteArray header = makeBasicAuthorization("user", "abc");
        QVERIFY(header.startsWith("Basic "));
        // Behind the six characters of "Basic " stands the Base64 form of the user name, a colon
        // and the SHA-256 of the password in lowercase hex, here that of "abc".
        QCOMPARE(QByteArray::fromBase64(header.mid(6)),
                 "user:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included after it.
MURMEL_TEST_MAIN(ApiCallsTest)
#include "ApiCallsTest.moc"
