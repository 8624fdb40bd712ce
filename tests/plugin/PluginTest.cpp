#include "HostDialogs.h"
#include "PluginJourney.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "data/ServiceCardData.h"
#include "data/SysUIData.h"
#include "data/VoteShareData.h"
#include "data/VoteStatusData.h"
#include "host/BaseEvent.h"
#include "host/DynamicSignalSender.h"
#include "host/MurmelEventProcess.h"
#include "host/PluginInterface.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QStackedWidget>

using Host = MurmelEventProcess;
using Step = std::function<QString()>;
// Lets a callable be a column of a test table, so that each row can bring its own action.
Q_DECLARE_METATYPE(Step)

namespace {

// The ids under which modules address each other in events. This one is the plug-in's own, as
// pluginId() must confirm, and is the default sender in the helpers below.
const QString own = "{4188F242-B145-4416-8499-DC0257271F60}";
const QString window = "{D2421E81-FC91-45ce-BA71-7116B45D04B1}";
const QString contacts = "{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}";
const QString heads = "{5EE3221F-AC38-4b54-9DDF-83773A91981B}";
const QString card = "{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}";
const QString viewer = "{FE9829B7-5267-D9AA-3917-514F39C709F0}";
const QString nobody;

// From the seeded company.
const QString domain = "im.yunshan.example";
// A person's full id is the number, an at sign and the domain. The stranger's number has no
// contact, which makes the host answer with an empty record.
const QString suWan = "10004@" + domain;
const QString stranger = "99999@" + domain;

// Turns an event into one line of text, with code and payload in hex, so that a whole sequence can
// be compared as a string and a failure shows what differed. A minimise request reads "1235 sent
// to {D24…} from {77C…}: " and a line break, which lets expected events be joined with a plus.
QString describe(int code, bool async, const QString& to, const QString& from, const QByteArray& payload)
{
    return QString("%1 %2 to %3 from %4: %5\n")
        .arg(QString::number(code, 16), async ? "posted" : "sent", to, from, payload.toHex());
}

QString sent(int code, const QString& to, const QByteArray& payload = {}, const QString& from = own)
{
    return describe(code, false, to, from, payload);
}

QString posted(int code, const QString& to, const QByteArray& payload = {}, const QString& from = own)
{
    return describe(code, true, to, from, payload);
}

// Gives the title along with the visibility, so a wrong dialog fails too. A dialog without a title
// yields " shown" with its leading space, as some rows expect; a null pointer counts as not shown.
QString shown(const QWidget* widget)
{
    return widget && widget->isVisible() ? widget->windowTitle() + " shown" : QStringLiteral("nothing shown");
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

// The tests share one journey, created once and deleted at the end. Their order matters: the test
// of the window before any page must run first, because the later ones have init() bring up the
// moments.
class PluginTest : public QObject
{
    Q_OBJECT

    PluginJourney* m_journey = nullptr;

    StandInHost& host() { return m_journey->host(); }

    // Clears the record before the step, so that just the events of this step are returned, in the
    // order they were made. The step's own answer goes out through the pointer.
    QString eventsOf(const Step& step, QString* result)
    {
        m_journey->clearRequests();
        *result = step();
        QString events;
        for (const PluginJourney::Request& request : m_journey->requests())
            events += describe(request.code, request.async, request.receiverId, request.senderId, request.payload);
        return events;
    }

    /// The page in front and the tab and tools that the tab strip has, whether a detail view hides the strip or not.
    QString windowState()
    {
        // isHidden() asks for the widget's own state. isVisible() would also be false when a
        // parent is hidden, and the result would then depend on whether the strip itself is on
        // show.
        const auto shown = [this](const char* name) { return !m_journey->find(name)->isHidden(); };
        QString tabs = shown("pbtnDynamic") ? "moments tab" : "";
        tabs += shown("pbtnForum") ? "forum tab" : "";
        tabs += shown("mainbtnWidget") ? " with the square" : "";
        tabs += shown("pbtnForumRefresh") ? " with the forum's refresh" : "";
        return m_journey->pageInFront() + ", " + tabs;
    }

    void showMoments() { host().showPage(StandInHost::Page::Moments); }

private slots:
    void initTestCase() { m_journey = new PluginJourney; }

    void cleanupTestCase() { delete m_journey; }

    // Runs before each test and each row of a table. It undoes what a step may have left behind,
    // such as the offline state, an open dialog or a minimised window.
    void init()
    {
        // Only the first test sees the window before any page was shown in it.
        if (m_journey->pageInFront() == "none"
            && QTest::currentTestFunction() != QLatin1String("beforeAnyPageTheButtonsReachNone")) {
            showMoments();
            QVERIFY(QTest::qWaitForWindowExposed(m_journey->window()));
        }
        host().setOnline(true);
        host().dialogs().closeAll();
        m_journey->window()->showNormal();
    }

    // With no page in the stack, a click on any of these buttons has to pass without creating a
    // page or closing the window.
    void beforeAnyPageTheButtonsReachNone()
    {
        m_journey->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_journey->window()));
        for (const char* button : {"pbtnSquare", "pbtnMyDynamic", "pbtnPublish", "backBtn", "refreshBtn"})
            m_journey->click(button);
        QCOMPARE(m_journey->pageInFront(), QStringLiteral("none"));
        QCOMPARE(m_journey->find<QStackedWidget>("stackedWidget")->count(), 0);
        QVERIFY(m_journey->window()->isVisible());
    }

    void theInterfaceAnswersAsTheClientExpects()
    {
        // Loads the built library from beside the test program, so the metadata and the cast to
        // the interface are checked as a client would meet them.
        QPluginLoader loader(QCoreApplication::applicationDirPath() + "/libMurmelPlugin.so");
        QCOMPARE(loader.metaData()["IID"].toString(), PluginInterface_iid);
        QCOMPARE(loader.metaData()["className"].toString(), "MurmelPlugin");
        QObject* const root = loader.instance();
        QCOMPARE(loader.instance(), root);
        QVERIFY(root->qt_metacast("MurmelPlugin"));
        auto* const plugin = qobject_cast<PluginInterface*>(root);
        QVERIFY(plugin);

        QCOMPARE(plugin->pluginName(), "MurmelPlugin");
        QCOMPARE(plugin->pluginId(), own);
        // Its address merely serves as some non-null pointer; the answers have to be the same with
        // it and with null.
        int word = 0;
        QVERIFY(plugin->queryFlagA(nullptr, &word, root));
        QVERIFY(plugin->queryFlagB(&word, nullptr, nullptr));
        QVERIFY(plugin->queryList(&word, root).isEmpty());
        QCOMPARE(plugin->mainWidget(nullptr), m_journey->window());
        QCOMPARE(plugin->mainWidget(&word), m_journey->window());
        QCOMPARE(plugin->messageProcessor(), plugin->messageProcessor());

        // A new plug-in object reaches the same window and processor.
        QObject* const processor = plugin->messageProcessor();
        // The loader makes a new root object when the old one has been deleted. The window and
        // processor must not belong to the root object, or they would be gone here.
        delete root;
        auto* const again = qobject_cast<PluginInterface*>(loader.instance());
        QVERIFY(again);
        QCOMPARE(again->mainWidget(nullptr), m_journey->window());
        QCOMPARE(again->messageProcessor(), processor);
    }

    // Each row holds a request, the exact events it must cause and the answer that comes back. The
    // steps run later, after this function has returned, and some rows build on what an earlier
    // one left in the host, so the order of the rows counts.
    void requestsReachTheClientWhichAnswersThem_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("result");
        const auto row = [](const char* name, const Step& step, const QString& events, const QString& result = {}) {
            QTest::newRow(name) << step << events << result;
        };
        // Wraps a request that returns nothing as a step with an empty answer.
        const auto act = [](const std::function<void()>& request) {
            return [request] {
                request();
                return QString();
            };
        };
        StandInHost& client = host();
        HostDialogs& dialogs = client.dialogs();
        const QString headFolder = QDir::homePath() + "/Documents/KorvelImFiles/10001/designHeadImage/";

        row("close", act(Host::closeMainWindow), sent(0x1234, window));
        row("minimise", act(Host::minimizeMainWindow), sent(0x1235, window, {}, card));
        // Maximising causes three events: the request to the window, then the same code posted to
        // the viewer and the card module. The request bears the card module's id as its sender, as
        // for minimising, and not the plug-in's own.
        row("maximise", act(Host::maximizeMainWindow),
            sent(0x1236, window, {}, card) + posted(0x1236, viewer) + posted(0x1236, card));
        row(
            "skin chooser",
            [&] {
                Host::openSkinSetting();
                return shown(dialogs.skinChooser());
            },
            sent(0x11af, window), "Skins shown");
        row("new posts badge", act([] { Host::setNewContentBadge(false); }), sent(0x124c, window, writePayload(false)));
        // The count is told and then asked back, so the 7 shows that the host has stored it and
        // not just that an event went out.
        row(
            "tell unread",
            [] {
                Host::sendUnreadCount(7);
                return QString::number(Host::queryUnreadCount());
            },
            sent(0x1199, window, writePayload(7)) + sent(0x119a, window), "7");
        row(
            "ask unread",
            [&] {
                client.setUnread(12, "avatar10004");
                return QString::number(Host::queryUnreadCount());
            },
            sent(0x119a, window), "12");
        // Relies on the row before, which gave the host this avatar id.
        row(
            "ask unread avatar", [] { return Host::queryUnreadAvatarId(); }, sent(0x1247, window), "avatar10004");
        row(
            "chat",
            [&] {
                Host::openChatWindow(suWan, false);
                return shown(dialogs.chat());
            },
            sent(0x105b, window, writePayload(suWan, false)), "Chat with 苏婉 shown");
        row(
            "emoticons",
            [&] {
                Host::showEmoticonPicker("PublishForum", {30, 40});
                return shown(dialogs.emoticonPicker());
            },
            sent(0x12c0, window, writePayload(QString("PublishForum"), QPoint(30, 40), 2, false)), " shown");
        // The request is posted and not sent, so it waits in the queue. Delivering the host's
        // posted events by hand makes the dialog appear before the step looks for it.
        row(
            "vote detail",
            [&] {
                Host::showVoteDetail("1", "今年团建去哪里？");
                QCoreApplication::sendPostedEvents(&client);
                return shown(dialogs.voteDetail());
            },
            posted(0x1262, window, writePayload(QString("1"), QString("今年团建去哪里？"))), "Vote shown");
        row(
            "vote page",
            [&] {
                Host::showVotePage();
                QCoreApplication::sendPostedEvents(&client);
                return shown(dialogs.votePage());
            },
            posted(0x125e, window, {}, nobody), "Votes shown");
        row(
            "groups", [] { return Host::getGroupList(true).join(','); }, sent(0x1109, contacts, writePayload(true)),
            "我的同事,产品与设计,常联系");
        // The domain is cut from the joined answer to keep the expected list short; the real ids
        // carry it.
        row(
            "group members", [] { return Host::getGroupMemberIds("产品与设计", true).join(',').remove("@" + domain); },
            sent(0x10ff, contacts, writePayload(QString("产品与设计"), true)), "10004,10008,10010,10019");
        // A contact already in the shared map is answered without an event. The next row asks for
        // an id that is not there, which costs one request and still returns an empty record.
        row(
            "cached contact", [] { return Host::getFriendData(suWan).getVcardInfo().getNickName(); }, "", "苏婉");
        row(
            "unknown contact", [] { return Host::getFriendData(stranger).getUserId(); },
            sent(0x103d, contacts, writePayload(stranger)), "");
        row(
            "self", [] { return Host::getSelfInfo().getVcardInfo().getNickName(); }, sent(0x10e3, contacts, {}, nobody),
            "林晓");
        row(
            "a friend", [] { return yesNo(Host::isFriend(suWan)); }, sent(0x10f1, contacts, writePayload(suWan)),
            "yes");
        row(
            "no friend", [] { return yesNo(Host::isFriend(stranger)); }, sent(0x10f1, contacts, writePayload(stranger)),
            "no");
        row(
            "online", [] { return yesNo(Host::isOnline()); }, sent(0x1041, heads), "yes");
        // The host stays offline after this step until init() sets it online again before the next
        // row.
        row(
            "offline",
            [&] {
                client.setOnline(false);
                return yesNo(Host::isOnline());
            },
            sent(0x1041, heads), "no");
        // Presence is answered without a request, hence the empty event text.
        row(
            "presence", [] { return QString::number(Host::getUserStatus("10002@" + domain).getState1()); }, "",
            QString::number(PresenceData::DoNotDisturb));
        row(
            "contact card",
            [&] {
                Host::showContactCard("10004");
                return shown(dialogs.contactCard());
            },
            sent(0x10b2, card, writePayload(QString("10004"))), "Contact card shown");
        row(
            "person card",
            [&] {
                Host::showPersonInfo(suWan, 300, 400, 60, false, false);
                return shown(dialogs.personCard());
            },
            sent(0x10ab, card, writePayload(suWan, 300, 400, 60, false, false)), " shown");
        // The card is first shown, so that hiding it has something to act on. Showing is sent and
        // takes effect at once; hiding is posted and has to be delivered before the check.
        row(
            "hide person card",
            [&] {
                Host::showPersonInfo(suWan, 300, 400, 60, false, false);
                Host::hidePersonInfo();
                QCoreApplication::sendPostedEvents(&client);
                return shown(dialogs.personCard());
            },
            sent(0x10ab, card, writePayload(suWan, 300, 400, 60, false, false)) + posted(0x10ac, card, {}, nobody),
            "nothing shown");
        row(
            "image",
            [&] {
                const QString picture = QDir::currentPath() + "/Resources/SystemAvatar/3.jpg";
                Host::viewImage(picture, {picture});
                return shown(dialogs.imageViewer());
            },
            sent(0x1190, viewer,
                 writePayload(QDir::currentPath() + "/Resources/SystemAvatar/3.jpg",
                              QStringList{QDir::currentPath() + "/Resources/SystemAvatar/3.jpg"})),
            "Picture shown");
        // The head images come last: the pages follow a new head image in their own time.
        const QString existing = QCoreApplication::applicationFilePath();
        // The steps for head images capture by copy, because the two path strings are locals of
        // this function and are gone when the steps run. For a file that is not there the request
        // carries the bare name and the full path, and the default picture is returned meanwhile.
        row(
            "missing head", [=] { return Host::getHeadImagePath(suWan, headFolder + "unseen.jpg"); },
            sent(0x121d, heads, writePayload(suWan, QString("unseen.jpg"), headFolder + "unseen.jpg", 0, QString())),
            "Resources/images/FriendDetail/defaultHead.png");
        // The file exists, so its path is returned at once, and a posted request asks the host to
        // bring it up to date. The program's own file is used simply because it is certain to
        // exist.
        row(
            "stale head", [=] { return Host::getHeadImagePath(stranger, existing); },
            posted(0x121e, heads, writePayload(stranger, existing)), existing);
        // The same person and path were asked for in the row before; a second call must not post
        // the request again.
        row(
            "stale head again", [=] { return Host::getHeadImagePath(stranger, existing); }, "", existing);
        // A path under Resources comes back unchanged and without an event, although the person is
        // unknown.
        row(
            "shipped head", [] { return Host::getHeadImagePath(stranger, "Resources/images/a.png", 3); }, "",
            "Resources/images/a.png");
        row("heads of people", act([] { Host::requestHeadImages({suWan}, {"1"}, true); }),
            posted(0x103f, heads, writePayload(QStringList{suWan}, QStringList{"1"}, true)));
    }

    void requestsReachTheClientWhichAnswersThem()
    {
        QFETCH(Step, step);
        QString result;
        // Compares with the row's column of that name, and shows both texts when they differ.
        QTEST(eventsOf(step, &result), "events");
        QTEST(result, "result");
    }

    void theVoteStatusLivesUntilTheViewerHasSeenIt()
    {
        QSignalSpy notes(&host(), &StandInHost::noted);
        VoteStatusData status;
        status.setVoteId("3");
        status.setTitle("晚班班车几点发车合适？");
        QString result;
        const QString events = eventsOf(
            [&] {
                Host::sendVoteStatus(status);
                return QString();
            },
            &result);
        // The expected line has an empty payload. Dropping its last blank and line break leaves
        // the part up to the colon, which matches the event whatever payload follows.
        QVERIFY2(events.contains(posted(0x1264, viewer).chopped(2)), qPrintable(events));
        // The host's note repeats the vote's id and title, which shows that the record could still
        // be read when the host handled the event.
        QVERIFY(std::any_of(notes.begin(), notes.end(), [](const QList<QVariant>& note) {
            return note.first().toString() == "vote 3 \"晚班班车几点发车合适？\" shared";
        }));
    }

    void theClientFetchesAMissingHeadAndTellsThePlugin()
    {
        const QString path = CommonFun::userInfo()->getHeadImageDir() + "avatar10005.jpg";
        // The file must be absent at the start, or the path itself would be returned and nothing
        // fetched.
        QFile::remove(path);
        QSignalSpy heads(DynamicSignalSender::instance(), &DynamicSignalSender::signal_updateFrdHead);
        const QString jid = "10005@" + domain;
        QCOMPARE(Host::getHeadImagePath(jid, path), "Resources/images/FriendDetail/defaultHead.png");
        QTRY_VERIFY(QFileInfo::exists(path));
        // Besides the file, the relay's signal has to arrive with the same person and path, since
        // that is how the pages learn of the new picture.
        QTRY_VERIFY(heads.contains({jid, path}));
    }

    void titleButtonsAskTheClientWhichActs()
    {
        // The page command tells the plug-in how the window stands.
        showMoments();
        QWidget* const social = m_journey->window();
        auto* const maximise = m_journey->find("btnMax");
        QSignalSpy notes(&host(), &StandInHost::noted);

        // The window is checked right after the click, without waiting: the request is sent and
        // not posted, so the client has acted when the click returns.
        m_journey->click("btnMax");
        QVERIFY(social->isMaximized());
        QCOMPARE(maximise->toolTip(), QObject::tr("restore"));
        m_journey->click("btnMax");
        QVERIFY(!social->isMaximized());
        QCOMPARE(maximise->toolTip(), QObject::tr("max"));
        // The client does not tell the plug-in of a change that it asked for itself.
        for (const QList<QVariant>& note : notes)
            QVERIFY2(!note.first().toString().startsWith("told the plug-in 1236"), qPrintable(note.first().toString()));

        // A change that the client makes itself is told, and the button follows it.
        host().toggleMaximized();
        QVERIFY(social->isMaximized());
        QCOMPARE(maximise->toolTip(), QObject::tr("restore"));
        host().toggleMaximized();
        QCOMPARE(maximise->toolTip(), QObject::tr("max"));

        // A double-click on the title area maximises; one just above the tabs' lower edge does not.
        QTest::mouseDClick(social, Qt::LeftButton, {}, {social->width() / 2, 10});
        QVERIFY(social->isMaximized());
        social->showNormal();
        // The two bars' heights together, less 5 pixels, give a point just above the lower edge of
        // the tabs, still within the upper bars but outside the part that reacts.
        const int lowEdge = m_journey->find("titleWidget")->height() + m_journey->find("topBtnWidget")->height() - 5;
        QTest::mouseDClick(social, Qt::LeftButton, {}, {social->width() / 2, lowEdge});
        QVERIFY(!social->isMaximized());

        m_journey->click("btnMin");
        QVERIFY(social->windowState() & Qt::WindowMinimized);
        social->showNormal();

        // The client has to report closing exactly once. The window is then shown again for the
        // tests that follow.
        QSignalSpy closed(&host(), &StandInHost::closed);
        m_journey->click("btnClose");
        QVERIFY(!social->isVisible());
        QCOMPARE(closed.count(), 1);
        showMoments();
    }

    void aSkinChosenInTheClientRecoloursTheWindow()
    {
        m_journey->click("pbtnSkinChange");
        QWidget* const chooser = host().dialogs().skinChooser();
        QVERIFY(chooser && chooser->isVisible());
        // The buttons of the chooser are found by object name. The click both applies the skin and
        // closes the chooser, and the new colours must be there without waiting.
        QTest::mouseClick(chooser->findChild<QAbstractButton*>("ThemeBlue"), Qt::LeftButton);
        QVERIFY(!chooser->isVisible());

        auto* const tab = m_journey->find("pbtnDynamic");
        QVERIFY2(tab->styleSheet().contains("color:#2f7fd8"), qPrintable(tab->styleSheet()));
        // The tab's lower border is drawn in the accent colour.
        const QImage drawn = tab->grab().toImage();
        // Looks at the middle of the lowest pixel row, because a style sheet that merely contains
        // the colour would not prove that the border is painted.
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() - 1), QColor("#2f7fd8"));
    }

    void aThousandNoticesShowTheRedDotAndACappedCount()
    {
        showMoments();
        // The values are the flag that hides the alert, the count, the page it concerns (0 for the
        // moments, 1 for the forum) and the sender's picture.
        host().tell(HostMessage::UnreadCount, false, 1000, 0, QString("12"));
        auto* const dot = m_journey->find<QLabel>("unreadDot");
        QVERIFY(dot && dot->isVisible());
        const QImage drawn = dot->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(255, 0, 0));
        auto* const bubble = m_journey->find("MsgAlertWidget");
        QVERIFY(bubble && bubble->isVisible());
        QCOMPARE(bubble->findChild<QLabel*>("msgLabel")->text(), "999+" + QObject::tr("newmsgnum"));

        // The boundary: 999 is written out in full, while 1000 above is shortened to 999+.
        host().tell(HostMessage::UnreadCount, false, 999, 0, QString("12"));
        QCOMPARE(bubble->findChild<QLabel*>("msgLabel")->text(), "999" + QObject::tr("newmsgnum"));

        // Hiding all takes both away; a new count brings both back.
        host().tell(HostMessage::UnreadCount, true, 5, 0, QString());
        QVERIFY(!dot->isVisible());
        QVERIFY(!bubble->isVisible());
        host().tell(HostMessage::UnreadCount, false, 5, 0, QString());
        QVERIFY(dot->isVisible());
        QVERIFY(bubble->isVisible());
        // A count of 0 takes the dot away and leaves the bubble.
        host().tell(HostMessage::UnreadCount, false, 0, 0, QString());
        QVERIFY(!dot->isVisible());
        QVERIFY(bubble->isVisible());

        // Told while the window is closed, the bubble waits for the window to show.
        m_journey->window()->hide();
        host().tell(HostMessage::UnreadCount, false, 3, 0, QString());
        // With the window closed nothing in it is visible, so the widgets' own flags are compared:
        // the dot is already switched on, the bubble still off.
        QVERIFY(!dot->isHidden());
        QVERIFY(bubble->isHidden());
        m_journey->window()->showNormal();
        QVERIFY(bubble->isVisible());
    }

    void theBubbleStaysUnderTheNoticeButtonWhateverTheWindowsSize()
    {
        showMoments();
        host().tell(HostMessage::UnreadCount, false, 4, 0, QString("12"));
        auto* const bubble = m_journey->find("MsgAlertWidget");
        QVERIFY(bubble && bubble->isVisible());
        const QWidget* const notices = m_journey->find("altWithMeBtn");
        // Measures how far the middle of the bubble's top edge lies from the middle of the
        // button's lower edge. Both points are mapped into the same window first, since the two
        // widgets may have different parents.
        const auto offset = [bubble, notices] {
            const QPoint under = notices->mapTo(bubble->window(), QPoint(notices->width() / 2, notices->height()));
            const QPoint top = bubble->mapTo(bubble->window(), QPoint(bubble->width() / 2, 0));
            return top - under;
        };
        // Centred under the button; halving each width may lose a pixel.
        const auto isUnder = [&offset] { return std::abs(offset().x()) <= 1 && offset().y() == 0; };
        QVERIFY2(isUnder(), qPrintable(QString("%1,%2").arg(offset().x()).arg(offset().y())));

        QWidget* const window = m_journey->window();
        const QSize before = window->size();
        window->resize(before + QSize(300, 120));
        // Repeats the check until it holds or times out, as the layout may move the button only
        // after the resize has been handled.
        QTRY_VERIFY2(isUnder(), qPrintable(QString("%1,%2").arg(offset().x()).arg(offset().y())));
        window->resize(before);
        QTRY_VERIFY2(isUnder(), qPrintable(QString("%1,%2").arg(offset().x()).arg(offset().y())));
        // Hides the alert again, so that the next test does not start with this bubble.
        host().tell(HostMessage::UnreadCount, true, 0, 0, QString());
    }

    void theBubbleFetchesOnlyAvatarsThatItMayStoreAndShowsTheLatest()
    {
        showMoments();
        const QString cache = CommonFun::userInfo()->getUserDataPath() + "/dynamic/";
        standin::Server& server = m_journey->services().server;
        // A name counts as asked for when it appears in the body or the query of any request the
        // server recorded.
        const auto asked = [&server](const QByteArray& name) {
            const QList<standin::Request> requests = server.requests();
            return std::any_of(requests.begin(), requests.end(), [&name](const standin::Request& request) {
                return request.body.contains(name) || request.query.contains(name);
            });
        };
        const auto tellSender = [this](const QString& photo) {
            host().tell(HostMessage::UnreadCount, false, 4, 0, photo);
        };
        auto* const head = m_journey->find("MsgAlertWidget")->findChild<QLabel*>("headLabel");
        const auto shownHead = [head] { return head->pixmap(Qt::ReturnByValue).toImage(); };

        server.reset();
        // Two names with path parts, which would lead out of the cache folder, precede a plain
        // one. When the plain one's file has arrived, the first two have had their turn, so
        // finding no request for them means that none was made.
        tellSender("../avatar10005");
        tellSender("avatar10005/..");
        tellSender("avatar10006");
        QTRY_VERIFY(QFileInfo::exists(cache + "avatar10006.jpg"));
        // The temporary name must be gone once the picture is stored under its final one.
        QVERIFY(!QFileInfo::exists(cache + "avatar10006.jpg.tmp"));
        QVERIFY(asked("avatar10006"));
        QVERIFY(!asked("avatar10005"));

        // A download that ends after another sender came is not shown.
        tellSender("avatar10007");
        // The number replaces the sender whose picture is still on its way. Its head is taken as
        // the reference straight away, before the download can end.
        tellSender("12");
        const QImage systemHead = shownHead();
        QTRY_VERIFY(QFileInfo::exists(cache + "avatar10007.jpg"));
        // The file may exist a moment before its arrival is reported inside the plug-in; the pause
        // gives a wrong update the time to show itself.
        QTest::qWait(100);
        QCOMPARE(shownHead(), systemHead);
    }

    // Each row sends a message and names the page and tab strip expected afterwards. Most start
    // from the forum: a row that ends in the moments thus proves a switch, and one that ends in
    // the forum proves that the message left the page alone.
    void hostMessagesReachTheirPage_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("state");
        const auto row = [](const char* name, const Step& step, const QString& state) {
            QTest::newRow(name) << step << state;
        };
        StandInHost& client = host();
        const auto tell = [&client](HostMessage code, const QByteArray& payload) {
            return [&client, code, payload] {
                client.sendToPlugin(code, payload);
                return QString();
            };
        };
        // Brings the forum to the front before the message, so that the result does not depend on
        // the row before.
        const auto forumThen = [&client](HostMessage code, const QByteArray& payload) {
            return [&client, code, payload] {
                client.showPage(StandInHost::Page::Forum);
                client.sendToPlugin(code, payload);
                return QString();
            };
        };
        // The payloads carry the addresses of these records and are read when the rows run, after
        // this function has ended; hence static.
        static ServiceCardData card;
        static VoteShareData vote;
        // A zero where a record's address belongs. Messages with it must be survived and leave the
        // page as it is.
        const QByteArray none = writePayload(qint64(0));
        // Whichever way a page comes to the front, the strip has its tab and tools.
        const QString moments = "DynamicDialog, moments tab with the square";
        const QString forum = "ForumDialog, forum tab with the forum's refresh";

        row("moments", tell(HostMessage::ShowMomentsPage, writePayload(false, QString(), QByteArray(), 0)), moments);
        row("forum", tell(HostMessage::ShowForumPage, writePayload(false, QString(), QByteArray(), 0)), forum);
        row("topic list", forumThen(HostMessage::ShowTopicList, writePayload(true)), moments);
        row("a person after the forum",
            forumThen(HostMessage::ShowMomentsPage, writePayload(false, QString("10004"), QByteArray(), 0)), moments);
        row(
            "a board after the moments",
            [&client] {
                client.showPage(StandInHost::Page::Moments);
                client.showPage(StandInHost::Page::Forum, "201", 3);
                return QString();
            },
            forum);
        row("service card", forumThen(HostMessage::ShareServiceCard, writePayload(addressOf(&card))), forum);
        // The number in the payload chooses the page: 0 brings the moments to the front, 1 keeps
        // the forum.
        row("unread mark of the moments", forumThen(HostMessage::ShowUnreadMark, writePayload(0)), moments);
        row("unread mark of the forum", forumThen(HostMessage::ShowUnreadMark, writePayload(1)), forum);
        row("refresh alert in the forum", forumThen(HostMessage::RefreshMessageAlert, {}), forum);
        row("vote in the forum", forumThen(HostMessage::VoteMade, writePayload(addressOf(&vote))), forum);
        row("enable vote button", forumThen(HostMessage::EnableVoteButton, {}), forum);
        row("no vote", forumThen(HostMessage::VoteMade, none), forum);
        row("no card", forumThen(HostMessage::ShareServiceCard, none), forum);
        // The message is addressed to the contacts module, so the processor must leave it alone
        // even though it handles this code when the message is its own.
        row(
            "to another module",
            [&client] {
                client.showPage(StandInHost::Page::Forum);
                BaseEvent message(int(HostMessage::ShowTopicList), {}, contacts, own, {}, true, false);
                QCoreApplication::sendEvent(client.messageProcessor(), &message);
                return QString();
            },
            forum);
        // A message without a receiver is acted on, unlike the one before, and the moments come to
        // the front.
        row(
            "to no module",
            [&client] {
                client.showPage(StandInHost::Page::Forum);
                BaseEvent message(int(HostMessage::ShowTopicList), writePayload(false), nobody, contacts, {}, true,
                                  false);
                QCoreApplication::sendEvent(client.messageProcessor(), &message);
                return QString();
            },
            moments);
    }

    void hostMessagesReachTheirPage()
    {
        QFETCH(Step, step);
        step();
        QTEST(windowState(), "state");
    }

    void aPageCommandAsksForTheNoticeCountUnlessATopicOrCardComes()
    {
        // Sends one page command and tells whether the plug-in asked for the notice count because
        // of it. The record is cleared first, so that earlier questions do not count.
        const auto asksForCount = [this](const QString& target, const QByteArray& extra, int kind) {
            m_journey->clearRequests();
            host().tell(HostMessage::ShowMomentsPage, false, target, extra, kind);
            const QList<PluginJourney::Request> requests = m_journey->requests();
            return std::any_of(requests.begin(), requests.end(), [](const PluginJourney::Request& request) {
                return request.code == int(HostRequest::QueryUnreadCount);
            });
        };
        QVERIFY(asksForCount({}, {}, 0));
        QVERIFY(asksForCount("10004", {}, 0));
        // Kind 3 opens a topic, with the target as its id; kind 1, below, comes with an
        // attachment. For both the count is not asked for.
        QVERIFY(!asksForCount("101", {}, 3));
        // An attachment without a record is ignored; a shared vote is the window's to delete.
        QVERIFY(!asksForCount({}, writePayload(qint64(0)), 1));
        QVERIFY(!asksForCount({}, StandInHost::attachmentOf(new VoteShareData), 1));
        QCOMPARE(windowState(), "DynamicDialog, moments tab with the square");

        // The forum takes no maximised state from the command.
        const QString before = m_journey->find("btnMax")->toolTip();
        // The first value says that the window is maximised. The moments adopt it, whereas for the
        // forum the button's tip must stay as it was.
        host().tell(HostMessage::ShowForumPage, true, QString(), QByteArray(), 0);
        QCOMPARE(m_journey->find("btnMax")->toolTip(), before);
    }

    void theNoticeButtonLooksCheckedWhileTheForumShowsItsNotices()
    {
        host().showPage(StandInHost::Page::Forum);
        host().tell(HostMessage::UnreadCount, false, 2, 1, QString("12"));
        // The common controls' button shows its checked state in the glyph's colour.
        const auto look = [this] {
            return m_journey->find("altWithMeBtn")->findChild<QAbstractButton*>()->styleSheet();
        };
        // Taken before the first click as the reference; the tests compare looks and so need not
        // know the colours.
        const QString unchecked = look();
        auto* const dot = m_journey->find("unreadDot");

        m_journey->click("altWithMeBtn");
        QVERIFY(look() != unchecked);
        // Opening the notices also takes away the red dot.
        QVERIFY(!dot->isVisible());
        m_journey->click("pbtnSquare");
        QCOMPARE(look(), unchecked);
        m_journey->click("altWithMeBtn");
        m_journey->click("pbtnMyDynamic");
        QCOMPARE(look(), unchecked);
        QVERIFY(!m_journey->find("MsgAlertWidget")->isVisible());

        // The bubble opens the same notices, and the button says so as after its own click.
        m_journey->click("pbtnSquare");
        // A new count brings back the bubble that opening the notices had hidden; the 1 ties it to
        // the forum.
        host().tell(HostMessage::UnreadCount, false, 3, 1, QString("12"));
        auto* const bubble = m_journey->find("MsgAlertWidget");
        QVERIFY(bubble->isVisible());
        QTest::mouseClick(bubble->findChild<QLabel*>("msgLabel"), Qt::LeftButton);
        QVERIFY(look() != unchecked);
        m_journey->click("pbtnSquare");
        QCOMPARE(look(), unchecked);
    }

    void theNoticeButtonLooksCheckedWhileTheMomentsShowTheirNotices()
    {
        const auto look = [this] {
            return m_journey->find("altWithMeBtn")->findChild<QAbstractButton*>()->styleSheet();
        };
        // Starting from the forum's square gives a sure unchecked look, whichever view the test
        // before left open.
        host().showPage(StandInHost::Page::Forum);
        m_journey->click("pbtnSquare");
        const QString unchecked = look();
        // The moments' own view decides, not the forum's, which is left on its notices here.
        m_journey->click("altWithMeBtn");
        QVERIFY(look() != unchecked);
        showMoments();
        m_journey->click("pbtnHotSort");
        // The moments change their view with a delay, so the look is polled here, while the
        // forum's could be compared at once.
        QTRY_COMPARE(look(), unchecked);

        m_journey->click("altWithMeBtn");
        QTRY_VERIFY(look() != unchecked);
        m_journey->click("pbtnMoment");
        QTRY_COMPARE(look(), unchecked);

        host().tell(HostMessage::UnreadCount, false, 3, 0, QString("12"));
        auto* const bubble = m_journey->find("MsgAlertWidget");
        QVERIFY(bubble->isVisible());
        QTest::mouseClick(bubble->findChild<QLabel*>("msgLabel"), Qt::LeftButton);
        QTRY_VERIFY(look() != unchecked);
        m_journey->click("pbtnMyDynamic");
        QTRY_COMPARE(look(), unchecked);
    }

    void notificationsReachTheRelay_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("signals");
        // Static, since the rows hold its address and are run after this function has returned.
        static VcardInfo vcard;
        vcard.setNickName("苏婉");
        // The sign contains a backslash and the letter n as two characters, not a line break. Both
        // are missing from the expected text "春来".
        vcard.setSign("春\\n来");

        // A copy, which drops the line break that the server spelled out.
        QTest::newRow("card") << 0x1009 << writePayload(suWan, addressOf(&vcard))
                              << "info " + suWan + " 苏婉 春来 copy";
        // A zero address must raise no signal, so the expected text is empty.
        QTest::newRow("no card") << 0x1009 << writePayload(suWan, qint64(0)) << "";
        QTest::newRow("head") << 0x100b << writePayload(suWan, QString("/a/b.jpg")) << "head " + suWan + " /a/b.jpg";
        // The current theme is copied into a static record, because its address is read later,
        // when the row runs.
        QTest::newRow("size") << 0x1236 << QByteArray() << "size";
        // The skin in use, so that the windows that follow it keep their look.
        static const SysUIData skin = *CommonFun::themeData();
        QTest::newRow("skin") << 0x11ae << writePayload(addressOf(&skin)) << "skin " + skin.getThemeName();
        QTest::newRow("no skin") << 0x11ae << writePayload(qint64(0)) << "";
        QTest::newRow("emoticon for the plug-in")
            << 0x12c1 << writePayload(QString("PublishForum"), QString("/:smile:"), QString("smile.png"), 2)
            << "emoticon PublishForum /:smile: smile.png";
        // Both the name and the number differ from the row above, where 2 is the number that the
        // plug-in sends when it asks for the picker. No signal may follow.
        QTest::newRow("emoticon for another")
            << 0x12c1 << writePayload(QString("x"), QString("/:smile:"), QString(), 1) << "";
    }

    void notificationsReachTheRelay()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, payload);
        QString received;
        DynamicSignalSender* const relay = DynamicSignalSender::instance();
        // The connections are bound to this object and end with it, so the lambdas, which hold
        // references to locals, are not called in later rows.
        QObject receiver;
        connect(relay, &DynamicSignalSender::signal_updateFriendInfo, &receiver,
                [&](const QString& jid, const VcardInfo& info) {
                    received += "info " + jid + " " + info.getNickName() + " " + info.getSign();
                    // Compares the address received with the one in the payload. The two must
                    // differ, because the host may change or delete its own record once the
                    // message has been handled.
                    received += &info == objectAt<const VcardInfo>(std::get<1>(readPayload<QString, qint64>(payload)))
                                    ? " host's"
                                    : " copy";
                });
        connect(relay, &DynamicSignalSender::signal_updateFrdHead, &receiver,
                [&](const QString& jid, const QString& path) { received += "head " + jid + " " + path; });
        connect(relay, &DynamicSignalSender::signal_notifyWindowsSize, &receiver, [&] { received += "size"; });
        connect(relay, &DynamicSignalSender::signal_SkinChange, &receiver,
                [&](const SysUIData& skin) { received += "skin " + skin.getThemeName(); });
        connect(relay, &DynamicSignalSender::signal_selectEmoticon, &receiver,
                [&](const QString& jid, const QString& shortcut, const QString& image) {
                    received += "emoticon " + jid + " " + shortcut + " " + image;
                });
        // The signals arrive during this call, so the text is complete when it returns. All of
        // them append to one string, and an extra or repeated signal fails the comparison too.
        host().sendToPlugin(HostMessage(code), payload);
        QTEST(received, "signals");
    }

    void otherCustomEventsAreIgnored()
    {
        showMoments();
        // An event of a custom type that is not the host's. The processor must not take it for a
        // message, and the page in front stays.
        QEvent other(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(host().messageProcessor(), &other);
        QCOMPARE(windowState(), "DynamicDialog, moments tab with the square");
    }
};

MURMEL_TEST_MAIN(PluginTest)
#include "PluginTest.moc"
