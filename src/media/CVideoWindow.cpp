#include "media/CVideoWindow.h"

#include "common/Dpi.h"
#include "controls/Placement.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "media/CMediaPlayer.h"
#include "ui_CVideoWindow.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto positionQueryInterval = 500ms;
constexpr int controlBarHeight = 50;
constexpr QSize designSize(411, 396);
const QString longestTimeText = QStringLiteral("00:00/00:00");
/// A window shows one video, so there is no other index to report.
constexpr int videoIndex = 0;

QString thumbnailPath(const QString& videoPath)
{
    const QFileInfo video(videoPath);
    return video.dir().filePath(video.completeBaseName() + ".jpg");
}

} // namespace

CVideoWindow::CVideoWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CVideoWindow>())
{
    m_ui->setupUi(this);
    m_ui->closeVideoBtn->setAutoDefault(false);
    m_ui->closeVideoBtn->setFlat(true);
    m_ui->closeVideoBtn->setText(tr("关闭"));
    // Room for the longest usual text, so that the bar of a narrow video does not cut it.
    QLabel* const time = m_ui->currentPlayTimeLabel;
    time->setMinimumWidth(time->fontMetrics().horizontalAdvance(longestTimeText));
    // A picture smaller than its frame lies in the frame's middle.
    m_ui->verticalLayout_2->setAlignment(m_ui->playWidget, Qt::AlignCenter);
    m_ui->verticalSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    dpiScaleWidget(this);
    m_minimumPicture = m_ui->playFramWidget->minimumSize();
    resize(dpiScaleSize(designSize.width(), designSize.height()));
    setState(State::Playing);

    const CMediaPlayer* const player = CMediaPlayer::instance();
    connect(player, &CMediaPlayer::signal_currentPlayTime, this, &CVideoWindow::slot_updataCurPlayTime);
    connect(player, &CMediaPlayer::signal_videoPlayFinished, this, &CVideoWindow::slot_playFinished);
    connect(player, &CMediaPlayer::signal_changSize, this, &CVideoWindow::slot_changeSize);
    m_playTimer.setObjectName(QStringLiteral("positionQueries"));
    connect(&m_playTimer, &QTimer::timeout, this, &CVideoWindow::slot_getCurPlayTime);
    connect(m_ui->pausePlayBtn, &QPushButton::clicked, this, &CVideoWindow::slot_pauseOrPlayVideo);
    connect(m_ui->closeVideoBtn, &PushButtonEx::clicked, this, &CVideoWindow::slot_closeVideo);
}

CVideoWindow::~CVideoWindow()
{
    CMediaPlayer::instance()->stop(this);
}

QSize CVideoWindow::fitPicture(const QSizeF& picture, const QSize& room)
{
    const bool fits = picture.width() <= room.width() && picture.height() <= room.height();
    const QSizeF size = fits ? picture : picture.scaled(room, Qt::KeepAspectRatio);
    return {static_cast<int>(size.width()), static_cast<int>(size.height())};
}

void CVideoWindow::resetPlayer()
{
    setState(State::Playing);
    m_playTimer.stop();
    CMediaPlayer::instance()->stop(this);
}

void CVideoWindow::setVideoInfo(const QString& id, const QString& filePath, int rotation)
{
    setState(State::Playing);
    m_videoId = id;
    m_filePath = filePath;
    m_rotation = rotation;
    showThumbnail();
}

bool CVideoWindow::startPlayback()
{
    CMediaPlayer* const player = CMediaPlayer::instance();
    player->setCurrentItem(m_videoId, m_filePath);
    return player->play(this, playWindowId(), m_rotation);
}

qint64 CVideoWindow::playWindowId() const
{
    return static_cast<qint64>(m_ui->playWidget->winId());
}

void CVideoWindow::startPlayTimer()
{
    m_playTimer.start(positionQueryInterval);
}

void CVideoWindow::closeEvent(QCloseEvent* event)
{
    resetPlayer();
    emit signal_closeVideo(videoIndex);
    QWidget::closeEvent(event);
}

void CVideoWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->closeVideoBtn->setText(tr("关闭"));
}

void CVideoWindow::slot_pauseOrPlayVideo()
{
    const State before = m_state;
    setState(before == State::Playing ? State::Paused : State::Playing);
    if (m_state == State::Playing)
        startPlayTimer();

    // Last, since resuming with no time left ends the video at once.
    if (before == State::Ended)
        startPlayback();
    else
        CMediaPlayer::instance()->pause(this);
}

void CVideoWindow::slot_getCurPlayTime()
{
    CMediaPlayer::instance()->queryPosition(this);
}

void CVideoWindow::slot_updataCurPlayTime(QObject* pObject, const QString& strCurPlayTime)
{
    if (pObject == this)
        m_ui->currentPlayTimeLabel->setText(strCurPlayTime);
}

void CVideoWindow::slot_playFinished(QObject* pObject, const QString& strCurPlayTime)
{
    if (pObject != this)
        return;
    setState(State::Ended);
    m_ui->currentPlayTimeLabel->setText(strCurPlayTime);
}

void CVideoWindow::slot_closeVideo()
{
    close();
}

void CVideoWindow::openNear(const QPoint& point, const QRect& over)
{
    m_near = point;
    m_over = over;
}

void CVideoWindow::slot_changeSize(const QString& width, const QString& height)
{
    const QRect available = Placement::freeAreaAt(m_over.isEmpty() ? QCursor::pos() : m_over.center());
    const QSize bar(0, dpiScale(controlBarHeight));
    const QSize room = available.size() - bar;
    // The video's pixels are at the interface's one scale, as every other length is.
    const QSize picture = fitPicture({dpiScaleF(width.toDouble()), dpiScaleF(height.toDouble())}, room);

    // A small video lies in a frame of the form's scaled minimum, as far as the screen has room.
    const QSize frame = picture.expandedTo(m_minimumPicture.boundedTo(room));
    m_ui->playFramWidget->setMinimumSize(frame);
    m_ui->playWidget->setFixedSize(picture);
    // A video narrower than the control bar is shown in the middle of a window wide enough for the bar.
    setFixedSize(qMax(frame.width(), m_ui->controlWidget->minimumSizeHint().width()), frame.height() + bar.height());
    showThumbnail();
    place(available);
}

void CVideoWindow::place(const QRect& available)
{
    const QRect centred(available.center() - QPoint(width() / 2, height() / 2), size());
    if (m_over.isEmpty()) {
        Placement::moveInside(this, centred.topLeft());
        return;
    }
    // Over the page's window, centred on the post that was clicked.
    const QRect nearPost(m_near - QPoint(width() / 2, height() / 2), size());
    Placement::moveInside(this, Placement::keptInside(nearPost, m_over).topLeft());
}

void CVideoWindow::setState(State state)
{
    m_state = state;
    // The button shows what a press will do.
    // Under the pointer the button is in the skin's accent.
    const bool playing = state == State::Playing;
    const QString hover = pictureInAccent(playing ? QStringLiteral("Resources/images/ChatDialog/pauseHover.png")
                                                  : QStringLiteral("Resources/images/ChatDialog/playHover.png"));
    m_ui->pausePlayBtn->setStyleSheet(
        loadStyleSheet(playing ? "media/PauseButton" : "media/PlayButton", {{QStringLiteral("hover"), hover}}));
    if (state != State::Playing)
        m_playTimer.stop();
}

void CVideoWindow::showThumbnail()
{
    const QImage thumbnail(thumbnailPath(m_filePath));
    QLabel* const area = m_ui->playWidget;
    area->setPixmap(thumbnail.isNull() ? QPixmap() : QPixmap::fromImage(thumbnail.scaled(area->size())));
}

#include "moc_CVideoWindow.cpp"
