/*
 * Builds style sheet texts by putting the palette's colours in place of numbered markers. The menu
 * and font texts are made anew on each call and keep design pixels, so their user has to scale
 * them. The two scroll-bar sheets share their closing rules through finishScrollBarStyle, which
 * also scales them, and are then kept for the life of the process.
 */
#include "common/Palette.h"

#include "common/Dpi.h"

namespace {

QString checkedIndicatorStyle(const QString& kind)
{
    // The kind becomes a state in the selector, as in "QMenu::indicator:exclusive:checked", so it
    // must be a state name that Qt style sheets know.
    return QStringLiteral("QMenu::indicator:%1:checked {margin-left:10px;width:15;height:15;"
                          "border-image:url(Resources/images/CommonCtrls/kvim_list_ic_selected.png);}")
        .arg(kind);
}

QString finishScrollBarStyle(const QString& bar)
{
    // The rules both scroll bars have in common: the handle under the mouse, and transparent
    // arrows, line buttons and page areas.
    const auto rest = QStringLiteral(
        "QScrollBar::handle:vertical:hover{background-color:%1;border-radius:3px;width: 6px;min-height: 40px;}"
        "QScrollBar::add-line:vertical{background: transparent;}"
        "QScrollBar::sub-line:vertical{background: transparent;}"
        "QScrollBar::up-arrow:vertical{background: transparent;}"
        "QScrollBar::down-arrow:vertical{background: transparent;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
    // The bar's own markers are filled in before it gets here; arg() works on the rest alone.
    // Scaling comes last so that it covers both parts once.
    return dpiScaleStyleSheet(bar + rest.arg(colorMidGrey));
}

} // namespace

QString menuStyle()
{
    return QStringLiteral("QMenu{max-width:300px;border-radius:2px;background-color:%1;border: 1px solid %2;"
                          "padding-top:5px;font-size:14px;color:%3;}")
        .arg(colorWhite, colorLightGrey, colorDarkText);
}

QString menuItemStyle()
{
    // One arg() call replaces just the lowest marker, so %2 survives. The unit is already there: a
    // later arg(30) gives "padding-left:30px".
    return QStringLiteral("QMenu::item{color:%1;height:30px; padding-left:%2px;padding-right:20px;}")
        .arg(colorDarkText);
}

QString menuItemSelectedStyle()
{
    return QStringLiteral("QMenu::item:selected{background: %1;color:%2;}").arg(colorLightGrey, colorDarkText);
}

QString menuItemDisabledStyle()
{
    return QStringLiteral("QMenu::item:disabled{color:%1;}").arg(colorSilver);
}

QString menuIconStyle()
{
    return QStringLiteral("QMenu::icon{padding-left:20px;}");
}

QString menuExclusiveIndicatorStyle()
{
    return checkedIndicatorStyle("exclusive");
}

QString menuNonExclusiveIndicatorStyle()
{
    return checkedIndicatorStyle("non-exclusive");
}

QString defaultFontStyle()
{
    return QStringLiteral("font-family:Microsoft YaHei; font-size:14px; color:#000000;");
}

QString scrollBarStyle()
{
    // Built on the first call with the factor of that moment. The result must not be scaled again.
    static const QString sheet = finishScrollBarStyle(
        QStringLiteral(
            "QScrollBar:vertical{border: 0px;width: 6px;margin: 0px 0 0px 0;background: transparent;}"
            "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 0px 0; background-color:%1;border-radius:3px;}"
            "QScrollBar::handle:vertical{background-color: %2; border-radius:3px;width: 6px;min-height: 40px;}")
            .arg(colorLightGrey, colorHintGrey));
    return sheet;
}

QString scrollBarHiddenHandleStyle()
{
    // The handle is transparent at rest; the shared hover rule gives it its colour.
    static const QString sheet = finishScrollBarStyle(
        QStringLiteral(
            "QScrollBar:vertical{ border: 0px; width: 6px; margin: 0px 0 0px 0; background: transparent; }"
            "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 12px 0; background-color:%1;border-radius:3px;}"
            "QScrollBar::handle:vertical{background: transparent;border-radius:3px;width: 6px;min-height: 40px;}")
            .arg(colorLightGrey));
    return sheet;
}
