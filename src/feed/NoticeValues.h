// The values that both feeds put into the template of a notice.
#pragma once

#include "data/DynamicResponseData.h"
#include "feed/RenderContext.h"

QString noticeElementId(const DynamicResponseData& notice);

/// The whole comment with links that lead nowhere, or the mark of a deleted one.
Html noticeCommentHtml(const DynamicResponseData& notice, const RenderContext& context);

TemplateValues noticeValues(const DynamicResponseData& notice, const RenderContext& context);
