#include "controls/FieldButtons.h"

#include "common/Dpi.h"
#include "controls/CIconButtonEx.h"
#include "controls/Glyphs.h"

#include <QHBoxLayout>
#include <QLineEdit>

CIconButtonEx* createFieldButton(QChar glyph, int side, QWidget* parent)
{
    auto* button = new CIconButtonEx(parent);
    // It has its final size, and the owner's dpiScaleWidget() passes over a widget without a name.
    button->setObjectName({});
    button->setFixedSize(dpiScaleSizeKeepMax(side, side));
    button->setCursor(Qt::ArrowCursor);
    button->setText(glyph, Glyph::smallSize, CIconButtonEx::Tinted);
    button->setAutoDefault(false);
    return button;
}

void embedInField(QLineEdit* field, const QList<QWidget*>& widgets, int rightMargin)
{
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, rightMargin, 0);
    layout->setSpacing(0);
    layout->addStretch();

    int width = 0;
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
        width += widget->width();
    }
    field->setTextMargins(0, 1, width, 1);
}
