/*
 * Checks the text exchanged with the player as pure functions, without starting a process: the
 * command line built for it, and the picture size, length and position read from its output lines.
 * The readers return an optional value, and the tests turn an absent one into a marker that no
 * valid line yields. The display format of times is checked here as well. Each test function runs
 * once per row of the table named after it with "_data".
 */
#include "media/SlaveProtocol.h"
#include "media/CMediaPlayer.h"
#include "support/TestMain.h"

#include <QDir>

class SlaveProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data()
    {
        // The call passes the bare name, so the expected path shows that it is made absolute
        // against the current folder.
        const QString file = QDir::current().absoluteFilePath("clip.mp4");
        const QStringList start{"-slave", "-quiet", "-idle"};
        // Arguments for playing into window 4711. An empty filter list adds nothing, so an upright
        // picture gets no "-vf" at all.
        const auto video = [&](const QStringList& filter) {
            return start + QStringList{"-vo", "xv,x11", "-nokeepaspect", "-zoom", "-wid", "4711"} + filter
                   + QStringList{file};
        };

        QTest::addColumn<qint64>("windowId");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QStringList>("expected");
        // Window id 0 means no picture: the video options are left out, and the rotation of 1 in
        // this row has no effect.
        QTest::newRow("sound only") << qint64(0) << 1 << start + QStringList{"-ao", "sdl,null", file};
        QTest::newRow("upright") << qint64(4711) << 0 << video({});
        QTest::newRow("quarter turn") << qint64(4711) << 1 << video({"-vf", "rotate=1"});
        // A half turn is made of two reflections, one top to bottom and one left to right.
        QTest::newRow("half turn") << qint64(4711) << 2 << video({"-vf", "flip,mirror"});
        QTest::newRow("three quarters") << qint64(4711) << 3 << video({"-vf", "rotate=2"});
        // Rotations count quarter turns and wrap around, so 4 gives the same arguments as 0.
        QTest::newRow("full turn") << qint64(4711) << 4 << video({});
    }

    void arguments()
    {
        QFETCH(qint64, windowId);
        QFETCH(int, rotation);
        QFETCH(QStringList, expected);
        QCOMPARE(SlaveProtocol::arguments("clip.mp4", windowId, rotation), expected);
    }

    // The size wanted is the one after "=>", at which the player displays the picture: "640x480 =>
    // 853x480" gives 853 x 480.
    void pictureSize_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("x11") << "VO: [x11] 320x240 => 320x240 BGRA  [zoom]\n" << QSize(320, 240);
        QTest::newRow("turned") << "VO: [x11] 240x320 => 240x320 BGRA  [zoom]\n" << QSize(240, 320);
        QTest::newRow("aspect") << "VO: [xv] 640x480 => 853x480 Planar YV12  [zoom]\n" << QSize(853, 480);
        // The first "x" of an MP4's output stands in an address, with digits on both sides.
        QTest::newRow("mp4 address") << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x7fface08ace0]Protocol name not provided, "
                                        "cannot determine if input is local or a network protocol\n"
                                     << QSize();
        // The stored size, before the picture is turned.
        QTest::newRow("stored") << "VIDEO:  [MP4V]  320x240  24bpp  10.000 fps   23.6 kbps ( 2.9 kbyte/s)\n" << QSize();
        // A size with a zero side counts as no size, whichever side it is.
        QTest::newRow("empty") << "VO: [x11] 0x0 => 0x0 BGRA\n" << QSize();
        QTest::newRow("no height") << "VO: [x11] 320x240 => 320x0 BGRA\n" << QSize();
        QTest::newRow("answer") << "ANS_LENGTH=3.00\n" << QSize();
    }

    void pictureSize()
    {
        QFETCH(QString, line);
        QFETCH(QSize, expected);
        // A default QSize is -1 x -1, so an absent result differs from a wrongly accepted 0 x 0.
        QCOMPARE(SlaveProtocol::pictureSize(line).value_or(QSize()), expected);
    }

    // The player answers in seconds and the results are in milliseconds, so 65.5 becomes 65500. In
    // the expected columns, -1 stands for a line that is not an answer to that question.
    void times_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("position");
        QTest::newRow("length") << "ANS_LENGTH=65.5\n" << 65500.F << -1.F;
        QTest::newRow("position") << "ANS_TIME_POSITION=3.2\n" << -1.F << 3200.F;
        QTest::newRow("spaces") << "ANS_LENGTH= 3.00 \n" << 3000.F << -1.F;
        // An answer without a readable number still counts as an answer, with the value 0 and not
        // an absent one.
        QTest::newRow("no number") << "ANS_LENGTH=(unknown)\n" << 0.F << -1.F;
        // A position slightly before the start is raised to 0.
        QTest::newRow("negative") << "ANS_TIME_POSITION=-0.1\n" << -1.F << 0.F;
        QTest::newRow("other") << "Starting playback...\n" << -1.F << -1.F;
    }

    void times()
    {
        QFETCH(QString, line);
        QFETCH(float, length);
        QFETCH(float, position);
        QCOMPARE(SlaveProtocol::length(line).value_or(-1), length);
        QCOMPARE(SlaveProtocol::position(line).value_or(-1), position);
    }

    void formatTime_data()
    {
        QTest::addColumn<float>("milliseconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.F << "00:00";
        // Fractions of a second are cut off, not rounded: 59999 ms stays at 59 seconds.
        QTest::newRow("below a minute") << 59999.F << "00:59";
        QTest::newRow("ten minutes") << 600000.F << "10:00";
        QTest::newRow("minute and seconds") << 65500.F << "01:05";
        // Minutes are not carried over into hours: 6000000 / 60000 gives 100.
        QTest::newRow("hundred minutes") << 6000000.F << "100:00";
        QTest::newRow("negative") << -5000.F << "00:00";
    }

    void formatTime()
    {
        QFETCH(float, milliseconds);
        QFETCH(QString, expected);
        QCOMPARE(CMediaPlayer::formatTime(milliseconds), expected);
    }
};

MURMEL_TEST_MAIN(SlaveProtocolTest)

#include "SlaveProtocolTest.moc"
