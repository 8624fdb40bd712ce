// The properties that hold for any input to the markup conversions, the shortening and the reply readers.
// Each check returns what went wrong, or nothing.
#pragma once

#include <QString>

#include <optional>

using Fault = std::optional<QString>;

/// Post markup to HTML, both feeds, posts and comments: only our own tags, no quote outside them.
Fault checkMarkupToHtml(const QString& markup);

/// The short forms of converted markup are its beginning, cut in text only.
Fault checkShortForms(const QString& markup);

/// The same for HTML that we did not write: no crash is all that is asked.
Fault checkShortFormsOfAnyHtml(const QString& html);

/// Composer HTML of any shape gives some markup; plain typed text comes back exactly as typed.
Fault checkHtmlToMarkup(const QString& html);
Fault checkTypedTextRoundTrip(const QString& typed);

/// A reply's JSON text through every feed, vote, favourite and directory reader.
Fault checkReplyReaders(const QString& json);
