/*
 * Converts a skin's colours and builds the style texts of its chat bubbles. An image path yields a
 * border image and four border widths; an inset is then computed against those stored widths, so
 * the image of a side must be set before its inset.
 */
#include "data/SysUIData.h"

#include "common/CommonFun.h"

#include <QColor>
#include <QStringList>

namespace {

// Top, right, bottom and left.
constexpr int sideCount = 4;

QString pixelWidths(const QStringList& sides)
{
    return sides.join("px ") + "px";
}

QStringList splitWidths(QString widths)
{
    return widths.remove("px").split(u' ');
}

void buildBubbleBorder(const QString& path, QString& image, QString& width)
{
    // The extension is cut off first, so that the last of the four parts is a bare number:
    // "bubble_22_3_3_9.png" ends in 22, 3, 3 and 9, which give the width "22px 3px 3px 9px".
    const QStringList parts = path.left(path.lastIndexOf(u'.')).split(u'_');
    if (parts.size() < sideCount)
        return;

    const QStringList sides = parts.mid(parts.size() - sideCount);
    image = QStringLiteral("url(%1) %2 fill stretch stretch").arg(path, sides.join(u' '));
    width = pixelWidths(sides);
}

void buildBubbleInset(const QString& widths, const QString& borderWidths, QString& inset)
{
    const QStringList outer = splitWidths(widths);
    const QStringList border = splitWidths(borderWidths);
    // Before a border width is set, the split gives a single empty part, and the inset stays as it
    // was.
    if (outer.size() < sideCount || border.size() < sideCount)
        return;

    QStringList differences;
    // "30px 12px 12px 18px" over a border of "22px 3px 3px 9px" gives "8px 9px 9px 9px". The
    // subtraction is done in 64 bits so that it cannot overflow.
    for (int side = 0; side < sideCount; ++side)
        differences.append(QString::number(qint64{outer[side].toInt()} - border[side].toInt()));
    inset = pixelWidths(differences);
}

} // namespace

QString SysUIData::toRgbText(const QString& color)
{
    return CommonFun::colorToRgbText(color);
}

QColor SysUIData::toColor(const QString& hex)
{
    constexpr int channelDigits = 2;
    constexpr int alphaChannel = 3;
    // Pairs are counted from the first character, so the text must come without a leading #. A
    // missing pair reads as 0.
    const auto channel = [&](int index) { return hex.midRef(index * channelDigits, channelDigits).toInt(nullptr, 16); };

    QColor color(channel(0), channel(1), channel(2));
    // Six digits leave the colour opaque; "33af5680" has a fourth pair and gets an alpha of 128.
    if (hex.size() > alphaChannel * channelDigits)
        color.setAlpha(channel(alphaChannel));
    return color;
}

bool SysUIData::isBuiltInSkin() const
{
    return m_themeName == "ThemeGreen" || m_themeName == "ThemeGrey";
}

void SysUIData::setLeftBubbleImage(const QString& path)
{
    buildBubbleBorder(path, m_leftBubbleBorderImage, m_leftBubbleBorderWidth);
}

void SysUIData::setRightBubbleImage(const QString& path)
{
    buildBubbleBorder(path, m_rightBubbleBorderImage, m_rightBubbleBorderWidth);
}

void SysUIData::setLeftBubbleInset(const QString& widths)
{
    buildBubbleInset(widths, m_leftBubbleBorderWidth, m_leftBubbleInset);
}

void SysUIData::setRightBubbleInset(const QString& widths)
{
    buildBubbleInset(widths, m_rightBubbleBorderWidth, m_rightBubbleInset);
}
