// What the forum puts on the clipboard, and what of a pasted HTML it keeps.
#pragma once

#include <QString>

#include <functional>

class QMimeData;

namespace ForumClipboard {

/// The shortcut of the emoticon that a picture's source names, by its shortcut, its file or its file URL;
/// empty when it names none whose file is there.
QString emoticonShortcut(const QString& source);

/// The HTML with each emoticon picture replaced by the tag made from its shortcut, and every other picture
/// left out. Empty when it holds no emoticon.
QString withEmoticonsOnly(const QString& html, const std::function<QString(const QString& shortcut)>& tagOf);

/// Replaces what is on the clipboard; what the program put there before is cleared first. Takes the content.
void replaceContent(QMimeData* content);
void replaceText(const QString& text);

} // namespace ForumClipboard
