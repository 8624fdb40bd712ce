// A user's walk through the moments page of the loaded plug-in, against the stand-in services' seeded company.
#include "HostPanel.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace feedUrls;

namespace {

// In milliseconds. The waiting checks return as soon as their condition holds, so a passing run
// does not spend this time; it only bounds how long a failing check holds up the run.
constexpr int patience = 30'000;

// Both selectors match posts only inside a view that is not hidden. A count of 0 can therefore
// mean a list in the background as well as an empty one, and the tests use that to tell which list
// is in front.
const QString square = ".feed-main:not(.is-hidden) .post";
const QString subPage = ".feed-space:not(.is-hidden) .post";

} // namespace

class MomentsJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    // The page is built from this journey's window, so the journey has to outlive it. Members are
    // destroyed in reverse order of declaration, which keeps that true even if cleanupTestCase
    // does not run.
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_page;

    int requestCount(const QString& key) const { return m_journey->services().server.requests(key).size(); }

    /// The selector of the square's first post that has the element, or empty.
    QString squarePostWith(const QString& inside) const
    {
        // Goes through the posts in document order and looks only inside the visible square. The
        // result is an id selector, such as "#abc", which callers extend with a descendant: "#abc
        // .action-praise".
        for (const QWebElement& post : m_page->frame()->findAllElements(square)) {
            if (!post.findFirst(inside).isNull())
                return "#" + post.attribute("id");
        }
        return {};
    }

    /// Clicks the element of the square, and returns where the square was scrolled to when it was left.
    int leaveTheSquareBy(const QString& selector)
    {
        // Returns -1 when the element is missing or the click fails. 0 is a valid position, that
        // of a square not scrolled at all, so callers test for >= 0 and not for a true value.
        QWebElement element = m_page->frame()->findFirstElement(selector);
        if (element.isNull())
            return -1;
        // Scrolling comes before the reading. With false the element is lined up with the lower
        // edge of the view, and the position read next is the one that the square must have again
        // after the way back.
        element.evaluateJavaScript("this.scrollIntoView(false)");
        const int scroll = m_page->frame()->scrollPosition().y();
        return m_page->click(selector) ? scroll : -1;
    }

    /// The client's window of that title that is shown, or null.
    static QWidget* shownWindow(const QString& title)
    {
        // Hidden windows are in this list too, hence the check for visibility. The title must
        // match in full: "Vote" and "Votes" are two different windows in these tests.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title)
                return window;
        }
        return nullptr;
    }

    /// The composer's vote card, or null. A removed card may linger hidden; the composer's card is the one shown.
    QWidget* card() const
    {
        // Searches the whole widget tree under the plug-in's window by object name, so the card is
        // found wherever in it the composer puts it.
        for (QWidget* const shown : m_journey->window()->findChildren<QWidget*>("VoteWidget")) {
            if (shown->isVisible())
                return shown;
        }
        return nullptr;
    }

    /// What a post's line to its detail says, with the comments that its list leaves out.
    static QString detailLine(int comments) { return unseenCommentsLine(comments) + QObject::tr("viewdetail"); }

    /// Opens the post's detail from the square by its line, and waits for all of the post's comments.
    bool openDetail(const QString& post, int comments) const
    {
        // A click that fails ends the expression at once, without the wait. The count has to be
        // equal, not just above 0, because a detail that is still filling would otherwise pass
        // with part of its comments.
        return m_page->click(post + " .comment-detail")
               && QTest::qWaitFor([&] { return m_page->count(subPage + " .comment") == comments; }, patience);
    }

    /// Back by the window's own button, to a square that is as it was and that asked for nothing.
    void backToTheSquare(int posts, int scroll)
    {
        // Taken before the click, so that a request set off by the return itself shows as a
        // difference below.
        const int squareRequests = requestCount(squareKey);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(square), posts, patience);
        // This selector has no condition on is-hidden: the page that was left must be gone from
        // the document, not merely hidden behind the square.
        QCOMPARE(m_page->count(".feed-space"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->frame()->scrollPosition().y(), scroll, patience);
        // Gives a late request time to reach the server. Without the wait the comparison could
        // pass just before the square is asked for again.
        QTest::qWait(200);
        QCOMPARE(requestCount(squareKey), squareRequests);
    }

private slots:
    // QtTest calls this once before the tests, then runs them in the order of their declaration.
    // They share one plug-in and one server, so a test starts from the page, the windows and the
    // request log that the ones before it left.
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_page = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        // The tests look for posts in the square straight away, so the setup does not end before
        // the first ones are drawn.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(square) > 0, patience);
        m_faults->watchPages(m_journey->window());
    }

    // QtTest runs this after each test function and, in a test with data, after each row, so a
    // failure here is reported for the one that has just run.
    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        // The page goes before the journey whose window it was made from.
        m_page.reset();
        m_journey.reset();
    }

    // Fetches the square anew, scrolls to its end and checks that the next page was asked for with
    // the last id shown, and that joining the two pages repeats no post.
    void theSquarePagesOnByScrolling()
    {
        // The setup has already shown the square, so 20 posts on the screen would prove nothing.
        // Waiting for the request count to rise makes sure that the checks below look at the list
        // this click asked for.
        const int before = requestCount(squareKey);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(squareKey) > before, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(square), 20, patience);
        // Read before scrolling: once the second page is drawn, the last post of the list is a
        // different one.
        const QString lastShown = m_page->frame()->findAllElements(square).last().attribute("data-status-id");

        m_page->scrollToEnd();
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(square) > 20, patience);
        // Drawn whole, as the tests that follow leave the square and expect it back as it was.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(square), 20 + m_journey->postsAnswered(squareKey), patience);
        // The second page follows the first, which the services learn from the last id shown.
        QCOMPARE(m_journey->services().server.requests(squareKey).last().field("lastId"), lastShown);
        QStringList ids;
        for (const QWebElement& post : m_page->frame()->findAllElements(square))
            ids << post.attribute("id");
        // removeDuplicates returns how many entries it took out, so 0 means that all ids differ. A
        // post that came at the end of the first page and again at the start of the second would
        // make it 1.
        QCOMPARE(QStringList(ids).removeDuplicates(), 0);
    }

    void aPostIsLikedAndCommentedByMouseAndKeys()
    {
        const QString post = squarePostWith(".action-comment");
        QVERIFY(!post.isEmpty());
        // Only a change of this text is awaited, not a certain number. The test thus works whether
        // the chosen post was liked before or not, as one press changes the text in either case.
        const QString likes = m_page->text(post + " .action-praise");
        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->text(post + " .action-praise") != likes, patience);

        // The comment must add exactly one to this number and stand last in the post. The count is
        // awaited first, as before that the last comment is still an older one.
        const int comments = m_page->count(post + " .comment");
        QVERIFY(m_page->click(post + " .action-comment"));
        // The input needs the click, since the text is then typed by key and goes to whatever has
        // the focus.
        QVERIFY(m_page->click(post + " .comment-input"));
        m_page->typeAndSend("on my way");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(post + " .comment"), comments + 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_page->frame()->findAllElements(post + " .comment").last().toPlainText().contains("on my way"), patience);
    }

    // Three presses on one post: like, unlike, like. The line of likers must go from its first
    // text to a second one, back to the first, and then to the same second one again.
    void likingAgainAfterUnlikingNamesTheUserAgain()
    {
        // Starting from a post that the user does not like yet fixes the direction of each press.
        // From a liked post the first press would take a like away and the counts of 1, 0 and 1
        // below would be reversed.
        const QString post = squarePostWith(".action-praise:not(.is-on)");
        QVERIFY(!post.isEmpty());
        const QString line = post + " .praise-list";
        const QString praised = post + " .action-praise.is-on";
        const QString unliked = m_page->text(line);

        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(praised), 1, patience);
        // The button's state and the line need not change at the same moment. Reading the line
        // before it has changed would store the old text as the liked one, and the last comparison
        // would then expect the wrong text.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->text(line) != unliked, patience);
        const QString liked = m_page->text(line);

        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(praised), 0, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(line), unliked, patience);

        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(praised), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(line), liked, patience);
    }

    // The line after a like or an unlike names the likers as the services list them, which is also how the
    // square shows them once it is fetched again; the services put a new like last.
    void theLikersLineAfterALikeIsTheServicesList()
    {
        // A post of the square's first page, which the square shows again when it is fetched anew.
        const QString post = m_page->firstWhere(
            square,
            [](const QWebElement& shown) {
                // At least one liker is needed, as in a line with nobody else one cannot see
                // whether the new name is put last. With 18 likers at most, the user's own like
                // makes 19.
                const int likers = shown.findAll(".praise-list a").count();
                return shown.findFirst(".action-praise.is-on").isNull() && likers > 0 && likers < 19;
            },
            20);
        QVERIFY(!post.isEmpty());
        // The services are asked by the post's status id, while the page's selectors use the
        // element's id; the test needs both to compare the two sides.
        const QString statusId = m_page->attribute(post, "data-status-id");
        const QStringList before = m_journey->likersListed(statusId);
        // The line and the services must agree before the like. Otherwise a difference found later
        // could be an old one and not the work of the click.
        QCOMPARE(m_page->likersShown(post), before);

        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(post + " .action-praise.is-on"), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_journey->likersListed(statusId).size(), before.size() + 1, patience);
        const QStringList liked = m_journey->likersListed(statusId);
        // The likers from before must keep their order at the front. With three of them, the first
        // three entries stay the same and the user is the fourth.
        QCOMPARE(liked.mid(0, before.size()), before);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), liked, patience);

        // Fetches the square again to compare the line that the page changed by itself with the
        // one drawn from a fresh answer. The selector still works because the post keeps its id.
        const int squareRequests = requestCount(squareKey);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(squareKey) > squareRequests, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(square), m_journey->postsAnswered(squareKey), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), liked, patience);

        // Takes the like back, which checks the line after an unlike too and leaves the post as
        // the test found it.
        QVERIFY(m_page->click(post + " .action-praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(post + " .action-praise.is-on"), 0, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), before, patience);
    }

    void aUserAndATopicOpenAndBackRestoresTheSquare()
    {
        // Whatever the earlier tests left in the square, one page or more, is the number that both
        // ways back must restore.
        const int posts = m_page->count(square);

        const QString byAuthor = squarePostWith(".post-head .nick");
        const QString author = m_page->attribute(byAuthor + " .post-head .nick", "data-uid");
        int scroll = leaveTheSquareBy(byAuthor + " .post-head .nick");
        QVERIFY(scroll >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) > 0, patience);
        // The author's id may be followed by "@" and more, as in "10004@x". section keeps the part
        // before the "@", here "10004", and the request's field has to begin with it.
        QVERIFY(m_journey->services().server.requests(userKey).last().field("uidReq").startsWith(
            author.section('@', 0, 0)));
        // Checks each post shown, as one post by somebody else would mean that the page mixes in
        // another list.
        for (const QWebElement& shown : m_page->frame()->findAllElements(subPage))
            QCOMPARE(shown.findFirst(".post-head .nick").attribute("data-uid"), author);
        backToTheSquare(posts, scroll);

        const QString topicLink = ".post-text a[href^='dynamic://topiclink']";
        const QString withTopic = squarePostWith(topicLink);
        QVERIFY(!withTopic.isEmpty());
        const QString topicId =
            m_page->attribute(withTopic + " " + topicLink, "href").section("//", 2).section('|', 0, 0);
        scroll = leaveTheSquareBy(withTopic + " " + topicLink);
        QVERIFY(scroll >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) > 0, patience);
        QCOMPARE(m_journey->services().server.requests(topicKey).last().field("topicId"), topicId);
        backToTheSquare(posts, scroll);
    }

    // Puts a topic in front of a person's page by the client's command, then goes back twice:
    // first to the person's page, then to the square.
    void theClientsTopicCommandLeavesAPersonsPageThatBackReturnsTo()
    {
        const QString suWan = "10004";
        m_journey->host().showPage(StandInHost::Page::Moments, suWan);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) > 0, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("userinfopage")->isVisible(), patience);
        // The size of the person's list, which must be the same again after the topic has been
        // shown in front of it.
        const int posts = m_page->count(subPage);

        // The client's page kind that names a topic; 101 is a seeded topic.
        const int topicRequests = requestCount(topicKey);
        // An earlier visit to a topic may already be in the log, so the count taken above has to
        // grow before the last request is looked at.
        m_journey->host().showPage(StandInHost::Page::Moments, "101", 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(topicKey) > topicRequests, patience);
        QCOMPARE(m_journey->services().server.requests(topicKey).last().field("topicId"), QString("101"));

        // Counted before going back. That the number is the same afterwards shows that the
        // person's page came back as it was kept, without being fetched a second time.
        const int userRequests = requestCount(userKey);
        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("userinfopage")->isVisible(), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(subPage), posts, patience);
        for (const QWebElement& shown : m_page->frame()->findAllElements(subPage))
            QVERIFY(shown.findFirst(".post-head .nick").attribute("data-uid").startsWith(suWan));
        QCOMPARE(requestCount(userKey), userRequests);

        // And back once more leaves the person's page too.
        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!m_journey->find("infowidget")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(square) > 0, patience);
    }

    // Each row names the view that fails and the one opened over it, in both orders, so that a
    // person's page and a topic's page each have to keep their own failure text.
    void aViewThatTheClientOpensSaysOnTheWayBackThatItFailed_data()
    {
        QTest::addColumn<QString>("failingKey");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstKind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("thenKind");
        const int person = 0;
        const int topic = 3;
        // 10004 is a seeded colleague and 101 a seeded topic.
        QTest::newRow("a person's page, then a topic") << userKey << "10004" << person << "动态加载失败"
                                                       << "101" << topic;
        QTest::newRow("a topic, then a person's page") << topicKey << "101" << topic << "话题动态加载失败"
                                                       << "10004" << person;
    }

    // Lets the first view fail, opens a second one that works, and goes back. The first view must
    // show the same text again without asking the services.
    void aViewThatTheClientOpensSaysOnTheWayBackThatItFailed()
    {
        QFETCH(QString, failingKey);
        QFETCH(QString, first);
        QFETCH(int, firstKind);
        QFETCH(QString, text);
        QFETCH(QString, then);
        QFETCH(int, thenKind);
        // Matches the text only when neither the view nor its state line is hidden, so a message
        // kept in a view behind is not read by mistake.
        const QString shownState = ".feed-view:not(.is-hidden) .feed-state:not(.is-hidden) .feed-state-text";
        standin::Server& server = m_journey->services().server;
        server.script(failingKey, standin::Reply(500), standin::Server::always);
        m_journey->host().showPage(StandInHost::Page::Moments, first, firstKind);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(shownState), text, patience);

        // Ends the scripted failure, so that the second view can load, and empties the request
        // log. That is why the failing key is expected at 0 requests further down and not at the
        // number from before.
        server.reset();
        m_journey->host().showPage(StandInHost::Page::Moments, then, thenKind);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) > 0, patience);

        m_journey->click("backBtn");
        // The failed view has no posts, so a count of 0 tells that the second view, which had
        // some, is no longer in front.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) == 0, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(shownState), text, patience);
        QTest::qWait(200);
        QCOMPARE(requestCount(failingKey), 0);

        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(!m_journey->find("infowidget")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(square) > 0, patience);
    }

    void noticesOpenedInThePageTakeTheBubbleAway()
    {
        m_journey->host().tell(HostMessage::UnreadCount, false, 3, 0, QString("12"));
        QWidget* const bubble = m_journey->find("MsgAlertWidget");
        // The bubble has to be visible first, or the check at the end would pass without anything
        // having been hidden.
        QVERIFY(bubble && bubble->isVisible());
        const QString byAuthor = squarePostWith(".post-head .nick");
        QVERIFY(leaveTheSquareBy(byAuthor + " .post-head .nick") >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(subPage) > 0, patience);

        // The notices come back with the tab bar, where the bubble would show again over them.
        const int asked = requestCount(noticesKey);
        // Clicked in the page and not in the window's own bar, which is the way of opening the
        // notices that this test is about.
        QVERIFY(m_page->click("#aboutMe"));
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(noticesKey) > asked, patience);
        // The request shows that the click has taken effect, so the bubble is checked here without
        // a further wait.
        QVERIFY(!bubble->isVisible());
    }

    void anEmoticonChosenInTheClientsPickerShowsInTheComposer()
    {
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#composerLayer:not(.is-hidden)"), 1, patience);
        QVERIFY(m_page->click("#composer [data-action='emoticon']"));
        // The picker is a native pop-up outside the web page, so it is found through the
        // application and not by a selector. Any face will do, which is why the first tool button
        // in it is taken.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), patience);
        auto* const face = QApplication::activePopupWidget()->findChild<QToolButton*>();
        QVERIFY(face);
        QTest::mouseClick(face, Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#moment img"), 1, patience);
        QWebElement shown = m_page->frame()->findFirstElement("#moment img");
        // An img element is there even if its file cannot be loaded, and complete is true after a
        // failed load as well. Only a width above 0 shows that the picture was really decoded.
        QTRY_VERIFY_WITH_TIMEOUT(shown.evaluateJavaScript("this.complete && this.naturalWidth > 0").toBool(), patience);
        // Closes the composer for the tests that follow: they open it themselves and take the
        // visible layer as the sign that their own click worked.
        QVERIFY(m_page->click("#composer [data-action='close-composer']"));
    }

    void aPictureOpensInTheClientsViewer()
    {
        m_journey->click("pbtnSquare");
        // The box gets its is-loaded mark later than the post appears, so a post with such a box
        // is awaited before one is picked.
        QTRY_VERIFY_WITH_TIMEOUT(!squarePostWith(".box.is-loaded").isEmpty(), patience);
        const QString post = squarePostWith(".box.is-loaded");
        QVERIFY(!post.isEmpty());
        QVERIFY(m_page->click(post + " .box.is-loaded"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("Picture"), patience);
        QWidget* const viewer = shownWindow("Picture");
        // The viewer may have labels without a picture, so one label with a pixmap is enough. It
        // is asked repeatedly because the window can be on the screen before its picture is.
        const auto showsPicture = [viewer] {
            for (const QLabel* label : viewer->findChildren<QLabel*>()) {
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(), patience);
        viewer->close();
    }

    // Makes a vote and removes it, then makes another, publishes it and opens its detail. The
    // composer holds one vote at a time, so the first has to be gone before the second is made.
    void aVoteMadeInTheClientsVotePageStaysOnTheComposer()
    {
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#composerLayer:not(.is-hidden)"), 1, patience);
        // A failed check inside this lambda returns from the lambda only. The test therefore asks
        // currentTestFailed after each call, as otherwise it would go on and use a card that may
        // be null.
        const auto makeVote = [&](const QString& title) {
            QVERIFY(m_page->click("#voteTool"));
            QTRY_VERIFY_WITH_TIMEOUT(shownWindow("Votes"), patience);
            auto* const votePage = shownWindow("Votes");
            votePage->findChild<QLineEdit*>("voteTitle")->setText(title);
            QTest::mouseClick(votePage->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(card(), patience);
            // The client reports that its vote page closed; the card of the vote just made stays.
            QTest::qWait(200);
            QVERIFY(card());
            QCOMPARE(card()->findChild<QLabel*>("voteTitle")->text(), title);
        };

        // The vote page makes a new vote of the signed-in user, which the user may remove again.
        makeVote("Lunch on Friday?");
        if (QTest::currentTestFailed())
            return;
        // Expects an absolute number, unlike most checks here. A test that makes votes must
        // therefore come after this one, unless the request log is emptied in between.
        QCOMPARE(requestCount(createVoteKey), 1);
        QCOMPARE(m_journey->services().server.requests(createVoteKey).last().authId(), QStringLiteral("standin-10001"));
        // btnClose is a widget that contains the real button, and the click has to go to the
        // button inside it.
        QTest::mouseClick(card()->findChild<QWidget*>("btnClose")->findChild<QPushButton*>(), Qt::LeftButton);
        // Only a removal that the services answered with success takes the card away.
        QTRY_VERIFY_WITH_TIMEOUT(!card(), patience);
        QCOMPARE(requestCount(removeVoteKey), 1);

        // Published, the vote names who started it: the signed-in user, whom the feed calls "me".
        const QString title = "Where shall we hold the summer outing?";
        makeVote(title);
        if (QTest::currentTestFailed())
            return;
        // The card is found by its title, which is set between single quotes in the selector; a
        // title with an apostrophe would break it.
        const QString shown = ".feed-main .post .card-vote[data-vote-name='" + title + "'] .card-meta";
        const int before = m_page->count(shown);
        // Puts the focus into the editor, since the keys are sent to the view as a whole.
        QVERIFY(m_page->click("#moment"));
        QTest::keyClicks(m_page->view(), "vote");
        QVERIFY(m_page->click("#publishButton"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), before + 1, patience);
        for (const QWebElement& meta : m_page->frame()->findAllElements(shown))
            QCOMPARE(meta.toPlainText().simplified(), QStringLiteral("我 发起"));

        // The client's vote detail reads the new vote from the services, options and all.
        QVERIFY(m_page->click(".feed-main .post .card-vote[data-vote-name='" + title + "'] [data-action=vote]"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("Vote"), patience);
        const QLabel* const detail = shownWindow("Vote")->findChild<QLabel*>("voteText");
        // The window can show before its options have arrived, so the first option is awaited with
        // its count of 0. The second comes with the same text and is then checked directly.
        QTRY_VERIFY_WITH_TIMEOUT(detail->text().contains("<td>By the lake</td><td>0</td>"), patience);
        QVERIFY(detail->text().contains("<td>At the seaside</td>"));
    }

    // First presses the control window's vote messages, which must open nothing, and then the
    // composer's own tool, which must open the card at the pointer. Expects no vote on the
    // composer at the start.
    void aVoteCardOpensUnderTheToolThatAskedAndTheControlWindowHandsOverNoneUnasked()
    {
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#composerLayer:not(.is-hidden)"), 1, patience);

        // The client makes a vote only for the composer that asks: its messages leave the vote tool alone.
        HostPanel panel(m_journey->host());
        panel.show();
        for (const QGroupBox* group : panel.findChildren<QGroupBox*>()) {
            if (group->title() != "Messages")
                continue;
            for (QPushButton* button : group->findChildren<QPushButton*>()) {
                if (!button->text().contains("vote", Qt::CaseInsensitive))
                    continue;
                QTest::mouseClick(button, Qt::LeftButton);
                // Checked right after each press, so that the message names the very button that
                // opened the page.
                QVERIFY2(!shownWindow("Votes"), qPrintable(button->text() + " opened a vote page unasked"));
            }
        }
        QVERIFY(!card());
        QCOMPARE(m_page->count("#voteTool.is-disabled"), 0);
        panel.close();

        // Asked by the tool under the pointer, the card opens under the pointer, over the composer.
        QWebElement tool = m_page->frame()->findFirstElement("#voteTool");
        tool.evaluateJavaScript("this.scrollIntoView(false)");
        // An element's geometry counts from the top of the document. Taking off the scroll
        // position gives its place in the view: at 900 in a page scrolled by 600 it is 300 down.
        // mapToGlobal then turns that into screen coordinates.
        const QRect toolOnScreen(
            m_page->view()->mapToGlobal(tool.geometry().topLeft() - m_page->frame()->scrollPosition()),
            tool.geometry().size());
        // The card's place is measured against the pointer further down, so the pointer has to be
        // on the tool before the tool is clicked.
        QCursor::setPos(toolOnScreen.center());
        QVERIFY(m_page->click("#voteTool"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("Votes"), patience);
        QTest::mouseClick(shownWindow("Votes")->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(card(), patience);
        // While the composer has a vote its tool is disabled. Removing the card below must enable
        // it again.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#voteTool.is-disabled"), 1, patience);
        const QRect shown = card()->frameGeometry();
        const QRect view(m_page->view()->mapToGlobal(QPoint()), m_page->view()->size());
        // Only the card's upper left corner has to be inside the view. The card's left edge must
        // be at the pointer, which is the middle of the tool, and its top below the tool.
        QVERIFY2(view.contains(shown.topLeft()), qPrintable(QString("card at %1,%2").arg(shown.x()).arg(shown.y())));
        QCOMPARE(shown.left(), toolOnScreen.center().x());
        QVERIFY(shown.top() > toolOnScreen.bottom());

        QTest::mouseClick(card()->findChild<QWidget*>("btnClose")->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!card(), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#voteTool.is-disabled"), 0, patience);
        QVERIFY(m_page->click("#composer [data-action='close-composer']"));
    }

    // A comment written and then deleted in a post's detail is shown and counted, on the way back, by the post in
    // the list, and the line of the comments that the list leaves out says the same before and after.
    void theListCountsTheCommentsWrittenAndDeletedInADetail()
    {
        m_journey->click("pbtnSquare");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(square), m_journey->postsAnswered(squareKey), patience);
        const QString post = m_page->firstWhere(
            square,
            [](const QWebElement& shown) { return !shown.findFirst(".comment-detail:not(.is-hidden)").isNull(); }, 20);
        QVERIFY(!post.isEmpty());
        const QString statusId = m_page->attribute(post, "data-status-id");
        // All comments that the services keep, as against those the list shows. With 12 kept and 5
        // shown, 7 are left out. After one more is written, 13 are kept and 6 shown, still 7 left
        // out, so the line to the detail must not change.
        const int comments = m_journey->commentsKept(statusId);
        const int shown = m_page->count(post + " .comment");
        QCOMPARE(m_page->text(post + " .comment-detail"), detailLine(comments));

        QVERIFY(openDetail(post, comments));
        QVERIFY(m_page->click(subPage + " .comment-input"));
        m_page->typeAndSend("count me in");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(subPage + " .comment"), comments + 1, patience);
        m_journey->click("backBtn");
        // The detail is the view whose posts this selector counts. At 0 it has left the front, and
        // the checks that follow read the list's copy of the post.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(subPage), 0, patience);
        QCOMPARE(m_journey->commentsKept(statusId), comments + 1);
        QCOMPARE(m_page->text(post + " .comment-count"), QString::number(comments + 1));
        // The list's copy shows the comment written in the detail too, and leaves out no more than before.
        QCOMPARE(m_page->count(post + " .comment"), shown + 1);
        QCOMPARE(m_page->text(post + " .comment-detail"), detailLine(comments));

        QVERIFY(openDetail(post, comments + 1));
        // Finds the comment by its text, so that the test deletes the one it wrote and not a
        // seeded one.
        const QString own = m_page->commentReading(subPage, "count me in");
        QVERIFY(!own.isEmpty());
        // Set up before the click: if the question runs an event loop of its own, the click does
        // not return until the question is answered.
        journeyWidgets::pressWhenShown("DeleteComment", "pbtnOK");
        QVERIFY(m_page->click(own + " [data-action=delete-comment]"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(subPage + " .comment"), comments, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(subPage), 0, patience);
        QCOMPARE(m_journey->commentsKept(statusId), comments);
        QCOMPARE(m_page->text(post + " .comment-count"), QString::number(comments));
        QCOMPARE(m_page->text(post + " .comment-detail"), detailLine(comments));
    }

    // Holds back the answer that opens a board in the forum until the moments page is in front
    // again, then lets it come. The strip of the moments must stay as it is.
    void aBoardThatTheForumOpensBehindTheMomentsLeavesThemTheirStrip()
    {
        // The forum page is first made here: the client's board opens once the forum's boards arrive.
        standin::Server& server = m_journey->services().server;
        const int boardLists = requestCount(classTopicsKey);
        server.script(classTopicsKey, standin::Reply::usual().held());
        m_journey->host().showPage(StandInHost::Page::Forum, "201", 3);
        // The request must have reached the server before the page is changed; only then is it
        // certain that the board opens late, behind the moments.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(classTopicsKey), boardLists + 1, patience);
        m_journey->host().tell(HostMessage::ShowUnreadMark, 0);
        QCOMPARE(m_journey->pageInFront(), QString("DynamicDialog"));
        QWidget* const strip = m_journey->find("topBtnWidget");
        QVERIFY(strip->isVisible());

        const JourneyPage forum(m_journey->window(), "forumIndex.html");
        server.release();
        // The header turns up in the forum's document although the moments are in front. That is
        // the sign that the board has opened, so the widgets checked next have been through that
        // change.
        QTRY_COMPARE_WITH_TIMEOUT(forum.count("#boardHeader:not(.is-hidden)"), 1, patience);
        QVERIFY(strip->isVisible());
        QVERIFY(!m_journey->find("titleleftwidget")->isVisible());
        QVERIFY(m_journey->find("pbtnDynamic")->isVisible());
    }
};

MURMEL_TEST_MAIN(MomentsJourney)

#include "MomentsJourney.moc"
