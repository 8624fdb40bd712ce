#include "controls/HotLabel.h"

#include <QMouseEvent>

HotLabel::HotLabel(QWidget* parent)
    : QLabel(parent)
{
    setObjectName("HotLabel");
}

void HotLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_clickNameLabel(text());
    QLabel::mouseReleaseEvent(event);
}

void HotLabel::enterEvent(QEvent* event)
{
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(QObject::tr("modifyhotkey")));
    QLabel::enterEvent(event);
}

void HotLabel::leaveEvent(QEvent* event)
{
    setText(QObject::tr("modifyhotkey"));
    QLabel::leaveEvent(event);
}

#include "moc_HotLabel.cpp"
