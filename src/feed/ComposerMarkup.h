// Turns what was typed into a composer, given as its HTML, into the markup that is sent.
#pragma once

#include <QString>

#include <functional>

struct FeedOptions;

/// The id of the known topic with this name; empty when there is none.
using TopicIdByName = std::function<QString(const QString& name)>;

/// A span with "jid" and "name" is a mention, an image is the emoticon whose shortcut is its "id", and "#name#"
/// is a topic when one of that name is known. Lines are those that an editor shows. All other tags are dropped.
/// Whatever else was typed reads back as typed and never as markup, however much it looks like it.
QString htmlToMarkup(const QString& html, const FeedOptions& options, const TopicIdByName& topicIdByName);
