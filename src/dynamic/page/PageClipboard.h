// What a paste into a feed's input keeps of the clipboard: its text and its emoticons, never other markup.
#pragma once

#include <QString>

#include <functional>

class QMimeData;

/// The HTML as escaped text with line breaks, in which every emoticon picture becomes what emoticonTag makes of
/// its shortcut. Empty when the HTML holds no emoticon.
QString withEmoticonsOnly(const QString& html, const std::function<QString(const QString& shortcut)>& emoticonTag);

/// The shortcut of the emoticon that a picture's source names, as a shortcut or as the emoticon's file; empty
/// for any other picture.
QString emoticonShortcut(const QString& source);

/// Whether the clipboard holds only files, whose names are no text to paste.
bool holdsOnlyFiles(const QMimeData& content);

/// Rewrites the clipboard before the page pastes from it, so that only text and emoticons arrive.
void keepPlainTextAndEmoticons();
