// Shortens converted markup by its display width, in which a Chinese character counts two units and any other one.
#pragma once

#include "feed/Html.h"

struct FeedOptions;

// The limits, in units.
constexpr int postTextWidth = 548;
constexpr int noticeCommentWidth = 244;

/// The start of the HTML that fits the width. Tags, character references and surrogate pairs stay whole: only
/// text is cut, in a link too.
Html shortForm(const Html& converted, int width, const FeedOptions& options);

/// Whether the short form lacks more than a final line break.
bool isShortened(const Html& shortened, const Html& whole);

/// The short form with the dots that say that more follows.
Html withEllipsis(const Html& shortened);

/// The few words by which a notice names the post it is about, with the dots when more follows.
Html summarizeNoticeContent(const Html& converted);
