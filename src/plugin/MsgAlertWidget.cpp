#include "plugin/MsgAlertWidget.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "common/FileName.h"
#include "data/CUserInfo.h"
#include "data/HttpRequestInfo.h"
#include "data/HttpResponseData.h"
#include "http/HttpFunNew.h"
#include "ui_MsgAlertWidget.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

/// The client ships avatars under these numbers.
constexpr int firstSystemAvatar = 1;
constexpr int lastSystemAvatar = 20;
constexpr int countCap = 999;

struct AvatarFile
{
    QString objectId;
    QString fileName;
    QString path;
};

AvatarFile avatarFileOf(const QString& photo)
{
    AvatarFile avatar{photo, photo, {}};
    if (photo.contains('.'))
        avatar.objectId = photo.left(photo.lastIndexOf('.'));
    else
        avatar.fileName = photo + ".jpg";

    bool isNumber = false;
    const int number = avatar.objectId.toInt(&isNumber);
    if (isNumber && number >= firstSystemAvatar && number <= lastSystemAvatar)
        avatar.path = "Resources/SystemAvatar/" + avatar.fileName;
    else
        avatar.path = CommonFun::userInfo()->getUserDataPath() + "/dynamic/" + avatar.fileName;
    return avatar;
}

} // namespace

MsgAlertWidget* MsgAlertWidget::instance()
{
    static auto* const bubble = new MsgAlertWidget;
    return bubble;
}

MsgAlertWidget::MsgAlertWidget()
    : m_ui(std::make_unique<Ui::MsgAlertWidget>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // A top-level tip until the social window gives it a parent.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    m_ui->msgLabel->installEventFilter(this);
    m_ui->headLabel->installEventFilter(this);
    m_ui->widget->installEventFilter(this);
    dpiScaleWidget(this);
}

MsgAlertWidget::~MsgAlertWidget() = default;

void MsgAlertWidget::setMessageCount(int count, const QString& senderPhoto)
{
    m_msgCount = count;
    const QString number = count > countCap ? QStringLiteral("999+") : QString::number(count);
    m_ui->msgLabel->setText(number + QObject::tr("newmsgnum"));
    if (!senderPhoto.isEmpty())
        setSenderAvatar(senderPhoto);
}

void MsgAlertWidget::setSenderAvatar(const QString& senderPhoto)
{
    m_senderPhoto = senderPhoto;
    // The name comes from the server and is appended to a folder.
    if (!isSafeFileName(senderPhoto)) {
        m_ui->headLabel->setHeadImage(defaultHeadImage);
        return;
    }
    const AvatarFile avatar = avatarFileOf(senderPhoto);
    if (QFileInfo::exists(avatar.path)) {
        m_ui->headLabel->setHeadImage(avatar.path);
        return;
    }

    HttpRequestInfo request;
    request.setRequestType(HttpRequestInfo::DownloadStoredFile);
    request.setFilePath(avatar.path);
    request.setFileName(avatar.fileName);
    request.setTransferId(senderPhoto);
    request.setObjectId(avatar.objectId);
    QDir().mkpath(QFileInfo(avatar.path).path());
    auto* const transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, &MsgAlertWidget::slot_downPicDone);
    transfer->httpRequest(request);
    m_ui->headLabel->setHeadImage(defaultHeadImage);
}

void MsgAlertWidget::slot_downPicDone(const HttpResponseData& data)
{
    if (!data.getErrorString().isEmpty())
        return;
    const QString downloaded = QFileInfo(data.getFilePath()).absoluteFilePath();
    const QString target = withoutTmpSuffix(downloaded);
    if (downloaded != target && QFileInfo::exists(downloaded))
        moveReplacing(downloaded, target);
    // A download for an earlier sender comes too late to be shown.
    if (isSafeFileName(m_senderPhoto) && QFileInfo(avatarFileOf(m_senderPhoto).path).absoluteFilePath() == target)
        m_ui->headLabel->setHeadImage(target);
}

bool MsgAlertWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool onAvatarOrText = watched == m_ui->headLabel || watched == m_ui->msgLabel;
    if (onAvatarOrText && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit signal_showNoticePage();
        close();
    }
    return QWidget::eventFilter(watched, event);
}

void MsgAlertWidget::paintEvent(QPaintEvent* /*event*/)
{
    const int w = width();
    const int h = height();
    const QSizeF corner = dpiScaleSize(4, 4);
    const auto at = [](int x, int y) { return QPointF(dpiScale(x), dpiScale(y)); };

    QPainterPath outline(at(0, 10));
    outline.lineTo(0, h - dpiScale(2));
    outline.arcTo(QRectF(QPointF(0, h - dpiScale(5)), corner), 180, 90);
    outline.lineTo(w - dpiScale(3), h - dpiScale(1));
    outline.arcTo(QRectF(QPointF(w - dpiScale(5), h - dpiScale(5)), corner), 270, 90);
    outline.lineTo(w - dpiScale(1), dpiScale(10));
    outline.arcTo(QRectF(QPointF(w - dpiScale(5), dpiScale(8)), corner), 0, 90);
    // The pointer at the top, towards the notice button.
    outline.lineTo(at(68, 8));
    outline.lineTo(at(62, 0));
    outline.lineTo(at(56, 8));
    outline.lineTo(at(6, 8));
    outline.arcTo(QRectF(at(2, 8), corner), 90, 90);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(205, 202, 196, 255), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);

    // Hides the border line under the pointer.
    QPainterPath pointerBase(at(57, 8));
    pointerBase.lineTo(at(62, 1));
    pointerBase.lineTo(at(67, 8));
    painter.setPen(Qt::white);
    painter.drawPath(pointerBase);
}

#include "moc_MsgAlertWidget.cpp"
