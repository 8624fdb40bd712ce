#include "media/VideoLauncher.h"

#include "controls/DialogWindow.h"
#include "controls/ErrorMessage.h"
#include "controls/Placement.h"
#include "media/CMediaPlayer.h"
#include "media/CPluginDownLoad.h"
#include "media/CVideoWindow.h"

#include <QCursor>
#include <QFileInfo>
#include <QPointer>

namespace {

constexpr int degreesPerQuarterTurn = 90;

bool wantsFileAgain(QWidget* page)
{
    ErrorMessage question(QObject::tr("sure"), QObject::tr("cancel"));
    placeDialogOver(&question, page);
    question.showTitledMessage(QObject::tr("tips"), QObject::tr("fileDownFail") + QObject::tr("videoMsgReDownload"));
    return question.accepted;
}

} // namespace

VideoLauncher::VideoLauncher(QWidget* page)
    : QObject(page)
    , m_page(page)
{
}

VideoLauncher::~VideoLauncher() = default;

void VideoLauncher::play(const QString& id, const QString& path, const QString& rotate)
{
    if (!QFileInfo::exists(path)) {
        if (wantsFileAgain(m_page))
            emit signal_downloadRequested(id, path);
        return;
    }

    CMediaPlayer* const player = CMediaPlayer::instance();
    player->slot_PlayFinish();
    player->clearPaused();

    CVideoWindow& video = window();
    video.resetPlayer();
    video.setVideoInfo(id, path, rotate.toInt() / degreesPerQuarterTurn);
    if (!video.startPlayback()) {
        offerPlayerDownload();
        return;
    }
    video.startPlayTimer();
    // The post that was clicked lies under the pointer.
    video.openNear(QCursor::pos(), m_page->window()->frameGeometry());
    if (!video.isVisible())
        Placement::centreOver(&video, m_page);
    video.raise();
    video.show();
}

void VideoLauncher::offerPlayerDownload()
{
    // One dialog at a time, whichever page asks; a closed one gives way to a new one.
    static QPointer<CPluginDownLoad> offered;
    if (offered && offered->isVisible()) {
        offered->raise();
        offered->activateWindow();
        return;
    }
    if (offered)
        offered->deleteLater();
    offered = new CPluginDownLoad(m_page);
    Placement::centreOver(offered, m_page);
    offered->showNormal();
}

CVideoWindow& VideoLauncher::window()
{
    if (!m_window) {
        m_window = std::make_unique<CVideoWindow>();
        m_window->setWindowTitle(QObject::tr("video"));
    }
    return *m_window;
}

#include "moc_VideoLauncher.cpp"
