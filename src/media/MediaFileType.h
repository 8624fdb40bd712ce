// The kinds of stored file that a shared-media download can ask for.
#pragma once

#include <QMetaType>

enum class MediaFileType {
    ChatFile = 0,          ///< A temporary file of a conversation; so is every value that has no name here.
    ResumableChatFile = 2, ///< The same, fetched with retries.
    StoredFile = 3,        ///< A permanent file, known by its id alone.
};

Q_DECLARE_METATYPE(MediaFileType)
