// Plays the video messages of one page in a window of their own, and offers to fetch whatever is missing for that.
#pragma once

#include <QObject>

#include <memory>

class CVideoWindow;

class VideoLauncher : public QObject
{
    Q_OBJECT

public:
    /// The page owns the launcher and the dialogs that offer the player.
    explicit VideoLauncher(QWidget* page);
    ~VideoLauncher() override;

    /// Ends whatever plays and plays the file, turned clockwise by `rotate` degrees. Without the file it asks, in a
    /// modal dialog, whether to fetch it again; without a player it offers that.
    void play(const QString& id, const QString& path, const QString& rotate);
    void offerPlayerDownload();

signals:
    /// The user wants the missing file fetched again.
    void signal_downloadRequested(const QString& id, const QString& path);

private:
    CVideoWindow& window();

    QWidget* m_page;
    std::unique_ptr<CVideoWindow> m_window;
};
