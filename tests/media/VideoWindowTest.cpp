#include "controls/ControlTesting.h"
#include "media/CMediaPlayer.h"
#include "media/CVideoWindow.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QLabel>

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
        QTest::newRow("too high") << QSizeF(1080, 1920) << QSize(556, 990);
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
        QDir(folder.path()).mkpath(QFileInfo(thumbnail).path());
        QVERIFY(picture.save(folder.filePath(thumbnail)));

        CVideoWindow window;
        window.setVideoInfo("v", folder.filePath(video), 0);
        const QPixmap shown = child<QLabel>(window, "playWidget")->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // Near red: the picture is a JPEG.
        const QColor colour = shown.toImage().pixelColor(0, 0);
        QVERIFY(colour.red() > 200 && colour.green() < 50 && colour.blue() < 50);

        window.setVideoInfo("v", folder.filePath("missing.mp4"), 0);
        QVERIFY(child<QLabel>(window, "playWidget")->pixmap(Qt::ReturnByValue).isNull());
    }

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
};

MURMEL_TEST_MAIN(VideoWindowTest)

#include "VideoWindowTest.moc"
