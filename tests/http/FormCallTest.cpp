#include "HttpTestSupport.h"

#include "http/FormClient.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <atomic>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(CallPolicy)

namespace {

struct Outcome
{
    QList<FormReply> results;
    QList<FormReply> failedSends;
    QList<QThread*> readerThreads;
};

/// A preparation that waits until the test opens the gate, and gives the size of the body that it read.
struct GatedPreparation
{
    /// Long enough for a loaded machine; only a call that blocks the event loop waits it out.
    static constexpr int patience = 5000;

    /// A test that failed early must not leave a worker waiting on a gate that is gone.
    ~GatedPreparation()
    {
        gate.release(1);
        QThreadPool::globalInstance()->waitForDone();
    }

    CallPolicy::Preparation function()
    {
        return [this](const FormReply& reply) {
            thread = QThread::currentThread();
            return std::any(gate.tryAcquire(1, patience) ? reply.body.size() : qsizetype(-1));
        };
    }

    QSemaphore gate;
    std::atomic<QThread*> thread = nullptr;
};

class Client : public FormClient
{
public:
    Client(const CallPolicy& policy, Outcome& outcome)
        : FormClient(policy, nullptr)
        , m_outcome(outcome)
    {
    }

    FormCall* ask(const QString& url, const Form& form) { return post(url, form, &Client::read); }

private:
    void read(FormReply& reply)
    {
        if (reply.body == "blocked")
            reply.noteRefusal(1024);
        m_outcome.results << reply;
        m_outcome.readerThreads << QThread::currentThread();
    }

    void logFailedSend(const FormReply& reply) override { m_outcome.failedSends << reply; }

    Outcome& m_outcome;
};

} // namespace

class FormCallTest : public QObject
{
    Q_OBJECT

    TestHost& m_host = TestHost::instance();
    TestServices m_services;
    standin::Server& m_server = m_services.server;
    QString m_key; ///< A new one for each test, which tells its monitoring records from those still on their way.
    int m_testNumber = 0;
    Outcome m_outcome;
    QPointer<Client> m_client;

    FormCall* ask(const CallPolicy& policy, const Form& form = Form().number("version", 5))
    {
        m_client = new Client(policy, m_outcome);
        return m_client->ask(m_server.url(m_key), form);
    }

    QStringList monitored(const QByteArray& field) const
    {
        return m_services.monitor.records(field).filter(m_key.section('/', 2));
    }

private slots:
    void init()
    {
        m_key = QStringLiteral("/test/call%1x").arg(++m_testNumber);
        m_outcome = {};
    }

    void cleanup()
    {
        m_server.reset();
        WAIT_FOR(pooledReplies().isEmpty());
    }

    void formsEncodeByTheKindOfValue()
    {
        QCOMPARE(Form().id("ids", "a_1,b@x/y=").number("n", -5000000000).flag("f", false).toString(),
                 "ids=a_1,b@x/y=&n=-5000000000&f=false");
        QCOMPARE(Form().id("id", "7&admin=中é").toString(), "id=7%26admin=%E4%B8%AD%C3%A9");
        QCOMPARE(Form().text("t", "a b+&中~").textList("l", {"a,b", "c"}).toString(),
                 "t=a%20b%2B%26%E4%B8%AD~&l=a%2Cb,c");
        QCOMPARE(Form().optionalId("count", "").optionalId("lastId", "3").closeGap().flag("f", true).toString(),
                 "&lastId=3&f=true");
        QCOMPARE(Form().optionalText("word", "").closeGap().flag("f", true).toString(), "f=true");
    }

    void sendsThePolicysHeadersAndMonitorsARefusal()
    {
        m_server.script(m_key, Reply::ok("blocked"));
        const QString longText(20000, u'x');
        ask({.contentType = CallPolicy::utf8Form, .headers = {{"User-Agent", "PcClient"}}}, Form().text("t", longText));
        WAIT_FOR(!m_client);

        const standin::Request sent = m_server.requests(m_key).value(0);
        QCOMPARE(sent.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
        QCOMPARE(sent.header("User-Agent"), "PcClient");
        QCOMPARE(sent.authId(), m_host.login().getAuthID());
        QCOMPARE(sent.field("t"), longText);
        WAIT_FOR_EQUAL(monitored("custom_data").size(), 1);
        QVERIFY(monitored("custom_data")[0].endsWith("#$#ResCode:1024:S#$#ErrorString:blocked:S"));
    }

    void outcomeFollowsThePolicy_data()
    {
        QTest::addColumn<CallPolicy>("policy");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("result");

        const CallPolicy thrice{.maxSends = 3, .finalStatuses = {403}};
        QTest::newRow("200") << thrice << Reply::ok("{}") << 1 << "ok 200";
        QTest::newRow("500") << thrice << Reply(500) << 3 << "failed 500";
        QTest::newRow("final status") << thrice << Reply(403) << 1 << "failed 403";
        QTest::newRow("204") << CallPolicy{} << Reply(204) << 1 << "failed 204";
        QTest::newRow("204 accepted") << CallPolicy{.accepts = CallPolicy::hasNoError} << Reply(204) << 1 << "ok 204";
        QTest::newRow("cut body") << CallPolicy{} << Reply::ok("{}      ").cutAfter(3) << 1 << "failed 200";
        QTest::newRow("480") << thrice << Reply(480) << 1 << "";
        QTest::newRow("480 as any status")
            << CallPolicy{.endsOnExpiredLogin = false} << Reply(480) << 1 << "failed 480";
        QTest::newRow("expired header") << thrice << Reply().withHeader("passport.login.flag", "true") << 1 << "";
    }

    void outcomeFollowsThePolicy()
    {
        QFETCH(CallPolicy, policy);
        QFETCH(Reply, reply);
        m_server.script(m_key, reply, standin::Server::always);
        ask(policy);
        WAIT_FOR(!m_client);

        QStringList results;
        for (const FormReply& result : qAsConst(m_outcome.results))
            results << (result.ok ? "ok " : "failed ") + QString::number(result.status);
        QTEST(results.join(", "), "result");
        QTEST(m_server.requests(m_key).size(), "sends");
    }

    void repeatsAreMonitoredAndMayDifferFromTheFirstSend()
    {
        m_server.script(m_key, Reply(302));
        m_server.script(m_key, Reply(500));
        m_server.script(m_key, Reply::ok("{}"));
        ask({.refreshesLogin = true, .maxSends = 4})->setRepeatForm(Form().number("version", 0));
        WAIT_FOR(!m_client);

        QByteArrayList bodies;
        for (const standin::Request& request : m_server.requests(m_key))
            bodies << request.body;
        QCOMPARE(bodies.join(' '), "version=5 version=0 version=0");
        QCOMPARE(m_outcome.failedSends.size(), 2);
        QCOMPARE(m_outcome.results.value(0).attempt, 3);
        QCOMPARE(m_host.logText().count("ManualRefreshAuthID return direct."), 1);
        MonitorLoggerHolder::instance()->flush();
        WAIT_FOR_EQUAL(monitored("http_data").size(), 3);
    }

    void ownTimerRepeatsAndThenFailsOnce()
    {
        m_server.script(m_key, Reply::silence(), 2);
        ask({.timeout = 9500ms, .maxSends = 2});
        for (int sends = 1; sends <= 2; ++sends) {
            WAIT_FOR_EQUAL(m_server.requests(m_key).size(), sends);
            QVERIFY(hurryNextTimer(m_client));
        }
        WAIT_FOR(!m_client);
        QCOMPARE(m_outcome.results.size(), 1);
        QVERIFY(m_outcome.results[0].timedOut && !m_outcome.results[0].ok);
        WAIT_FOR_EQUAL(monitored("http_data").filter("|||||Http请求超时!|103").size(), 2);
    }

    void failedReplyWaitsOutTheRepeatDelay()
    {
        m_server.script(m_key, Reply(500));
        m_server.script(m_key, Reply::ok("{}"));
        ask({.maxSends = 2, .repeatDelay = 1h});
        WAIT_FOR_EQUAL(m_outcome.failedSends.size(), 1);
        QCOMPARE(m_server.requests(m_key).size(), 1);
        QVERIFY(hurryNextTimer(m_client));
        WAIT_FOR(!m_client);
        QVERIFY(m_outcome.results.value(0).ok);
    }

    void onlyALargeAcceptedBodyIsPrepared_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("prepared");

        const QByteArray large(FormCall::largeBody, ' ');
        QTest::newRow("large") << Reply::ok(large) << true;
        QTest::newRow("one byte less") << Reply::ok(large.chopped(1)) << false;
        QTest::newRow("large refusal") << Reply(500, large) << false;
        QTest::newRow("large and cut") << Reply::ok(large).cutAfter(FormCall::largeBody / 2) << false;
    }

    void onlyALargeAcceptedBodyIsPrepared()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, prepared);
        m_server.script(m_key, reply);
        GatedPreparation preparation;
        preparation.gate.release();
        ask({.prepares = preparation.function()});
        WAIT_FOR(!m_client);

        QCOMPARE(m_outcome.results.size(), 1);
        QCOMPARE(m_outcome.results[0].prepared.has_value(), prepared);
        QCOMPARE(preparation.thread != nullptr, prepared);
        QCOMPARE(m_outcome.results[0].body.size(), reply.cutOffset.value_or(reply.body.size()));
    }

    void largeBodyIsPreparedOffTheGuiThreadWhileEventsGoOn()
    {
        m_server.script(m_key, Reply::ok(QByteArray(FormCall::largeBody, ' ')));
        GatedPreparation preparation;
        ask({.prepares = preparation.function()});
        WAIT_FOR(preparation.thread);
        // Were it read on the GUI thread, the reader would have run before this loop got its turn.
        QVERIFY(m_outcome.results.isEmpty());
        QVERIFY(preparation.thread != thread());

        preparation.gate.release();
        WAIT_FOR(!m_client);
        QCOMPARE(m_outcome.results.size(), 1);
        QCOMPARE(std::any_cast<qsizetype>(m_outcome.results[0].prepared), FormCall::largeBody);
        QCOMPARE(m_outcome.readerThreads, QList{thread()});
        MonitorLoggerHolder::instance()->flush();
        WAIT_FOR_EQUAL(monitored("http_data").size(), 1);
    }

    void cancelDuringThePreparationEndsTheCallWithoutItsReader()
    {
        m_server.script(m_key, Reply::ok(QByteArray(FormCall::largeBody, ' ')));
        GatedPreparation preparation;
        auto token = std::make_shared<int>();
        const std::weak_ptr<int> tokenAlive = token;
        QPointer<FormCall> call = ask({.prepares = [token, inner = preparation.function()](const FormReply& reply) {
            inner(reply);
            return std::any(token);
        }});
        token.reset();
        QSignalSpy ended(call, &FormCall::ended);
        WAIT_FOR(preparation.thread);

        call->cancel();
        call->cancel();
        QCOMPARE(ended.count(), 1);
        preparation.gate.release();
        // The worker's result, which holds the token, goes with the call.
        WAIT_FOR(!call && !m_client);
        WAIT_FOR(tokenAlive.expired());
        QTest::qWait(20);
        QVERIFY(m_outcome.results.isEmpty());
    }

    void replyUnfinishedAtTheTransportsTimeoutIsNoSuccess()
    {
        m_server.script(m_key, Reply::ok(R"({"code":0}    )").stalledAfter(10));
        ask({.accepts = CallPolicy::hasNoError});
        WAIT_FOR(statusOf(*pooledReplies().first()) == 200);
        QVERIFY(hurryNextTimer(m_client));
        WAIT_FOR(!m_client);
        QCOMPARE(m_outcome.results.size(), 1);
        QVERIFY(!m_outcome.results[0].ok);
        QCOMPARE(m_outcome.results[0].status, 0);
    }
};

MURMEL_TEST_MAIN(FormCallTest)

#include "FormCallTest.moc"
