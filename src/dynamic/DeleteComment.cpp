#include "dynamic/DeleteComment.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "ui_DeleteComment.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int contentShift = 10;

/// The outline of the bubble, with its arrow where the position says; empty for an unknown position.
QPolygon bubbleOutline(int position, int w, int h)
{
    const int a = dpiScale(7);  // the arrow's height above the body
    const int b = dpiScale(8);  // the same below it
    const int n = dpiScale(18); // the arrow's near corner
    const int t = dpiScale(23); // its tip
    const int f = dpiScale(28); // its far corner
    switch (position) {
    case DeleteComment::TopRight:
        return QPolygon({{0, a}, {0, h - 1}, {w - 1, h - 1}, {w - 1, a}, {w - n, a}, {w - t, 0}, {w - f, a}});
    case DeleteComment::BottomRight:
        return QPolygon(
            {{0, 0}, {0, h - b}, {w - f, h - b}, {w - t, h - 1}, {w - n, h - b}, {w - 1, h - b}, {w - 1, 1}});
    case DeleteComment::TopLeft:
        return QPolygon({{0, a}, {0, h - 1}, {w - 1, h - 1}, {w - 1, a}, {f, a}, {t, 0}, {n, a}});
    case DeleteComment::BottomLeft:
        return QPolygon({{0, 0}, {0, h - b}, {n, h - b}, {t, h - 1}, {f, h - b}, {w - 1, h - b}, {w - 1, 1}});
    default:
        return {};
    }
}

} // namespace

DeleteComment* DeleteComment::instance()
{
    static DeleteComment* const bubble = new DeleteComment;
    return bubble;
}

DeleteComment::DeleteComment(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DeleteComment>())
{
    m_ui->setupUi(this);
    // The bubble's sizes are fixed, so its question needs the controls' own small font to fit.
    setFont(controlFont());
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    dpiScaleWidget(this);
    applyButtonStyle();
    connect(m_ui->pbtnOK, &QPushButton::clicked, this, &DeleteComment::slot_clickedAccptBtn);
    connect(m_ui->pBtnCancel, &QPushButton::clicked, this, &DeleteComment::slot_cancel);
}

DeleteComment::~DeleteComment() = default;

void DeleteComment::setArrowPosition(int position)
{
    m_arrowPosition = position;
    const int shift = dpiScale(contentShift);
    if (position == TopRight || position == TopLeft)
        m_ui->verticalLayout->setContentsMargins(0, shift, 0, 0);
    else if (position == BottomRight || position == BottomLeft)
        m_ui->verticalLayout->setContentsMargins(0, 0, 0, shift);
    update();
}

void DeleteComment::applyButtonStyle()
{
    const SysUIData* const theme = CommonFun::themeData();
    const QString sheet = QStringLiteral("QPushButton{color:%1;background-color:%2; border:1px solid #e0e0e0;}"
                                         "QPushButton::hover{color:%3;background-color: %4;border-style:none;}")
                              .arg(theme->getButtonTextColor(), theme->getButtonBackgroundColor(),
                                   theme->getButtonHoverTextColor(), theme->getButtonHoverBackgroundColor());
    m_ui->pbtnOK->setStyleSheet(sheet);
    m_ui->pBtnCancel->setStyleSheet(sheet);
}

void DeleteComment::slot_clickedAccptBtn()
{
    confirmed = true;
    close();
}

void DeleteComment::slot_cancel()
{
    confirmed = false;
    close();
}

void DeleteComment::showEvent(QShowEvent* event)
{
    // The one bubble serves every comment, so an earlier OK must not answer for this one.
    confirmed = false;
    QDialog::showEvent(event);
}

void DeleteComment::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(205, 202, 196), 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(bubbleOutline(m_arrowPosition, width(), height()));
}

#include "moc_DeleteComment.cpp"
