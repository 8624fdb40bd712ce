#include "PlayerTesting.h"
#include "controls/ControlTesting.h"
#include "controls/PushButtonEx.h"
#include "media/CMediaPlayer.h"
#include "media/CPluginDownLoad.h"
#include "media/CVideoWindow.h"
#include "media/VideoLauncher.h"
#include "services/ClipWriter.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

namespace {

constexpr QSize clipSize(160, 120);
constexpr int framesPerSecond = 10;
constexpr int clipSeconds = 3;
constexpr int patience = 15'000;

/// Red, green, blue, yellow or "-" for anything else; the player's colours are near, not exact.
char colourName(const QColor& colour)
{
    const auto high = [](int value) { return value > 180; };
    const auto low = [](int value) { return value < 90; };
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    if (high(r) && low(g) && low(b))
        return 'R';
    if (low(r) && high(g) && low(b))
        return 'G';
    if (low(r) && low(g) && high(b))
        return 'B';
    if (high(r) && high(g) && low(b))
        return 'Y';
    return '-';
}

/// The colours of the picture area's quarters, as drawn on the screen: top left, top right, bottom left, bottom
/// right.
QString quarters(const CVideoWindow& window)
{
    const auto* area = child<QLabel>(window, "playWidget");
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(area->winId()).toImage();
    if (shot.isNull())
        return {};
    QString names;
    for (const QPointF& point : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        names += colourName(shot.pixelColor(int(point.x() * shot.width()), int(point.y() * shot.height())));
    return names;
}

/// The control bar of a narrow video still shows the whole time text and the close button.
bool controlsFit(const CVideoWindow& window)
{
    const auto* time = child<QLabel>(window, "currentPlayTimeLabel");
    const QWidget* bar = child(window, "controlWidget");
    return time->width() >= time->sizeHint().width() && bar->width() <= window.width()
           && bar->rect().contains(child(window, "closeVideoBtn")->geometry());
}

QString timeText(const CVideoWindow& window)
{
    return child<QLabel>(window, "currentPlayTimeLabel")->text();
}

CVideoWindow* videoWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CVideoWindow*>(widget))
            return window;
    }
    return nullptr;
}

} // namespace

class VideoPlaybackTest : public QObject
{
    Q_OBJECT

    QString m_clip;

    /// Plays the clip in the window, as the pages do, and waits for the picture.
    bool play(CVideoWindow& window, int rotation)
    {
        CMediaPlayer::instance()->slot_PlayFinish();
        window.resetPlayer();
        window.setVideoInfo("clip", m_clip, rotation);
        if (!window.startPlayback())
            return false;
        window.startPlayTimer();
        window.show();
        return QTest::qWaitFor([&] { return !quarters(window).contains('-'); }, patience);
    }

private slots:
    void initTestCase()
    {
        TestHost::instance();
        // No picture beside the clip, so that what the window shows can only come from the player.
        m_clip =
            writeFile(m_folder.filePath("clip.mp4"), standin::mp4Clip(standin::quartersPicture(clipSize),
                                                                      framesPerSecond * clipSeconds, framesPerSecond));
    }

    void thePictureIsTurnedClockwise_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QSize>("size");
        QTest::newRow("upright") << 0 << "RGBY" << clipSize;
        QTest::newRow("90") << 1 << "BRYG" << clipSize.transposed();
        QTest::newRow("180") << 2 << "YBGR" << clipSize;
        QTest::newRow("270") << 3 << "GYRB" << clipSize.transposed();
    }

    void thePictureIsTurnedClockwise()
    {
        QFETCH(int, rotation);
        QFETCH(QString, colours);
        QFETCH(QSize, size);
        CVideoWindow window;
        QVERIFY(play(window, rotation));
        // The picture area takes the size that the player announces for the turned picture. Until the player
        // draws at the new size, the area may still show a part of a picture drawn for the old one.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(window, "playWidget")->size(), size, patience);
        QTRY_COMPARE_WITH_TIMEOUT(quarters(window), colours, patience);
        QVERIFY(controlsFit(window));
        window.close();
    }

    void timeRunsPausesEndsAndPlaysAgain()
    {
        CVideoWindow window;
        // The player answers each question for the position once, the one at the start and one on each tick.
        QSignalSpy ticks(window.findChild<QTimer*>("positionQueries"), &QTimer::timeout);
        QSignalSpy answers(CMediaPlayer::instance(), &CMediaPlayer::signal_currentPlayTime);
        QVERIFY(play(window, 0));
        QVERIFY(QTest::qWaitFor([&] { return timeText(window) == "00:01/00:03"; }, patience));

        auto* button = child<QPushButton>(window, "pausePlayBtn");
        QTest::mouseClick(button, Qt::LeftButton);
        // The player still answers the questions asked before the pause, later on a busy machine.
        const int asked = 1 + int(ticks.size());
        QVERIFY(QTest::qWaitFor([&] { return answers.size() >= asked; }, patience));
        const QString paused = timeText(window);
        // Longer than two ticks, each of which would let a paused player go on.
        QTest::qWait(1200);
        QCOMPARE(timeText(window), paused);
        QCOMPARE(answers.size(), asked);

        QSignalSpy finished(CMediaPlayer::instance(), &CMediaPlayer::signal_videoPlayFinished);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(finished.wait(patience));
        QCOMPARE(timeText(window), "00:03/00:03");
        QCOMPARE(childProcesses(), 0);

        // Ended, the button starts the clip from its beginning.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return timeText(window) == "00:01/00:03"; }, patience));
        QCOMPARE(childProcesses(), 1);
        clickButton(*child(window, "closeVideoBtn"));
        QVERIFY(!window.isVisible());
        QCOMPARE(childProcesses(), 0);
    }

    void withoutAPlayerThePageOffersItAndThenPlays()
    {
        PlayerFolders::clear();
        QWidget page;
        VideoLauncher launcher(&page);
        launcher.play("clip", m_clip, "0");
        auto* dialog = page.findChild<CPluginDownLoad*>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!videoWindow() || !videoWindow()->isVisible());
        // A second click finds the dialog open.
        launcher.play("clip", m_clip, "0");
        QCOMPARE(page.findChildren<CPluginDownLoad*>(), QList{dialog});

        clickButton(*child(*dialog, "btnDownLoad"));
        QVERIFY(QTest::qWaitFor([&] { return child(*dialog, "btnFinish")->isVisible(); }, patience));
        clickButton(*child(*dialog, "btnFinish"));

        launcher.play("clip", m_clip, "90");
        CVideoWindow* window = videoWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return quarters(*window) == "BRYG"; }, patience));
        window->close();
        QCOMPARE(childProcesses(), 0);
    }

private:
    TestServices m_services;
    QTemporaryDir m_folder;
};

MURMEL_TEST_MAIN(VideoPlaybackTest)

#include "VideoPlaybackTest.moc"
