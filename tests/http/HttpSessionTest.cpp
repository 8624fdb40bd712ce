#include "HttpTestSupport.h"

#include "http/HttpFileDownload.h"

#include <QSet>
#include <QSignalSpy>

namespace {

const QString key = "/test/call";
const QString otherKey = "/other/call";
const Reply expiredLogin = Reply().withHeader("passport.login.flag", "true");

/// Keeps the status of each reply that a session hands over.
template <typename Session = CHttpSession>
struct Owned : Session
{
    Owned()
    {
        QObject::connect(this, &CHttpSession::finished, [this](QNetworkReply* reply) {
            statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            reply->deleteLater();
        });
    }

    QList<int> statuses;
};

} // namespace

class HttpSessionTest : public QObject
{
    Q_OBJECT

    TestHost& m_host = TestHost::instance();
    TestServices m_services;
    standin::Server& m_server = m_services.server;

    QNetworkRequest request(const QString& urlKey = key)
    {
        QNetworkRequest plain(m_server.url(urlKey));
        plain.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        plain.setRawHeader("X-Owner", "yes");
        return m_host.context().decorateRequest(plain);
    }

    template <typename Session = CHttpSession>
    QList<int> postAndWait(const QString& urlKey = key)
    {
        Owned<Session> session;
        session.post(request(urlKey), "a=1");
        return QTest::qWaitFor([&] { return !session.statuses.isEmpty(); }, 9000) ? session.statuses : QList<int>();
    }

private slots:
    void cleanup()
    {
        m_server.reset();
        WAIT_FOR(pooledReplies().isEmpty());
    }

    void fiveManagersTakeTurnsAndShareOneJar()
    {
        QList<QNetworkAccessManager*> managers;
        for (int i = 0; i < 6; ++i)
            managers << CHttpSession::networkAccessManager();
        QCOMPARE(QSet(managers.begin(), managers.end()).size(), 5);
        QCOMPARE(managers[5], managers[0]);
        QCOMPARE(managers[3]->cookieJar(), managers[0]->cookieJar());
    }

    void everyWayToEndFreesOnePlaceForTheOldestWaiter()
    {
        m_server.script(key, expiredLogin.held());
        m_server.script(key, Reply().held(), standin::Server::always);
        std::vector<std::unique_ptr<Owned<>>> sessions;
        for (int i = 0; i < 28; ++i) {
            sessions.push_back(std::make_unique<Owned<>>());
            sessions.back()->setQueued(true);
            sessions.back()->post(request(), QString::number(i));
            WAIT_FOR_EQUAL(m_server.requests(key).size(), std::min(i + 1, 20));
        }
        QCOMPARE(postAndWait(otherKey), QList{404});

        sessions[20].reset();
        sessions[21]->abort();
        const std::function<void()> ends[] = {
            [&] { m_server.release(1); }, // the expired login
            [&] { m_server.release(1); }, [&] { sessions[5]->abort(); },
            [&] { sessions[6].reset(); }, [&] { hurryNextTimer(sessions[7].get()); },
        };
        int started = 0;
        for (const auto& end : ends) {
            end();
            ++started;
            WAIT_FOR_EQUAL(m_server.requests(key).size(), 20 + started);
            QCOMPARE(m_server.requests(key).last().body.toInt(), 21 + started);
        }
        QCOMPARE(sessions[0]->statuses, QList<int>());
        QCOMPARE(sessions[1]->statuses, QList{200});
        QCOMPARE(sessions[5]->statuses, QList{0});
        QCOMPARE(sessions[7]->statuses, QList{0});
        for (auto session = sessions.rbegin(); session != sessions.rend(); ++session)
            session->reset();
    }

    void expiredLoginGoesToTheHolderAndNotToTheOwner()
    {
        QSignalSpy overdue(&m_host.login(), &CPassportLoginServer::signal_UserOverdue);
        m_server.script(key, expiredLogin);
        Owned session;
        session.post(request(), {});
        WAIT_FOR_EQUAL(overdue.size(), 1);
        QVERIFY(session.statuses.isEmpty());
        QVERIFY(!hurryNextTimer(&session));
    }

    void relativeRedirectTakesTheBodyButNotTheHeaders()
    {
        m_server.script(key, Reply::redirect("../other/call"));
        m_server.script(otherKey, Reply());
        QCOMPARE(postAndWait(), QList{200});
        const standin::Request redirected = m_server.requests(otherKey).value(0);
        QCOMPARE(redirected.body, "a=1");
        QCOMPARE(redirected.header("Content-Type"), "application/x-www-form-urlencoded");
        QCOMPARE(redirected.header("X-Owner") + redirected.authId(), "");
    }

    void redirectThatHoldsTheOwnAddressRepeatsTheRequestWithTheStoredHeaders()
    {
        m_server.script(key, Reply::redirect(m_server.url("/login/page?service=") + m_server.url(key)));
        Owned session;
        const CHttpSession::RawHeaders headers{{"X-Again", "yes"}};
        session.postWithRedirectRaw(request(), "a=1", &headers);
        WAIT_FOR(!session.statuses.isEmpty());
        const auto requests = m_server.requests(key);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].header("X-Again"), "");
        QCOMPARE(requests[1].header("X-Again") + requests[1].header("X-Owner") + requests[1].body, "yesyesa=1");
    }

    void redirectsEndAfterTen()
    {
        m_server.script(key, Reply::redirect(m_server.url(key)), standin::Server::always);
        QCOMPARE(postAndWait(), QList{302});
        QCOMPARE(m_server.requests(key).size(), 11);
    }

    void onlyTheDownloadSessionStopsAtAStorage()
    {
        m_server.script(key, Reply::redirect(m_server.url(otherKey) + "?BRIMOAccessKeyId=hush"), 2);
        QCOMPARE(postAndWait<HttpFileDownload>(), QList{302});
        QVERIFY(m_server.requests(otherKey).isEmpty());
        QCOMPARE(postAndWait(), QList{404});
        QVERIFY(!m_host.logText().contains("hush"));
    }

    void getDoesNotFollowARedirectToALocalFile()
    {
        m_server.script(key, Reply::redirect("file:///etc/passwd"));
        Owned session;
        session.get(request());
        WAIT_FOR_EQUAL(session.statuses, QList{302});
        QCOMPARE(m_server.requests(key).value(0).method, "GET");
    }

    void loginCookiesTravelBothWaysAndStayOutOfTheLog()
    {
        const QString loginKey = "/Passport/internalpassporturl";
        m_host.login().setTGC("secret-tgc");
        m_server.script(loginKey, Reply()
                                      .withHeader("Set-Cookie", "imAuthId=secret-auth")
                                      .withHeader("Set-Cookie", "im_ids_r_me=secret-ids")
                                      .withHeader("Set-Cookie", "balancer=7; Path=/"));
        QCOMPARE(postAndWait(loginKey), QList{200});
        QCOMPARE(m_server.requests(loginKey).value(0).cookie("IMTGC"), "secret-tgc");
        QCOMPARE(m_host.login().getAuthID(), "secret-auth");
        QCOMPARE(m_host.login().getIdsR(), "secret-ids");

        // The jar now has a cookie for every address.
        postAndWait();
        QCOMPARE(m_server.requests(key).value(0).header("Cookie"), "imAuthId=secret-auth; balancer=7");
        QVERIFY(m_host.logText().contains("CHttpSession::post().url=" + m_server.url(key)));
        QVERIFY(!m_host.logText().contains("secret-"));
    }
};

MURMEL_TEST_MAIN(HttpSessionTest)

#include "HttpSessionTest.moc"
