#include "services/social/FeedEndpoints.h"

#include "services/Company.h"
#include "services/social/FeedView.h"

#include <QDateTime>

#include <limits>

namespace standin {
namespace {

/// The value of "top" and "essense" that sets the mark; 2 takes it off.
constexpr int setMark = 1;

/// "timeLimit" is a number of days, or negative for good.
qint64 endOfLimit(const Request& request)
{
    const int days = request.field("timeLimit").toInt();
    return days < 0 ? std::numeric_limits<qint64>::max()
                    : QDateTime::currentDateTime().addDays(days).toMSecsSinceEpoch();
}

/// Applies a measure to the post that the request names, for an administrator of its board only.
template <void (*measure)(Feed&, Post&, const Request&)>
Reply moderate(Feed& feed, const Request& request)
{
    Post* post = feed.findPost(numberIn(request, "statusId"));
    if (!post)
        return refuse(Refusal::NoSuchPost);
    if (!feed.administers(feed.company().userOf(request), *post))
        return refuse(Refusal::RestrictedBoard);
    measure(feed, *post, request);
    return done();
}

void stick(Feed&, Post& post, const Request& request)
{
    post.stickyUntil = numberIn(request, "top") == setMark ? endOfLimit(request) : 0;
}

void markEssence(Feed&, Post& post, const Request& request)
{
    post.isEssence = numberIn(request, "essense") == setMark;
}

void blacklistAuthor(Feed& feed, Post& post, const Request& request)
{
    feed.blacklist(post.author, endOfLimit(request));
}

/// An administrator who blacklisted herself would shut herself out of the boards she keeps.
Reply blacklistOthers(Feed& feed, const Request& request)
{
    const Post* post = feed.findPost(numberIn(request, "statusId"));
    if (post && post->author == feed.company().userOf(request))
        return refuse(Refusal::BadForm);
    return moderate<blacklistAuthor>(feed, request);
}

Reply essencePosts(Feed& feed, const Request& request)
{
    const FeedView view(feed, request);
    if (feed.isBlacklisted(view.user()))
        return refuse(Refusal::Blacklisted);

    const auto essence = [&](bool sticky) {
        return feed.posts([sticky](const Post& post) { return post.isEssence && post.isSticky() == sticky; });
    };
    QJsonObject page{{"statuses", view.pageAtOffset(essence(false))}};
    if (numberIn(request, "offset") == 0)
        page["stickyStatus"] = view.posts(essence(true));
    return doneWithData(page);
}

Reply administeredBoards(Feed& feed, const Request& request)
{
    const QString user = feed.company().userOf(request);
    QJsonArray ids;
    for (const Topic& topic : qAsConst(feed.topics)) {
        if (topic.isBoard && topic.admins.contains(user))
            ids << QString::number(topic.id);
    }
    return doneWithData({{"topics", ids}});
}

} // namespace

void routeForum(Server& server, Feed& feed)
{
    routeFeedEndpoints(server, feed,
                       {{"addForumBlackList", blacklistOthers},
                        {"getForumEssenseStatus", essencePosts},
                        {"queryForumAdmin", administeredBoards},
                        {"setForumEssense", moderate<markEssence>},
                        {"setForumTop", moderate<stick>}});
}

} // namespace standin
