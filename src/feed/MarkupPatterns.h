// Finds mentions, topics and web addresses in post markup.
//
// Written by hand because the equivalent regular expressions take quadratic time or worse on unclosed markup.
// Here a search reads no further than its match, and when it finds nothing, no later one would.
#pragma once

#include <QString>

#include <optional>

struct MarkupMatch
{
    int start = 0;
    int end = 0;
    QString text; ///< The name, or the address.
    QString id;
};

/// "{{@id|name}}"
std::optional<MarkupMatch> findMention(const QString& markup, int from);

/// "{{#name#|id}}" with an id of 1 to 20 ASCII letters or digits.
std::optional<MarkupMatch> findTopic(const QString& markup, int from);

/// An address that begins with "http://", "https://", "ftp://" or "www.", in either letter case.
std::optional<MarkupMatch> findAddress(const QString& markup, int from);
