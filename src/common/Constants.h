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

QSize iconButtonSize();
QBitmap portraitMask();
