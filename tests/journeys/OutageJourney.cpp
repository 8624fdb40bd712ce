// Both pages of the loaded plug-in while the services are stopped, answer 500, die in mid-reply or answer slowly:
// every view ends its loading sign with its own failure text, works again once the services are back, and what the
// user typed and attached is still there after a failed send.
#include "Forum/ForumKey.h"
#include "Forum/ForumListView.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <functional>

using namespace feedUrls;
using namespace journeyWidgets;

namespace {

using namespace std::chrono_literals;

// The general bound in milliseconds, used where an answer, an upload or a drawn list is awaited.
// The shorter one below is for failure texts.
constexpr int patience = 30'000;
// Failures on the loopback come at once; this only bounds a row that never shows one.
constexpr int failurePatience = 10'000;

// Stopped takes the whole server down, whatever key is given. The other three are scripted for one
// key, so the rest of the services go on answering.
enum class Fault { Stopped, ServerError, Cut, Slow };

// The main list, a list opened over it, and whichever view is in front, in that order. The moments
// use the first two to tell their lists apart; the forum's views are all read through the third.
const QString mainPosts = ".feed-main:not(.is-hidden) .post";
const QString spacePosts = ".feed-space:not(.is-hidden) .post";
const QString shownPosts = ".feed-view:not(.is-hidden) .post";
const QString shownState = ".feed-view:not(.is-hidden) .feed-state:not(.is-hidden) .feed-state-text";

/// One view of a page: how a user opens it from the page's home view, what it asks the services for, what it shows
/// when that fails, and what it shows when it works.
struct View
{
    // Becomes part of the data row's name, so it has to be unique within its list.
    QString name;
    // The path under which the server logs the view's requests, which is also what the faults are
    // scripted for.
    QString key;
    // Returns false when there was nothing to click, so that a missing post or row is reported as
    // such and not as a missing failure text.
    std::function<bool()> open;
    /// Any of these; none where the view shows no text of its own, and then `failed` tells.
    QStringList failureTexts;
    // Selects what a filled view shows. It must match nothing once the view has failed and at
    // least one element once it works, so it may not match what another view in front would show.
    QString content;
    // The empty default lets a view be listed with its first five values only. An empty function
    // tests as false, which is how the tests choose between this check and the failure texts.
    std::function<bool()> failed = {};
    /// How the user tries again once the services are back; by default the view is opened anew from home.
    std::function<void()> retry = {};
};

/// A page, with its home view from which every view is opened.
struct Surface
{
    // Not owned: it points to a page held by the test class, so a Surface is only valid while that
    // page exists.
    JourneyPage* page;
    StandInHost::Page hostPage;
    std::function<bool()> loading;
    // Waits inside for the home view to fill. A check that fails there ends this function only, so
    // callers have to look at currentTestFailed before they go on.
    std::function<void()> home;
};

} // namespace

// Lets the enum be stored in a QVariant, which QtTest needs to keep it in a data column and hand
// it out through QFETCH. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class OutageJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    // The two pages below are made from this journey's window and have to go first, which the
    // reverse order of destruction and cleanupTestCase both see to.
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;
    // The port of the first start. The services have to come back on the same one, or the
    // addresses given out before the stop would lead nowhere.
    int m_port = 0;
    // Set by inject and cleared by servicesBack, so that a server that is still running is not
    // started a second time.
    bool m_stopped = false;
    // Removed with its contents when the test object goes; it holds the picture that the tests
    // attach.
    QTemporaryDir m_folder;
    QString m_picture;

    standin::Server& server() const { return m_journey->services().server; }

    void inject(Fault fault, const QString& key)
    {
        // Puts one fault in place until servicesBack lifts it. Stopped does not use the key, since
        // with the server down every request fails.
        switch (fault) {
        case Fault::Stopped:
            server().stop();
            m_stopped = true;
            break;
        case Fault::ServerError:
            // Server::always keeps the reply for later requests as well, so a second attempt by
            // the page cannot turn the failure into a success.
            server().script(key, standin::Reply(500, "<html>Internal Server Error</html>"), standin::Server::always);
            break;
        case Fault::Cut:
            // The reply begins as usual and then breaks off, so the page has to cope with an
            // answer that is incomplete and not with one that says it failed.
            server().script(key, standin::Reply::usual().cutAfter(24), standin::Server::always);
            break;
        case Fault::Slow:
            // Well inside the transport's two-minute time-out, which no test waits out.
            server().script(key, standin::Reply::usual().delayed(1500ms));
            break;
        }
    }

    void servicesBack()
    {
        // Can be called at any time, also twice in a row: a running server is only reset. If the
        // port cannot be had again the whole run is aborted, as no later row could work without
        // the services.
        if (m_stopped && !server().start(m_port))
            qFatal("The stand-in services did not start again on port %d", m_port);
        m_stopped = false;
        // Takes away the scripted replies and empties the request log. Counts taken before this
        // call cannot be compared with those after it; a test that wants to see a new request
        // simply waits for the log to be no longer empty.
        server().reset();
    }

    static bool pageLoading(const JourneyPage& page)
    {
        // Asks both the page's own state and the sign on the screen, and either is enough to count
        // as loading. "Not loading" thus means that the view is done and its sign is gone.
        return page.frame()->evaluateJavaScript("Feed.views.isLoading()").toBool()
               || page.count("#feedLoading:not(.is-hidden)") > 0;
    }

    bool momentsLoading() const
    {
        // The moments have a native animation besides the sign in the page. It may not have been
        // found, so the pointer is checked before it is asked.
        const auto* animation = m_journey->find("loadingWidget_2");
        return pageLoading(*m_moments) || (animation && animation->isVisible());
    }

    bool momentsFailurePage() const
    {
        const auto* pages = m_journey->find<QStackedWidget>("dynamicstackedWidget");
        // Being the current page of the stack is not enough, as the stack itself can be out of
        // sight; the widget on it must be visible too.
        return pages->currentWidget()->objectName() == "failpage" && m_journey->find("FailWidget")->isVisible();
    }

    /// The selector of the first post in front that has the element, or empty.
    static QString postWith(const JourneyPage& page, const QString& inside)
    {
        for (const QWebElement& post : page.frame()->findAllElements(shownPosts)) {
            // Builds an attribute selector because a post's id can be a plain number: "[id='17']"
            // is valid where "#17" is not.
            if (!post.findFirst(inside).isNull())
                return QString("[id='%1']").arg(post.attribute("id"));
        }
        return {};
    }

    /// Clicks the element in the first post in front that has one.
    static std::function<bool()> clickingInPost(const JourneyPage& page, const QString& inside)
    {
        // The returned function looks for the post when it is called, not when the list of views
        // is built, so it uses the posts shown at that moment. It refers to the page itself but
        // keeps its own copy of the selector, whose original is gone by then.
        return [&page, inside] {
            const QString post = postWith(page, inside);
            return !post.isEmpty() && page.click(post + " " + inside);
        };
    }

    /// Another user's name in a post: the own page has texts of its own.
    QString othersName(const QString& name) const
    {
        const QString self = m_journey->host().company().signedInId();
        // An id can stand alone or be followed by "@" and more, so both forms are shut out. For
        // "10001" that excludes "10001" and "10001@x" but keeps "100012".
        return QString("%1:not([data-uid='%2']):not([data-uid^='%2@'])").arg(name, self);
    }

    std::function<bool()> clicking(const QString& button)
    {
        // Wraps a press of one of the window's buttons in the form that View::open needs. The
        // press has no result of its own, hence the fixed true.
        return [this, button] {
            m_journey->click(button);
            return true;
        };
    }

    // The home view here is the main list in front with posts in it and nothing loading. Getting
    // there takes working services, so it must be called before a fault is injected or after
    // servicesBack.
    Surface moments()
    {
        return {m_moments.get(), StandInHost::Page::Moments, [this] { return momentsLoading(); },
                [this] {
                    // The button shows only while a page is open over the lists, so it is pressed
                    // just in that case.
                    if (isShown(m_journey->find("backBtn")))
                        m_journey->click("backBtn");
                    // The notices have the window's square button, the main lists their own.
                    m_journey->click(isShown(m_journey->find("pbtnTimeSort")) ? "pbtnTimeSort" : "pbtnSquare");
                    QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(mainPosts) > 0 && !momentsLoading(), patience);
                }};
    }

    Surface forum()
    {
        // The home view is the row of all posts. The result of clickRow is not looked at, because
        // the wait that follows fails anyway if no posts come.
        return {m_forum.get(), StandInHost::Page::Forum, [this] { return pageLoading(*m_forum); },
                [this] {
                    clickRow(ForumKey::all);
                    QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(shownPosts) > 0 && !pageLoading(*m_forum), patience);
                }};
    }

    // Built anew on each call. The data function stores an index into this list and the test reads
    // the same index from a new one, so the order must be the same in each call. The page used
    // here exists by then: QtTest runs initTestCase before the data functions.
    QList<View> momentsViews()
    {
        return {
            {"square",
             "/dynamic/getSquareList",
             [this] {
                 // From another list, so that the square is asked for anew.
                 m_journey->click("pbtnHotSort");
                 // The hot list has to be done first. Were its answer still on the way, its
                 // loading sign could be taken for that of the square.
                 if (!QTest::qWaitFor([this] { return !momentsLoading(); }, patience))
                     return false;
                 m_journey->click("pbtnTimeSort");
                 return true;
             },
             {"广场动态加载失败"},
             mainPosts},
            {"hot", "/dynamic/getHotStatus", clicking("pbtnHotSort"), {"热门动态加载失败"}, mainPosts},
            // A list that could not be fetched says so, not that it is empty.
            {"timeline", "/dynamic/homeTimeline", clicking("pbtnMoment"), {"好友动态加载失败"}, mainPosts},
            // The notices fail on a native page of their own, whose button tries again.
            {"notices",
             "/dynamic/getnoticecontent",
             clicking("altWithMeBtn"),
             {},
             ".feed-main:not(.is-hidden) .notice",
             [this] { return momentsFailurePage(); },
             [this] { m_journey->click("reloadbtn"); }},
            {"a user's page",
             "/dynamic/getdynamic",
             clickingInPost(*m_moments, othersName(".post-head .nick")),
             {"动态加载失败"},
             spacePosts},
            {"the own page", "/dynamic/getdynamic", clicking("pbtnMyDynamic"), {"动态加载失败"}, spacePosts},
            {"a topic's page",
             "/dynamic/gettopicdynamic",
             clickingInPost(*m_moments, ".post-text a[href^='dynamic://topiclink']"),
             {"话题动态加载失败"},
             spacePosts},
            {"a post's detail",
             "/dynamic/showbyid",
             clickingInPost(*m_moments, ".comment-detail:not(.is-hidden)"),
             {"动态详情加载失败"},
             spacePosts},
        };
    }

    QList<View> forumViews()
    {
        // Gives a function that clicks one row, with its own copy of the key, since it is called
        // long after this list was built.
        const auto row = [this](const QString& key) { return [this, key] { return clickRow(key); }; };
        return {
            {"all posts",
             "/dynamic/getSquareList",
             [this] {
                 // Goes to another row first, so that the click on all posts really changes the
                 // view and asks the services again. The steps stop at the first that fails.
                 return clickRow(ForumKey::essence)
                        && QTest::qWaitFor([this] { return !pageLoading(*m_forum); }, patience)
                        && clickRow(ForumKey::all);
             },
             {QObject::tr("getallfail")},
             shownPosts},
            // A list that could not be fetched says so, not that it is empty.
            {"friends' posts",
             "/dynamic/homeTimeline",
             row(ForumKey::timeline),
             {QObject::tr("getallfail")},
             shownPosts},
            {"essence",
             "/dynamic/getForumEssenseStatus",
             row(ForumKey::essence),
             {QObject::tr("getessensefail")},
             shownPosts},
            {"a board",
             "/dynamic/gettopicdynamic",
             [this] { return clickBoard(); },
             {QObject::tr("getallfail")},
             shownPosts},
            {"a user's page",
             "/dynamic/getdynamic",
             clickingInPost(*m_forum, othersName(".post-head .nick[data-action='user']")),
             {QObject::tr("getallfail")},
             shownPosts},
            {"the own page", "/dynamic/getdynamic", clicking("pbtnMyDynamic"), {QObject::tr("getallfail")}, shownPosts},
            // Not a blank page, nor one of posts: the notices that could not be fetched say so.
            {"the notices",
             "/dynamic/getnoticecontent",
             clicking("altWithMeBtn"),
             {"与我相关加载失败"},
             ".feed-view:not(.is-hidden) .notice"},
            {"a post's detail",
             "/dynamic/showbyid",
             clickingInPost(*m_forum, ".post-title"),
             // Gone only when the services say so.
             {QObject::tr("getallfail")},
             ".feed-view:not(.is-hidden) .post[data-detail='1']"},
        };
    }

    // The using-directive does not bring the helpers of the same name into view here, as these
    // members hide them. Both therefore name the namespace in full.
    QListView* boardList() const { return journeyWidgets::boardList(m_journey->window()); }
    bool clickRow(const QString& key) { return journeyWidgets::clickRow(m_journey->window(), key); }

    /// The first board of the list at the side.
    bool clickBoard() { return clickRow(boardKey(0)); }

    /// The row key of a board of the list at the side, counted from 0; empty when there are fewer.
    QString boardKey(int which) const
    {
        const QAbstractItemModel* const model = boardList()->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex index = model->index(i, 0);
            const QString key = index.data(ForumListView::KeyRole).toString();
            // The decrement comes last and runs only for rows that are boards. With which at 1,
            // the first board compares 1 with 0 and lowers it to 0, and the second board matches.
            // Headers, rows without a key and keys with "PAGE" are not counted.
            if (!index.data(ForumListView::IsHeaderRole).toBool() && !key.isEmpty() && !key.contains("PAGE")
                && which-- == 0)
                return key;
        }
        return {};
    }

    /// The id of the user's, board's or post's list in front; empty for the main list.
    QString shownSpace() const
    {
        // The main list has no such attribute, and the null that the script then returns becomes
        // an empty string.
        return m_forum->frame()
            ->evaluateJavaScript("document.querySelector('.feed-view:not(.is-hidden)').getAttribute('data-space')")
            .toString();
    }

    static void addRows(const QList<View>& views)
    {
        // Rows carry the view's index and not the View, which holds functions and is not
        // registered as a meta type.
        QTest::addColumn<int>("view");
        QTest::addColumn<Fault>("fault");
        const QList<QPair<const char*, Fault>> faults = {
            {"stopped", Fault::Stopped}, {"500", Fault::ServerError}, {"cut", Fault::Cut}, {"slow", Fault::Slow}};
        // Crosses each view with each of the four faults: 8 views make 32 rows, with names such as
        // "hot, 500".
        for (int view = 0; view < views.size(); ++view) {
            for (const auto& [name, fault] : faults)
                QTest::addRow("%s, %s", qPrintable(views[view].name), name) << view << fault;
        }
    }

    // The round that both pages share: from home, put the fault in place, open the view, check its
    // failure, bring the services back and check that it fills. A slow answer is not a failure, so
    // that case ends halfway.
    void walk(const Surface& surface, const View& view, Fault fault)
    {
        const JourneyPage& page = *surface.page;
        m_journey->host().showPage(surface.hostPage);
        surface.home();
        if (QTest::currentTestFailed())
            return;

        // Opening the home view may have asked for the same key already, so the number is taken
        // just before the fault and has to grow. A stopped server logs nothing, which is why that
        // case is left out of the wait.
        const int asked = server().requests(view.key).size();
        inject(fault, view.key);
        QVERIFY(view.open());
        // Else what the page showed before would pass for the view's outcome.
        if (fault != Fault::Stopped)
            QTRY_VERIFY_WITH_TIMEOUT(server().requests(view.key).size() > asked, patience);
        // Returns without calling servicesBack; cleanup does that after each row.
        if (fault == Fault::Slow) {
            // The sign shows while the answer is on its way, and the view then fills as usual.
            QTRY_VERIFY_WITH_TIMEOUT(surface.loading(), patience);
            QTRY_VERIFY_WITH_TIMEOUT(page.count(view.content) > 0, patience);
            QTRY_VERIFY_WITH_TIMEOUT(!surface.loading(), patience);
            // A view that was only slow must not show a failure text next to its posts.
            QCOMPARE(page.count(shownState), 0);
            return;
        }

        // Two ways to tell a failure: the view's own check, where it has no text in the page, or a
        // text that must be among those listed for it.
        if (view.failed) {
            QTRY_VERIFY_WITH_TIMEOUT(!surface.loading() && view.failed(), patience);
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(view.failureTexts.contains(page.text(shownState)),
                                      qPrintable(page.text(shownState)), failurePatience);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!surface.loading(), patience);
        // The posts of the home view must not be left standing under the failure text.
        QCOMPARE(page.count(view.content), 0);

        // Has to come before going home, since home waits for posts that only working services can
        // deliver. It also empties the log, so the request awaited below is one made after the
        // failure.
        servicesBack();
        // Trying again in place is tested where the view has a button for it. The other views are
        // left and opened a second time, as a user would do.
        if (view.retry) {
            view.retry();
        } else {
            surface.home();
            QVERIFY(view.open());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!server().requests(view.key).isEmpty(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(page.count(view.content) > 0, patience);
        QTRY_VERIFY_WITH_TIMEOUT(!surface.loading(), patience);
        QCOMPARE(page.count(shownState), 0);
    }

    /// The text of the notice that the moments page shows over itself, or empty.
    QString momentsNotice() const
    {
        for (const QWidget* notice : QApplication::topLevelWidgets()) {
            // Compares the class by its name, so the test needs neither the header nor the symbols
            // of the plug-in's dialog.
            if (notice->inherits("DynamicWarnDialog") && notice->isVisible())
                return notice->findChild<QLabel*>("text_label")->text();
        }
        return {};
    }

    /// Picks a picture in the file dialog that the picture pop-up's add button opens, and waits for its upload.
    void attachPicture(QWidget* pictures)
    {
        pickPicture(pictures, m_picture);
        // Publishing before the upload is done would send a post without its picture. A failure
        // here ends only this function, so callers check currentTestFailed.
        QTRY_COMPARE_WITH_TIMEOUT(uploadedPictures(pictures), 1, patience);
    }

    /// Opens the forum composer on a board open to everyone's posts; the composer, or null.
    QWidget* openForumComposer()
    {
        m_journey->host().showPage(StandInHost::Page::Forum);
        forum().home();
        // Each step needs the one before: the row opens the board, the board's header has the
        // publish button, and that button opens the composer. The chain stops at the first step
        // that fails, and the caller gets null.
        const bool opened =
            clickRow("204")
            && QTest::qWaitFor([this] { return m_forum->count("#boardHeader:not(.is-hidden)") == 1; }, patience)
            && m_forum->click("#boardHeader .publish")
            && QTest::qWaitFor([] { return shownWindow("ForumCreateWidget") != nullptr; }, patience);
        return opened ? shownWindow("ForumCreateWidget") : nullptr;
    }

    /// A row for each view, by its name.
    static void addViewRows(const QList<View>& views)
    {
        // For the tests that use one fixed fault, so the rows need no column for it.
        QTest::addColumn<int>("view");
        for (int view = 0; view < views.size(); ++view)
            QTest::addRow("%s", qPrintable(views[view].name)) << view;
    }

    static void addSendFaults()
    {
        // Slow is left out, as a send that is only late does not fail and so has no draft to keep.
        QTest::addColumn<Fault>("fault");
        QTest::newRow("stopped") << Fault::Stopped;
        QTest::newRow("500") << Fault::ServerError;
        QTest::newRow("cut") << Fault::Cut;
    }

    /// A post that went out with its text and one picture.
    void verifySent(const QString& text) const
    {
        // Looks at the last publish request. The callers have emptied the log with servicesBack
        // after the failed attempt, so an empty list here means that the second attempt did not
        // arrive.
        const QList<standin::Request> sent = server().requests(publishKey);
        QVERIFY(!sent.isEmpty());
        QVERIFY2(sent.last().field("content").contains(text), qPrintable(sent.last().field("content")));
        // Splitting an empty string gives one empty part, which would count as a picture. Skipping
        // empty parts makes a post without pictures count 0.
        QCOMPARE(sent.last().field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Written before the plug-in is loaded, so a folder that cannot be used ends the run early
        // with a clear cause.
        m_picture = writePicture(m_folder.path(), "river.jpg");
        QVERIFY(!m_picture.isEmpty());

        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        // Read while the server is running, since this is the port it must return to after each
        // stop.
        m_port = QUrl(server().url("/")).port();
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(mainPosts) > 0, patience);
        m_faults->watchPages(m_journey->window());
    }

    void cleanup()
    {
        // Comes first, because a row that failed halfway leaves the server stopped or scripted.
        // Without this the rows after it would fail for a reason that is not theirs.
        servicesBack();
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    // Guards what the other tests build on: when click returns, the tab has done its work, so the
    // page can be looked at without a pause.
    void aTabHasActedWhenItsClickReturns()
    {
        // The tabs act a moment after the press. A walk that looked sooner would take the view that was on the
        // screen, or its failure, for the outcome of the new one, and the late click would spoil the next row.
        m_journey->host().showPage(StandInHost::Page::Moments);
        moments().home();
        // The answer is held back, so the view cannot fill between the click and the checks. The
        // loading sign and the empty list are then certain to be those of the new view.
        server().script("/dynamic/getHotStatus", standin::Reply::usual().held());
        m_journey->click("pbtnHotSort");
        QVERIFY(momentsLoading());
        QCOMPARE(m_moments->count(mainPosts), 0);
    }

    void aMomentsViewEndsWithItsFailureAndWorksAgain_data() { addRows(momentsViews()); }

    void aMomentsViewEndsWithItsFailureAndWorksAgain()
    {
        QFETCH(int, view);
        QFETCH(Fault, fault);
        // A copy, since the list it comes from is a temporary.
        const View shown = momentsViews().at(view);
        walk(moments(), shown, fault);
        // The failure page of the notices is a native one. That the posts are back in the web page
        // does not show that this page has gone, so it is asked about separately.
        QVERIFY(!momentsFailurePage());
    }

    void aFailedMomentsViewSaysSoAgainOnTheWayBack_data() { addViewRows(momentsViews()); }

    // The services stay stopped from the first failure to the end. The view must still show its
    // own failure after another one has been in front of it.
    void aFailedMomentsViewSaysSoAgainOnTheWayBack()
    {
        QFETCH(int, view);
        const View shown = momentsViews().at(view);
        m_journey->host().showPage(StandInHost::Page::Moments);
        moments().home();
        inject(Fault::Stopped, shown.key);
        QVERIFY(shown.open());
        if (shown.failed)
            QTRY_VERIFY_WITH_TIMEOUT(!momentsLoading() && shown.failed(), failurePatience);
        else
            QTRY_VERIFY2_WITH_TIMEOUT(shown.failureTexts.contains(m_moments->text(shownState)),
                                      qPrintable(m_moments->text(shownState)), failurePatience);
        QTRY_VERIFY_WITH_TIMEOUT(!momentsLoading(), patience);
        const QString said = m_moments->text(shownState);

        // Another view in front, as the client opens it (101 is a seeded topic, 10004 a colleague), and back.
        const bool topicFails = shown.key == "/dynamic/gettopicdynamic";
        m_journey->host().showPage(StandInHost::Page::Moments, topicFails ? "10004" : "101", topicFails ? 0 : 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find(topicFails ? "userinfopage" : "topicinfopage")->isVisible(), patience);
        // This view fails as well, as the services are down. Going back only once it is done keeps
        // its late outcome from being taken for that of the first view.
        QTRY_VERIFY_WITH_TIMEOUT(!momentsLoading(), patience);
        m_journey->click("backBtn");
        // The notices have no text in the page to compare with, so their native failure page has
        // to be in front again instead.
        if (shown.failed) {
            QTRY_VERIFY_WITH_TIMEOUT(shown.failed(), patience);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->text(shownState), said, patience);
            QCOMPARE(m_moments->count(shown.content), 0);
        }
        QVERIFY(!momentsLoading());
    }

    void aForumViewEndsWithItsFailureAndWorksAgain_data() { addRows(forumViews()); }

    void aForumViewEndsWithItsFailureAndWorksAgain()
    {
        QFETCH(int, view);
        QFETCH(Fault, fault);
        // No extra check for a native failure page here, as the forum's views all show their
        // failure as a text in the page.
        walk(forum(), forumViews().at(view), fault);
    }

    void aFailedForumViewSaysSoAgainOnTheWayBack_data() { addViewRows(forumViews()); }

    // As for the moments, but the view in front fails with a text that several views share. The id
    // of the list in front therefore has to tell which view the text belongs to.
    void aFailedForumViewSaysSoAgainOnTheWayBack()
    {
        QFETCH(int, view);
        const View shown = forumViews().at(view);
        m_journey->host().showPage(StandInHost::Page::Forum);
        forum().home();
        inject(Fault::Stopped, shown.key);
        QVERIFY(shown.open());
        QTRY_VERIFY2_WITH_TIMEOUT(shown.failureTexts.contains(m_forum->text(shownState)),
                                  qPrintable(m_forum->text(shownState)), failurePatience);
        QTRY_VERIFY_WITH_TIMEOUT(!pageLoading(*m_forum), patience);
        const QString said = m_forum->text(shownState);
        const QString space = shownSpace();

        // Another view in front, which fails too, and back.
        const QString board = boardKey(space == boardKey(0) ? 1 : 0);
        QVERIFY(clickRow(board));
        QTRY_COMPARE_WITH_TIMEOUT(shownSpace(), board, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->text(shownState), QObject::tr("getallfail"), failurePatience);
        m_journey->click("backBtn");
        // Awaited before the text is read. Both views may say the same, so the text alone could
        // still be that of the board just left.
        QTRY_COMPARE_WITH_TIMEOUT(shownSpace(), space, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->text(shownState), said, failurePatience);
        QVERIFY(!pageLoading(*m_forum));
        QCOMPARE(m_forum->count(shown.content), 0);
    }

    // A post removed after the list was drawn must give the text for a deleted post when opened,
    // and not the one for a failed request.
    void aForumPostThatIsGoneSaysSo()
    {
        standin::Post draft;
        draft.author = "10007";
        draft.board = 201;
        draft.title = "the ferry is late";
        draft.text = "by an hour";
        draft.time = QDateTime::currentMSecsSinceEpoch();
        // The lock guards the feed against the server, which reads the same data. It ends with
        // this lambda, because the steps that follow wait for answers that the server could not
        // give while the test held it.
        const qint64 id = [&] {
            const auto lock = server().lock();
            return m_journey->services().feed.state().publish(draft).id;
        }();
        m_journey->host().showPage(StandInHost::Page::Forum);
        forum().home();
        const QString post = QString("[id='%1']").arg(id);
        // Joined without a space, so both parts apply to the same element: ".post[id='17']". With
        // a space it would look for that id inside a post.
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(shownPosts + post), 1, patience);
        {
            const auto lock = server().lock();
            standin::Feed& feed = m_journey->services().feed.state();
            // The list has already been fetched, so the title is still there to be clicked
            // although the services no longer have the post.
            feed.remove(*feed.findPost(id));
        }
        QVERIFY(m_forum->click(post + " .post-title"));
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->text(shownState), QObject::tr("newIsDeleted"), failurePatience);
        QTRY_VERIFY_WITH_TIMEOUT(!pageLoading(*m_forum), patience);
        QCOMPARE(m_forum->count(".feed-view:not(.is-hidden) .post[data-detail='1']"), 0);
        m_journey->click("backBtn");
        // The main list has an empty id, so this waits until the detail has gone and the posts are
        // in front again.
        QTRY_VERIFY_WITH_TIMEOUT(shownSpace().isEmpty() && m_forum->count(shownPosts) > 0, patience);
        QCOMPARE(m_forum->count(shownState), 0);
    }

    // Breaks off the reply to a comment, checks that the text stays in the input and no comment is
    // added, and then sends the same text again.
    void aFailedCommentKeepsWhatWasTyped()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        moments().home();
        // The copy in front: lists kept behind hold the post too.
        const QString post = shownPosts + postWith(*m_moments, ".action-comment");
        // postWith returns an empty string when no post fits. The selector would then be
        // shownPosts alone and stand for all posts, so this stops the test first.
        QVERIFY(post != shownPosts);
        const int comments = m_moments->count(post + " .comment");
        QVERIFY(m_moments->click(post + " .action-comment"));
        QVERIFY(m_moments->click(post + " .comment-input"));

        server().script("/dynamic/commentdynamic", standin::Reply::usual().cutAfter(8), standin::Server::always);
        m_moments->typeAndSend("see you at eight");
        QTRY_COMPARE_WITH_TIMEOUT(momentsNotice(), QObject::tr("operationFailed"), patience);
        QCOMPARE(m_moments->text(post + " .comment-input"), QString("see you at eight"));
        QCOMPARE(m_moments->count(post + " .comment"), comments);

        servicesBack();
        QVERIFY(m_moments->click(post + " .comment-input"));
        // Types nothing and only sends, so the comment that arrives can only be made of the text
        // kept from the failed attempt.
        m_moments->typeAndSend("");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(post + " .comment"), comments + 1, patience);
        const QList<QWebElement> shown = m_moments->frame()->findAllElements(post + " .comment").toList();
        // Searches all of the post's comments, so the check does not depend on where in the list
        // the page puts the new one.
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const QWebElement& comment) {
            return comment.toPlainText().contains("see you at eight");
        }));
    }

    void aFailedPostKeepsItsTextAndPictureAndGoesOutLater_data() { addSendFaults(); }

    void aFailedPostKeepsItsTextAndPictureAndGoesOutLater()
    {
        QFETCH(Fault, fault);
        m_journey->host().showPage(StandInHost::Page::Moments);
        moments().home();
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#composerLayer:not(.is-hidden)"), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        // The row's name in the text makes each row's post a different one, so a post of an
        // earlier row cannot pass for this one.
        const QString text = QString("by the river at six, %1").arg(QTest::currentDataTag());
        QTest::keyClicks(m_moments->view(), text);
        QVERIFY(m_moments->click("#pictureTool"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("ImageUpload"), patience);
        QWidget* const pictures = shownWindow("ImageUpload");
        attachPicture(pictures);
        if (QTest::currentTestFailed())
            return;
        // A click on the disabled button would send nothing, and the wait for the failure notice
        // would then run out.
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#publishButton.is-disabled"), 0, patience);

        inject(fault, publishKey);
        // A snapshot of the notices on the screen, taken before the click. Only those that come
        // later count, so a notice left by an earlier row is not mistaken for this one's.
        auto before = noticesNow();
        QVERIFY(m_moments->click("#publishButton"));
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postfail")), patience);
        QVERIFY2(m_moments->text("#moment").endsWith(text), qPrintable(m_moments->text("#moment")));
        // The pop-up is looked up again and not taken from the pointer above, so the check holds
        // for the window shown now, after the failure.
        QTRY_COMPARE_WITH_TIMEOUT(uploadedPictures(shownWindow("ImageUpload")), 1, patience);

        servicesBack();
        // Taken anew, so that the notice of success is looked for only among those that follow the
        // second click.
        before = noticesNow();
        QVERIFY(m_moments->click("#publishButton"));
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);
        verifySent(text);
        // The draft is cleared only when the post is in: the text is empty and the picture pop-up
        // closed, which is what the next row starts from.
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->text("#moment"), QString(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindow("ImageUpload"), patience);
    }

    void aFailedForumPostKeepsItsTextAndPictureAndGoesOutLater_data() { addSendFaults(); }

    // The same round in the forum's composer, a native window: its fields are typed into and read
    // as widgets, and its state is not found in the page.
    void aFailedForumPostKeepsItsTextAndPictureAndGoesOutLater()
    {
        QFETCH(Fault, fault);
        QWidget* const composer = openForumComposer();
        QVERIFY(composer);
        auto* const title = composer->findChild<QLineEdit*>("lineEdit");
        auto* const body = composer->findChild<QTextEdit*>("textEdit");
        const QString text = QString("the boat leaves at nine, %1").arg(QTest::currentDataTag());
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::keyClicks(title, "Saturday");
        // A text edit takes mouse events on its viewport, so the click goes there, while the keys
        // go to the editor itself.
        QTest::mouseClick(body->viewport(), Qt::LeftButton);
        QTest::keyClicks(body, text);
        QTest::mouseClick(composer->findChild<QWidget*>("pbtnImage")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("ImageUpload"), patience);
        attachPicture(shownWindow("ImageUpload"));
        if (QTest::currentTestFailed())
            return;
        auto* const create = composer->findChild<QWidget*>("pbtnCreate")->findChild<QAbstractButton*>();
        // The button can be disabled for a while. A click before it is enabled would do nothing,
        // so it is awaited here and again before the second attempt.
        QTRY_VERIFY_WITH_TIMEOUT(create->isEnabled(), patience);

        inject(fault, publishKey);
        auto before = noticesNow();
        QTest::mouseClick(create, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postfail")), patience);
        // After a failure the window has to stay open, with title and body as they were typed.
        QVERIFY(composer->isVisible());
        QCOMPARE(title->text(), QString("Saturday"));
        QCOMPARE(body->toPlainText(), text);
        QTRY_COMPARE_WITH_TIMEOUT(uploadedPictures(shownWindow("ImageUpload")), 1, patience);

        servicesBack();
        QTRY_VERIFY_WITH_TIMEOUT(create->isEnabled(), patience);
        before = noticesNow();
        QTest::mouseClick(create, Qt::LeftButton);
        // First waits for the request and then for the notice, so a failure tells whether the post
        // was not sent or was sent and not reported as published.
        QTRY_VERIFY_WITH_TIMEOUT(!server().requests(publishKey).isEmpty(), patience);
        QTRY_VERIFY2_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")),
                                  qPrintable(newNotices(before).join('|')), patience);
        verifySent(text);
        QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), patience);
    }

    // Three ways to write a post with a vote: the moments' composer, the input on a topic's page,
    // which is in the page as well, and the forum's window.
    void aFailedPostKeepsItsVoteAndTheRetryCarriesIt_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::newRow("moments composer") << "moments composer";
        QTest::newRow("topic's input") << "topic's input";
        QTest::newRow("forum composer") << "forum composer";
    }

    // One test for three composers. The lambdas below hide the difference between native widgets
    // and page elements, so that the steps from the vote onwards read the same for each.
    void aFailedPostKeepsItsVoteAndTheRetryCarriesIt()
    {
        QFETCH(QString, composer);
        const bool inForum = composer == "forum composer";
        const QString text = "which day suits, " + composer;
        const QString question = "Saturday or Sunday, " + composer + "?";
        QWidget* forumComposer = nullptr;
        // Uses forumComposer, which is null until the forum's branch has opened it. It may
        // therefore be called only when inForum holds, and only after that.
        const auto forumTool = [&](const char* name) {
            return forumComposer->findChild<QWidget*>(name)->findChild<QAbstractButton*>();
        };
        const auto voteToolOff = [&] {
            return inForum ? !forumTool("pbtnVote")->isEnabled() : m_moments->count("#voteTool.is-disabled") == 1;
        };
        const auto publish = [&] {
            // The check in here ends only the lambda when it fails; the waits after each call then
            // show that nothing was sent.
            if (inForum)
                QTest::mouseClick(forumTool("pbtnCreate"), Qt::LeftButton);
            else
                QVERIFY(m_moments->click("#publishButton"));
        };

        // A draft with a text, a picture and a vote.
        if (inForum) {
            forumComposer = openForumComposer();
            QVERIFY(forumComposer);
            auto* const title = forumComposer->findChild<QLineEdit*>("lineEdit");
            auto* const body = forumComposer->findChild<QTextEdit*>("textEdit");
            QTest::mouseClick(title, Qt::LeftButton);
            QTest::keyClicks(title, "Outing");
            QTest::mouseClick(body->viewport(), Qt::LeftButton);
            QTest::keyClicks(body, text);
            QTest::mouseClick(forumTool("pbtnImage"), Qt::LeftButton);
        } else {
            m_journey->host().showPage(StandInHost::Page::Moments);
            moments().home();
            // The topic's page is opened from a link in the main list and has its input in place.
            // The steps that follow are shared with the composer layer, because both use the same
            // element names.
            if (composer == "topic's input") {
                const QString link = mainPosts + " .post-text a[href^='dynamic://topiclink']";
                QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(link) > 0, patience);
                QVERIFY(m_moments->click(link));
                QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
            } else {
                m_journey->click("pbtnPublish");
                QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#composerLayer:not(.is-hidden)"), 1, patience);
            }
            QVERIFY(m_moments->click("#moment"));
            QTest::keyClicks(m_moments->view(), text);
            QVERIFY(m_moments->click("#pictureTool"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("ImageUpload"), patience);
        attachPicture(shownWindow("ImageUpload"));
        if (QTest::currentTestFailed())
            return;
        if (inForum)
            QTest::mouseClick(forumTool("pbtnVote"), Qt::LeftButton);
        else
            QVERIFY(m_moments->click("#voteTool"));
        makeVote(question);
        if (QTest::currentTestFailed())
            return;
        // One vote to a post: the tool stays off as long as the draft has a vote, also after the
        // failed attempt below.
        QVERIFY(voteToolOff());

        // Sent while the services are stopped, the post fails, and the draft keeps its vote with its pictures.
        inject(Fault::Stopped, publishKey);
        auto before = noticesNow();
        publish();
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postfail")), patience);
        QTRY_VERIFY_WITH_TIMEOUT(voteCard(), patience);
        // The title shows that it is the same vote and not an empty card or a new one.
        QCOMPARE(voteCard()->findChild<QLabel*>("voteTitle")->text(), question);
        QVERIFY(voteToolOff());
        QTRY_COMPARE_WITH_TIMEOUT(uploadedPictures(shownWindow("ImageUpload")), 1, patience);
        if (!inForum)
            QVERIFY2(m_moments->text("#moment").endsWith(text), qPrintable(m_moments->text("#moment")));

        // The retry carries the vote, which stays on the services once the post is in.
        servicesBack();
        // The forum's button may still be off after the failure, and a click on it would then be
        // lost.
        if (inForum)
            QTRY_VERIFY_WITH_TIMEOUT(forumTool("pbtnCreate")->isEnabled(), patience);
        before = noticesNow();
        publish();
        QTRY_VERIFY_WITH_TIMEOUT(!server().requests(publishKey).isEmpty(), patience);
        // Copied after the wait has seen a request. The log was emptied by servicesBack, so this
        // is the second attempt, and its info must contain the question of the vote made before
        // the failure.
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("type"), QString("4"));
        QVERIFY2(sent.field("info").contains(question), qPrintable(sent.field("info")));
        verifySent(text);
        // The forum's composer closes once the post is in, so that is awaited there. In the
        // moments the composer's tools stay in the page, and the notice and the enabled tool are
        // the signs.
        if (inForum) {
            QTRY_VERIFY_WITH_TIMEOUT(!forumComposer->isVisible(), patience);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#voteTool.is-disabled"), 0, patience);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!voteCard(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindow("ImageUpload"), patience);
        // Clearing the composer also takes its vote card away, and this must not remove the vote
        // that the post now uses. The wait leaves time for such a request to arrive before the log
        // is checked.
        QTest::qWait(200);
        QVERIFY(server().requests(removeVoteKey).isEmpty());
        // Leaves the topic's page, so that the next row does not start with its input still open.
        if (composer == "topic's input") {
            m_journey->click("backBtn");
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);
        }
    }
};

MURMEL_TEST_MAIN(OutageJourney)

#include "OutageJourney.moc"
