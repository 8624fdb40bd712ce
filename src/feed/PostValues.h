// The values that both feeds put into the template of a post.
#pragma once

#include "data/DynamicResponseData.h"
#include "feed/RenderContext.h"

class HtmlTemplate;

enum class TextForm { Shortened, Whole };

/// The praises are given apart, as the record's own may lack that of the signed-in user.
TemplateValues postValues(const DynamicResponseData& post, const QList<PraiseData>& praises, TextForm form,
                          const HtmlTemplate& pictureBox, const RenderContext& context);
