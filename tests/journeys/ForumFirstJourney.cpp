// A client that opens the forum first: the moments page that a later command brings to the front is whole.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "PluginJourney.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

constexpr int patience = 30'000;

const QString squarePosts = ".feed-main:not(.is-hidden) .post";

} // namespace

class ForumFirstJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        // The forum comes first, and the moments are never asked for as a page here, so the test
        // meets them through the unread mark alone.
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        m_faults->watchPages(m_journey->window());
    }

    void cleanupTestCase()
    {
        // One check covers the whole run, as there is no cleanup() between tests.
        m_faults->verifyNone();
        m_journey.reset();
    }

    void theUnreadMarkOfTheMomentsOpensThemOnTheSquare()
    {
        m_journey->host().tell(HostMessage::ShowUnreadMark, 0);
        // Compared without a wait: the moments must be in front once tell() has returned. Their
        // posts may come later, which is why the square below is waited for.
        QCOMPARE(m_journey->pageInFront(), QStringLiteral("DynamicDialog"));
        const JourneyPage moments(m_journey->window(), "dynamicIndex.html");
        QTRY_VERIFY_WITH_TIMEOUT(moments.count(squarePosts) > 0, patience);
        QVERIFY(m_journey->find("pbtnSquare")->isVisible());
    }
};

MURMEL_TEST_MAIN(ForumFirstJourney)

#include "ForumFirstJourney.moc"
