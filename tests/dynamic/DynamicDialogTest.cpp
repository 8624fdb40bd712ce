// The moments page object between its real web view, whose page only records what it is told and calls the bridge
// as the real page would, and the stand-in services.
#include "dynamic/DynamicDialog.h"
#include "MomentsFixture.h"
#include "common/Dpi.h"
#include "composer/ImageUpload.h"
#include "composer/VoteWidget.h"
#include "controls/CHeadImageLabel.h"
#include "data/SysUIData.h"
#include "dynamic/DeleteComment.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/page/PersonCardHover.h"
#include "feed/FeedFiles.h"
#include "host/DynamicSignalSender.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace moments;
using namespace feedUrls;
using standin::Reply;

namespace {

// recordingPage() gets these names for the page that stands in for the real one. A function that a
// test expects in told() belongs here, spelled as the dialog calls it, "refreash" and "changSkin"
// included.
const QStringList pageFunctions{"init",          "refreash",        "showLoading",          "appendMessage",
                                "appendComment", "showInfo",        "appendSpace",          "clearUidContent",
                                "showDynamic",   "getScroll",       "showMoments",          "restoreMainList",
                                "showInputBox",  "closeInput",      "showAboutMeBtn",       "setNoticeCount",
                                "setTitleNew",   "changSkin",       "clearDynamicInput",    "refreshFriendName",
                                "refreshHead",   "updatePhoto",     "setVoteBtnEnable",     "showMomentInput",
                                "showVoteInfo",  "showServiceInfo", "showWebInfo",          "showTopicInfo",
                                "hideScrollBar", "updateBigPic",    "showDynamicDetailBtn", "showMoreCommentBtn",
                                "updatePraise"};

// Has to match the name of the slot that runs first. init() compares it with the running test, and
// on a mismatch would load the page before that test can see it missing.
const char* const firstTest = "aPageThatFailedToLoadIsLoadedByTheNextView";

// One dialog serves all the tests, so its current view, history and open cards carry over from one
// test to the next.
DynamicDialog* page()
{
    return DynamicDialog::instance();
}

// The ids count up from firstId: posts(1, 2) has the posts 1 and 2, so that paging on after them
// asks with the last id 2. User 7 is the author of each, which the favourites test relies on.
QJsonObject posts(int firstId, int count)
{
    QJsonArray list;
    for (int id = firstId; id < firstId + count; ++id)
        list.append(QJsonObject{{"_id", id}, {"uid", "7"}, {"nick", "Tom"}, {"content", "post"}});
    return {{"statuses", list}};
}

/// Runs the page's script as the page's own controls do.
void click(const QString& script)
{
    evaluate(script);
}

/// The texts of the notices that the page shows; they are closed by looking.
QStringList notices()
{
    QStringList texts;
    for (QWidget* notice : page()->findChildren<QWidget*>("DynamicWarnDialog")) {
        if (notice->isVisible())
            texts << notice->findChild<QLabel*>("text_label")->text();
        // Hidden notices are closed as well, and only the visible ones are reported. Calling this
        // and ignoring the result is how a test clears the way for the next check.
        notice->close();
    }
    return texts;
}

/// The page's menu that is open, or null.
QMenu* openMenuInFront()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* const menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

/// Closes the menu with the entry of that text, as a user's choice does.
void choose(QMenu* menu, const QString& text)
{
    // Hidden first, so that openMenuInFront() can't take this menu for one that the action opens.
    // An entry that is disabled does nothing when triggered, and a text without a match only
    // closes the menu.
    menu->hide();
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            action->trigger();
    }
}

/// The texts of the menu's entries that are offered, each with a "-" in front while it is disabled.
QStringList entriesOf(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            texts << (action->isEnabled() ? action->text() : '-' + action->text());
    }
    return texts;
}

/// Takes the desktop's place for one scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme)
        : m_scheme(scheme)
    {
        // Qt calls the slot by its name, so "open" must stay a slot of that name. While the
        // catcher lives, addresses of the scheme are collected here instead of being opened on the
        // desktop.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Qt keeps a pointer to the handler, which would outlive the object without this.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QStringList urls;

private slots:
    void open(const QUrl& url) { urls << url.toString(); }

private:
    QString m_scheme;
};

} // namespace

// Each test drives the shared dialog either through its slots or through click(), which takes the
// way of the page's own controls, and then looks at the requests that the services saw and the
// calls that the page recorded. Because the dialog keeps its view between tests, most of them
// begin with openSquare(). The order matters at both ends: the first test needs a page that is not
// loaded, and the last one leaves the user blocked.
class DynamicDialogTest : public QObject
{
    Q_OBJECT

    void serve(const QString& key, const Reply& reply, int times = 1) { m_services.server.script(key, reply, times); }

    // Settles first, so that requests still on their way are counted too. Without a key it counts
    // the requests of all kinds. init() empties the record, so the numbers are per test.
    int requestCount(const QString& key = {}) const
    {
        settle();
        return m_services.server.requests(key).size();
    }

    QStringList sent(const QString& key, const QByteArray& field) const { return sentFields(m_services, key, field); }

    // Brings the dialog to the square with the posts 1 and 2. The final told() takes the calls
    // made on the way, so a test sees only its own afterwards; the one square request stays in the
    // count.
    void openSquare()
    {
        serve(squareKey, answer(posts(1, 2)));
        page()->slot_getSquareList();
        told();
    }

private slots:
    // Runs once, so a test that sets the host offline has to set it online again before it ends.
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().setOnline(true);
        useSmallTemplates();
    }

    void init()
    {
        // Only the first test sees the page load; any other finds it loaded, also when it runs alone.
        if (!page()->isLoaded() && QTest::currentTestFunction() != QLatin1String(firstTest)) {
            // The file must exist before loadPage(), which otherwise fails as the first test
            // shows.
            writePage(recordingPage(pageFunctions));
            page()->loadPage();
        }
        // Drops what the last test left behind: scripted replies and recorded requests, page
        // calls, notices, and requests to the host. told() and notices() are called only because
        // they take away what they report.
        m_services.server.reset();
        told();
        notices();
        TestHost::instance().clearRequests();
    }

    /// First, because it sees the page load.
    void aPageThatFailedToLoadIsLoadedByTheNextView()
    {
        // There is no page file yet, so the load fails, but the list is asked for all the same:
        // one request.
        page()->slot_getSquareList();
        QVERIFY(!page()->isLoaded());
        QCOMPARE(requestCount(squareKey), 1);

        writePage(recordingPage(pageFunctions));
        // The same call is now the retry. It loads the page, connects the bridge object and makes
        // the second request; nothing else has to ask for the load.
        page()->slot_getSquareList();
        QVERIFY(page()->isLoaded());
        QVERIFY(evaluate("typeof messageObject").toString() == "object");
        QVERIFY2(told().startsWith("changSkin(#33af56,"), "the skin reaches the page once it loaded");
        QCOMPARE(requestCount(squareKey), 2);
        page()->slot_HotSortSquarelist();
        // With the page loaded, the next view starts with init() and not with another skin call.
        QVERIFY(told().startsWith("init() showLoading(1) showInputBox(0)"));
    }

    void backShowsEachEarlierViewAgainWithoutARequest()
    {
        // Stacks three views, square, user 7 and topic t1, each with posts of its own, so that the
        // way back can be told apart step by step.
        openSquare();
        serve(userKey, answer(posts(10, 1)));
        click("messageObject.slot_showFriendDynamic('7', 'Tom')");
        QCOMPARE(page()->pageKey(), MomentsKey::user("7"));
        QVERIFY(told().startsWith("getScroll() showLoading(1) refreash() appendSpace(7)"));
        serve(topicKey, answer(posts(20, 1)));
        page()->slot_openLink(QUrl("dynamic://topiclink//t1|News"));
        QCOMPARE(page()->pageKey(), MomentsKey::topic("t1"));
        told();
        // The number of requests before going back; it must be the same after both steps, since
        // the posts are still there.
        const int requests = requestCount();

        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::user("7"));
        // The cleared id is that of the view being left, t1, while showDynamic(7) brings back the
        // one before it. The second step does the same with 7 and the square.
        QCOMPARE(told(), "clearUidContent(t1) refreash() showDynamic(7) showAboutMeBtn(1) setNoticeCount(0) "
                         "showInputBox(0)");
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::square);
        QCOMPARE(told(), "clearUidContent(7) refreash() showMoments() showInputBox(0) showAboutMeBtn(0)");
        QCOMPARE(requestCount(), requests);

        // The square pages on after its last post as if it had never been left.
        page()->slot_scrollToBottom(true);
        // The 2 is the last id of the square's own list. Had the paging place of the user's page
        // or the topic stayed in use, it would be 10 or 20.
        QCOMPARE(sent(squareKey, "lastId").last(), "2");
    }

    /// Offline, back goes nowhere, and the view it could not leave stays as it was.
    void offlineBackKeepsTheView()
    {
        openSquare();
        serve(topicKey, answer(posts(20, 1)));
        page()->slot_openLink(QUrl("dynamic://topiclink//t1|News"));
        QCOMPARE(page()->pageKey(), MomentsKey::topic("t1"));
        told();

        TestHost::instance().setOnline(false);
        // Arranged before goBack(), because the dialog it answers is modal and the call does not
        // return until it is closed.
        answerNextDialog("closeBtn");
        page()->goBack();
        TestHost::instance().setOnline(true);
        QCOMPARE(page()->pageKey(), MomentsKey::topic("t1"));
        QVERIFY2(!told().contains("clearUidContent"), "the topic's posts stay");
        page()->slot_scrollToBottom(true);
        // Paging on from the topic's post 20 shows that the failed step back did not touch its
        // paging place either.
        QCOMPARE(sent(topicKey, "lastId").last(), "20");
    }

    /// A topic that the client opens may be all the history there is; with no page behind the moments to go back
    /// to, back leaves it for the square rather than stay.
    void backFromAViewWithNothingBeforeItOpensTheSquare()
    {
        openSquare();
        // Removes the square from the history, so that the topic opened next is the only entry.
        DynamicManager::instance()->clearHistory();
        serve(topicKey, answer(posts(20, 1)));
        page()->slot_openLink(QUrl("dynamic://topiclink//t1|News"));
        told();
        const int squares = requestCount(squareKey);

        // Scripted ahead, since goBack() itself asks for the square this time.
        serve(squareKey, answer(posts(1, 2)));
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::square);
        QVERIFY(told().startsWith("clearUidContent(t1) refreash() init() showLoading(1)"));
        QCOMPARE(requestCount(squareKey), squares + 1);
        // The square is now all the history.
        QCOMPARE(DynamicManager::instance()->getHistoryBackKey(), QString());
        // The second round has the square in the history. Back now returns to it from what is
        // kept, and the count of square requests stays where it was.
        page()->slot_openLink(QUrl("dynamic://topiclink//t1|News"));
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::square);
        QCOMPARE(requestCount(squareKey), squares + 1);
    }

    void backLeavesTheNotices()
    {
        openSquare();
        click("messageObject.slot_showNoticePage()");
        QCOMPARE(page()->pageKey(), MomentsKey::notices);
        click("messageObject.slot_showFriendDynamic('7', 'Tom')");
        // Back from a user's page must stop at the notices in between, and not skip them as a side
        // view.
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::notices);
        const int requests = requestCount();
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::square);
        // From the notices the main list is restored in place, without clearing and rebuilding it.
        QVERIFY(told().contains("restoreMainList(SQUARE)"));
        QCOMPARE(requestCount(), requests);
    }

    void pagingWaitsForTheLoadAndStopsAtTheEnd()
    {
        openSquare();
        // The page's own variable tells that a load is under way. While it is set, scrolling to
        // the bottom asks for nothing and the count stays at openSquare()'s 1.
        evaluate("loading = true");
        click("messageObject.slot_scrollToBottom(true)");
        QCOMPARE(requestCount(squareKey), 1);

        evaluate("loading = false");
        // A reply without posts marks the end of the list. The scroll that gets it is the second
        // request; the one after it makes no third.
        serve(squareKey, answer({}));
        click("messageObject.slot_scrollToBottom(true)");
        QCOMPARE(told(), "showLoading(1) showLoading(0)");
        click("messageObject.slot_scrollToBottom(true)");
        QCOMPARE(requestCount(squareKey), 2);
    }

    void anEmptyOrFailedListSaysWhy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::newRow("no friends' posts") << MomentsKey::timeline << true << "nomoments";
        QTest::newRow("no hot posts") << MomentsKey::hot << true << "没有热门动态";
        // 10001 is the user's own id in these rows: the same kind of key gives another text for
        // the own page than for that of user 7.
        QTest::newRow("own page") << MomentsKey::user("10001") << true << "youout";
        QTest::newRow("other user") << MomentsKey::user("7") << true << "yourfriendout";
        // Failures have a text per kind of view, except that the own page and another user's share
        // one.
        QTest::newRow("square failed") << MomentsKey::square << false << "广场动态加载失败";
        QTest::newRow("timeline failed") << MomentsKey::timeline << false << "好友动态加载失败";
        QTest::newRow("own page failed") << MomentsKey::user("10001") << false << "动态加载失败";
        QTest::newRow("other user failed") << MomentsKey::user("7") << false << "动态加载失败";
        QTest::newRow("topic failed") << MomentsKey::topic("t1") << false << "话题动态加载失败";
        QTest::newRow("detail failed") << MomentsKey::detail("5", "7") << false << "动态详情加载失败";
    }

    void anEmptyOrFailedListSaysWhy()
    {
        QFETCH(QString, key);
        QFETCH(bool, success);
        QFETCH(QString, text);
        page()->enterPage(key);
        // Hands the result straight to the dialog, with no service involved. An empty fourth
        // argument stands for the first load of the list, where an empty view needs a reason.
        page()->appendMessage({}, {}, success, {}, false);
        QCOMPARE(told(), "showLoading(0) showInfo(1," + text + ')');
        // With "9" there, the result belongs to a list that already has posts. Failed or empty, it
        // only ends the loading display.
        page()->appendMessage({}, {}, success, "9", false);
        QCOMPARE(told(), "showLoading(0)");
    }

    void aFailedNoticeListOffersToLoadItAgain()
    {
        openSquare();
        // isVisible() and mouse clicks need a window that is shown.
        page()->show();
        serve(noticesKey, Reply(500));
        click("messageObject.slot_showNoticePage()");
        settle();
        auto* const pages = page()->findChild<QStackedWidget*>("dynamicstackedWidget");
        auto* const failure = page()->findChild<QWidget*>("FailWidget");
        QCOMPARE(pages->currentWidget()->objectName(), "failpage");
        QVERIFY(failure->isVisible());

        serve(noticesKey, answer({{"notices", QJsonArray()}}));
        // The button repeats the request that failed, hence the count of 2, and the stack goes
        // back to the web view, where the empty list then gives its reason.
        QTest::mouseClick(page()->findChild<QPushButton*>("reloadbtn"), Qt::LeftButton);
        QCOMPARE(requestCount(noticesKey), 2);
        QCOMPARE(pages->currentWidget()->objectName(), "webviewpage");
        QVERIFY(told().endsWith("showInfo(1,nonotification)"));
        page()->hide();
    }

    void noAuthorityIsToldOnceAtATime()
    {
        // Each message stays open a while, for the other reply to arrive meanwhile.
        QList<QPointer<QWidget>> shown;
        // The lambda below keeps references to these locals, which is why the timer is deleted
        // before the test returns.
        QStringList texts;
        QElapsedTimer open;
        auto* const watch = new QTimer(this);
        // A modal message runs an event loop of its own, so only a timer can look at it and close
        // it while the test waits in the call. The guarded pointers become null when a message is
        // deleted, so a new message at the same address is not mistaken for an old one.
        connect(watch, &QTimer::timeout, watch, [&shown, &texts, &open] {
            QWidget* const message = QApplication::activeModalWidget();
            if (!message)
                return;
            if (!shown.contains(message)) {
                shown << message;
                texts << message->findChild<QLabel*>("msgLabel")->text();
                open.start();
            } else if (open.elapsed() > 300) {
                message->findChild<QWidget*>("closeBtn")->findChild<QPushButton*>()->click();
            }
        });
        watch->start(10);

        openSquare();
        serve(userKey, Reply(490));
        serve(commentsKey, Reply(490));
        page()->slot_showFriendDynamic("7", "Tom");
        page()->slot_getCommentContent("1", "1", "7");
        settle();
        // Both requests were really made and refused, so a single text in the list means that the
        // second refusal found the message open and added none.
        QCOMPARE(requestCount(userKey) + requestCount(commentsKey), 2);
        QCOMPARE(texts, QStringList{"noauthority"});

        // Other codes than the one above open no message here.
        page()->showNoAuthority("403");
        QCOMPARE(texts.size(), 1);
        delete watch;
    }

    void aPageOfAnotherModeStillAsksForItsPosts()
    {
        // No service lists such a page: the request is made, and fails at once.
        openSquare();
        QSignalSpy results(HttpMgr::instance(), &HttpMgr::signal_getDynamicDone);
        page()->showUserOrTopicPage("9", 1, {});
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.first().first().toBool(), false);
        // A page of this mode gets no user header either.
        QVERIFY(!page()->findChild<QWidget*>("infowidget")->isVisibleTo(page()));
    }

    void aUsersPageShowsTheHeaderWithTheContactsName_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as the link names him") << "Andy"
                                               << "Andy";
        // Three values count as no name: the word "null", the contact's employee code and an empty
        // text. For these the header takes the name from the contact.
        QTest::newRow("null") << "null"
                              << "Ann";
        QTest::newRow("the employee code") << "E8"
                                           << "Ann";
        QTest::newRow("no name") << ""
                                 << "Ann";
    }

    void aUsersPageShowsTheHeaderWithTheContactsName()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        FriendData contact = makeContact("8", "Ann");
        VcardInfo card = contact.getVcardInfo();
        card.setEmployeeCode("E8");
        // Long enough to be cut, and with a line break in it. The header joins the two lines
        // without a blank, "lotand", and ends in an ellipsis.
        card.setSign("Reads a lot\nand writes " + QString("ever more words ").repeated(30));
        contact.setVcardInfo(card);
        // The dialog looks the contact up in the host's map, so this must be in place before the
        // page is opened. The map is emptied at the end because the host is shared by the tests.
        TestHost::instance().context().setContactMap({{contact.getUserJid(), contact}});
        openSquare();
        QSignalSpy bars(page(), &DynamicDialog::signal_setBtnWidgetShow);
        TestHost::instance().clearRequests();

        page()->slot_showFriendDynamic("8", given);
        QCOMPARE(bars.last().first().toBool(), true);
        // A name taken from the contact comes with a fresh look at the contact's avatar.
        QCoreApplication::sendPostedEvents();
        // Nothing is asked for when the link's own name is used, and one avatar when the name came
        // from the contact.
        QCOMPARE(TestHost::instance().headImageRequestsFor("8"), shown == given ? 0 : 1);
        QVERIFY(page()->findChild<QWidget*>("infowidget")->isVisibleTo(page()));
        QCOMPARE(page()->findChild<QLabel*>("usernamelabel")->text(), shown);
        const QString signature = page()->findChild<QLabel*>("usersignlabel")->text();
        QVERIFY2(signature.startsWith("Reads a lotand writes ever more") && signature.endsWith(QChar(0x2026)),
                 qPrintable(signature));

        // One's own page keeps the tabs and has no header.
        page()->slot_showFriendDynamic("10001", "Me");
        QCOMPARE(bars.last().first().toBool(), false);
        QVERIFY(!page()->findChild<QWidget*>("infowidget")->isVisibleTo(page()));
        TestHost::instance().context().setContactMap({});
    }

    void theHotTopicsLeadToATopicOrToAllTopics()
    {
        openSquare();
        auto* const grid = page()->findChild<HotTopicTableView*>("tableView");
        // "moretopic" takes the place of a topic id and leads to the list of all topics; another
        // value is opened as the topic itself. The two live on different pages of the stack, so
        // the widget has to change along with the key.
        emit grid->signal_getTopicDynamic("moretopic");
        QCOMPARE(page()->pageKey(), MomentsKey::topicList);
        QCOMPARE(page()->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), "topiclistPage");
        emit grid->signal_getTopicDynamic("t5");
        QCOMPARE(page()->pageKey(), MomentsKey::topic("t5"));
        QCOMPARE(page()->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), "dynamicPage");
    }

    void aPostInDetailPagesOnByItsComments()
    {
        openSquare();
        click("messageObject.slot_showDynamicDetail('5', '7')");
        QCOMPARE(page()->pageKey(), MomentsKey::detail("5", "7"));
        QCOMPARE(sent(detailKey, "statusId"), QStringList{"5"});
        // In a post's detail, scrolling on means more comments and not more posts: the request
        // names post 5 and asks for 20.
        page()->slot_scrollToBottom(true);
        QCOMPARE(sent(commentsKey, "statusId"), QStringList{"5"});
        QCOMPARE(sent(commentsKey, "count"), QStringList{"20"});
    }

    void aDownloadedTopicPictureReachesTheHeader()
    {
        // Served under the file id that downTopicAvatar() is given below. The header must already
        // be that of topic 6 when the picture arrives.
        m_services.files.put("cover", pngOfSize(64, 64));
        page()->enterPage(MomentsKey::topic("6"));
        QSignalSpy done(DynamicManager::instance(), &DynamicManager::signal_downTopicAvatarDone);
        DynamicManager::instance()->downTopicAvatar("6", "cover");
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, patience);
        QVERIFY2(done.first().first().toBool(), qPrintable(done.first().last().toString()));
        // Saved under the topic picture's cache name, and drawn in the header from there.
        QCOMPARE(done.first().last().toString(), FeedFiles::pictureFolder() + "cover.jpg");
        auto* const head = page()->findChild<CHeadImageLabel*>("topicHead");
        QVERIFY(head);
        head->resize(64, 64);
        const QImage drawn = head->grab().toImage();
        // Uses the grabbed image's own size, which is more than 64 pixels on a scaled screen.
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::darkGreen));
    }

    void linksOpenOnlyWhatTheyMay_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opened");
        // The part up to the bar is the user's id. Here the bar arrives as %7C and has to be
        // decoded before the link is split.
        QTest::newRow("friend") << "dynamic://firendlink//u7%7CTom" << MomentsKey::user("u7") << "";
        // This id belongs to a system account, which has no page of moments, so the view stays.
        QTest::newRow("system account") << "dynamic://firendlink//tx1|Sys" << MomentsKey::square << "";
        QTest::newRow("web") << "dynamic://web//www.example.com/a" << MomentsKey::square << "http://www.example.com/a";
        QTest::newRow("file") << "dynamic://web//file:///etc/passwd" << MomentsKey::square << "";
        QTest::newRow("script") << "javascript:alert(1)" << MomentsKey::square << "";
        // The inner prefix counts only at the start of a link. This one is a plain web address,
        // opened as such, with the bar escaped.
        QTest::newRow("prefix inside") << "http://x.invalid/?dynamic://topiclink//t9|X" << MomentsKey::square
                                       << "http://x.invalid/?dynamic://topiclink//t9%7CX";
    }

    void linksOpenOnlyWhatTheyMay()
    {
        QFETCH(QString, link);
        QFETCH(QString, key);
        QFETCH(QString, opened);
        openSquare();
        // Each scheme of the rows has a catcher, so an address that should have been refused shows
        // up in the comparison and doesn't reach the desktop.
        UrlCatcher web("http");
        UrlCatcher files("file");
        UrlCatcher scripts("javascript");
        page()->slot_openLink(QUrl(link));
        QCOMPARE(page()->pageKey(), key);
        QCOMPARE((web.urls + files.urls + scripts.urls).join(' '), opened);
    }

    void publishingRefusesWhatCannotBeSent()
    {
        openSquare();
        // A hard blank, a line break and a control character leave nothing to send, so the post is
        // refused before any request.
        click("messageObject.slot_publish('&nbsp;<br>\\x1b', true)");
        QCOMPARE(notices(), QStringList{"inputcontent"});

        serve(publishKey, refusal(1));
        click("messageObject.slot_publish('hello &amp; bye', true)");
        settle();
        QCOMPARE(notices(), QStringList{"postfail"});
        // A failed post may be sent again at once.
        serve(publishKey, answer({{"_id", 30}}));
        // The same text again is allowed here because the first attempt failed; only a successful
        // post starts the waiting time.
        click("messageObject.slot_publish('hello &amp; bye', true)");
        settle();
        QCOMPARE(notices(), QStringList{"postsuccess"});
        QVERIFY(told().contains("clearDynamicInput(1)"));
        // Entities are turned back into characters before sending, and both attempts reached the
        // service.
        QCOMPARE(sent(publishKey, "content"), QStringList({"hello & bye", "hello & bye"}));

        // Refused by the text alone, though it comes from the other input this time. The count
        // below stays at 2, so the refusal is made without asking the service.
        click("messageObject.slot_publish('hello &amp; bye', false)");
        QCOMPARE(notices(), QStringList{"tenminpostagain"});
        QCOMPARE(requestCount(publishKey), 2);
    }

    void thePublishResultTellsTheUser_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("fromComposer");
        QTest::addColumn<QString>("notice");
        // Empty where the text has to stay in the input for another try.
        QTest::addColumn<QString>("cleared");
        QTest::newRow("published") << 0 << true << "postsuccess"
                                   << "clearDynamicInput(1)";
        // This code is a refusal by form but counts as posted. The number that clears the input
        // follows the second argument of the publish call: 1 for true, 0 for false.
        QTest::newRow("to be reviewed") << 10008 << false << "postsuccess"
                                        << "clearDynamicInput(0)";
        QTest::newRow("too long") << 10003 << true << "contenttoolong"
                                  << "";
        QTest::newRow("refused") << 1 << true << "postfail"
                                 << "";
    }

    void thePublishResultTellsTheUser()
    {
        QFETCH(int, code);
        QFETCH(bool, fromComposer);
        QFETCH(QString, notice);
        QFETCH(QString, cleared);
        openSquare();
        serve(publishKey, code == 0 ? answer({{"_id", 70}}) : refusal(code));
        // The row's name makes each text different; a repeated one would be refused for ten
        // minutes after a success.
        click(QString("messageObject.slot_publish('result %1', %2)")
                  .arg(QTest::currentDataTag(), fromComposer ? "true" : "false"));
        settle();
        QCOMPARE(notices(), QStringList{notice});
        const QString calls = told();
        // An empty text is contained in any other, so the check below can't fail for the rows that
        // clear nothing. This one makes sure that their input was left alone.
        QCOMPARE(calls.contains("clearDynamicInput"), !cleared.isEmpty());
        QVERIFY2(calls.contains(cleared), qPrintable(calls));
    }

    void aTopicsOwnTagAloneIsNoPost()
    {
        serve(hotTopicsKey, answer({{"topics", QJsonArray{QJsonObject{{"_id", 77}, {"name", "News"}}}}}));
        // The dialog learns the topic's name from this list, and it needs the name to recognise
        // the tag "#News#" in a post.
        DynamicManager::instance()->requestHotTopics(5);
        settle();
        QCOMPARE(DynamicManager::instance()->getTopicData("77").getTopicName(), "News");
        page()->enterPage(MomentsKey::topic("77"));

        // The topic's own tag followed only by blanks and empty markup counts as an empty post.
        click("messageObject.slot_publish('#News#&nbsp;<div><br></div>', false)");
        QCOMPARE(notices(), QStringList{"inputcontent"});
        QCOMPARE(requestCount(publishKey), 0);
        serve(publishKey, answer({{"_id", 60}}));
        click("messageObject.slot_publish('#News# today', false)");
        const QStringList posted = sent(publishKey, "content");
        QCOMPARE(posted.size(), 1);
        // The tag is sent as name and id together, here "{{#News#|77}}", followed by the rest of
        // the text.
        QVERIFY2(posted.first().startsWith("{{#News#|77}}") && posted.first().endsWith("today"),
                 qPrintable(posted.first()));
        notices();
        told();
    }

    void aRefusedPostKeepsItsPictures()
    {
        openSquare();
        // Two replies for three attempts: the one in the middle is refused before it gets to the
        // service.
        serve(publishKey, answer({{"_id", 40}}), 2);
        click("messageObject.slot_publish('same again', true)");
        settle();
        notices();

        click("messageObject.slot_selectImage()");
        // A successful post may close and delete the pop-up.
        const QPointer<ImageUpload> popup = page()->findChild<ImageUpload*>();
        QVERIFY(popup && popup->isVisible());
        const QString picture = writeFile(QDir::home().filePath("holiday.png"), pngOfSize(8, 8));
        // The click below opens a modal file dialog and does not return until it closes, so a
        // timer has to fill it in. Accepting is queued to let the timer's own function finish
        // first.
        auto* const poll = new QTimer(this);
        connect(poll, &QTimer::timeout, poll, [poll, picture] {
            if (auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                files->findChild<QLineEdit*>("fileNameEdit")->setText(picture);
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                poll->deleteLater();
            }
        });
        poll->start(10);
        const QList<QPushButton*> adders = popup->findChildren<QPushButton*>("addBtn");
        QVERIFY(!adders.isEmpty());
        QTest::mouseClick(adders.last(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(popup->pictureNames().size(), 1, patience);

        click("messageObject.slot_publish('same again', true)");
        // The refusal must leave the pop-up open with its picture, or the user would have to
        // choose the picture again.
        QCOMPARE(notices(), QStringList{"tenminpostagain"});
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pictureNames().size(), 1);

        // Copied now, since the pop-up may be gone once the next post succeeds.
        const QStringList pictures = popup->pictureNames();
        click("messageObject.slot_publish('something else', true)");
        // The first entry is the post made before a picture was chosen. The refused one has no
        // entry.
        QCOMPARE(sent(publishKey, "picUrls"), QStringList({"", pictures.join(',')}));
        QTRY_VERIFY(!popup || !popup->isVisible());
    }

    void commentsLoseWhatThePageAddedAndLikesToggle()
    {
        openSquare();
        click("messageObject.slot_sendComment('1', '1', '7', '', '', '0', '<div><br></div>&nbsp;', '')");
        QCOMPARE(notices(), QStringList{"inputcontent"});
        QCOMPARE(requestCount(commentKey), 0);

        // The last argument is what the page itself put into the text. It is removed wherever it
        // stands, and the hard blank becomes a plain one: "Re:a&nbsp;bRe:" is sent as "a b".
        click("messageObject.slot_sendComment('1', '1', '7', '8', 'Ann', '4', 'Re:a&nbsp;bRe:', 'Re:')");
        QCOMPARE(sent(commentKey, "comment"), QStringList{"a b"});

        serve(praiseKey, answer({}));
        serve(cancelKey, answer({}));
        // Updating the counts fails both times, which must not keep the like from toggling.
        serve("/dynamic/updatecommentcount", Reply(500), 2);
        click("messageObject.slot_praise('1', '1', '7', 'Tom')");
        QCOMPARE(requestCount(praiseKey), 1);
        // The same control a second time takes the like back, which goes to another service.
        click("messageObject.slot_praise('1', '1', '7', 'Tom')");
        QCOMPARE(requestCount(cancelKey), 1);
    }

    void deletingWaitsForConfirmation()
    {
        openSquare();
        // A closed confirmation means no. It is arranged before the click because the dialog
        // blocks the call.
        answerNextDialog("closeBtn");
        click("messageObject.slot_deleteDynamic('1')");
        QCOMPARE(requestCount(deleteKey), 0);
        answerNextDialog("acceptBtn");
        click("messageObject.slot_deleteDynamic('1')");
        QCOMPARE(sent(deleteKey, "statusId"), QStringList{"1"});

        // Comments are confirmed in a small bubble with a button of its own, and not in the dialog
        // that posts use.
        answerNextDialog("pbtnOK");
        click("messageObject.slot_deleteComment('1', '1', '7', 'c1', '300', '200')");
        QCOMPARE(requestCount(deleteCommentKey), 1);
        // The bubble serves every comment: an earlier OK does not answer for the next one.
        QTimer::singleShot(100, DeleteComment::instance(), &QDialog::close);
        click("messageObject.slot_deleteComment('1', '1', '7', 'c2', '300', '200')");
        QCOMPARE(requestCount(deleteCommentKey), 1);
    }

    void theDeleteBubblePointsAtItsControl_data()
    {
        QTest::addColumn<bool>("nearTheBottom");
        QTest::addColumn<bool>("nearTheLeft");
        // The number is made up of 1 for the bottom and 2 for the left, so both together give 3.
        QTest::addColumn<int>("arrow");
        QTest::newRow("room below") << false << false << 0;
        QTest::newRow("at the bottom") << true << false << 1;
        QTest::newRow("at the left") << false << true << 2;
        QTest::newRow("at the bottom left") << true << true << 3;
    }

    void theDeleteBubblePointsAtItsControl()
    {
        QFETCH(bool, nearTheBottom);
        QFETCH(bool, nearTheLeft);
        QFETCH(int, arrow);
        openSquare();
        DeleteComment* const bubble = DeleteComment::instance();
        // The page reports positions relative to the web view, so its corner on the screen is the
        // base for the bubble's place.
        const QPoint corner = page()->findChild<QWidget*>("webView")->mapToGlobal(QPoint());
        const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
        // The control lies this far from the web view's corner, as the page reports it.
        const int controlX = nearTheLeft ? 10 : 600;
        // Puts the control 20 pixels above the end of the usable screen, where the bubble finds no
        // room below it.
        const int controlY = nearTheBottom ? available - corner.y() - 20 : 100;
        const int h = bubble->height();
        // Usually the bubble starts 135 scaled pixels left of the control, at the left only 8.
        // Vertically it keeps a distance of 8 below the control, or above it with its own height
        // added.
        int x = nearTheLeft ? corner.x() - dpiScale(8) + controlX : corner.x() - dpiScale(135) + controlX;
        // Wherever the web view lies in the page, under the hot topics and tabs or not: the corner is the view's own.
        int y = nearTheBottom ? corner.y() - h - dpiScale(8) + controlY : corner.y() + controlY + dpiScale(8);
        // Makes sure that the window stands where the row needs it: the usual place must be off
        // the screen's left edge exactly in the rows for the left. With the corner at 0 and scale
        // 1, 10 - 135 is negative and 600 - 135 is not.
        QVERIFY((corner.x() - dpiScale(135) + controlX < 0) == nearTheLeft);

        // Started before the click, which returns only when the bubble is closed.
        QTimer::singleShot(50, bubble, &QDialog::close);
        click(QString("messageObject.slot_deleteComment('1', '1', '7', 'c1', '%1', '%2')").arg(controlX).arg(controlY));
        QCOMPARE(bubble->arrowPosition(), arrow);
        QCOMPARE(bubble->pos(), QPoint(x, y));
        QCOMPARE(requestCount(deleteCommentKey), 0);
    }

    void aPostsMenuAtTheScreensFootOpensUpwardsWithItsLastRowOnScreen()
    {
        openSquare();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Only ten pixels remain below the pointer, less than a menu of three entries needs.
        const QPoint pointer(screen.left() + 300, screen.bottom() - 10);
        QCursor::setPos(pointer);
        click("messageObject.slot_showTreatMenu('1')");
        QMenu* const menu = openMenuInFront();
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu).last(), "投诉此人");
        const QRect placed = menu->frameGeometry();
        QVERIFY2(screen.contains(placed), qPrintable(QString::number(placed.bottom())));
        // QRect::bottom() is the last row inside the menu, so one more is the pointer's row: the
        // menu ends directly above it.
        QCOMPARE(placed.bottom() + 1, pointer.y());
        menu->hide();
    }

    void theMenusOfferWhatApplies()
    {
        openSquare();
        // With nothing typed, selected or copied, each entry is there but disabled. The second
        // round gives all three something to work on.
        QGuiApplication::clipboard()->clear();
        click("messageObject.slot_showInputMenu('', 'moment', '')");
        QMenu* menu = openMenuInFront();
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu), QStringList({"-copy", "-selectAll", "-paste"}));
        menu->hide();
        QGuiApplication::clipboard()->setText("pasted");
        click("messageObject.slot_showInputMenu('so', 'moment', 'so far')");
        QCOMPARE(entriesOf(openMenuInFront()), QStringList({"copy", "selectAll", "paste"}));
        openMenuInFront()->hide();

        // A comment is no post to keep; a post is, whichever of its elements the menu was opened on.
        click("messageObject.slot_showTextMenu('nice', 'COMMENTCONTENT_11')");
        QCOMPARE(entriesOf(openMenuInFront()), QStringList({"copy", "selectAll"}));
        openMenuInFront()->hide();
        // The three forms of the id all name post 1. Each choice has to find that post, which
        // makes three favourites.
        for (const QString item : {"box_1", "show_1", "1"}) {
            click("messageObject.slot_showTextMenu('', '" + item + "')");
            menu = openMenuInFront();
            QCOMPARE(entriesOf(menu), QStringList({"-copy", "selectAll", "favorite"}));
            choose(menu, "favorite");
        }
        QTRY_COMPARE(requestCount(favouriteKey), 3);
        // The author comes from the stored post and not from the click, which passes only the
        // element's id.
        for (const QString& kept : sent(favouriteKey, "favoriteJson"))
            QVERIFY2(kept.contains("\"creater\" : \"7\""), qPrintable(kept));
        notices();

        // The report menu is offered, and what it offers changes nothing.
        click("messageObject.slot_showTreatMenu('1')");
        menu = openMenuInFront();
        QCOMPARE(entriesOf(menu).size(), 3);
        // Pictures of earlier posts may still arrive; no call of the feed may go out.
        const auto feedCalls = [this] {
            // Settles before counting, so that a call caused by the menu can't arrive after the
            // count and go unseen.
            settle();
            const QList<standin::Request> requests = m_services.server.requests();
            return std::count_if(requests.begin(), requests.end(), [](const standin::Request& request) {
                return request.key.startsWith("/dynamic/") || request.key.startsWith("/favorite/");
            });
        };
        const auto calls = feedCalls();
        for (const QString& entry : entriesOf(menu))
            choose(menu, entry);
        QCOMPARE(feedCalls(), calls);
        QCOMPARE(told(), "");
    }

    void aVoteInAPostIsForwardedOrSharedOnlyWhileItMayBe()
    {
        const QString statusKey = "/vote/queryVoteStatus";
        // The last argument decides what is offered: "0" leaves only the favourite, "1" adds
        // forwarding and sharing.
        const auto openMenu = [](const QString& voteId, const QString& shareMode) {
            click(QString("messageObject.slot_showVoteMenu('box_1', '%1', 'Lunch', 'Where to', '7', '%2')")
                      .arg(voteId, shareMode));
            return openMenuInFront();
        };
        // The request to the host is posted, so pending events are delivered before counting.
        const auto forwarded = [] {
            QCoreApplication::sendPostedEvents();
            return TestHost::instance().requests(HostRequest::SendVoteStatus).size();
        };
        openSquare();
        TestHost::instance().clearRequests();

        QMenu* menu = openMenu("v1", "0");
        QVERIFY(menu);
        QCOMPARE(entriesOf(menu), QStringList{"favorite"});
        menu->hide();

        menu = openMenu("v1", "1");
        QCOMPARE(entriesOf(menu), QStringList({"transmit", "shareToFriends", "favorite"}));
        // Choosing an entry first asks the service whether the vote still stands; forwarding
        // follows only after its answer.
        serve(statusKey, answer({}));
        choose(menu, "transmit");
        QTRY_COMPARE(forwarded(), 1);
        QCOMPARE(sent(statusKey, "voteId"), QStringList{"v1"});

        serve(statusKey, answer({}));
        choose(openMenu("v1", "1"), "shareToFriends");
        QString shown;
        // Each told() empties the record, so the waiting has to collect the pieces.
        QTRY_VERIFY((shown += told()).contains("showVoteInfo"));
        // A shared vote leaves no room for one made for the post.
        QCOMPARE(shown, "showMomentInput(4) showVoteInfo(Lunch,Where to) setVoteBtnEnable(0)");
        serve(publishKey, answer({{"_id", 51}}));
        // The post takes the vote with it, and the button for adding a vote becomes usable again.
        click("messageObject.slot_publish('vote with me', true, '4')");
        QString afterPost;
        QTRY_VERIFY((afterPost += told()).contains("setVoteBtnEnable(1)"));
        notices();
        page()->showMask(false);

        QStringList warned;
        // The service's refusals lead to different notices: 2 means that the vote can't be shared,
        // 1 that it is deleted.
        serve(statusKey, refusal(2));
        choose(openMenu("v1", "1"), "shareToFriends");
        QTRY_VERIFY(!(warned += notices()).isEmpty());
        serve(statusKey, refusal(1));
        choose(openMenu("v1", "1"), "transmit");
        QTRY_COMPARE((warned += notices()).size(), 2);
        QCOMPARE(warned, QStringList({"voteCannotShare", "voteIsDeleted"}));

        // An answer about another vote than the last menu's changes nothing.
        openMenu("v2", "1")->hide();
        serve(statusKey, answer({}));
        page()->checkVoteStatus("v1");
        // Five in all: two that were granted, two refused, and this one. The pause after it gives
        // a wrong reaction time to show up.
        QTRY_COMPARE(requestCount(statusKey), 5);
        QTest::qWait(100);
        QCOMPARE(forwarded(), 1);
        QCOMPARE(told(), "");
    }

    void aVoteCardAtTheScreensFootOpensAboveThePointer()
    {
        openSquare();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Thirty pixels above the lower end there is no room for the card below the pointer.
        const QPoint pointer(screen.left() + 100, screen.bottom() - 30);
        QCursor::setPos(pointer);
        // Opens the vote tool with the pointer where it is; the card that addVote() creates must
        // then find its place from there.
        click("messageObject.slot_showVotePage()");
        VoteShareData vote;
        vote.setVoteId("v7");
        vote.setTitle("Lunch?");
        page()->addVote(&vote);
        auto* const card = page()->findChild<VoteWidget*>();
        QVERIFY(card && card->isVisible());
        const QRect placed = card->frameGeometry();
        QVERIFY(screen.contains(placed));
        // Clear of the pointer, so that the card hides no tool that the pointer is on.
        QVERIFY2(placed.bottom() < pointer.y(), qPrintable(QString("%1 %2").arg(placed.bottom()).arg(pointer.y())));
        card->hide();
    }

    void theVoteCardGoesOnlyWithItsOwnVote()
    {
        const QString removeKey = "/vote/removeVote";
        openSquare();
        VoteShareData first;
        first.setVoteId("v1");
        first.setTitle("One");
        VoteShareData second;
        second.setVoteId("v2");
        second.setTitle("Two");
        page()->addVote(&first);
        page()->addVote(&second);
        // The second vote takes over the card of the first. There is never a card for each.
        QCOMPARE(page()->findChildren<VoteWidget*>().size(), 1);
        const QPointer<VoteWidget> card = page()->findChild<VoteWidget*>();
        QCOMPARE(card->getVoteId(), "v2");
        QCOMPARE(card->findChild<QLabel*>("voteTitle")->text(), "Two");

        // A failed deletion has to leave the card and say so, since the vote still exists.
        serve(removeKey, Reply(500));
        emit card->signal_deleteVote();
        QStringList warned;
        QTRY_VERIFY(!(warned += notices()).isEmpty());
        QCOMPARE(warned, QStringList{"deletevotefail"});
        QVERIFY(card->isVisible());

        // The service's yes to an earlier vote leaves the card of the later one.
        serve(removeKey, answer({}));
        // Asks to delete v2 and puts v1 in its place before the answer is handled. The answer then
        // speaks of a vote that the card no longer shows.
        emit card->signal_deleteVote();
        page()->addVote(&first);
        QTRY_COMPARE(requestCount(removeKey), 2);
        QTest::qWait(100);
        QVERIFY(card && card->isVisible());
        QCOMPARE(card->getVoteId(), "v1");

        serve(removeKey, answer({}));
        emit card->signal_deleteVote();
        // The card may be deleted or only hidden, so the guarded pointer is tested first.
        QTRY_VERIFY(!card || !card->isVisible());
        QVERIFY(told().contains("setVoteBtnEnable(1)"));
    }

    void offlineActionsOnlySaySo()
    {
        openSquare();
        // Drops the requests that opening the square made, so that only those of the actions would
        // be counted.
        m_services.server.reset();
        TestHost::instance().setOnline(false);
        const QStringList actions{
            "messageObject.slot_publish('hello', true)", "messageObject.slot_praise('1', '1', '7', 'Tom')",
            "messageObject.slot_sendComment('1', '1', '7', '', '', '0', 'hi', '')",
            "messageObject.slot_showFriendDynamic('8', 'Ann')", "messageObject.slot_showNoticePage()"};
        for (const QString& action : actions) {
            // Each action opens a dialog about the lost connection and waits in it, so an answer
            // is arranged anew for each.
            answerNextDialog("closeBtn");
            click(action);
        }
        TestHost::instance().setOnline(true);
        // Pictures of earlier posts may still arrive; none of the feed's own calls may go out.
        for (const QString& key : {publishKey, praiseKey, commentKey, userKey, QString("/dynamic/getnoticecontent")})
            QCOMPARE(requestCount(key), 0);
        // Opening a user's page or the notices offline must not change the view either.
        QCOMPARE(page()->pageKey(), MomentsKey::square);
    }

    void theSkinReachesThePageTheReloadButtonAndTheBubble()
    {
        SysUIData* const original = CommonFun::themeData();
        SysUIData skin = *original;
        skin.setThemeColor("#2f7fd8");
        skin.setButtonHoverBackgroundColor("#1d5fa8");
        skin.setButtonTextColor("#0a0b0c");
        // The skin is a local of this test, so the host is given its original back before the end.
        TestHost::instance().context().setSysUIData(&skin);
        const auto reloadSheet = [] { return page()->findChild<QPushButton*>("reloadbtn")->styleSheet(); };
        told();

        // The two built-in skins keep their green, whatever colour they carry.
        skin.setThemeName("ThemeGrey");
        emit DynamicSignalSender::instance()->signal_SkinChange(skin);
        // Only the theme colour is replaced by the green; the hover colour is the skin's own.
        // "ThemeBlue" below passes both through.
        QCOMPARE(told(), "changSkin(#33af56,#1d5fa8)");
        QVERIFY(reloadSheet().contains("color:#33af56"));
        skin.setThemeName("ThemeBlue");
        emit DynamicSignalSender::instance()->signal_SkinChange(skin);
        QCOMPARE(told(), "changSkin(#2f7fd8,#1d5fa8)");
        QVERIFY(reloadSheet().contains("color:#2f7fd8"));
        // The delete bubble is a window of its own outside the page, so it must get the change
        // separately.
        QVERIFY(DeleteComment::instance()->findChild<QPushButton*>("pbtnOK")->styleSheet().contains("color:#0a0b0c"));

        TestHost::instance().context().setSysUIData(original);
        emit DynamicSignalSender::instance()->signal_SkinChange(*original);
        told();
    }

    void aFriendsNewAvatarReachesThePage()
    {
        const QString avatar = writeFile(QDir::home().filePath("heads/7.png"), pngOfSize(4, 4));
        emit DynamicSignalSender::instance()->signal_updateFrdHead("7@murmel.invalid", avatar);
        const QString call = told();
        QVERIFY2(call.startsWith("refreshHead(7,file:") && call.endsWith("/heads/7.png)"), qPrintable(call));
    }

    void valuesFromOthersStayText()
    {
        // Holds what could end a script's string: both kinds of quotes, a line break, the
        // separator U+2028 and a backslash at the very end. The page must receive it unchanged, as
        // a value.
        const QString nick = "'); calls.push('x'); (\"\n\u2028\\";
        page()->slot_updateFriendInfo("7@murmel.invalid", [&] {
            VcardInfo card;
            card.setNickName(nick);
            return card;
        }());
        QCOMPARE(evaluate("calls[calls.length - 1]").toString(), "refreshFriendName(7," + nick + ')');
        // Had the nickname been run as script, its own calls.push('x') would raise this number.
        QCOMPARE(evaluate("calls.length").toInt(), 2);
    }

    void aThumbnailLeadsToItsFullPicture()
    {
        m_services.files.put("big1", pngOfSize(40, 30));
        // A thumbnail carries the full picture's name with ".256x256_100.jpg" added. Cutting that
        // off "big1.jpg.256x256_100.jpg" gives "big1.jpg" and the id "big1".
        writeFile(FeedFiles::pictureFolder() + "big1.jpg.256x256_100.jpg", pngOfSize(8, 6));
        const QString full = FeedFiles::pictureFolder() + "big1.jpg";
        // The full picture must be absent, or there would be nothing to download.
        QFile::remove(full);
        told();

        // The page may hand the thumbnail over as a file address with escapes. Asked for again while it is on its
        // way, the picture is fetched once.
        const QString encoded = "file:///" + FeedFiles::pictureFolder() + "big%31.jpg.256x256_100.jpg";
        click("messageObject.slot_downImage('" + encoded + "')");
        click("messageObject.slot_downImage('" + encoded + "')");
        QString shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown += told()).contains("updateBigPic("), patience);
        // Leaves time for a second message from the repeated click. The string that is checked
        // must be one single call.
        QTest::qWait(100);
        shown += told();
        QVERIFY2(shown.startsWith("updateBigPic(big1,file:") && shown.endsWith("/big1.jpg)"), qPrintable(shown));
        const QList<standin::Request> pointers = m_services.server.requests("/ImFile/downloadPointUrl");
        QCOMPARE(std::count_if(pointers.begin(), pointers.end(),
                               [](const standin::Request& request) { return request.field("objectId") == "big1"; }),
                 1);
        QCOMPARE(QImage(full).size(), QSize(40, 30));
        // The download goes through a file of this name, which must not be left behind.
        QVERIFY(!QFile::exists(full + ".tmp"));

        // Once the full picture is here, nothing more is fetched or told.
        const auto askedForIt = [this] {
            settle();
            const QList<standin::Request> requests = m_services.server.requests();
            return std::count_if(requests.begin(), requests.end(), [](const standin::Request& request) {
                // Looks for the id in each part of a request, so that any way of asking for the
                // picture is noticed.
                return (request.argument + request.query + request.body).contains("big1");
            });
        };
        const auto asked = askedForIt();
        // Shows that the count does see such requests; otherwise the comparison below would also
        // hold for 0 and 0.
        QVERIFY(asked > 0);
        click("messageObject.slot_downImage('file:///" + FeedFiles::pictureFolder() + "big1.jpg.256x256_100.jpg')");
        QTest::qWait(100);
        QCOMPARE(askedForIt(), asked);
        QCOMPARE(told(), "");
    }

    void pathsFromThePageStayInTheirCaches()
    {
        // A file that has the name of a thumbnail but lies outside the picture cache. Neither it
        // nor the name that climbs out of the video folder may cause a request or a new file.
        const QString outside = writeFile(QDir::home().filePath("secret.jpg.256x256_100.jpg"), "x");
        click("messageObject.slot_downImage('file:///" + outside + "')");
        click("messageObject.slot_downloadVedioPhoto('v1', '../../escaped.png')");
        QCOMPARE(requestCount(), 0);
        QVERIFY(!QFile::exists(QDir::home().filePath("secret.jpg")));
        QVERIFY(!QFile::exists(FeedFiles::videoFolder() + "../../escaped.png"));
    }

    void savingAPictureReplacesTheTargetOnlyWithAWholeCopy()
    {
        const QString picture = writeFile(FeedFiles::pictureFolder() + "p1.jpg", pngOfSize(4, 4));
        const QString target = writeFile(QDir::home().filePath("saved.jpg"), "old");
        // Saving opens a file dialog and then perhaps a question about overwriting, both modal.
        // One timer serves both, by looking at which kind is in front.
        const auto saveAs = [&](const QString& source) {
            // The dialog asks before it names an existing file.
            auto* const poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, poll, [poll, target] {
                QWidget* const dialog = QApplication::activeModalWidget();
                if (auto* const files = qobject_cast<QFileDialog*>(dialog)) {
                    files->findChild<QLineEdit*>("fileNameEdit")->setText(target);
                    // Queued, so that this timer can answer the question that accepting may ask.
                    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                } else if (auto* const question = qobject_cast<QMessageBox*>(dialog)) {
                    question->button(QMessageBox::Yes)->click();
                    poll->deleteLater();
                }
            });
            poll->start(10);
            // The timer deletes itself after answering the question, but it stays if no dialog
            // came up. The guarded pointer makes the deletion below right in both cases.
            const QPointer<QTimer> running(poll);
            click("messageObject.slot_saveImage('" + source + "')");
            delete running;
        };

        saveAs(QUrl::fromLocalFile(picture).toString());
        QCOMPARE(readFile(target), pngOfSize(4, 4));

        writeFile(target, "old");
        // The source is missing, so a message appears that has to be closed. The target must still
        // hold its old content, which means it is not emptied before the copy is complete.
        answerNextDialog("closeBtn");
        saveAs(QUrl::fromLocalFile(picture + ".gone").toString());
        QCOMPARE(readFile(target), QByteArray("old"));
    }

    void viewingAPictureOffersTheOthersOnThePage()
    {
        const QString shown = writeFile(FeedFiles::pictureFolder() + "a.jpg", pngOfSize(2, 2));
        // An emoticon of the text is no picture to page through, though its file is there.
        const QString emoticon = writeFile(QDir::home().filePath("Resources/Emotion/smile.png"), pngOfSize(2, 2));
        // Nor is a head, though a notice brought a picture of its name into the cache.
        const QString head = writeFile(FeedFiles::pictureFolder() + "headOfSuWan.jpg", pngOfSize(2, 2));
        // The same picture appears twice, once as a file address and once as a plain path, next to
        // one that has no file. The result lists it once and leaves out the missing one.
        const QString html = "<body><img class=\"picture-file\" src=\"file:///" + shown
                             + "\"><img class=\"picture-file\" src='missing.jpg'>"
                               "<img class=\"emotion\" src=\""
                             + QUrl::fromLocalFile(emoticon).toString()
                             + "\"><img class=\"avatar\" src=\"file:///elsewhere/headOfSuWan.jpg\">"
                               "<img src=\""
                             + QUrl::fromLocalFile(head).toString()
                             + "\"><img class=\"picture-file\" title=\"doubleclickorginalpic\" src=\"" + shown
                             + "\"></body>";
        QCOMPARE(DynamicDialog::collectPagePictures(html), QStringList{QFileInfo(shown).absoluteFilePath()});
    }

    void thePersonCardWaitsForThePointerToRest()
    {
        const auto cardsShown = [] { return TestHost::instance().requests(HostRequest::ShowPersonInfo).size(); };
        // Lets the waiting time run out early. Without a timer to hurry there is nothing to wait
        // for, as after the pointer has left.
        const auto rest = [] {
            const auto* const hover = page()->findChild<PersonCardHover*>();
            if (hurryNextTimer(hover))
                QTest::qWait(20);
        };
        click("messageObject.slot_showPersonInfo('7')");
        // Leaving before the time is up cancels the card.
        click("messageObject.slot_hidePersonInfo('7')");
        rest();
        QCOMPARE(cardsShown(), 0);

        // The card is the last avatar's, so leaving that one shows none.
        click("messageObject.slot_showPersonInfo('7')");
        click("messageObject.slot_showPersonInfo('8')");
        // Entering 8 replaced the wait for 7, so cancelling 8 must not bring the card of 7 back.
        click("messageObject.slot_hidePersonInfo('8')");
        rest();
        QCOMPARE(cardsShown(), 0);
        click("messageObject.slot_showPersonInfo('8')");
        rest();
        QCOMPARE(cardsShown(), 1);

        // The service account has no card.
        click("messageObject.slot_showPersonInfo('kv6005626532')");
        rest();
        QCOMPARE(cardsShown(), 1);

        // A modal dialog that opens while the pointer rests takes the pointer from the page: no card follows.
        click("messageObject.slot_showPersonInfo('9')");
        // The dialog opens after the wait has begun, so being modal has to be checked when the
        // time is up and not only at the start.
        QDialog modal;
        modal.setModal(true);
        modal.show();
        rest();
        modal.close();
        QCOMPARE(cardsShown(), 1);
    }

    void theMomentsDotFollowsNewPosts()
    {
        page()->showUnreadMark();
        page()->slot_showMoments();
        // One request sets the badge and the other takes it away, so their contents must differ.
        const QList<TestHost::Request> badges = TestHost::instance().requests(HostRequest::SetNewContentBadge);
        QCOMPARE(badges.size(), 2);
        QVERIFY(badges.first().payload != badges.last().payload);
    }

    void theDotLetsClicksThroughAndTheSquareKeepsTheBadge()
    {
        const auto badges = [] {
            QStringList shown;
            for (const TestHost::Request& request : TestHost::instance().requests(HostRequest::SetNewContentBadge))
                shown << (request.payload == writePayload(true) ? "on" : "off");
            return shown;
        };
        openSquare();
        page()->show();
        // A click through the window's handle needs a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(page()));
        TestHost::instance().clearRequests();

        page()->showUnreadMark();
        page()->showUnreadMark();
        // Two marks reach the host twice, but the tab still has only one dot, as the count below
        // shows.
        QCOMPARE(badges(), QStringList({"on", "on"}));
        auto* const tabs = page()->findChild<QWidget*>("sortWidget");
        QList<QLabel*> dots;
        // The dot has no name to search for, so it is recognised by its red style among the direct
        // children of the tab bar.
        for (QLabel* label : tabs->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->styleSheet().contains("255,0,0") && label->isVisible())
                dots << label;
        }
        QCOMPARE(dots.size(), 1);

        // The square leaves the friends' dot, and the host its badge.
        openSquare();
        QCOMPARE(badges(), QStringList({"on", "on"}));
        QVERIFY(dots.first()->isVisible());

        // A click on the dot is one on the moments tab under it.
        const QPoint dot = dots.first()->geometry().center();
        // Sent to the window and not to a widget, so Qt itself decides what lies under the
        // pointer. A click sent to the tab directly would pass even if the dot caught the mouse.
        QTest::mouseClick(page()->windowHandle(), Qt::LeftButton, {}, tabs->mapTo(page(), dot));
        QTRY_COMPARE(page()->pageKey(), MomentsKey::timeline);
        QVERIFY(!dots.first()->isVisible());
        // Only opening the timeline clears the badge, and does so once.
        QCOMPARE(badges(), QStringList({"on", "on", "off"}));
        page()->hide();
    }

    void theMomentsTabOpensTheTimeline()
    {
        openSquare();
        page()->show();
        auto* const tab = page()->findChild<QWidget*>("pbtnMoment");
        QVERIFY(tab);
        // The tab is a widget with the actual button inside, so the click goes to that button.
        QTest::mouseClick(tab->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_COMPARE(page()->pageKey(), MomentsKey::timeline);
        QVERIFY(told().contains("init() showLoading(1) showInputBox(0)"));
        page()->hide();
    }

    void theDimmingMaskLeavesTheWebViewUncovered()
    {
        openSquare();
        page()->show();
        auto* const back = page()->findChild<QWidget*>("backWidget");
        auto* const view = page()->findChild<QWidget*>("webView");
        auto* const mask = page()->findChild<QWidget*>("dimmingMask");
        QVERIFY(back && view && mask);
        // Brings the web view's area into the coordinates of backWidget, so that it can be
        // compared with the mask's geometry. It is computed anew each time because the window is
        // resized in between.
        const auto viewArea = [back, view] { return QRect(view->mapTo(back, QPoint()), view->size()); };

        page()->showMask(true);
        QVERIFY(mask->isVisible());
        QVERIFY(mask->height() > 0);
        QVERIFY(!mask->geometry().intersects(viewArea()));
        // A larger window stretches the mask across, never over the composer in the web view.
        page()->resize(page()->width() + 120, page()->height() + 80);
        QCOMPARE(mask->width(), back->width());
        QVERIFY(!mask->geometry().intersects(viewArea()));
        page()->showMask(false);
        QVERIFY(!mask->isVisible());
        page()->hide();
    }

    void theNewPostsCheckRunsEverySoManyMinutes_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("minutes");
        QTest::newRow("absent") << QVariant() << 60;
        QTest::newRow("five") << QVariant("5") << 5;
        QTest::newRow("ten") << QVariant("10") << 10;
        // Zero, a negative number and a text that is no number all fall back to the 60 minutes of
        // a missing setting.
        QTest::newRow("zero") << QVariant("0") << 60;
        QTest::newRow("negative") << QVariant("-3") << 60;
        QTest::newRow("no number") << QVariant("soon") << 60;
    }

    void theNewPostsCheckRunsEverySoManyMinutes()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, minutes);
        const QString settings = CommonFun::userInfo()->getUserIniPath();
        // The file outlasts a row, so a missing setting has to be made by removing what an earlier
        // row wrote.
        if (setting.isValid())
            CommonFun::writeSetting(settings, "/dynamic/moment", setting);
        else
            QSettings(settings, QSettings::IniFormat).remove("dynamic/moment");
        auto* const check = page()->findChild<QTimer*>("momentsCheck");
        QVERIFY(check);
        // A running check keeps its interval, so it is stopped for openSquare() to start it with
        // the setting of this row.
        check->stop();

        openSquare();
        QVERIFY(check->isActive());
        // The timer counts in milliseconds: 5 minutes are 300000.
        QCOMPARE(check->interval(), minutes * 60'000);
        // Once running, the check keeps its pace.
        CommonFun::writeSetting(settings, "/dynamic/moment", 1);
        openSquare();
        QCOMPARE(check->interval(), minutes * 60'000);
    }

    void aVoteFromTheHostIsCopiedAtOnce()
    {
        openSquare();
        {
            VoteShareData vote;
            vote.setVoteId("v9");
            vote.setTitle("Lunch");
            page()->addVote(&vote);
            // Changed after the hand-over, and gone with the end of this block. The post below
            // must still carry v9, so the dialog may not keep the pointer.
            vote.setVoteId("v0");
        }
        QVERIFY(told().contains("setVoteBtnEnable(0)"));
        serve(publishKey, answer({{"_id", 50}}));
        click("messageObject.slot_publish('where shall we eat', true)");
        QVERIFY(told().contains("setVoteBtnEnable(1)"));
        // The vote travels in the post's 'info' field; publishing it also frees the button for
        // another vote.
        const QStringList cards = sent(publishKey, "info");
        QCOMPARE(cards.size(), 1);
        QVERIFY2(cards.first().contains("v9"), qPrintable(cards.first()));
        settle();
        notices();
    }

    void aWaitingShareReachesTheComposerOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pictureFile");
        // The picture's name has no suffix and gets ".png"; the next row's "a1.jpg" keeps its own.
        // The apostrophe in the title reaches the page escaped.
        QTest::newRow("service card") << "service"
                                      << "Tom's news"
                                      << ""
                                      << "a1"
                                      << "showMomentInput(3) showServiceInfo(Tom&apos;s news,"
                                      << "/picRec/a1.png)";
        // Without a title the content is shown in its place, escaped as well.
        QTest::newRow("service card without a title") << "service"
                                                      << ""
                                                      << "<i>hi</i>"
                                                      << "a1.jpg"
                                                      << "showMomentInput(3) showServiceInfo(&lt;i&gt;hi&lt;/i&gt;,"
                                                      << "/picRec/a1.jpg)";
        // A name that leads out of the picture folder is not followed; the picture for failed ones
        // is shown instead.
        QTest::newRow("link") << "link"
                              << "A & B's"
                              << ""
                              << "../a1"
                              << "showMomentInput(5) showWebInfo(A &amp; B&apos;s,"
                              << "/serviceMsgPicFailed.png)";
        // The page is told the description followed by "launch", so "Tom " becomes "Tom launch".
        QTest::newRow("vote") << "vote"
                              << "Lunch <3"
                              << "Tom "
                              << ""
                              << "showMomentInput(4) showVoteInfo(Lunch &lt;3,Tom launch)"
                              << "";
    }

    void aWaitingShareReachesTheComposerOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        QFETCH(QString, shown);
        QFETCH(QString, pictureFile);
        // Each kind is only handed over here and waits. Nothing reaches the page until the next
        // square list arrives.
        if (kind == "service") {
            ServiceCardData card;
            card.setTitle(title);
            card.setContent(text);
            card.setImage(picture);
            page()->setServiceCard(card);
        } else if (kind == "link") {
            LinkShareData link;
            link.setTitle(title);
            link.setImage(picture);
            page()->setPendingLinkShare(link);
        } else {
            VoteShareData vote;
            vote.setTitle(title);
            vote.setDescribe(text);
            page()->setPendingVoteShare(vote);
        }
        serve(squareKey, answer(posts(1, 1)));
        page()->slot_getSquareList();
        const QString calls = told();
        QVERIFY2(calls.contains(shown), qPrintable(calls));
        QVERIFY2(calls.section(shown, 1).startsWith("file:") || pictureFile.isEmpty(), qPrintable(calls));
        // What follows the expected text up to the next blank is the picture's address, whose
        // folder differs by machine; only its end is compared.
        QVERIFY2(calls.section(shown, 1).section(' ', 0, 0).endsWith(pictureFile), qPrintable(calls));
        // told() takes what it reports, so the waiting gathers it.
        QString later;
        QTRY_VERIFY((later += told()).contains("hideScrollBar()"));

        serve(squareKey, answer(posts(1, 1)));
        // The share was used up by the first list, so a second one must not open the composer
        // again.
        page()->slot_getSquareList();
        QVERIFY(!told().contains("showMomentInput"));
        page()->showMask(false);
    }

    void aPostCarriesTheVoteThatItsComposerShowsBesideOneThatWaits_data()
    {
        QTest::addColumn<bool>("handedFirst");
        // The order in which the two votes arrive must not matter: the composer's vote is posted,
        // and the waiting one stays waiting.
        QTest::newRow("handed over while the vote of a post is shown") << false;
        QTest::newRow("handed over before the vote of a post is shared") << true;
    }

    void aPostCarriesTheVoteThatItsComposerShowsBesideOneThatWaits()
    {
        QFETCH(bool, handedFirst);
        const QString statusKey = "/vote/queryVoteStatus";
        VoteShareData handed;
        handed.setVoteId("v2");
        handed.setTitle("Dinner");
        // A text of its own each time: the same post again would wait ten minutes.
        const auto publishedVote = [this](const QString& text) {
            serve(publishKey, answer({{"_id", 52}}));
            click(QString("messageObject.slot_publish('%1 %2', true, '4')").arg(text, QTest::currentDataTag()));
            const QString card = sent(publishKey, "info").value(0);
            m_services.server.reset();
            notices();
            return QJsonDocument::fromJson(card.toUtf8()).object().value("vid").toString();
        };
        openSquare();
        if (handedFirst)
            page()->setPendingVoteShare(handed);
        serve(statusKey, answer({}));
        click("messageObject.slot_showVoteMenu('box_1', 'v1', 'Lunch', 'Where to', '7', '1')");
        choose(openMenuInFront(), "shareToFriends");
        QString shown;
        QTRY_VERIFY((shown += told()).contains("showVoteInfo(Lunch,Where to)"));
        if (!handedFirst)
            page()->setPendingVoteShare(handed);
        // The composer shows v1, so v1 must be posted, although v2 has been handed over as well.
        QCOMPARE(publishedVote("the vote of a post"), "v1");

        // The vote handed over waits for the next square list, and then goes with the post as it is shown.
        serve(squareKey, answer(posts(1, 2)));
        page()->slot_getSquareList();
        shown = told();
        QVERIFY2(shown.contains("showMomentInput(4) showVoteInfo(Dinner,launch)"), qPrintable(shown));
        // Only after the list has put v2 into the composer does a post carry it.
        QCOMPARE(publishedVote("the vote handed over"), "v2");
        page()->showMask(false);
    }

    void theTopicShareControlBringsTheTopicOnlyOnItsPage()
    {
        openSquare();
        page()->slot_shareTopic();
        // The topic card takes the place of a card that an earlier draft kept, which may free the vote tool.
        QVERIFY(told().startsWith("showMomentInput(2)"));
        // Takes off the dimming that belongs to an open composer, which would otherwise stay for
        // the next test.
        page()->showMask(false);
    }

    /// Last, since a blocked user stays blocked.
    void aBlockedUserIsOfferedNoShare()
    {
        page()->blockPublishing();
        ServiceCardData card;
        card.setTitle("News");
        // Would wait for the next square list and open the composer there, as in
        // aWaitingShareReachesTheComposerOnce(); for a blocked user it must not.
        page()->setServiceCard(card);
        serve(squareKey, answer(posts(1, 1)));
        page()->slot_getSquareList();
        QVERIFY(!told().contains("showMomentInput"));
    }

private:
    // Shared by all the tests. init() resets only its server, so files put into it by one test are
    // still there for the next.
    TestServices m_services;
};

// The test and UrlCatcher declare Q_OBJECT in this source file, so the generated code has to be
// included after them, at the end.
MURMEL_TEST_MAIN(DynamicDialogTest)

#include "DynamicDialogTest.moc"
