#include "composer/SearchListDelegate.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/SearchListView.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"

#include <QPainter>

namespace {

constexpr int textIndent = 10;

} // namespace

void SearchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const SysUIData* theme = CommonFun::themeData();
    const QRect highlight = option.rect.adjusted(0, dpiScale(1), 0, dpiScale(1) - dpiScale(2));
    if (option.state.testFlag(QStyle::State_Selected))
        painter->fillRect(highlight, QColor(theme->getItemSelectedColor()));
    else if (option.state.testFlag(QStyle::State_MouseOver))
        painter->fillRect(highlight, QColor(theme->getItemHoverColor()));

    painter->save();
    painter->setFont(controlFont());
    const QRect text(textIndent, option.rect.top(), option.rect.width() - dpiScale(textIndent), option.rect.height());
    const QString name = index.data(SearchListView::NameRole).toString();
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
    painter->restore();
}
