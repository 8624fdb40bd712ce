/*
 * Tests the one shared player controller with small shell scripts put where it looks for the
 * player. The script's output comes back as signals and timers, and the commands it receives land
 * in a file beside it for comparison. The controller outlives the single test, so init ends what
 * the last one left before it installs a script and sets the item. Two plain objects serve as
 * owners of a playback.
 */
#include "PlayerTesting.h"
#include "media/CMediaPlayer.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

constexpr int patience = 10'000;
constexpr qint64 someWindow = 4711;

/// Stands in for the player: announces a picture, answers a length of 10 s and a position of 3 s, and notes every
/// command it is given.
const QByteArray answeringPlayer = R"(#!/bin/sh
echo "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x7f7ffe88ace0]Protocol name not provided"
echo "VIDEO:  [jpeg]  160x120  24bpp  10.000 fps"
echo "VO: [x11] 320x240 => 320x240 BGRA  [zoom]"
echo "VO: [x11] 640x480 => 640x480 BGRA  [zoom]"
while read -r command; do
    echo "$command" >> "$0.commands"
    case "$command" in
        get_time_length) echo "ANS_LENGTH=10.00" ;;
        get_time_pos) echo "ANS_TIME_POSITION=3.0" ;;
        quit) exit 0 ;;
    esac
done
)";

const QByteArray failingPlayer = "#!/bin/sh\nexit 3\n";

QString installPlayer(const QByteArray& script)
{
    // Clearing comes first because the application's folder may be a link to the built player, and
    // writing through it would overwrite the real one.
    PlayerFolders::clear();
    QString path = writeFile(PlayerFolders::all().first() + "/mplayer", script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

/// The intervals of the controller's running timers: the 100 ms tick and, once the length is known, the end.
QList<int> runningTimers()
{
    QList<int> intervals;
    for (const QTimer* timer : CMediaPlayer::instance()->findChildren<QTimer*>()) {
        if (timer->isActive())
            intervals << timer->interval();
    }
    std::sort(intervals.begin(), intervals.end());
    return intervals;
}

} // namespace

class PlayerControllerTest : public QObject
{
    Q_OBJECT

    CMediaPlayer* const m_player = CMediaPlayer::instance();
    QObject m_owner;
    QObject m_other;

    // The script appends to its own path plus this suffix, one command a line; the empty part
    // after the last line break is dropped.
    QStringList commands() const { return QString(readFile(m_script + ".commands")).split('\n', Qt::SkipEmptyParts); }

    QString m_script;

private slots:
    void init()
    {
        m_player->slot_PlayFinish();
        m_script = installPlayer(answeringPlayer);
        QFile::remove(m_script + ".commands");
        m_player->setCurrentItem("clip", "clip.mp4");
    }

    void answersBecomeSignalsAndTimers()
    {
        QSignalSpy sizes(m_player, &CMediaPlayer::signal_changSize);
        QSignalSpy times(m_player, &CMediaPlayer::signal_currentPlayTime);
        QVERIFY(m_player->play(&m_owner, someWindow, 0));
        QVERIFY(times.wait(patience));
        // Only the first positive size of the picture as it is shown counts.
        QCOMPARE(sizes, QList<QVariantList>({{"320", "240"}}));
        QCOMPARE(times.first(), QVariantList({QVariant::fromValue<QObject*>(&m_owner), "00:03/00:10"}));
        QCOMPARE(runningTimers(), QList<int>({100, 10000}));

        // Paused, the end waits and nobody asks the player anything, which would make it go on.
        QVERIFY(!m_player->pause(&m_other));
        QVERIFY(m_player->pause(&m_owner));
        QCOMPARE(runningTimers(), QList<int>({100}));
        m_player->queryPosition(&m_owner);
        QVERIFY(m_player->pause(&m_owner));
        // On resuming, the end is due after what is left: 10 s of length less the position of 3 s
        // gives 7000 ms.
        QCOMPARE(runningTimers(), QList<int>({100, 7000}));
        // The script writes in its own process, so the file fills with a delay. A question sent
        // during the pause would stand as another get_time_pos between the two pause lines.
        QVERIFY(QTest::qWaitFor([&] { return commands().size() == 4; }, patience));
        QCOMPARE(commands(), QStringList({"get_time_length", "get_time_pos", "pause", "pause"}));

        m_player->stop(&m_other);
        QCOMPARE(runningTimers(), QList<int>({100, 7000}));
        m_player->stop(&m_owner);
        QVERIFY(runningTimers().isEmpty());
        // Zombies count too, so stop must have collected the ended process by the time it returns.
        QCOMPARE(childProcesses(), 0);
        QVERIFY(!m_player->pause(&m_owner));
    }

    void aPlayerThatEndsEndsThePlayback()
    {
        installPlayer(failingPlayer);
        QSignalSpy finished(m_player, &CMediaPlayer::signal_videoPlayFinished);
        // The script does start, so play succeeds; its exit is reported only later, through the
        // signal.
        QVERIFY(m_player->play(&m_owner, someWindow, 0));
        QVERIFY(finished.wait(patience));
        QCOMPARE(finished.first().first().value<QObject*>(), &m_owner);
        QVERIFY(runningTimers().isEmpty());
        QVERIFY(!m_player->pause(&m_owner));
        m_player->stop(&m_owner);
        m_player->queryPosition(&m_owner);
    }

    void withoutAPlayerNothingStarts()
    {
        PlayerFolders::clear();
        QSignalSpy stopped(m_player, &CMediaPlayer::signal_stopOther);
        QVERIFY(!m_player->play(nullptr, someWindow, 0));
        QVERIFY(!m_player->play(&m_owner, someWindow, 0));
        // One entry from two calls: the one without an owner announces nothing, the other
        // announces its owner although it fails.
        QCOMPARE(stopped, QList<QVariantList>({{QVariant::fromValue<QObject*>(&m_owner), "clip"}}));
        QVERIFY(runningTimers().isEmpty());
    }

    void replacingTheItemTellsItsOwner()
    {
        QVERIFY(m_player->play(&m_owner, someWindow, 0));
        QSignalSpy stopped(m_player, &CMediaPlayer::signal_stopOther);
        m_player->setCurrentItem("b", "b.mp4");
        m_player->setCurrentItem("b", "b.mp4");
        // Setting the same item a second time is silent, so the spy holds one entry, with the old
        // item's name.
        QCOMPARE(stopped, QList<QVariantList>({{QVariant::fromValue<QObject*>(&m_owner), "clip"}}));

        // Another owner's playback ends the first one's.
        QSignalSpy finished(m_player, &CMediaPlayer::signal_videoPlayFinished);
        QVERIFY(m_player->play(&m_other, someWindow, 0));
        // There is no wait in between: the first owner's end is signalled before play returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<QObject*>(), &m_owner);
        m_player->stop(&m_other);
    }
};

MURMEL_TEST_MAIN(PlayerControllerTest)

#include "PlayerControllerTest.moc"
