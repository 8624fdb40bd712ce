#include "controls/Skin.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/StyleSheets.h"
#include "data/SysUIData.h"

QString accentColor()
{
    return accentColor(*CommonFun::themeData());
}

QString accentColor(const SysUIData& skin)
{
    return skin.isBuiltInSkin() ? colorThemeGreen : skin.getThemeColor();
}

QFont controlFont(int pixelSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(dpiScale(pixelSize));
    return font;
}

QString textFieldStyleSheet(const QString& selector)
{
    const SysUIData* theme = CommonFun::themeData();
    const StyleValues values{
        {"field", selector},
        {"text", colorDarkText},
        {"background", theme->getField53()},
        {"border", theme->getField54()},
        {"hoverBorder", theme->getField55()},
    };
    return loadUnscaledStyleSheet("controls/TextField", values);
}

QString checkBoxStyleSheet()
{
    const SysUIData* theme = CommonFun::themeData();
    return theme->getCheckBoxStyle() + theme->getCheckBoxUncheckedHoverStyle() + theme->getCheckBoxCheckedStyle()
           + theme->getCheckBoxCheckedHoverStyle() + theme->getCheckBoxDisabledStyle() + theme->getRadioButtonStyle()
           + theme->getRadioButtonUncheckedHoverStyle() + theme->getRadioButtonCheckedStyle()
           + theme->getRadioButtonCheckedHoverStyle() + theme->getRadioButtonDisabledStyle();
}
