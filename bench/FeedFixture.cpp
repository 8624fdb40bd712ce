/*
 * Makes replies out of the feed's seeded posts and turns such replies back into records.
 * fullPostsReply merges the posts of one feed into a single rich one, copies it under rising ids
 * and has FeedView write each copy as JSON. readPosts takes those bytes as if they had just
 * arrived, without any network, and the count given to both must agree.
 */
#include "FeedFixture.h"

#include "Figures.h"

#include "api/PostParsers.h"
#include "api/ServiceReply.h"
#include "http/FormReply.h"
#include "services/Services.h"
#include "services/social/FeedView.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

constexpr int picturesShown = 9;

// Only ranks the posts. Twenty characters weigh as much as one picture: 3 pictures, 2 comments, 4
// likes and 50 characters give 3 + 2 + 4 + 2 = 11.
int richnessOf(const standin::Post& post)
{
    return post.pictures.size() + post.comments.size() + post.likes.size() + post.text.size() / 20;
}

/// The richest post of the feed, with what it lacks taken from the others.
standin::Post fullPost(const standin::Feed& feed, bool forum)
{
    const standin::Feed::Posts posts =
        feed.posts([forum](const standin::Post& post) { return post.isForum() == forum; });
    if (posts.isEmpty())
        qFatal("The feed service has no seeded posts");
    standin::Post full = **std::max_element(
        posts.begin(), posts.end(), [](const auto* a, const auto* b) { return richnessOf(*a) < richnessOf(*b); });
    QJsonArray pictures;
    for (const standin::Post* post : posts) {
        for (const QJsonValue& picture : post->pictures)
            pictures.append(picture);
        if (full.location.isEmpty())
            full.location = post->location;
    }
    // Goes round the gathered pictures: a post with 2 of its own and 4 gathered takes numbers 0,
    // 1, 2, 3, 0, 1, 2 to reach nine. With none gathered the loop must not start, as the remainder
    // would divide by zero.
    for (int at = 0; !pictures.isEmpty() && full.pictures.size() < picturesShown; ++at)
        full.pictures.append(pictures.at(at % pictures.size()));
    full.card.clear();
    full.cardType = standin::Post::NoCard;
    full.stickyUntil = 0;
    return full;
}

} // namespace

QByteArray fullPostsReply(standin::Services& services, bool forum, qint64 firstId, int count)
{
    // Held until the return, since feed refers to the service's own state and the view is built on
    // it.
    const auto guard = services.server.lock();
    const standin::Feed& feed = services.feed.state();
    const standin::Post full = fullPost(feed, forum);

    QList<standin::Post> page;
    for (int index = 0; index < count; ++index) {
        standin::Post post = full;
        post.id = firstId + index;
        page << post;
    }
    standin::Request request;
    request.headers.insert("cookie", "imAuthId=standin-10001");
    request.body = forum ? "isForum=1" : "isForum=0";
    const standin::FeedView view(feed, request);
    QJsonArray statuses;
    for (const standin::Post& post : page)
        statuses.append(view.post(post));
    const QJsonObject reply{{"code", 0}, {"data", QJsonObject{{"statuses", statuses}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QList<DynamicResponseData> readPosts(const QByteArray& reply, int count)
{
    FormReply arrived;
    arrived.ok = true;
    arrived.status = 200;
    arrived.body = reply;
    const auto [ok, posts] = ServiceReply(arrived, ServiceReply::MissingCode::IsUnreadable).readData(parseHomeTimeline);
    if (!ok || posts.size() != count)
        bench::giveUp("the reply of full posts did not read");
    return posts;
}
