// Turns the markup in which posts and comments travel into a page's HTML.
//
// Markup is plain text with "\n" between lines, "{{@id|name}}" for a mention, "{{#name#|id}}" for a topic,
// emoticon shortcuts and bare web addresses. Its "&" is left alone, so a character reference shows its character.
#pragma once

#include "feed/Html.h"

struct FeedColors;
struct FeedOptions;

Html markupToHtml(const QString& markup, const FeedOptions& options, const FeedColors& colors);

/// The same, except that a run of blank lines becomes one.
Html commentMarkupToHtml(const QString& markup, const FeedOptions& options, const FeedColors& colors);

/// Converted markup whose links keep their look but lead nowhere.
Html withInertLinks(const Html& converted);

/// The name of the last topic in the markup; empty when it has none.
QString topicNameOf(const QString& markup);

QString mentionMarkup(const QString& userId, const QString& name);
QString topicMarkup(const QString& name, const QString& topicId);
/// The markup without the tags of topics that have neither name nor id.
QString withoutEmptyTopics(const QString& markup);
