// A skin of the client, shared with the host. Colours are texts of the form #rrggbb.
#pragma once

#include "data/Field.h"

class QColor;

class SysUIData
{
public:
    /// The green skin, which serves until the host supplies one.
    static SysUIData defaultSkin();

    /// "#33af56" gives "51,175,86".
    static QString toRgbText(const QString& color);
    /// From "rrggbb" or "rrggbbaa".
    static QColor toColor(const QString& hex);

    /// "ThemeGreen" or "ThemeGrey".
    bool isBuiltInSkin() const;

    /// The image's name ends in its border widths, as in "bubble_22_3_3_9.png"; any other name changes nothing.
    void setLeftBubbleImage(const QString& path);
    void setRightBubbleImage(const QString& path);
    /// Stores by how much four widths such as "30px 12px 12px 18px" exceed the bubble's border.
    void setLeftBubbleInset(const QString& widths);
    void setRightBubbleInset(const QString& widths);

    // The fields known by their number alone are the host's; those without a comment are only carried for it.
    MURMEL_FIELD(bool, flag1, Flag1)
    MURMEL_FIELD(bool, flag2, Flag2)
    MURMEL_FIELD(QString, field2, Field2)
    MURMEL_FIELD(QString, themeName, ThemeName)
    MURMEL_FIELD(QString, field4, Field4)
    /// The accent colour.
    MURMEL_FIELD(QString, themeColor, ThemeColor)
    MURMEL_FIELD(QString, field6, Field6)
    MURMEL_FIELD(QString, field7, Field7)
    MURMEL_FIELD(QString, field8, Field8)
    MURMEL_FIELD(QString, field9, Field9)
    MURMEL_FIELD(QString, field10, Field10)
    /// The panel of a frameless window.
    MURMEL_FIELD(QString, field11, Field11)
    MURMEL_FIELD(QString, itemHoverColor, ItemHoverColor)
    MURMEL_FIELD(QString, itemSelectedColor, ItemSelectedColor)
    MURMEL_FIELD(QString, watermarkColor, WatermarkColor)
    MURMEL_FIELD(QString, field15, Field15)
    MURMEL_FIELD(QString, field16, Field16)
    MURMEL_FIELD(QString, field17, Field17)
    MURMEL_FIELD(QString, field18, Field18)
    MURMEL_FIELD(QString, field19, Field19)
    MURMEL_FIELD(QString, pageSkinColor, PageSkinColor)
    MURMEL_FIELD(QString, field21, Field21)
    MURMEL_FIELD(QString, field22, Field22)
    MURMEL_FIELD(QString, previewImage, PreviewImage)
    MURMEL_FIELD(QString, pinImage, PinImage)
    MURMEL_FIELD(QString, leftBubbleBorderImage, LeftBubbleBorderImage)
    MURMEL_FIELD(QString, leftBubbleBorderWidth, LeftBubbleBorderWidth)
    MURMEL_READ_FIELD(QString, leftBubbleInset, LeftBubbleInset)
    MURMEL_FIELD(QString, rightBubbleBorderImage, RightBubbleBorderImage)
    MURMEL_FIELD(QString, rightBubbleBorderWidth, RightBubbleBorderWidth)
    MURMEL_READ_FIELD(QString, rightBubbleInset, RightBubbleInset)
    MURMEL_FIELD(QString, field31, Field31)
    /// Four pairs of icon-font characters.
    MURMEL_FIELD(QChar, glyph1, Glyph1)
    MURMEL_FIELD(QChar, glyph2, Glyph2)
    MURMEL_FIELD(QChar, glyph3, Glyph3)
    MURMEL_FIELD(QChar, glyph4, Glyph4)
    MURMEL_FIELD(QChar, glyph5, Glyph5)
    MURMEL_FIELD(QChar, glyph6, Glyph6)
    MURMEL_FIELD(QChar, glyph7, Glyph7)
    MURMEL_FIELD(QChar, glyph8, Glyph8)
    /// The border of a push button.
    MURMEL_FIELD(QString, field36, Field36)
    MURMEL_FIELD(QString, buttonHoverTextColor, ButtonHoverTextColor)
    MURMEL_FIELD(QString, buttonHoverBackgroundColor, ButtonHoverBackgroundColor)
    /// The background of a disabled push button.
    MURMEL_FIELD(QString, field39, Field39)
    MURMEL_FIELD(QString, buttonTextColor, ButtonTextColor)
    MURMEL_FIELD(QString, buttonBackgroundColor, ButtonBackgroundColor)
    /// The text of a disabled push button.
    MURMEL_FIELD(QString, field42, Field42)
    /// The accent button: its background at rest, under the mouse and disabled, and its text.
    MURMEL_FIELD(QString, field43, Field43)
    MURMEL_FIELD(QString, field44, Field44)
    MURMEL_FIELD(QString, field45, Field45)
    MURMEL_FIELD(QString, field46, Field46)
    /// Buttons with an icon.
    MURMEL_FIELD(QString, field47, Field47)
    MURMEL_FIELD(QString, field48, Field48)
    MURMEL_FIELD(QString, field49, Field49)
    MURMEL_FIELD(QString, field50, Field50)
    MURMEL_FIELD(QString, field51, Field51)
    MURMEL_FIELD(QString, field52, Field52)
    /// An input: its background, its border, and its border under the mouse.
    MURMEL_FIELD(QString, field53, Field53)
    MURMEL_FIELD(QString, field54, Field54)
    MURMEL_FIELD(QString, field55, Field55)
    /// The separator beside a list item's delete button.
    MURMEL_FIELD(QString, field56, Field56)
    MURMEL_FIELD(QString, field57, Field57)
    MURMEL_FIELD(QString, checkBoxStyle, CheckBoxStyle)
    MURMEL_FIELD(QString, checkBoxUncheckedHoverStyle, CheckBoxUncheckedHoverStyle)
    MURMEL_FIELD(QString, checkBoxCheckedStyle, CheckBoxCheckedStyle)
    MURMEL_FIELD(QString, checkBoxCheckedHoverStyle, CheckBoxCheckedHoverStyle)
    MURMEL_FIELD(QString, checkBoxDisabledStyle, CheckBoxDisabledStyle)
    MURMEL_FIELD(QString, radioButtonStyle, RadioButtonStyle)
    MURMEL_FIELD(QString, radioButtonUncheckedHoverStyle, RadioButtonUncheckedHoverStyle)
    MURMEL_FIELD(QString, radioButtonCheckedStyle, RadioButtonCheckedStyle)
    MURMEL_FIELD(QString, radioButtonCheckedHoverStyle, RadioButtonCheckedHoverStyle)
    MURMEL_FIELD(QString, radioButtonDisabledStyle, RadioButtonDisabledStyle)
};

Q_DECLARE_METATYPE(SysUIData)
