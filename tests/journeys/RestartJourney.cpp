// The moments page of the loaded plug-in across restarts of the services, which forget what the pages wrote: the
// posts that the page still shows from before a restart stay, and one posted after it is listed beside them.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/TestMain.h"

#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace journeyWidgets;

namespace {

constexpr int patience = 30'000;

const QString square = ".feed-main:not(.is-hidden) .post";
const QString composerOpen = "#composerLayer:not(.is-hidden)";

} // namespace

class RestartJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    int m_port = 0;
    /// The services of a run after a restart, on the port of the journey's own; null while those answer.
    std::unique_ptr<standin::Services> m_rerun;

    standin::Server& server() const { return m_journey->services().server; }

    /// Ends the services that answer now and starts a fresh run of them where they were, with the seed alone.
    [[nodiscard]] bool restart()
    {
        if (m_rerun)
            m_rerun.reset();
        else
            server().stop();
        m_rerun = std::make_unique<standin::Services>();
        return m_rerun->server.start(m_port);
    }

    /// Writes the text into the moments composer and sends it; the notices that the page showed for it.
    QString publish(const QString& text)
    {
        m_journey->click("pbtnPublish");
        if (!QTest::qWaitFor([this] { return m_moments->count(composerOpen) == 1; }, patience)
            || !m_moments->click("#moment"))
            return "no composer";
        QTest::keyClicks(m_moments->view(), text);
        return noticesAfterClick(*m_moments, "#publishButton");
    }

    /// How many posts of the square in front read the text.
    int listed(const QString& text) const
    {
        int found = 0;
        for (const QWebElement& post : m_moments->frame()->findAllElements(square + " .post-text"))
            found += post.toPlainText().contains(text) ? 1 : 0;
        return found;
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_port = QUrl(server().url("/")).port();
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        m_faults->watchPages(m_journey->window());
    }

    void cleanup()
    {
        // The journey's own services answer the tests that follow.
        if (m_rerun) {
            m_rerun.reset();
            QVERIFY2(server().start(m_port), qPrintable(QString("port %1 is taken").arg(m_port)));
        }
        server().reset();
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_journey.reset();
    }

    /// A fresh run of the services numbered its first post as the run before had numbered its own.
    void aPostAfterARestartIsListedBesideThoseFromBefore()
    {
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        const QStringList texts = {"before the restart, by the ferry", "after a restart, on the bridge",
                                   "after another restart, in the tunnel"};
        for (int post = 0; post < texts.size(); ++post) {
            if (post > 0)
                QVERIFY(restart());
            QCOMPARE(publish(texts[post]), QObject::tr("postsuccess"));
            // Without a refresh, which would ask the latest run and lose the posts from before it.
            for (int shown = 0; shown <= post; ++shown)
                QTRY_VERIFY2_WITH_TIMEOUT(listed(texts[shown]) == 1, qPrintable(texts[shown]), patience);
        }
    }
};

MURMEL_TEST_MAIN(RestartJourney)

#include "RestartJourney.moc"
