// A client that opens the forum first, and moments that come to the front over it with nothing before them: back
// from their first view returns to the forum view that was in front, as it was.
#include "Forum/ForumListView.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "services/social/Protocol.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QListView>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

using namespace feedUrls;

namespace {

constexpr int patience = 30'000;

const QString shown = ".feed-view:not(.is-hidden) .post";
const QString detail = ".feed-view:not(.is-hidden) .post[data-detail='1']";
const QString boardHeader = "#boardHeader:not(.is-hidden)";
const QString squarePosts = ".feed-main:not(.is-hidden) .post";

// From the seeded company: a board with a post that carries a topic's card, a topic and a colleague.
const QString topicCardBoard = "203";
const QString topicCard = shown + " .topic-card:not([style*='none'])";
const QString seededTopic = "101";
const QString suWan = "10004";

/// The client's page kind that names a topic on the moments page.
constexpr int topicKind = 3;

bool isOnTheBoard(const standin::Post& post, const standin::Request& request)
{
    return post.topics.contains(standin::numberIn(request, "topicId"));
}

/// A step that a user takes.
using Way = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Way)

class BackToTheForumJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_forum;

    /// What the forum view shows: its strip, its posts in page order, where it is scrolled, its header and the row
    /// of the board list that is marked as the one shown.
    QStringList forumShown() const
    {
        QStringList posts;
        for (const QWebElement& post : m_forum->frame()->findAllElements(shown))
            posts << post.attribute("id") + (post.attribute("data-detail") == "1" ? " in detail" : "");
        QString row;
        const QAbstractItemModel* const model = journeyWidgets::boardList(m_journey->window())->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            if (model->index(i, 0).data(ForumListView::IsCurrentRole).toBool())
                row = model->index(i, 0).data(ForumListView::KeyRole).toString();
        }
        return {m_journey->stripState(), "posts " + posts.join(','),
                "scrolled to " + QString::number(m_forum->frame()->scrollPosition().y()),
                "board header " + (m_forum->count(boardHeader) ? m_forum->text("#boardHeader .header-name") : "none"),
                "row " + row};
    }

    void openWholeForum()
    {
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(shown), m_journey->postsAnswered(squareKey), patience);
    }

    void openBoard()
    {
        openWholeForum();
        QTRY_VERIFY_WITH_TIMEOUT(journeyWidgets::clickRow(m_journey->window(), topicCardBoard), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(boardHeader), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(shown), m_journey->postsAnswered(topicKey, isOnTheBoard), patience);
    }

    void openTopicList()
    {
        m_journey->host().tell(HostMessage::ShowTopicList, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topiclistPage")->isVisible(), patience);
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        m_faults->watchPages(m_journey->window());
    }

    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        m_forum.reset();
        m_journey.reset();
    }

    void backFromTheMomentsFirstViewReturnsToTheForumViewAsItWas_data()
    {
        QTest::addColumn<Way>("forumView");
        QTest::addColumn<Way>("wayIn");
        QTest::addColumn<QString>("afterTheForumsBack");

        const Way wholeForumScrolled = [this] {
            openWholeForum();
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->frame()->contentsSize().height() > 2000, patience);
            m_forum->frame()->setScrollPosition({0, 700});
            QCOMPARE(m_forum->frame()->scrollPosition().y(), 700);
        };
        const Way board = [this] { openBoard(); };
        const Way postInDetail = [this] {
            openBoard();
            QVERIFY(m_forum->click(shown + " .post-title"));
            QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(detail), 1, patience);
        };
        const Way boardAtTheTopicCard = [this] {
            openBoard();
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(topicCard) > 0, patience);
            // Where the click on it leaves the board.
            m_forum->frame()->findFirstElement(topicCard).evaluateJavaScript("this.scrollIntoView(false)");
        };

        const Way topicList = [this] { openTopicList(); };
        const Way topic = [this] {
            m_journey->host().showPage(StandInHost::Page::Moments, seededTopic, topicKind);
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
        };
        const Way personsPosts = [this] {
            m_journey->host().showPage(StandInHost::Page::Moments, suWan);
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("userinfopage")->isVisible(), patience);
        };
        const Way topicCardInAPost = [this] {
            QVERIFY(m_forum->click(topicCard));
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
        };
        // Back from the topic leads to the list first.
        const Way topicOfTheTopicList = [this] {
            openTopicList();
            auto* const topics = m_journey->find("topiclistPage")->findChild<QListView*>("listView");
            QTRY_VERIFY_WITH_TIMEOUT(topics->isVisible() && topics->model()->rowCount() > 0, patience);
            QTest::mouseClick(topics->viewport(), Qt::LeftButton, {},
                              topics->visualRect(topics->model()->index(0, 0)).center());
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
            m_journey->click("backBtn");
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topiclistPage")->isVisible(), patience);
        };

        const QString wholeForum = "ForumDialog: forum tab with the forum's refresh";
        QTest::newRow("the client's topic list over the whole forum") << wholeForumScrolled << topicList << "";
        QTest::newRow("the client's topic over a board") << board << topic << wholeForum;
        QTest::newRow("the client's person's posts over a post in detail")
            << postInDetail << personsPosts << wholeForum + ", behind the back bar";
        QTest::newRow("a topic card in a post of a board") << boardAtTheTopicCard << topicCardInAPost << wholeForum;
        QTest::newRow("a topic of the client's topic list") << board << topicOfTheTopicList << wholeForum;
    }

    void backFromTheMomentsFirstViewReturnsToTheForumViewAsItWas()
    {
        QFETCH(Way, forumView);
        QFETCH(Way, wayIn);
        QFETCH(QString, afterTheForumsBack);
        forumView();
        if (QTest::currentTestFailed())
            return;
        const QStringList left = forumShown();

        wayIn();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_journey->stripState(),
                 QStringLiteral("DynamicDialog: moments tab with the square, behind the back bar"));
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_journey->pageInFront(), QStringLiteral("ForumDialog"), patience);
        QCOMPARE(forumShown(), left);

        // The forum's own back then walks the forum's history.
        if (afterTheForumsBack.isEmpty())
            return;
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_journey->stripState(), afterTheForumsBack, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(shown) > 0, patience);
        QVERIFY(forumShown() != left);
    }

    // The moments' view that back left for the forum is gone: the client's unread mark of the moments, which opens
    // no view of its own, brings them up on the square rather than on nothing.
    void theUnreadMarkAfterBackToTheForumOpensTheMomentsOnTheSquare()
    {
        openBoard();
        m_journey->host().showPage(StandInHost::Page::Moments, seededTopic, topicKind);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_journey->pageInFront(), QStringLiteral("ForumDialog"), patience);

        m_journey->host().tell(HostMessage::ShowUnreadMark, 0);
        QCOMPARE(m_journey->pageInFront(), QStringLiteral("DynamicDialog"));
        const JourneyPage moments(m_journey->window(), "dynamicIndex.html");
        QTRY_VERIFY_WITH_TIMEOUT(moments.count(squarePosts) > 0, patience);
        QCOMPARE(m_journey->stripState(), QStringLiteral("DynamicDialog: moments tab with the square"));
    }
};

MURMEL_TEST_MAIN(BackToTheForumJourney)

#include "BackToTheForumJourney.moc"
