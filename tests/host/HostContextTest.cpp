/*
 * Checks the functions through which the program reaches its host's data: server settings, request
 * headers, contacts, presence and rooms. CommonFun works on the context last handed to
 * setGlobalData(), so init() installs an empty one before each test and the tests then fill in
 * just what they need. Reads go back through CommonFun or the context itself.
 */
#include "host/HostContext.h"
#include "common/CommonFun.h"
#include "host/CPassportLoginServer.h"
#include "host/CServerSettings.h"
#include "support/TestMain.h"

#include <QNetworkRequest>

namespace {

using States = QList<int>;

// The list must have three entries, in the order of the setters.
PresenceData presence(const States& states, bool valid = true)
{
    PresenceData data;
    data.setState1(states[0]);
    data.setState2(states[1]);
    data.setState3(states[2]);
    data.setValid(valid);
    return data;
}

States statesOf(const QString& id)
{
    const PresenceData data = CommonFun::userStatusMap({id}).value(id);
    return {data.getState1(), data.getState2(), data.getState3()};
}

} // namespace

class HostContextTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Also drops the pointers to local settings and login objects that an earlier test left in
        // the context, since those objects ended with their test.
        m_context = {};
        CommonFun::setGlobalData(&m_context);
    }

    void serverSettingsMayBeAbsent()
    {
        // With no settings object the call must be harmless and leave no trace: the value read
        // next is the default 1500, not 7.
        CommonFun::setServerSettingsValue2(7);
        QCOMPARE(CommonFun::serverSettingsFlag1(), false);
        QCOMPARE(CommonFun::serverSettingsValue2(), 1500);

        CServerSettings settings;
        m_context.setServerSettings(&settings);
        QCOMPARE(CommonFun::serverSettingsFlag1(), true);
        CommonFun::setServerSettingsValue2(-1);
        QCOMPARE(CommonFun::serverSettingsValue2(), 1500);
        CommonFun::setServerSettingsValue2(7);
        QCOMPARE(CommonFun::serverSettingsValue2(), 7);
    }

    void requestsCarryOnlyTheLoginCookie()
    {
        QNetworkRequest source(QUrl("https://a.invalid/b?c=d"));
        source.setRawHeader("First", "1");
        source.setRawHeader("Authorization", "secret");
        source.setRawHeader("Cookie", "other=1");
        source.setRawHeader("Last", "2");
        // Without a login server the cookie is still sent, with nothing after the equals sign, and
        // it replaces the one in the source request.
        QCOMPARE(m_context.decorateRequest(source).rawHeader("Cookie"), "imAuthId=");

        CPassportLoginServer login;
        login.setAuthID("ticket");
        // This second call must not displace the first id, as the cookie expected below still
        // carries "ticket".
        login.setAuthID("");
        m_context.setPassportLoginServer(&login);
        const QNetworkRequest request = m_context.decorateRequest(source);
        QCOMPARE(request.url(), source.url());
        // Authorization is gone, the other headers keep their order, and Cookie moves to the end
        // because it is set anew.
        QCOMPARE(request.rawHeaderList(), (QList<QByteArray>{"First", "Last", "Cookie"}));
        QCOMPARE(request.rawHeader("Cookie"), "imAuthId=ticket");

        // Only the header of that exact name is left behind.
        QNetworkRequest lowerCase(source.url());
        lowerCase.setRawHeader("authorization", "kept");
        QCOMPARE(m_context.decorateRequest(lowerCase).rawHeader("authorization"), "kept");
    }

    void lookUpsSkipEmptyIdsAndAnswerUnknownOnes()
    {
        FriendData known;
        known.setUserId("7");
        CommonFun::setContactMap({{"known", known}});

        const auto contacts = CommonFun::contactsById({"absent", "", "known"});
        QCOMPARE(contacts.keys(), (QStringList{"absent", "known"}));
        QCOMPARE(contacts["known"].getUserId(), "7");
        // Asking for an unknown contact yields an entry in the result but must not add one to the
        // stored map.
        QCOMPARE(CommonFun::contactMap().size(), 1);
        QCOMPARE(CommonFun::userStatusMap({"absent"})["absent"].getUserId(), "absent");
    }

    void presenceUpdatesAreMerged_data()
    {
        QTest::addColumn<States>("update");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<States>("merged");
        // Each update meets a stored {1, 2, 3}, and the second state is always taken over. A third
        // state other than 0 is taken too, while the first stays 1. With a third state of 0, a
        // valid update replaces the first and keeps the stored 3; an invalid one keeps the first
        // and sets the third to 0.
        QTest::newRow("third state wins") << States{4, 5, 6} << true << States{1, 5, 6};
        QTest::newRow("valid takes the first") << States{4, 5, 0} << true << States{4, 5, 3};
        QTest::newRow("invalid clears the third") << States{4, 5, 0} << false << States{1, 5, 0};
    }

    void presenceUpdatesAreMerged()
    {
        QFETCH(States, update);
        QFETCH(bool, valid);
        // Nothing is stored for "u" yet, so this record keeps its first state although its third
        // is set; the merge rules apply from the second update on.
        CommonFun::updateUserStatuses({{"u", presence({1, 2, 3})}});
        CommonFun::updateUserStatuses({{"u", presence(update, valid)}});
        QTEST(statesOf("u"), "merged");

        CommonFun::resetUserStatuses();
        QCOMPARE(statesOf("u"), (States{0, 0, 0}));
    }

    void roomFlagsAreClearedOnlyForKnownRooms()
    {
        RoomData room;
        room.setFlag8(true);
        room.setFlag17(true);
        CommonFun::updateRooms({{"r", room}, {"", room}});
        CommonFun::clearRoomFlags("unknown");
        CommonFun::clearRoomFlags("r");

        // A single key shows two things: the second entry of the update was not stored, and
        // clearing "unknown" did not create a room.
        QCOMPARE(CommonFun::roomMap().keys(), QStringList{"r"});
        QVERIFY(!CommonFun::roomMap()["r"].getFlag8());
        QVERIFY(!CommonFun::roomMap()["r"].getFlag17());
    }

private:
    // CommonFun is given this object's address, so it is a member and outlives the single tests.
    HostContext m_context;
};

MURMEL_TEST_MAIN(HostContextTest)
#include "HostContextTest.moc"
