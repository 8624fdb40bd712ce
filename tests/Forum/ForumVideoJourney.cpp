// The seeded video post on the real forum page, against the stand-in services, played by the real player.
#include "Forum/ForumDialog.h"
#include "ForumSignIn.h"
#include "api/HttpMgr.h"
#include "feed/FeedFiles.h"
#include "media/CVideoWindow.h"
#include "support/FeedRecords.h"
#include "support/PageClicks.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/VideoScreen.h"

#include <QLabel>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

// Opens the board with the seeded video post, waits for its clip to be on disk, clicks the card
// and follows the clock of the player. The steps depend on each other: the pages are put in place
// before the dialog is first made, and the click waits for the finished file.
constexpr int patience = 30'000;
const QString videoBoard = "206";
const QString seededCard = R"(.video-card[data-video-id="clipProjector"])";

QWebView* webView()
{
    return ForumDialog::instance()->findChild<QWebView*>("webView");
}

QWebFrame* frame()
{
    return webView()->page()->mainFrame();
}

} // namespace

class ForumVideoJourney : public QObject
{
    Q_OBJECT

    TestServices m_services;

private slots:
    void initTestCase()
    {
        QVERIFY(signInWithBuiltPages());
        ForumDialog::instance()->resize(960, 720);
        ForumDialog::instance()->show();
        // A board opens once the board list has come.
        QTRY_COMPARE_WITH_TIMEOUT(HttpMgr::instance()->children().size(), 0, patience);
    }

    void clickingTheSeededVideoPostPlaysIt()
    {
        ForumDialog::instance()->showTopicPage(videoBoard);
        QTRY_VERIFY_WITH_TIMEOUT(!frame()->findFirstElement(seededCard).isNull(), patience);
        const QString clip = FeedFiles::videoFolder() + "clipProjector.mp4";
        // The clip counts as complete when it has content and no file with the ending .tmp stands
        // beside it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(clip).size() > 0 && !QFile::exists(clip + ".tmp"), patience);

        clickElement(webView(), seededCard);

        QTRY_VERIFY_WITH_TIMEOUT(shownVideoWindow(), patience);
        QWidget& window = *shownVideoWindow();
        // One second of three has played, which shows that the playback moves on and not merely
        // that a window opened.
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QLabel*>("currentPlayTimeLabel")->text(), "00:01/00:03", patience);
        window.close();
    }
};

MURMEL_TEST_MAIN(ForumVideoJourney)

#include "ForumVideoJourney.moc"
