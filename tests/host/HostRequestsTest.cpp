#include "common/CommonFun.h"
#include "data/VoteStatusData.h"
#include "host/BaseEvent.h"
#include "host/HostChannel.h"
#include "host/MurmelEventProcess.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QScopeGuard>

using Host = MurmelEventProcess;
using Call = std::function<void()>;
Q_DECLARE_METATYPE(Call)

namespace {

const QString own = "{4188F242-B145-4416-8499-DC0257271F60}";
const QString window = "{D2421E81-FC91-45ce-BA71-7116B45D04B1}";
const QString contacts = "{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}";
const QString heads = "{5EE3221F-AC38-4b54-9DDF-83773A91981B}";
const QString card = "{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}";
const QString viewer = "{FE9829B7-5267-D9AA-3917-514F39C709F0}";
const QString nobody;

const QString a = "a";
const QString b = "b";

QString describe(int code, const char* delivery, const QString& to, const QString& from, const QByteArray& payload)
{
    return QString("%1 %2 to %3 from %4: %5\n").arg(QString::number(code, 16), delivery, to, from, payload.toHex());
}

QString sent(int code, const QString& to, const QByteArray& payload = {}, const QString& from = own)
{
    return describe(code, "sent", to, from, payload);
}

QString posted(int code, const QString& to, const QByteArray& payload = {}, const QString& from = own)
{
    return describe(code, "posted", to, from, payload);
}

QString eventsOf(const Call& call)
{
    TestHost::instance().clearRequests();
    call();
    QCoreApplication::sendPostedEvents();
    QString events;
    for (const TestHost::Request& event : TestHost::instance().requests())
        events +=
            describe(int(event.code), event.async ? "posted" : "sent", event.receiverId, event.senderId, event.payload);
    return events;
}

} // namespace

class HostRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance().handle(HostRequest::IsOnline, {}); }

    void requestsReachTheirModules_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("events");
        const auto row = [](const char* name, const Call& call, const QString& events) {
            QTest::newRow(name) << call << events;
        };
        const QString file = QCoreApplication::applicationFilePath();

        row("close", Host::closeMainWindow, sent(0x1234, window));
        row("minimise", Host::minimizeMainWindow, sent(0x1235, window, {}, card));
        row("maximise", Host::maximizeMainWindow,
            sent(0x1236, window, {}, card) + posted(0x1236, viewer) + posted(0x1236, card));
        row("skin", Host::openSkinSetting, sent(0x11af, window));
        row(
            "badge", [] { Host::setNewContentBadge(true); }, sent(0x124c, window, "\x01"));
        row(
            "tell unread", [] { Host::sendUnreadCount(258); }, sent(0x1199, window, QByteArray::fromHex("00000102")));
        row("ask unread", Host::queryUnreadCount, sent(0x119a, window));
        row("ask avatar", Host::queryUnreadAvatarId, sent(0x1247, window));
        row(
            "chat", [] { Host::openChatWindow(a, false); },
            sent(0x105b, window, QByteArray::fromHex("00000002006100")));
        row(
            "emoticons",
            [] {
                Host::showEmoticonPicker(a, {3, 4});
            },
            sent(0x12c0, window, writePayload(a, QPoint(3, 4), 2, false)));
        row(
            "vote detail", [] { Host::showVoteDetail(a, b); }, posted(0x1262, window, writePayload(a, b)));
        row("vote page", Host::showVotePage, posted(0x125e, window, {}, nobody));
        row(
            "groups", [] { Host::getGroupList(true); }, sent(0x1109, contacts, "\x01"));
        row(
            "members", [] { Host::getGroupMemberIds(a, true); }, sent(0x10ff, contacts, writePayload(a, true)));
        row(
            "contact", [] { Host::getFriendData(a); }, sent(0x103d, contacts, writePayload(a)));
        row("self", Host::getSelfInfo, sent(0x10e3, contacts, {}, nobody));
        row(
            "is friend", [] { Host::isFriend(a); }, sent(0x10f1, contacts, writePayload(a)));
        row("online", Host::isOnline, sent(0x1041, heads));
        row(
            "presence", [] { Host::getUserStatus(a); }, "");
        row(
            "heads", [] { Host::requestHeadImages({a}, {b}, true); },
            posted(0x103f, heads, writePayload(QStringList{a}, QStringList{b}, true)));
        row(
            "shipped head", [] { Host::getHeadImagePath(a, "Resources/images/x.png"); }, "");
        row(
            "missing head", [] { Host::getHeadImagePath(a, "/no/b", 1, b); },
            sent(0x121d, heads, writePayload(a, b, QString("/no/b"), 1, b)));
        row(
            "room's head", [=] { Host::getHeadImagePath(a, file, 3); }, "");
        row(
            "person's head", [=] { Host::getHeadImagePath(a, file); }, posted(0x121e, heads, writePayload(a, file)));
        row(
            "person's head again", [=] { Host::getHeadImagePath(a, file); }, "");
        row(
            "contact card", [] { Host::showContactCard(a); }, sent(0x10b2, card, writePayload(a)));
        row(
            "person card", [] { Host::showPersonInfo(a, 1, 2, 3, true, false); },
            sent(0x10ab, card, writePayload(a, 1, 2, 3, true, false)));
        row("hide card", Host::hidePersonInfo, posted(0x10ac, card, {}, nobody));
        row(
            "image",
            [] {
                Host::viewImage(a, {a, b});
            },
            sent(0x1190, viewer, writePayload(a, QStringList{a, b})));
    }

    void requestsReachTheirModules()
    {
        QFETCH(Call, call);
        QTEST(eventsOf(call), "events");
    }

    void unansweredQuestionsGiveDefaults()
    {
        // Read back as an answer, these payloads would be a wild address, a true and a list.
        QCOMPARE(Host::getFriendData("a long enough jid").getUserJid(), "");
        QCOMPARE(Host::isFriend(QString()), false);
        QCOMPARE(Host::getGroupMemberIds(b, true), QStringList());
        QCOMPARE(Host::getHeadImagePath(a, "/no/b", 1), "Resources/images/CommonCtrls/kvim_muchead_max.png");
        QCOMPARE(Host::getHeadImagePath(a, "/no/b", 7), "Resources/images/FriendDetail/defaultHead.png");
    }

    void answersAreCopiedFromTheHost()
    {
        TestHost& host = TestHost::instance();
        FriendData contact;
        contact.setUserId("7");
        const QStringList groups{a, b};
        host.answer(HostRequest::GetFriendData, addressOf(&contact));
        host.answer(HostRequest::GetSelfInfo, addressOf(&contact));
        host.answer(HostRequest::GetGroupList, addressOf(&groups));
        host.answer(HostRequest::GetGroupMemberIds, groups);
        host.answer(HostRequest::QueryUnreadCount, 12);
        host.answer(HostRequest::QueryUnreadAvatarId, b);
        host.answer(HostRequest::IsFriend, true);

        QCOMPARE(Host::getFriendData(a).getUserId(), "7");
        QCOMPARE(Host::getSelfInfo().getUserId(), "7");
        QCOMPARE(Host::getGroupList(true), groups);
        QCOMPARE(Host::getGroupMemberIds(a, true), groups);
        QCOMPARE(Host::queryUnreadCount(), 12);
        QCOMPARE(Host::queryUnreadAvatarId(), b);
        QVERIFY(Host::isFriend(a));

        host.answer(HostRequest::GetFriendData, qint64(0));
        QCOMPARE(Host::getFriendData(a).getUserId(), "");
        CommonFun::setContactMap({{a, contact}});
        QCOMPARE(eventsOf([] { QCOMPARE(Host::getFriendData(a).getUserId(), "7"); }), "");
    }

    void voteStatusOutlivesItsSender()
    {
        QString received;
        TestHost::instance().handle(HostRequest::SendVoteStatus, [&](const QByteArray& payload) {
            received = objectIn<VoteStatusData>(payload)->getVoteId();
            return QByteArray();
        });
        const QString events = eventsOf([] {
            VoteStatusData status;
            status.setVoteId("42");
            Host::sendVoteStatus(status);
        });
        QVERIFY(events.startsWith(posted(0x1264, viewer).chopped(1)));
        QCOMPARE(received, "42");
    }

    void requestsAreDroppedOnceTheReceiverIsGone()
    {
        const auto restore = qScopeGuard([] { HostChannel::setReceiver(&TestHost::instance()); });
        {
            QObject shortLived;
            HostChannel::setReceiver(&shortLived);
        }
        QVERIFY(!Host::isFriend(a));

        auto owned = std::make_shared<int>();
        HostChannel::deliver(new BaseEvent(0x1264, {}, viewer, own, {owned}, true, true));
        QCOMPARE(owned.use_count(), 1);
    }
};

MURMEL_TEST_MAIN(HostRequestsTest)
#include "HostRequestsTest.moc"
