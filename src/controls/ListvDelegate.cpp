#include "controls/ListvDelegate.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/Glyphs.h"
#include "controls/ListV.h"
#include "controls/Skin.h"

#include <QPainter>

namespace {

// In device pixels.
constexpr int plainTextIndent = 5;
constexpr int replyTextIndent = 15;
constexpr int replyTextEndGap = 65;

// In design pixels.
constexpr int glyphSize = 14;
constexpr int glyphTop = 8;
constexpr int discardEndGap = 10;
constexpr int editEndGap = 20;
constexpr QPoint plusOffset(15, 6);
constexpr int addLabelIndent = 20;

QFont glyphFont()
{
    QFont font = CommonFun::iconFont();
    font.setPixelSize(dpiScale(glyphSize));
    return font;
}

void drawLabel(QPainter& painter, const QRect& area, const QString& text)
{
    painter.setFont(controlFont());
    painter.setPen(QColor(colorDarkText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
}

void drawGlyph(QPainter& painter, const QRect& area, QChar glyph)
{
    painter.setFont(glyphFont());
    painter.setPen(QColor(colorMidGrey));
    painter.drawText(area, glyph, QTextOption());
}

} // namespace

ListvDelegate::RowAreas ListvDelegate::areasOf(const QRect& row)
{
    const int side = QFontMetrics(glyphFont()).height();
    const auto glyphAt = [&](int x, int y) { return QRect(row.left() + x, row.top() + y, side, side); };
    return {
        .plainText = row.adjusted(plainTextIndent, 0, 0, 0),
        .replyText = row.adjusted(replyTextIndent, 0, -replyTextEndGap, 0),
        .editGlyph = glyphAt(row.width() - 2 * side - dpiScale(editEndGap), dpiScale(glyphTop)),
        .discardGlyph = glyphAt(row.width() - side - dpiScale(discardEndGap), dpiScale(glyphTop)),
        .plusGlyph = glyphAt(dpiScale(plusOffset.x()), dpiScale(plusOffset.y())),
        .addLabel = row.adjusted(side + dpiScale(addLabelIndent), 0, 0, 0),
    };
}

QString ListvDelegate::addReplyMarker()
{
    return QObject::tr("addnewreply");
}

QString ListvDelegate::cannotAddMarker()
{
    return QObject::tr("notaddnewreply");
}

void ListvDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const RowAreas areas = areasOf(option.rect);
    const QString reply = index.data(ListV::ReplyTextRole).toString();
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

    painter->save();
    if (hovered)
        painter->fillRect(option.rect, QColor(colorLightGrey));

    if (reply.isEmpty()) {
        drawLabel(*painter, areas.plainText, index.data(ListV::DisplayTextRole).toString());
    } else if (reply == addReplyMarker() || reply == cannotAddMarker()) {
        drawGlyph(*painter, areas.plusGlyph, Glyph::plus);
        drawLabel(*painter, areas.addLabel, addReplyMarker());
    } else {
        drawLabel(*painter, areas.replyText, reply);
        if (hovered)
            drawGlyph(*painter, areas.editGlyph, Glyph::edit);
        if (hovered && index.data(ListV::NoDiscardRole).toString() != "can_not_del")
            drawGlyph(*painter, areas.discardGlyph, Glyph::discard);
    }
    painter->restore();
}

#include "moc_ListvDelegate.cpp"
