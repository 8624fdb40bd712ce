// The moments page as the program shows it: the real page object and controller, the real page in its web view,
// the stand-in services behind them, and a user's mouse.
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/PageClicks.h"
#include "support/Settle.h"
#include "support/ShippedPages.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using standin::Reply;

using namespace feedUrls;

namespace {

// In milliseconds, the upper bound of each wait on the page. The waits poll and end as soon as
// their condition holds, so only a failing run takes this long.
constexpr int patience = 30'000;

/// Posts with consecutive ids, written by Tom or by Ann, each in the topic "Walks".
Reply posts(int firstId, int count)
{
    // Ids run upwards from firstId, so posts(21, 5) gives 21 to 25. Odd ids are Tom's, user 7, and
    // even ids are Ann's, user 8; the checks on the requested user rely on this. The
    // {{#Walks#|t1}} part of the content is what the page turns into the topic link clicked later.
    QJsonArray statuses;
    for (int id = firstId; id < firstId + count; ++id) {
        const bool byTom = id % 2 == 1;
        statuses.append(QJsonObject{{"_id", id},
                                    {"uid", byTom ? "7" : "8"},
                                    {"nick", byTom ? "Tom" : "Ann"},
                                    {"content", "Post " + QString::number(id) + " {{#Walks#|t1}}"},
                                    {"create", 1.7e12}});
    }
    return Reply::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"statuses", statuses}}}});
}

QWebView* webView()
{
    // Found by object name in the dialog's widget tree. The result is used without a check, so the
    // dialog must already hold its web view.
    return DynamicDialog::instance()->findChild<QWebView*>("webView");
}

QWebFrame* frame()
{
    return webView()->page()->mainFrame();
}

// Counts elements in the document whether they can be seen or not. A selector must exclude
// .is-hidden itself to count only what is in front.
int count(const QString& selector)
{
    return frame()->findAllElements(selector).count();
}

void settle()
{
    settleReplies(DynamicManager::instance(), 0, patience);
}

/// What the list in front says in place of items, or empty.
QString shownState()
{
    // Neither the view nor its state line may be hidden. Without a match the element is null and
    // its text empty, so a list showing its items reads as an empty string.
    return frame()
        ->findFirstElement(".feed-view:not(.is-hidden) .feed-state:not(.is-hidden) .feed-state-text")
        .toPlainText();
}

bool showsFailurePage()
{
    // The failure page is a widget stacked beside the others, not part of the web document, so no
    // selector can find it.
    const auto* pages = DynamicDialog::instance()->findChild<QStackedWidget*>("dynamicstackedWidget");
    return pages->currentWidget()->objectName() == "failpage";
}

/// How a user reaches each view of the moments page.
enum class View { Square, Timeline, Hot, Notices, OwnPage, UserPage, TopicPage, Detail };

/// The reply of the services: the refusal of that code, or an internal error for 0.
Reply failure(int code)
{
    // Code 0 means success in a JSON reply, as in posts(), so here it is free to select the HTTP
    // error. A refusal carries its code and no data.
    return code == 0 ? Reply(500) : Reply::json(QJsonObject{{"code", code}});
}

} // namespace

// QTest needs the metatype to carry a View in a data column. The macro specialises a Qt template,
// so it must stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(View)

class MomentsJourneyTest : public QObject
{
    Q_OBJECT

    TestServices m_services;

    int requestCount(const QString& key) const { return m_services.server.requests(key).size(); }

    void click(const QString& selector) { clickElement(webView(), selector); }

    static void open(View view)
    {
        DynamicDialog* const page = DynamicDialog::instance();
        switch (view) {
        case View::Square:
            page->slot_getSquareList();
            break;
        case View::Timeline:
            page->slot_showMoments();
            break;
        case View::Hot:
            page->slot_HotSortSquarelist();
            break;
        case View::Notices:
            page->slot_showNoticePage();
            break;
        case View::OwnPage:
            page->showMyPage();
            break;
        case View::UserPage:
            page->slot_openLink(QUrl("dynamic://firendlink//7|Tom"));
            break;
        case View::TopicPage:
            page->slot_openLink(QUrl("dynamic://topiclink//t1|Walks"));
            break;
        case View::Detail:
            page->slot_openLink(QUrl("dynamic://dynamicdetail//1|1|7|0"));
            break;
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once before all tests. The dialog is a single shared instance, so what one test
        // leaves open is still there for the next.
        introduceSelf();
        TestHost::instance().answer(HostRequest::IsFriend, true);
        QVERIFY(linkShippedPages());
        DynamicDialog::instance()->loadPage();
        QVERIFY(DynamicDialog::instance()->isLoaded());
        // The fixed size keeps the list of 20 posts taller than the view, which the scrolling
        // steps depend on.
        DynamicDialog::instance()->resize(960, 720);
        DynamicDialog::instance()->show();
    }

    void squareThenUserThenBackKeepsTheSquare()
    {
        m_services.server.script(squareKey, posts(1, 20));
        DynamicDialog::instance()->slot_getSquareList();
        QTRY_COMPARE_WITH_TIMEOUT(count(".feed-main .post"), 20, patience);
        settle();

        // Scrolling to the end asks for the next page, which follows the first.
        m_services.server.script(squareKey, posts(21, 5));
        // The second reply is scripted before this line because reaching the end triggers the
        // request. Its lastId must be 20, the id of the last post of the first page.
        frame()->evaluateJavaScript("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_COMPARE_WITH_TIMEOUT(count(".feed-main .post"), 25, patience);
        QCOMPARE(m_services.server.requests(squareKey).last().field("lastId"), "20");
        settle();
        // Post 9 has an odd id and is therefore Tom's, which is why the request that follows the
        // click must name user 7.
        const QString author = "#box_9 .post-head .nick";
        // Passing false aligns the element with the bottom edge of the view: the name can be
        // clicked while the page stays scrolled down, giving a non-zero offset to compare after
        // going back.
        frame()->findFirstElement(author).evaluateJavaScript("this.scrollIntoView(false)");
        const int scroll = frame()->evaluateJavaScript("window.pageYOffset").toInt();
        QVERIFY(scroll > 0);

        // A click on an author opens that user's page.
        m_services.server.script(userKey, posts(101, 3));
        click(author);
        QTRY_COMPARE_WITH_TIMEOUT(count(".feed-space:not(.is-hidden) .post"), 3, patience);
        QCOMPARE(m_services.server.requests(userKey).last().field("uidReq"), "7");
        settle();

        // The user's topic opens the topic's page.
        m_services.server.script(topicKey, posts(201, 2));
        // The topic gets two posts and the user's page had three, so the wait below cannot be met
        // by the page still in front.
        click(".feed-space:not(.is-hidden) #box_101 .post-text a");
        QTRY_COMPARE_WITH_TIMEOUT(count(".feed-space:not(.is-hidden) .post"), 2, patience);
        QCOMPARE(m_services.server.requests(topicKey).last().field("topicId"), "t1");
        settle();

        // Back shows the user's page, then the square, as they were, and asks the services for nothing.
        const int squareRequests = requestCount(squareKey);
        const int userRequests = requestCount(userKey);
        const int topicRequests = requestCount(topicKey);
        // The checks after each step back do not wait: the former view must be there at once.
        DynamicDialog::instance()->goBack();
        QCOMPARE(count(".feed-space:not(.is-hidden) #box_101"), 1);
        // Hidden views count here too, so the topic's page must have left the document, not merely
        // be hidden.
        QCOMPARE(count(".feed-space"), 1);
        DynamicDialog::instance()->goBack();
        QCOMPARE(count(".feed-main:not(.is-hidden) .post"), 25);
        QCOMPARE(count(".feed-space"), 0);
        QCOMPARE(frame()->evaluateJavaScript("window.pageYOffset").toInt(), scroll);
        // Lets the event loop run, so that a request sent late would still show up in the counts.
        QTest::qWait(200);
        QCOMPARE(requestCount(squareKey), squareRequests);
        QCOMPARE(requestCount(userKey), userRequests);
        QCOMPARE(requestCount(topicKey), topicRequests);
    }

    void aListThatCouldNotBeFetchedSaysSoAlsoOnTheWayBack_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Passed to failure(), where it selects the HTTP error. An empty text in a row means that
        // the failure page is expected instead of a message in the list.
        const int failed = 0;
        QTest::newRow("square") << View::Square << squareKey << failed << "广场动态加载失败";
        QTest::newRow("timeline") << View::Timeline << timelineKey << failed << "好友动态加载失败";
        QTest::newRow("hot") << View::Hot << hotKey << failed << "热门动态加载失败";
        QTest::newRow("notices") << View::Notices << noticesKey << failed << QString();
        QTest::newRow("own page") << View::OwnPage << userKey << failed << "动态加载失败";
        QTest::newRow("a user's page") << View::UserPage << userKey << failed << "动态加载失败";
        QTest::newRow("a topic's page") << View::TopicPage << topicKey << 10008 << "话题动态加载失败";
        QTest::newRow("a post's detail") << View::Detail << detailKey << failed << "动态详情加载失败";
        QTest::newRow("a post refused") << View::Detail << detailKey << 10018 << "动态详情加载失败";
        QTest::newRow("a post gone") << View::Detail << detailKey << 10002 << QObject::tr("newIsDeleted");
    }

    void aListThatCouldNotBeFetchedSaysSoAlsoOnTheWayBack()
    {
        QFETCH(View, view);
        QFETCH(QString, key);
        QFETCH(int, code);
        QFETCH(QString, text);
        // Failures are scripted to repeat for good, so each row first clears what the row before
        // left behind.
        m_services.server.reset();
        // Each row starts from a square with two visible posts, so finding none later proves that
        // the failed view replaced it.
        m_services.server.script(squareKey, posts(1, 2));
        DynamicDialog::instance()->slot_getSquareList();
        QTRY_COMPARE_WITH_TIMEOUT(count(".feed-main:not(.is-hidden) .post"), 2, patience);
        settle();

        const auto saysItFailed = [&text] { return text.isEmpty() ? showsFailurePage() : shownState() == text; };
        m_services.server.script(key, failure(code), standin::Server::always);
        open(view);
        QTRY_VERIFY2_WITH_TIMEOUT(saysItFailed(), qPrintable(shownState()), patience);
        settle();
        QCOMPARE(count(".feed-view:not(.is-hidden) .post"), 0);

        // A page opened from there, which fails in its turn: its loading mark must not take the text of the list left.
        m_services.server.script(topicKey, Reply(500), standin::Server::always);
        DynamicDialog::instance()->slot_openLink(QUrl("dynamic://topiclink//t9|Rain"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownState().isEmpty(), patience);
        // In the notices row the failure page was in front until now, so opening the topic must
        // also bring the web page back.
        QVERIFY(!showsFailurePage());
        settle();

        DynamicDialog::instance()->goBack();
        QTRY_VERIFY2_WITH_TIMEOUT(saysItFailed(), qPrintable(shownState()), patience);
        QCOMPARE(count(".feed-view:not(.is-hidden) .post"), 0);
        // shownState() reads the document even while another widget covers it, so the right text
        // alone does not prove that the user sees it.
        if (!text.isEmpty())
            QVERIFY(!showsFailurePage());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
MURMEL_TEST_MAIN(MomentsJourneyTest)
#include "MomentsJourneyTest.moc"
