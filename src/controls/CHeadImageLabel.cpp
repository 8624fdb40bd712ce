/*
 * Cuts the avatar to the label's width when it is set, then draws that stored pixmap itself
 * instead of leaving it to QLabel.
 */
#include "controls/CHeadImageLabel.h"

#include "common/CommonFun.h"
#include "common/Constants.h"

#include <QMouseEvent>
#include <QPainter>

CHeadImageLabel::CHeadImageLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CHeadImageLabel::setHeadImage(const QString& path)
{
    // Uses the present width, so give the label its size first; after a later resize paintEvent()
    // merely stretches the stored pixmap.
    const QPixmap head = CommonFun::roundPixmap(CommonFun::fixImageSuffix(path, defaultHeadImage), width());
    setPixmap(head.isNull() ? CommonFun::roundPixmap(defaultHeadImage, width()) : head);
}

void CHeadImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_click();
    QLabel::mouseReleaseEvent(event);
}

void CHeadImageLabel::paintEvent(QPaintEvent*)
{
    const QPixmap head = pixmap(Qt::ReturnByValue);
    if (head.isNull())
        return;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), head);
}

#include "moc_CHeadImageLabel.cpp"
