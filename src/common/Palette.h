// The fixed colours, and the menu and scroll-bar style sheets made of them. None of this follows the skin.
#pragma once

#include <QString>

// These go into style sheets as they stand, so each has to be a colour in the "#rrggbb" form.
// Being inline, each is one object shared by all files that include the header.
inline const QString colorBackgroundGrey = QStringLiteral("#f2f3f5");
inline const QString colorBlack = QStringLiteral("#000000");
inline const QString colorBlue = QStringLiteral("#4290f4");
inline const QString colorBlueWhite = QStringLiteral("#ebf0fa");
inline const QString colorBrightBlue = QStringLiteral("#2b83fd");
inline const QString colorBrightRed = QStringLiteral("#ff383c");
inline const QString colorCharcoal = QStringLiteral("#3c3d40");
inline const QString colorCoral = QStringLiteral("#f15c5d");
inline const QString colorDarkBlue = QStringLiteral("#1f5bb3");
inline const QString colorDarkGreen = QStringLiteral("#2f8038");
// The text of menus and their items, selected ones included.
inline const QString colorDarkText = QStringLiteral("#333333");
inline const QString colorGreenWhite = QStringLiteral("#ebfaeb");
inline const QString colorGreenishWhite = QStringLiteral("#f5f8f5");
inline const QString colorGreyText = QStringLiteral("#666666");
// The scroll-bar handle at rest, in scrollBarStyle().
inline const QString colorHintGrey = QStringLiteral("#999999");
inline const QString colorLightBlue = QStringLiteral("#80b6fe");
// Used for the menu border, the selected menu item and the scroll-bar track under the mouse, so a
// change shows in all three.
inline const QString colorLightGrey = QStringLiteral("#e0e0e0");
inline const QString colorLimeGreen = QStringLiteral("#6ace13");
// The handle under the mouse, in both scroll-bar sheets.
inline const QString colorMidGrey = QStringLiteral("#7c7c7c");
inline const QString colorMintGreen = QStringLiteral("#b0ecc3");
inline const QString colorOrange = QStringLiteral("#ffa354");
inline const QString colorPaleBlue = QStringLiteral("#c6deff");
inline const QString colorPaleGreen = QStringLiteral("#98d19f");
inline const QString colorPaleGrey = QStringLiteral("#eeeff1");
inline const QString colorRed = QStringLiteral("#e6513d");
inline const QString colorSalmon = QStringLiteral("#fca498");
// The text of disabled menu items.
inline const QString colorSilver = QStringLiteral("#c8c8c8");
inline const QString colorSkyBlue = QStringLiteral("#1bc4ff");
inline const QString colorThemeGreen = QStringLiteral("#33af56");
// The menu background.
inline const QString colorWhite = QStringLiteral("#ffffff");

// In design pixels.
QString menuStyle();
QString menuItemStyle(); ///< Keeps the marker %2 for the left padding.
QString menuItemSelectedStyle();
QString menuItemDisabledStyle();
QString menuIconStyle();
// For the checked mark of actions in an exclusive group, where one choice replaces another.
QString menuExclusiveIndicatorStyle();
// For the checked mark of actions that are switched independently.
QString menuNonExclusiveIndicatorStyle();
// Bare declarations without a selector, unlike the menu texts, which are whole rules.
QString defaultFontStyle();

// Already scaled for the screen.
QString scrollBarStyle();
QString scrollBarHiddenHandleStyle(); ///< The handle shows only under the mouse.
