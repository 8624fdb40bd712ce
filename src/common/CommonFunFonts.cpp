#include "common/CommonFun.h"

#include "common/Dpi.h"

#include <QPainter>
#include <QWidget>

namespace {

enum State { Offline = 0, Online = 1, Away = 2, LongAway = 3, Busy = 4 };
enum StateKind { Presence = 0, Phone = 1, Tablet = 2 };

enum Glyph : char16_t {
    OnlineGlyph = 0xE625,
    BusyGlyph = 0xE626,
    AwayGlyph = 0xE627,
    OfflineGlyph = 0xE628,
    PhoneOnlineGlyph = 0xE6A1,
    PhoneOfflineGlyph = 0xE698,
    TabletOnlineGlyph = 0xE69E,
    TabletOfflineGlyph = 0xE699,
    ComputerOnlineGlyph = 0xE62D,
    ComputerOfflineGlyph = 0xF624,
};

Glyph presenceGlyph(int state)
{
    switch (state) {
    case Offline:
        return OfflineGlyph;
    case Away:
    case LongAway:
        return AwayGlyph;
    case Busy:
        return BusyGlyph;
    case Online:
    default:
        return OnlineGlyph;
    }
}

Glyph deviceGlyph(int kind, bool online)
{
    switch (kind) {
    case Phone:
        return online ? PhoneOnlineGlyph : PhoneOfflineGlyph;
    case Tablet:
        return online ? TabletOnlineGlyph : TabletOfflineGlyph;
    default:
        return online ? ComputerOnlineGlyph : ComputerOfflineGlyph;
    }
}

} // namespace

QPixmap CommonFun::iconFontPixmap(const QString& glyphs, const QColor& color, const QSize& size, int pixelSize)
{
    if (size.isEmpty())
        return {};

    QFont font = iconFont();
    font.setPixelSize(dpiScale(pixelSize));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setPen(color);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, glyphs);
    painter.end();
    return QPixmap::fromImage(image);
}

QString CommonFun::stateGlyph(int state, int kind)
{
    const char16_t glyph = kind == Presence ? presenceGlyph(state) : deviceGlyph(kind, state != Offline);
    return QChar(glyph);
}

void CommonFun::scaleWidgetFont(QWidget* widget)
{
    QFont font = widget->font();
    if (font.pointSize() <= 0) // It was given in pixels.
        return;
    font.setPointSize(dpiScale(font.pointSize()));
    widget->setFont(font);
}
