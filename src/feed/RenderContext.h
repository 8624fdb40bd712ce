// What the shared renderers need to know about the feed that they work for.
#pragma once

#include "feed/FeedOptions.h"
#include "feed/TemplateValues.h"

class FeedDownloads;

struct RenderContext
{
    const FeedOptions& options;
    FeedColors colors;
    /// Is asked for every picture that is not on disk yet.
    FeedDownloads& downloads;
};

/// The values that every template starts with: the skin's colours and the words on the controls.
TemplateValues commonValues(const FeedColors& colors);
