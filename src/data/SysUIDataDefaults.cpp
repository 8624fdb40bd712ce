/*
 * Fills a skin with the green defaults. defaultSkin() sets the names and passes one object by
 * reference through five helpers for window colours, images, control colours and the two sets of
 * style sheets. The helpers set separate fields, so their order does not matter. Fields without a
 * default here, such as the bubble insets, stay as the new object has them.
 */
#include "data/SysUIData.h"

#include "common/Palette.h"

#include <QObject>

namespace {

void setWindowColors(SysUIData& skin)
{
    skin.setThemeColor(colorThemeGreen);
    skin.setField7(colorThemeGreen);
    skin.setField8(colorThemeGreen);
    skin.setField10(colorPaleGrey);
    skin.setField11(colorBackgroundGrey);
    // The selected item is a darker grey than the one under the mouse, which keeps the two states
    // apart.
    skin.setItemHoverColor("#eaeaea");
    skin.setItemSelectedColor("#dddddd");
    skin.setWatermarkColor("#e8e9eb");
    skin.setField16(colorWhite);
    skin.setField17(colorWhite);
    skin.setField18(colorMidGrey);
    skin.setField19(colorGreenWhite);
    skin.setPageSkinColor(colorThemeGreen);
}

void setImages(SysUIData& skin)
{
    skin.setPreviewImage("Resources/NewThemes/ColorGreen/bg_preview.png");
    skin.setPinImage("Resources/NewThemes/ThemeGreen/nail_on.png");
    // The file name carries the border widths in the order top, right, bottom and left, here "22px
    // 3px 3px 9px", so renaming the image can change the border.
    skin.setLeftBubbleImage("images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png");
    // Mirrors the left bubble: the 9 pixels move from the left side to the right, giving "22px 9px
    // 3px 3px".
    skin.setRightBubbleImage("images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png");

    // Within each pair the second code is the first plus 0x1000, as in E603 and F603. The codes
    // lie in Unicode's private use area, so they show as icons only in a font that defines them.
    skin.setGlyph1(u'\uE603');
    skin.setGlyph2(u'\uF603');
    skin.setGlyph3(u'\uE602');
    skin.setGlyph4(u'\uF602');
    skin.setGlyph5(u'\uE604');
    skin.setGlyph6(u'\uF604');
    skin.setGlyph7(u'\uE610');
    skin.setGlyph8(u'\uF610');
}

void setControlColors(SysUIData& skin)
{
    // A push button turns from dark text on white to white text on green under the mouse.
    // Disabled, it stays white and only its text fades to the hint grey.
    skin.setField36(colorLightGrey);
    skin.setButtonHoverTextColor(colorWhite);
    skin.setButtonHoverBackgroundColor(colorThemeGreen);
    skin.setField39(colorWhite);
    skin.setButtonTextColor(colorDarkText);
    skin.setButtonBackgroundColor(colorWhite);
    skin.setField42(colorHintGrey);

    // The accent button has the same green at rest and under the mouse; only the disabled state
    // changes its background.
    skin.setField43(colorThemeGreen);
    skin.setField44(colorThemeGreen);
    skin.setField45(colorSilver);
    skin.setField46(colorWhite);

    skin.setField47(colorMidGrey);
    skin.setField48(colorThemeGreen);
    skin.setField49(colorMidGrey);
    skin.setField50(colorLightGrey);
    skin.setField51(colorRed);
    skin.setField52(colorSilver);

    // An input shows the mouse by its border alone, which goes from light grey to green.
    skin.setField53(colorWhite);
    skin.setField54(colorLightGrey);
    skin.setField55(colorThemeGreen);
    skin.setField56(colorLightGrey);
}

void setCheckBoxStyles(SysUIData& skin)
{
    // The base style sets the indicator's size for all states, and the texts below only swap its
    // image. The relative paths are resolved against the application's working directory.
    skin.setCheckBoxStyle(
        "QCheckBox{color:" + colorDarkText
        + ";spacing: 10px;}\t"
          "QCheckBox::indicator{width: 16px;height: 16px;}"
          "QCheckBox::indicator:unchecked{border-image: url(Resources/images/icon/btn_checkbox_normal.png);}");
    skin.setCheckBoxUncheckedHoverStyle("QCheckBox::indicator:unchecked:hover{border-image: "
                                        "url(Resources/images/icon/btn_checkbox_normal_hover.png);}");
    skin.setCheckBoxCheckedStyle(
        "QCheckBox::indicator:checked {border-image: url(Resources/images/icon/btn_checkbox_pressed.png);}");
    skin.setCheckBoxCheckedHoverStyle("QCheckBox::indicator:checked:hover {border-image: "
                                      "url(Resources/images/icon/btn_checkbox_pressed_hover.png);}");
    // In a Qt style sheet :disabled is as specific as :checked or :unchecked, and the later of two
    // equal rules wins, so in a joined sheet this text has to follow those.
    skin.setCheckBoxDisabledStyle(
        "QCheckBox::indicator:disabled {border-image: url(Resources/images/icon/btn_checkbox_disable.png);color:"
        + colorDarkText + ";}");
}

void setRadioButtonStyles(SysUIData& skin)
{
    // Unlike the check box's base style, this one also fixes the font. The colour is spliced in
    // before the semicolon, so it must be a text that a style sheet accepts.
    skin.setRadioButtonStyle(
        "QRadioButton{font: 12px '微软雅黑';color:" + colorDarkText
        + ";}"
          "QRadioButton::indicator{width: 16px;height: 16px;}"
          "QRadioButton::indicator:unchecked{border-image: url(Resources/images/icon/btn_radio_normal.png);\t}");
    skin.setRadioButtonUncheckedHoverStyle(
        "QRadioButton::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_radio_hover.png);}");
    skin.setRadioButtonCheckedStyle(
        "QRadioButton::indicator:checked{border-image: url(Resources/images/icon/btn_radio_pressed.png);}");
    skin.setRadioButtonCheckedHoverStyle(
        "QRadioButton::indicator:checked:hover{border-image: url(Resources/images/icon/btn_radio_pressed_hover.png);}");
    skin.setRadioButtonDisabledStyle(
        "QRadioButton::indicator:disabled{border-image: url(Resources/images/icon/btn_radio_disable.png);color:"
        + colorDarkText + ";}");
}

} // namespace

// Each call builds a new object, so a caller can change its skin without affecting the defaults.
SysUIData SysUIData::defaultSkin()
{
    SysUIData skin;
    skin.setField2("ThemeGreen");
    skin.setThemeName(QObject::tr("ThemeGreen"));
    skin.setField31("ThemeGreen");
    setWindowColors(skin);
    setImages(skin);
    setControlColors(skin);
    setCheckBoxStyles(skin);
    setRadioButtonStyles(skin);
    return skin;
}
