// Where the head pictures of users lie. Defined in host/HeadImage.cpp, as the folders are the signed-in user's.
#pragma once

#include <QString>

/// The pictures of the two prefixed kinds have "hf" and "hs" before their names.
enum HeadImageKind { PlainHeadImage = 0, HfHeadImage = 1, HsHeadImage = 2 };

/// The default head when a name is missing or unsafe; empty for a kind that does not exist.
QString headImagePath(QString photoName, int kind, const QString& ownerId);

/// The default head when the data is no picture or has no owner, else an empty text.
QString headImageForData(const QByteArray& data, const QString& ownerId);
