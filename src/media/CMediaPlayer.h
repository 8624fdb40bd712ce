// Plays one video or sound file at a time through an MPlayer process, and reports how far it has come.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QProcess;

/// A playback belongs to the owner named in play(). Only the owner can steer it, and the signals name the owner so
/// that each receiver can pick out its own. A dialog that is never shown: only its object role is used.
class CMediaPlayer : public QDialog
{
    Q_OBJECT

public:
    static CMediaPlayer* instance();

    /// "mm:ss"; the minutes take more digits when they need them.
    static QString formatTime(float milliseconds);

    /// Names what the next play() plays.
    void setCurrentItem(const QString& id, const QString& filePath);
    /// Draws into the native window, turned clockwise by `rotation` quarter turns; the window id 0 plays the sound
    /// only. False without an owner or a player program.
    bool play(QObject* owner, qint64 windowId, int rotation);
    /// Pauses or resumes. False unless the owner's playback is under way.
    bool pause(QObject* owner);
    /// The answer comes as signal_currentPlayTime().
    void queryPosition(QObject* owner);
    /// Ends the owner's playback without a signal.
    void stop(QObject* owner);
    void clearPaused();

public slots:
    /// Ends whatever plays, and tells the latest owner even if nothing does.
    void slot_PlayFinish();

signals:
    /// Ten times a second, by our own clock rather than the player's: "42%".
    void signal_playing_time(QObject* pObject, const QString& id, const QString& strPercent);
    /// The item was replaced by another, or found no player.
    void signal_stopOther(QObject* pObject, const QString& id);
    /// Position and length of a video: "00:03/01:05".
    void signal_currentPlayTime(QObject* pObject, const QString& strCurPlayTime);
    void signal_videoPlayFinished(QObject* pObject, const QString& strCurPlayTime);
    /// Once for each playback, when the size of its picture is known.
    void signal_changSize(const QString& width, const QString& height);

private slots:
    void back_message_slots();
    void slot_UpdatePos();
    /// The player has gone.
    void slot_finishVideo();

private:
    CMediaPlayer();

    bool isPlayingFor(const QObject* owner) const;
    void changeOwner(QObject* owner);
    void startProcess(const QString& program, qint64 windowId, int rotation);
    void send(const char* command);
    void readLine(const QString& line);
    void resume();
    void endPlayback();
    void dropProcess();
    void reportVideoFinished();
    QString timeText(float position) const;

    QString m_filePath;
    QString m_itemId;
    QPointer<QObject> m_ConnectObject; ///< The owner of the current or latest playback.
    QProcess* m_process = nullptr;     ///< Set exactly while a playback is under way, paused or not.
    QTimer m_posTimer{this};
    QTimer m_endTimer{this}; ///< The player idles at the end of the file and says nothing.

    // In milliseconds.
    float m_length = 0; ///< 0 until the player has answered.
    float m_position = 0;
    float m_elapsed = 0;

    bool m_isVideo = false;
    bool m_isPaused = false;
    bool m_sizePending = false;
};
