// The seeded video post on the moments page of the loaded plug-in: a click downloads it and the real player plays it.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "PluginJourney.h"
#include "media/PlayerTesting.h"
#include "support/TestMain.h"
#include "support/VideoScreen.h"

#include <QDirIterator>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWebFrame>

namespace {

constexpr int patience = 30'000;

const QString seededCard = R"(.feed-main:not(.is-hidden) [data-video-id="clipProjector"])";

/// Whether the whole clip lies somewhere in the user's folders, without the mark of an unfinished download.
bool clipIsDownloaded()
{
    QDirIterator files(QDir::homePath(), {"clipProjector.mp4*"}, QDir::Files, QDirIterator::Subdirectories);
    bool whole = false;
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.suffix() == "tmp")
            return false;
        whole = whole || file.size() > 0;
    }
    return whole;
}

} // namespace

class VideoJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_page;

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_page = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(".post") > 0, patience);
        m_faults->watchPages(m_journey->window());
    }

    void cleanupTestCase()
    {
        m_faults->verifyNone();
        m_page.reset();
        m_journey.reset();
    }

    void clickingTheSeededVideoPostPlaysIt()
    {
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(seededCard) == 1, patience);
        // The page fetches the clip of a post that it shows.
        QTRY_VERIFY_WITH_TIMEOUT(clipIsDownloaded(), patience);

        QVERIFY(m_page->click(seededCard));
        QTRY_VERIFY_WITH_TIMEOUT(shownVideoWindow(), patience);
        QWidget& window = *shownVideoWindow();
        // The seeded clip's top left quarter is red.
        QTRY_VERIFY_WITH_TIMEOUT(topLeftColour(window).red() > 180 && topLeftColour(window).green() < 90, patience);
        // The time advances within the clip's length; a busy machine may show the first second late or not at all.
        const auto* time = window.findChild<QLabel*>("currentPlayTimeLabel");
        QTRY_VERIFY_WITH_TIMEOUT(time->text() == "00:01/00:03" || time->text() == "00:02/00:03", patience);
        window.close();
        QTRY_COMPARE_WITH_TIMEOUT(childProcesses(), 0, patience);
    }
};

MURMEL_TEST_MAIN(VideoJourney)

#include "VideoJourney.moc"
