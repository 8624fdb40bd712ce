// The seeded video post on the real moments page, against the stand-in services, played by the real player.
#include "PlayerTesting.h"
#include "dynamic/DynamicDialog.h"
#include "feed/FeedFiles.h"
#include "media/CVideoWindow.h"
#include "support/FeedRecords.h"
#include "support/PageClicks.h"
#include "support/ShippedPages.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/VideoScreen.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;
// An attribute selector, matching the card by the id of its video.
const QString seededCard = R"([data-video-id="clipProjector"])";

QWebView* webView()
{
    return DynamicDialog::instance()->findChild<QWebView*>("webView");
}

QWebFrame* frame()
{
    return webView()->page()->mainFrame();
}

} // namespace

// Follows one post through the whole chain: the list is requested, the card appears, its clip is
// fetched, and a click on the card opens the window in which the player draws.
class SeededVideoJourney : public QObject
{
    Q_OBJECT

    TestServices m_services;

private slots:
    void initTestCase()
    {
        // Identity, the friend answer and the linked pages are all set up before the page loads.
        introduceSelf();
        TestHost::instance().answer(HostRequest::IsFriend, true);
        QVERIFY(linkShippedPages());
        DynamicDialog::instance()->loadPage();
        QVERIFY(DynamicDialog::instance()->isLoaded());
        DynamicDialog::instance()->resize(960, 720);
        DynamicDialog::instance()->show();
    }

    void clickingTheSeededVideoPostPlaysIt()
    {
        DynamicDialog::instance()->slot_getSquareList();
        QTRY_VERIFY_WITH_TIMEOUT(!frame()->findFirstElement(seededCard).isNull(), patience);
        // The page fetches the clip of a post that it shows.
        const QString clip = FeedFiles::videoFolder() + "clipProjector.mp4";
        // The clip counts as fetched when it has content and no ".tmp" file stands beside it, so
        // the click finds a whole file.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(clip).size() > 0 && !QFile::exists(clip + ".tmp"), patience);

        clickElement(webView(), seededCard);

        // There is no window to dereference until this has passed.
        QTRY_VERIFY_WITH_TIMEOUT(shownVideoWindow(), patience);
        QWidget& window = *shownVideoWindow();
        // Red in the top left corner must come from a drawn picture: black fails the first limit
        // and white the second. The limits are wide because video colours are not exact.
        QTRY_VERIFY_WITH_TIMEOUT(topLeftColour(window).red() > 180 && topLeftColour(window).green() < 90, patience);
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QLabel*>("currentPlayTimeLabel")->text(), "00:01/00:03", patience);
        window.close();
        // Closing the window must have ended the player process by the time close() returns.
        QCOMPARE(childProcesses(), 0);
    }
};

MURMEL_TEST_MAIN(SeededVideoJourney)

#include "SeededVideoJourney.moc"
