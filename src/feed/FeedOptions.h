// Where the moments feed and the forum differ in the code that they share.
#pragma once

#include <QString>

#include <array>

struct FeedOptions
{
    /// Topic markup is shown as a link rather than as text.
    bool linksTopics;
    /// A typed "&", "<" or ">" travels as its character reference, and a reference in a post shows as the character
    /// it stands for. Otherwise posts are plain text, sent and shown exactly as typed.
    bool sendsReferences;
    /// A link that overruns a short form is cut even after a line break, where it is otherwise left out.
    bool cutsLinkAfterLineBreak;
    /// The full picture is fetched as soon as its thumbnail has arrived.
    bool prefetchesFullPictures;
    /// Comments say how long ago they were written rather than when.
    bool showsCommentAge;
    /// Coordinates are rounded to single precision.
    bool roundsLocation;
    /// The read count is followed by a word, and is shown even when it is 0.
    bool labelsReadCount;
    /// The word that ends a praise line with too many names comes from the translations.
    bool translatesPraiseTail;
    /// Where the arrow above the comments points: for no comments, then for a count of one to four digits.
    std::array<int, 5> arrowPositions;
};

inline constexpr FeedOptions momentsOptions{
    .linksTopics = true,
    .sendsReferences = false,
    .cutsLinkAfterLineBreak = false,
    .prefetchesFullPictures = false,
    .showsCommentAge = false,
    .roundsLocation = true,
    .labelsReadCount = true,
    .translatesPraiseTail = false,
    .arrowPositions = {20, 26, 32, 38, 44},
};

inline constexpr FeedOptions forumOptions{
    .linksTopics = false,
    .sendsReferences = true,
    .cutsLinkAfterLineBreak = true,
    .prefetchesFullPictures = true,
    .showsCommentAge = true,
    .roundsLocation = false,
    .labelsReadCount = false,
    .translatesPraiseTail = true,
    .arrowPositions = {170, 162, 164, 166, 168},
};

/// The skin's colours at the time of rendering.
struct FeedColors
{
    QString accent;
    QString button;
    QString name; ///< Of people's names. The moments feed uses its accent colour.
};
