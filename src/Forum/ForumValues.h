// The values that only the forum puts into the templates of a post and of a notice.
#pragma once

#include <QString>

class DynamicResponseData;
class TemplateValues;
struct RenderContext;

/// What the controller knows about a post beyond its record.
struct ForumPostSetting
{
    QString boardName;
    bool isOwn;
    bool isModerated; ///< The signed-in user administers its board.
    bool isOnOwnPage;
    bool isDetail;
};

void addForumPostValues(TemplateValues& values, const DynamicResponseData& post, const ForumPostSetting& setting);

/// What the notice's sender did: liked, mentioned or commented.
void addForumNoticeValues(TemplateValues& values, const DynamicResponseData& notice, const RenderContext& context);
