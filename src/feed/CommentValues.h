// The values that both feeds put into the template of a comment.
#pragma once

#include "data/DynamicResponseData.h"
#include "feed/RenderContext.h"

/// How many comments a list shows below a post.
constexpr int embeddedCommentsShown = 3;

/// The first comments that came with a post in a list, as comment records.
QList<DynamicResponseData> firstComments(const DynamicResponseData& post);

TemplateValues commentValues(const DynamicResponseData& comment, const QString& elementId, const QString& statusId,
                             const QString& ownerUid, const RenderContext& context);
