#include "api/PostParsers.h"

#include "api/FeedValues.h"
#include "api/StatusReader.h"

namespace {

using Posts = QList<DynamicResponseData>;
using enum StatusKey;

constexpr StatusKeys stickyKeys = Body | Title | Essence | Topic | Comments;
constexpr StatusKeys listKeys = stickyKeys | IsForum;

Posts readList(const JsonNode& statuses, StatusKeys keys)
{
    Posts posts;
    for (const JsonNode& status : statuses.elements())
        posts << readStatus(status, keys);
    return posts;
}

Posts readStickyList(const JsonNode& statuses, StatusKeys keys)
{
    Posts posts = readList(statuses, keys);
    for (DynamicResponseData& post : posts) {
        post.setIsSticky(true);
        post.setStickDisplay(true);
    }
    return posts;
}

} // namespace

Posts parseHomeTimeline(const JsonNode& data)
{
    return readList(data["statuses"], listKeys);
}

Posts parseSquareList(const JsonNode& data)
{
    return readStickyList(data["stickyStatuses"], stickyKeys) + readList(data["statuses"], listKeys);
}

Posts parseHotStatus(const JsonNode& data)
{
    return readStickyList(data["stickyStatus"], Body | Comments)
           + readList(data["statuses"], listKeys & ~StatusKeys(Title));
}

Posts parseDynamic(const JsonNode& data)
{
    return readStickyList(data["stickyStatuses"], stickyKeys) + readList(data["statuses"], listKeys | Audited);
}

Posts parseForumEssenseStatus(const JsonNode& data)
{
    return readStickyList(data["stickyStatus"], stickyKeys) + readList(data["statuses"], listKeys);
}

Posts parseUpdateDynamic(const JsonNode& data)
{
    Posts posts;
    for (const JsonNode& status : data["statuses"].elements()) {
        posts << readStatus(status, IsForum | Essence | Topic | Comments);
        // Here, unlike in the other lists, any number but 0 counts.
        posts.last().setPraiseFlag(status["praiseFlag"].toBool());
    }
    return posts;
}

DynamicResponseData parseDynamicById(const JsonNode& data)
{
    DynamicResponseData post = readStatus(data, Body | Title | Essence | Topic | Audited);
    post.setCommentDynamicList(readCommentRecords(data["comments"]));
    return post;
}

DynamicResponseData parseLatestStatusId(const JsonNode& data)
{
    DynamicResponseData record;
    record.setLatestStatusId(data["statusId"].toInt64());
    return record;
}

Posts parseCommentContent(const JsonNode& data)
{
    return readCommentRecords(data["comments"]);
}

Posts parseNoticeContent(const JsonNode& data)
{
    return readNotices(data["notices"]);
}

DynamicResponseData parsePublishDynamic(DynamicResponseData sent, const JsonNode& data)
{
    sent.setStatusId(FeedValues::id(data["statusId"]));
    sent.setCreateTime(FeedValues::time(data["createTime"]));
    return sent;
}

DynamicResponseData parseCommentDynamic(DynamicResponseData sent, const JsonNode& data)
{
    sent.setCommentId(FeedValues::id(data["cmtId"]));
    sent.setCreateTime(FeedValues::time(data["createTime"]));
    return sent;
}
