#include "dynamic/TopicListDelegate.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "composer/TopicRules.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "dynamic/TopicListView.h"
#include "feed/FeedFiles.h"

#include <QPainter>

namespace {

constexpr int avatarSide = 62;
constexpr int avatarLeft = 22;
constexpr int topMargin = 10;
constexpr int textIndent = 13;
constexpr int rightMargin = 22;
constexpr int lineGap = 5;
constexpr int nameFontSize = 14;
constexpr int detailFontSize = 12;

enum class Fit { Elide, Whole };

/// Draws one line at the top of the area, and returns the area that is left for the next.
QRect drawLine(QPainter* painter, QRect area, const QString& text, int fontSize, const QString& color,
               Fit fit = Fit::Elide)
{
    painter->setFont(controlFont(fontSize));
    painter->setPen(QColor(color));
    const QFontMetrics metrics = painter->fontMetrics();
    // The lines are a font's height apart, but a substitute font's generous leading must not burst the row.
    area.setHeight(qMin(metrics.height(), dpiScale(fontSize + lineGap)));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                      fit == Fit::Elide ? metrics.elidedText(text, Qt::ElideRight, area.width()) : text);
    return area.translated(0, area.height() + dpiScale(lineGap));
}

} // namespace

void TopicListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    const auto text = [&index](TopicListView::Role role) { return index.data(role).toString(); };

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
        painter->fillRect(row, QColor(CommonFun::themeData()->getItemSelectedColor()));

    const QRect avatar(row.topLeft() + QPoint(dpiScale(avatarLeft), dpiScale(topMargin)),
                       dpiScaleSize(avatarSide, avatarSide));
    const QString picture = FeedFiles::topicPictureOrDefault(text(TopicListView::AvatarRole));
    painter->drawPixmap(avatar, CommonFun::topicMaskedPixmap(picture, avatar.width()));

    QRect area(QPoint(avatar.right() + dpiScale(textIndent), avatar.top()), row.bottomRight());
    area = drawLine(painter, area, topicTag(text(TopicListView::NameRole)), nameFontSize, colorDarkText);
    area.setRight(row.right() - dpiScale(rightMargin));
    area = drawLine(painter, area, text(TopicListView::DescriptionRole), detailFontSize, colorGreyText);
    // A number that is cut would tell a wrong count.
    drawLine(painter, area, text(TopicListView::ParticipantsRole) + QStringLiteral("讨论"), detailFontSize,
             colorGreyText, Fit::Whole);

    painter->setPen(QColor(colorLightGrey));
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}
