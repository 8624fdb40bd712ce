// The window in which a video message plays: a picture area that it lends to the player, above a control bar.
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class CVideoWindow;
}

class CVideoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CVideoWindow(QWidget* parent = nullptr);
    ~CVideoWindow() override;

    /// The picture's size, scaled down in proportion if it does not fit into the room.
    static QSize fitPicture(const QSizeF& picture, const QSize& room);

    /// Stops this window's playback and gets ready for the next.
    void resetPlayer();
    /// Shows the video's thumbnail, the ".jpg" file of the same name. The rotation counts quarter turns.
    void setVideoInfo(const QString& id, const QString& filePath, int rotation);
    /// Has the player draw that video here, from its beginning. False when there is no player.
    bool startPlayback();
    /// The native window of the picture area.
    qint64 playWindowId() const;
    /// Keeps the position text up to date from now on.
    void startPlayTimer();
    /// Once the video's size is known the window opens over the rectangle, centred on the point as far as the
    /// rectangle lets it; without one, in the middle of the screen.
    void openNear(const QPoint& point, const QRect& over);

signals:
    void signal_closeVideo(int iIndex);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_pauseOrPlayVideo();
    void slot_getCurPlayTime();
    void slot_updataCurPlayTime(QObject* pObject, const QString& strCurPlayTime);
    void slot_playFinished(QObject* pObject, const QString& strCurPlayTime);
    void slot_closeVideo();
    void slot_changeSize(const QString& width, const QString& height);

private:
    enum class State { Playing, Paused, Ended };

    void setState(State state);
    void showThumbnail();
    void place(const QRect& available);

    std::unique_ptr<Ui::CVideoWindow> m_ui;
    QTimer m_playTimer{this};
    State m_state = State::Playing;
    QString m_videoId;
    QString m_filePath;
    int m_rotation = 0;
    QSize m_minimumPicture;
    QPoint m_near;
    QRect m_over;
};
