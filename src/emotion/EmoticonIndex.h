// Reads the XML file that lists the emoticons of one group.
#pragma once

#include "emotion/EmoData.h"

#include <QList>

#include <optional>

class QIODevice;

/// The entries in the file's order, with their pictures in the given folder; nothing when it is not well-formed.
std::optional<QList<EmoData>> readEmoticonIndex(QIODevice& index, const QString& folder);
