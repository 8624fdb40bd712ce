/*
 * Checks the video window and its launcher without playing a clip. Where the player's word is
 * needed, the tests emit the signals of the shared CMediaPlayer themselves, and the window reacts
 * as it would to a running player. Sizes and positions are compared with the screen's available
 * area, so the numbers depend on the scale and screen the test runs with. The remaining tests
 * cover the thumbnail, the skin's colour on the pause button and the download dialog that appears
 * when there is no player.
 */
#include "PlayerTesting.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/ControlTesting.h"
#include "data/SysUIData.h"
#include "media/CMediaPlayer.h"
#include "media/CPluginDownLoad.h"
#include "media/CVideoWindow.h"
#include "media/VideoLauncher.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Looks for one exact colour. The comparison includes alpha, so a half transparent pixel at the
// edge of a shape does not match an opaque colour.
bool holdsColour(const QImage& picture, const QColor& colour)
{
    // Brings every picture to plain 32-bit colour with alpha, so that pixels of indexed or
    // premultiplied formats compare alike.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor::fromRgba(image.pixel(x, y)) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class VideoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void aPictureTooLargeIsScaledInProportion_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSize>("expected");
        // The room of a 1920 x 1040 screen without the 50 pixels of the control bar.
        QTest::newRow("fits") << QSizeF(640, 480) << QSize(640, 480);
        // The height decides: 990 / 1920 is 0.515625, and 1080 times that is 556.875, cut to 556.
        QTest::newRow("too high") << QSizeF(1080, 1920) << QSize(556, 990);
        // The width decides: 1920 / 3840 halves both sides.
        QTest::newRow("too wide") << QSizeF(3840, 1080) << QSize(1920, 540);
        QTest::newRow("exactly") << QSizeF(1920, 990) << QSize(1920, 990);
    }

    void aPictureTooLargeIsScaledInProportion()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSize, expected);
        QCOMPARE(CVideoWindow::fitPicture(picture, {1920, 990}), expected);
    }

    void theThumbnailIsThePictureOfTheSameName_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("extension") << "VideoMsgRec/clip.mp4"
                                   << "VideoMsgRec/clip.jpg";
        // Only the part after the last point is replaced.
        QTest::newRow("two points") << "VideoMsgRec/clip.v2.mp4"
                                    << "VideoMsgRec/clip.v2.jpg";
        // A point in a folder's name is no extension.
        QTest::newRow("none") << "a.b/clip"
                              << "a.b/clip.jpg";
    }

    void theThumbnailIsThePictureOfTheSameName()
    {
        QFETCH(QString, video);
        QFETCH(QString, thumbnail);
        const QTemporaryDir folder;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Saving a picture does not create missing folders, so the one inside the temporary folder
        // is made first.
        QDir(folder.path()).mkpath(QFileInfo(thumbnail).path());
        QVERIFY(picture.save(folder.filePath(thumbnail)));

        CVideoWindow window;
        // Only the picture was written, never the video, so the thumbnail must appear without the
        // clip being there.
        window.setVideoInfo("v", folder.filePath(video), 0);
        const QPixmap shown = child<QLabel>(window, "playWidget")->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // Near red: the picture is a JPEG.
        const QColor colour = shown.toImage().pixelColor(0, 0);
        QVERIFY(colour.red() > 200 && colour.green() < 50 && colour.blue() < 50);

        // A clip without a picture must clear the one shown before, or the window would show the
        // thumbnail of another video.
        window.setVideoInfo("v", folder.filePath("missing.mp4"), 0);
        QVERIFY(child<QLabel>(window, "playWidget")->pixmap(Qt::ReturnByValue).isNull());
    }

    // The player is shared by all windows, and its signals name the window they are meant for as
    // the first argument. A window has to ignore those that name another.
    void onlyItsOwnTimesReachTheWindow()
    {
        CVideoWindow window;
        CVideoWindow other;
        auto* time = child<QLabel>(window, "currentPlayTimeLabel");
        CMediaPlayer* const player = CMediaPlayer::instance();
        emit player->signal_currentPlayTime(&other, "00:03/00:10");
        emit player->signal_videoPlayFinished(&other, "00:10/00:10");
        QCOMPARE(time->text(), "");
        emit player->signal_currentPlayTime(&window, "00:03/00:10");
        QCOMPARE(time->text(), "00:03/00:10");
    }

    // The test runs at 144 DPI, so that the window's sizes are scaled by 1.5 on a screen of 800 by 600.
    void theWindowOpensAtItsScaledSizeAndNeverUnderItsMinimum_data()
    {
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QSize>("picture");
        // At the interface's scale, as far as the screen of 800 by 600 less the control bar has room.
        QTest::newRow("small") << QSize(320, 240) << QSize(480, 360);
        // At 1.5 the picture would be 96 x 600. The screen leaves 600 - 75 = 525 pixels above the
        // control bar, so both sides shrink by 0.875 to 84 x 525.
        QTest::newRow("narrow") << QSize(64, 400) << QSize(84, 525);
        // At 1.5 this is 2880 x 1620. The width of 800 is the tighter limit, and 1620 * 800 / 2880
        // gives 450.
        QTest::newRow("large") << QSize(1920, 1080) << QSize(800, 450);
    }

    void theWindowOpensAtItsScaledSizeAndNeverUnderItsMinimum()
    {
        QFETCH(QSize, video);
        QFETCH(QSize, picture);
        // The expected sizes in the table hold only at this scale, so a wrong setup fails here
        // first.
        QCOMPARE(currentDpiScaleFactor(), 1.5);
        CVideoWindow window;
        // The size before the player has announced any picture.
        QCOMPARE(window.size(), dpiScaleSize(411, 396));

        emit CMediaPlayer::instance()->signal_changSize(QString::number(video.width()),
                                                        QString::number(video.height()));
        // The control bar's height comes on top of the minimum for the picture.
        const QSize minimum = dpiScaleSize(405, 340) + QSize(0, dpiScale(50));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(window.width() >= minimum.width() && window.height() >= minimum.height(),
                 qPrintable(QString("%1 x %2").arg(window.width()).arg(window.height())));
        QVERIFY(screen.contains(window.geometry()));
        // A narrow picture keeps its own size inside a window held at the minimum: 84 pixels wide
        // in a window of about 607.
        QCOMPARE(child<QLabel>(window, "playWidget")->size(), picture);
    }

    void withoutAPlayerTheDownloadOpensOverTheSocialWindowAndHoldsIt()
    {
        // Without an installed player the launcher offers the download instead of opening the
        // video.
        PlayerFolders::clear();
        const QTemporaryDir folder;
        const QString clip = writeFile(folder.filePath("clip.mp4"), "not played");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        // Placed low and to the right, so that a dialog centred on the screen would not pass for
        // one centred on this window.
        window.setGeometry(QRect(screen.topLeft() + QPoint(300, 200), QSize(480, 380)));
        // The launcher gets only the inner page, so the dialog has to find the window around it to
        // be placed over it and to block it.
        auto* const page = new QWidget(&window);
        window.show();
        // The position of the window's frame is dependable only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        VideoLauncher launcher(page);
        launcher.play("clip", clip, "0");
        auto* const dialog = page->findChild<CPluginDownLoad*>();
        QVERIFY(dialog && dialog->isVisible());
        // Over the window as far as the screen lets it be, never in a corner of the screen.
        const QRect placed = dialog->frameGeometry();
        QVERIFY(screen.contains(placed));
        QVERIFY(placed.intersects(window.frameGeometry()));
        // One pixel is allowed for halving odd sizes. Only the height is compared, as the dialog
        // may have been moved sideways to stay on the screen.
        QVERIFY(std::abs(placed.center().y() - window.frameGeometry().center().y()) <= 1);
        // The page waits for the answer: the window under the dialog takes no pointer.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        dialog->close();
    }

    void thePauseButtonIsInTheSkinsAccentUnderThePointer()
    {
        // The theme is shared by the whole program. It is put back right after the window is built
        // and before any check can return, so the window must take its colours while it is
        // constructed.
        const SysUIData before = *CommonFun::themeData();
        SysUIData red = SysUIData::defaultSkin();
        red.setThemeName("ThemeRed");
        red.setThemeColor("#e6513d");
        *CommonFun::themeData() = red;
        CVideoWindow window;
        *CommonFun::themeData() = before;

        // A new window plays, so its button pauses.
        const QString sheet = child<QPushButton>(window, "pausePlayBtn")->styleSheet();
        // Captures the picture's path from the button's hover rule. Excluding "}" keeps the match
        // inside that one rule, so the path of another state is not taken.
        const QRegularExpressionMatch hover = QRegularExpression(R"(:hover\s*\{[^}]*url\(([^)]+)\))").match(sheet);
        QVERIFY2(hover.hasMatch(), qPrintable(sheet));
        const QImage picture(hover.captured(1));
        QVERIFY2(!picture.isNull(), qPrintable(hover.captured(1)));
        // The picture must hold the skin's accent and nothing of the default green, so one that is
        // only partly recoloured fails.
        QVERIFY(holdsColour(picture, QColor("#e6513d")));
        QVERIFY(!holdsColour(picture, QColor(colorThemeGreen)));
    }

    void theWindowOpensOverThePageNearThePost()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // On the screen of 800 by 600 this page is 760 x 592, while the window is at least about
        // 607 x 585, so it has little room to move.
        const QRect page = screen.adjusted(20, 4, -20, -4);
        CVideoWindow window;
        // The post is 40 pixels from the page's corner, so a window centred on it would stick out.
        // It is pushed back until the two corners meet.
        window.openNear(page.bottomRight() - QPoint(40, 40), page);
        // The window takes its new size here, after it was opened, and has to keep to the page
        // with that size too.
        emit CMediaPlayer::instance()->signal_changSize("320", "240");
        // Where the post is, as far as the page lets the window be, and never at the screen's middle by rule.
        QVERIFY(page.contains(window.geometry()));
        QCOMPARE(window.geometry().bottomRight(), page.bottomRight());

        // About 153 pixels of width are spare, some 76 on each side, so a shift of 50 still lets
        // the window centre on the post without touching the page's edge.
        const QPoint post = page.center() - QPoint(50, 0);
        window.openNear(post, page);
        emit CMediaPlayer::instance()->signal_changSize("320", "240");
        QVERIFY(std::abs(window.geometry().center().x() - post.x()) <= 1);
        QVERIFY(page.contains(window.geometry()));
    }
};

MURMEL_TEST_MAIN(VideoWindowTest)

#include "VideoWindowTest.moc"
