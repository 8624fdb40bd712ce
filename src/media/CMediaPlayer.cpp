#include "media/CMediaPlayer.h"

#include "common/log/Log.h"
#include "media/PlayerLocations.h"
#include "media/SlaveProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto positionTick = 100ms;
/// How long the GUI thread waits for a killed player to end.
constexpr auto killedPlayerWait = 1000ms;
constexpr int wholePercent = 100;

QString percentText(qint64 percent)
{
    return QString::number(percent) + '%';
}

QString twoDigits(qint64 number)
{
    return QStringLiteral("%1").arg(qMax<qint64>(number, 0), 2, 10, QLatin1Char('0'));
}

QString findPlayer()
{
    for (const QString& path : playerLocations()) {
        if (QFile(path).open(QIODevice::ReadOnly))
            return path;
    }
    return {};
}

} // namespace

CMediaPlayer::CMediaPlayer()
    : QDialog(nullptr)
{
    setWindowFlags(Qt::WindowTitleHint);
    // A coarse timer may be early by a twentieth, which would cut off the end.
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &CMediaPlayer::slot_PlayFinish);
    connect(&m_posTimer, &QTimer::timeout, this, &CMediaPlayer::slot_UpdatePos);
    // This object is never deleted, and a player left behind would idle for ever.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CMediaPlayer::endPlayback);
}

CMediaPlayer* CMediaPlayer::instance()
{
    static auto* const player = new CMediaPlayer;
    return player;
}

QString CMediaPlayer::formatTime(float milliseconds)
{
    const std::chrono::milliseconds time(static_cast<qint64>(milliseconds));
    return twoDigits(time / 1min) + ':' + twoDigits(time % 1min / 1s);
}

void CMediaPlayer::setCurrentItem(const QString& id, const QString& filePath)
{
    m_filePath = filePath;
    if (!m_itemId.isEmpty() && m_itemId != id)
        emit signal_stopOther(m_ConnectObject, m_itemId);
    m_itemId = id;
}

bool CMediaPlayer::play(QObject* owner, qint64 windowId, int rotation)
{
    if (!owner) {
        logInfo("pObj is NULL");
        return false;
    }
    dropProcess();
    if (owner != m_ConnectObject)
        changeOwner(owner);

    const QString program = findPlayer();
    if (program.isEmpty()) {
        logInfo("mplayer can't open");
        emit signal_stopOther(m_ConnectObject, m_itemId);
        return false;
    }
    logInfo("mplayer location = " + program);
    startProcess(program, windowId, rotation);
    return true;
}

bool CMediaPlayer::pause(QObject* owner)
{
    if (!isPlayingFor(owner))
        return false;

    send(SlaveProtocol::togglePause);
    m_isPaused = !m_isPaused;
    if (m_isPaused)
        m_endTimer.stop();
    else
        resume();
    return true;
}

void CMediaPlayer::queryPosition(QObject* owner)
{
    // Any command makes a paused player go on.
    if (isPlayingFor(owner) && !m_isPaused)
        send(SlaveProtocol::askPosition);
}

void CMediaPlayer::stop(QObject* owner)
{
    if (isPlayingFor(owner))
        endPlayback();
}

void CMediaPlayer::clearPaused()
{
    m_isPaused = false;
}

void CMediaPlayer::slot_PlayFinish()
{
    // First, so that a receiver may start the next playback.
    endPlayback();
    if (m_isVideo)
        reportVideoFinished();
    else
        emit signal_playing_time(m_ConnectObject, m_itemId, percentText(wholePercent));
}

void CMediaPlayer::back_message_slots()
{
    // A receiver of what a line causes may end the playback.
    while (m_process && m_process->canReadLine())
        readLine(QString::fromUtf8(m_process->readLine()));
}

void CMediaPlayer::slot_UpdatePos()
{
    m_elapsed += positionTick.count();
    auto percent = m_length >= 1 ? static_cast<qint64>(m_elapsed * wholePercent / m_length) : 0;
    if (percent >= wholePercent && !m_isVideo) {
        m_posTimer.stop();
        percent = wholePercent;
    }
    emit signal_playing_time(m_ConnectObject, m_itemId, percentText(percent));
}

void CMediaPlayer::slot_finishVideo()
{
    logWarning("mplayer has ended by itself");
    dropProcess();
    slot_PlayFinish();
}

bool CMediaPlayer::isPlayingFor(const QObject* owner) const
{
    return m_process && owner == m_ConnectObject;
}

void CMediaPlayer::changeOwner(QObject* owner)
{
    logInfo("m_ConnectObject != pObj");
    if (m_isVideo)
        reportVideoFinished();
    m_ConnectObject = owner;
}

void CMediaPlayer::startProcess(const QString& program, qint64 windowId, int rotation)
{
    m_length = m_position = m_elapsed = 0;
    m_isVideo = windowId != SlaveProtocol::noWindow;
    m_sizePending = true;
    logDebug("start play");
    m_posTimer.start(positionTick);

    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &CMediaPlayer::back_message_slots);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &CMediaPlayer::slot_finishVideo);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            slot_finishVideo();
    });
    m_process->start(program, SlaveProtocol::arguments(m_filePath, windowId, rotation));

    send(SlaveProtocol::askLength);
    if (m_isVideo)
        send(SlaveProtocol::askPosition);
}

void CMediaPlayer::send(const char* command)
{
    if (m_process)
        m_process->write(command);
}

void CMediaPlayer::readLine(const QString& line)
{
    if (const auto size = SlaveProtocol::pictureSize(line)) {
        if (std::exchange(m_sizePending, false))
            emit signal_changSize(QString::number(size->width()), QString::number(size->height()));
    } else if (const auto length = SlaveProtocol::length(line)) {
        m_length = *length;
        if (!m_isPaused)
            m_endTimer.start(static_cast<int>(m_length));
    } else if (const auto position = SlaveProtocol::position(line)) {
        m_position = *position;
        if (m_isVideo && m_length > 0)
            emit signal_currentPlayTime(m_ConnectObject, timeText(m_position));
    }
}

void CMediaPlayer::resume()
{
    // The length is still to come, and will start the timer.
    if (m_length == 0)
        return;

    if (const float remaining = m_length - m_position; remaining > 0)
        m_endTimer.start(static_cast<int>(remaining));
    else
        reportVideoFinished();
}

void CMediaPlayer::endPlayback()
{
    send(SlaveProtocol::stop);
    send(SlaveProtocol::quit);
    dropProcess();
}

void CMediaPlayer::dropProcess()
{
    m_posTimer.stop();
    m_endTimer.stop();
    m_isPaused = false;

    if (QProcess* const process = std::exchange(m_process, nullptr)) {
        process->disconnect(this);
        process->kill();
        // The next player may draw into the same window. One of its own signals may have led here.
        if (process->waitForFinished(int(killedPlayerWait.count())))
            process->deleteLater();
        else // Deleting a player that still runs would wait for it once more.
            connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    }
}

void CMediaPlayer::reportVideoFinished()
{
    emit signal_videoPlayFinished(m_ConnectObject, timeText(m_length));
}

QString CMediaPlayer::timeText(float position) const
{
    return formatTime(position) + '/' + formatTime(m_length);
}

#include "moc_CMediaPlayer.cpp"
