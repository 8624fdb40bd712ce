// Fixed texts, paths and sizes that several areas share.
#pragma once

#include <QSize>
#include <QString>

class QBitmap;

// Separators of the monitoring upload.
inline const QString recordSeparator = QStringLiteral("#@#");
inline const QString fieldSeparator = QStringLiteral("|");
inline const QString groupSeparator = QStringLiteral("#$#"); ///< Between the entries of a list field.
inline const QString pairSeparator = QStringLiteral("&");

inline const QString clientId = QStringLiteral("KorvelIM_PC");
inline const QString myTopicKey = QStringLiteral("mytopic");
inline const QString playerExecutable = QStringLiteral("mplayer");
inline const QString defaultTopicAvatar = QStringLiteral("Resources/images/Dynamic/head_icon_hot_topic.png");
inline const QString defaultHeadImage = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");

struct EmoticonGroupNames
{
    QString defaultSet;
    QString classic;
    QString selfDefine;
    QString largeSet;
    QString extraSet;
};

/// Translated on first use; a later change of language leaves them, since groups are looked up by name.
const EmoticonGroupNames& emoticonGroupNames();

/// Sizes in pixels at 96 DPI that both pages share; each use scales them with dpiScale.
namespace SharedSize {
/// A pop-up opens this far below the pointer, and keeps as far from the foot of the desktop.
inline constexpr int popupOffset = 25;
/// A pop-up opens this far to the left of the pointer.
inline constexpr int popupLeftShift = 20;
inline constexpr int friendPickerWidth = 425;
inline constexpr int friendPickerHeight = 360;
/// The friend picker's place beside the middle of the page, left of it.
inline constexpr int friendPickerCentreShift = 80;
/// The rows of the topic browser's keyword search.
inline constexpr int topicSearchRowHeight = 30;
inline constexpr int topicSearchRowWidth = 190;
inline constexpr int topicSearchMaxHeight = 270;
/// The title area and the tab row above a page's web view.
inline constexpr int tabRowHeight = 137;
} // namespace SharedSize

QSize iconButtonSize();
QBitmap portraitMask();
