// The line below a post that names the people who like it.
#pragma once

#include "data/PraiseData.h"
#include "feed/Html.h"

struct RenderContext;

/// Empty without praises. It names twenty people at most, and says so when the count is higher.
Html praiseNamesHtml(const QList<PraiseData>& praises, int praiseCount, const RenderContext& context);
