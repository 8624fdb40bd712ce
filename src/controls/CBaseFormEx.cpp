/*
 * Paints the window background in layers, from the shadow rings through the panel with its title
 * strip and the separator to the texture. The setters only store values, which the paint steps
 * read. All steps share one painter, so their order matters: later layers cover earlier ones, and
 * pen, brush, hints and opacity carry over from step to step.
 */
#include "controls/CBaseFormEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "data/SysUIData.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr QSize initialSize(400, 300);

// In device pixels at every DPI.
constexpr int shadowWidth = 2;
// Three pixels: the shadow's two and one more, so that content stays clear of the panel's edge.
constexpr int contentInset = shadowWidth + 1;
constexpr qreal panelRadius = 2;
constexpr qreal stripRadius = 3;

constexpr int shadowAlpha = 50;
constexpr int shadowFade = 30;
constexpr qreal textureOpacity = 230.0 / 255;
constexpr QColor faintWhite(255, 255, 255, 1);

} // namespace

CBaseFormEx::CBaseFormEx(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CBaseFormEx");
    resize(initialSize);
}

void CBaseFormEx::setTitleHeight(int height)
{
    m_titleHeight = dpiScale(height);
}

// Writes the same field as setTitleHeight(), so the later call of the two wins.
void CBaseFormEx::setTitleHeightUnscaled(int height)
{
    m_titleHeight = height;
}

void CBaseFormEx::setHideBackgroundImage(bool hide)
{
    m_hideBackgroundImage = hide;
}

void CBaseFormEx::setPaintDisabled(bool disabled)
{
    m_paintDisabled = disabled;
}

void CBaseFormEx::setLeftWidth(int width)
{
    // The inset is taken off here and partly added back when painting: a width of 60 is stored as
    // 57, and the separator and the texture start at x = 59.
    if (width > contentInset)
        m_leftWidth = width - contentInset;
}

void CBaseFormEx::setTheme(const SysUIData&) {}

void CBaseFormEx::paintEvent(QPaintEvent*)
{
    if (m_paintDisabled)
        return;

    QPainter painter(this);
    paintShadow(painter);
    paintPanel(painter);
    paintSeparator(painter);
    if (!m_hideBackgroundImage)
        paintTexture(painter);
}

// Draws two nested outlines, the outer one fainter by shadowFade, so the shadow fades outwards. It
// runs before antialiasing is switched on.
void CBaseFormEx::paintShadow(QPainter& painter) const
{
    const qreal radius = dpiScale(1);
    // One less than the widget's size, because an outline one pixel wide reaches one pixel beyond
    // its rectangle on the right and at the bottom, where it would be clipped.
    const QRectF outerRing(0, 0, width() - 1, height() - 1);
    painter.setPen(QColor(0, 0, 0, dpiScale(shadowAlpha)));
    painter.drawRoundedRect(outerRing.adjusted(1, 1, -1, -1), radius, radius);
    painter.setPen(QColor(0, 0, 0, dpiScale(shadowAlpha) - shadowFade));
    painter.drawRoundedRect(outerRing, radius, radius);
}

void CBaseFormEx::paintPanel(QPainter& painter) const
{
    const QRectF panel = QRectF(rect()).adjusted(shadowWidth, shadowWidth, -shadowWidth, -shadowWidth);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(CommonFun::themeData()->getField11()));
    painter.drawRoundedRect(panel, panelRadius, panelRadius);

    // Built from two corners, so m_titleHeight is the strip's bottom edge in widget coordinates,
    // not its height.
    const QRectF titleStrip(panel.topLeft(), QPointF(width() - contentInset, m_titleHeight));
    painter.setPen(faintWhite);
    painter.setBrush(faintWhite);
    painter.drawRoundedRect(titleStrip, stripRadius, stripRadius);
}

void CBaseFormEx::paintSeparator(QPainter& painter) const
{
    const int y = m_titleHeight + shadowWidth;
    // paintPanel() left antialiasing on, which could blur this thin line over two rows.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(colorLightGrey));
    painter.drawLine(m_leftWidth + shadowWidth, y, width() - dpiScale(1) - shadowWidth, y);
}

void CBaseFormEx::paintTexture(QPainter& painter) const
{
    const QPixmap texture(QCoreApplication::applicationDirPath() + "/Resources/images/CommonCtrls/bg_main.png");
    if (texture.isNull())
        return;

    // Starts one pixel below the separator: with a title height of 100 the line is at y = 102 and
    // the texture begins at 103.
    const QRectF body(QPointF(m_leftWidth + shadowWidth, m_titleHeight + contentInset),
                      QPointF(width() - contentInset, height() - shadowWidth));
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to whatever this painter draws afterwards, so the texture has to stay the last
    // layer.
    painter.setOpacity(textureOpacity);
    painter.setPen(faintWhite);
    // As a brush the pixmap is tiled, so it fills a window of any size.
    painter.setBrush(texture);
    painter.drawRoundedRect(body, stripRadius, stripRadius);
}

#include "moc_CBaseFormEx.cpp"
