// The client's command that opens one forum board: under the board's own header, as the board list opens it, also
// when it comes before the forum has its boards.
#include "Forum/ForumListView.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "services/social/Feed.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QListView>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

using namespace feedUrls;

namespace {

constexpr int patience = 30'000;

const QString boardHeaderShown = "#boardHeader:not(.is-hidden)";
const QString userHeaderShown = "#userHeader:not(.is-hidden)";
const QString shown = ".feed-view:not(.is-hidden) .post";

/// The client's page kind that names a board, or a topic on the moments page.
constexpr int boardKind = 3;

// From the seeded company.
const QString noticeBoard = "201";
const QString suWan = "10004";

} // namespace

class BoardCommandJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_page;

    standin::Server& server() const { return m_journey->services().server; }
    StandInHost& host() { return m_journey->host(); }

    /// The board's name as the services hold it.
    QString boardName(const QString& id) const
    {
        const auto lock = server().lock();
        for (const standin::Topic& topic : m_journey->services().feed.state().topics) {
            if (QString::number(topic.id) == id)
                return topic.name;
        }
        return {};
    }

    bool isBoardRowCurrent(const QString& id) const
    {
        const QListView* const list = journeyWidgets::boardList(m_journey->window());
        const QAbstractItemModel* const model = list->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            const QModelIndex index = model->index(i, 0);
            if (index.data(ForumListView::KeyRole).toString() == id)
                return index.data(ForumListView::IsCurrentRole).toBool();
        }
        return false;
    }

    /// Every post of the list in front stands on the board, and there is one at least.
    bool showsOnlyPostsOf(const QString& id) const
    {
        const QWebElementCollection posts = m_page->frame()->findAllElements(shown);
        if (posts.count() == 0)
            return false;
        for (const QWebElement& post : posts) {
            if (post.findFirst(".board").attribute("data-board-id") != id)
                return false;
        }
        return true;
    }

    bool isBackBarShown() const { return m_journey->find("titleleftwidget")->isVisible(); }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_page = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        // The forum page is made by the first forum command, which the first test gives.
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        m_faults->watchPages(m_journey->window());
    }

    void cleanup()
    {
        server().reset();
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_journey.reset();
    }

    void aBoardAskedForBeforeTheBoardsArriveOpensUnderItsHeaderOnceTheyDo()
    {
        server().script(classTopicsKey, standin::Reply::usual().held());
        host().showPage(StandInHost::Page::Forum, noticeBoard, boardKind);
        QTRY_COMPARE_WITH_TIMEOUT(server().requests(classTopicsKey).size(), 1, patience);
        // Not yet known is not gone.
        QVERIFY(!m_journey->find<QLabel>("failLabel")->isVisible());

        server().release();
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(boardHeaderShown), 1, patience);
        QCOMPARE(m_page->text("#boardHeader .header-name"), boardName(noticeBoard));
        QTRY_VERIFY_WITH_TIMEOUT(showsOnlyPostsOf(noticeBoard), patience);
        QVERIFY(!m_journey->find<QLabel>("failLabel")->isVisible());
        QVERIFY(isBackBarShown());
        QVERIFY(isBoardRowCurrent(noticeBoard));

        // Nothing was in front before it: back opens the whole forum.
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(boardHeaderShown), 0, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);
        QVERIFY(!showsOnlyPostsOf(noticeBoard));
        QVERIFY(!isBackBarShown());
    }

    void theBoardCommandLeavesAPersonsPageForTheBoardsHeaderAndBackReturnsToIt()
    {
        host().showPage(StandInHost::Page::Forum, suWan);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(userHeaderShown), 1, patience);
        const QString person = m_page->text("#userHeader .header-name");
        QVERIFY(!person.isEmpty());

        host().showPage(StandInHost::Page::Forum, noticeBoard, boardKind);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(boardHeaderShown), 1, patience);
        QCOMPARE(m_page->count(userHeaderShown), 0);
        QCOMPARE(m_page->text("#boardHeader .header-name"), boardName(noticeBoard));
        QTRY_VERIFY_WITH_TIMEOUT(showsOnlyPostsOf(noticeBoard), patience);
        QVERIFY(isBackBarShown());
        QVERIFY(isBoardRowCurrent(noticeBoard));

        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(userHeaderShown), 1, patience);
        QCOMPARE(m_page->count(boardHeaderShown), 0);
        QCOMPARE(m_page->text("#userHeader .header-name"), person);
    }
};

MURMEL_TEST_MAIN(BoardCommandJourney)

#include "BoardCommandJourney.moc"
