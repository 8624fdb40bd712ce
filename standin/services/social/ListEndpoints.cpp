/*
 * Answers the reading requests: lists of posts, single posts and the comments of a post. A handler
 * builds a FeedView for the sender, chooses and orders posts as pointers into the feed, and lets
 * the view cut the page and write it. Handlers that can only fail on the blacklist return plain
 * data and are wrapped by guarded, while those with refusals of their own return a Reply. The one
 * change made to the feed is the read count of a post opened singly.
 */
#include "services/social/FeedEndpoints.h"

#include "services/Company.h"
#include "services/social/FeedView.h"

#include <algorithm>

namespace standin {
namespace {

/// Answers with the data of a list, or turns a blacklisted user away from the forum.
template <QJsonObject (*list)(const Feed&, const FeedView&, const Request&)>
Reply guarded(Feed& feed, const Request& request)
{
    // The list is a template argument, so each wrapped handler is still a plain function that fits
    // FeedEndpoint.
    const FeedView view(feed, request);
    return view.isShutOut() ? refuse(Refusal::Blacklisted) : doneWithData(list(feed, view, request));
}

QJsonObject timeline(const Feed& feed, const FeedView& view, const Request&)
{
    // Narrows the public posts to the sender's own and those of friends, so a post still waiting
    // for its audit is missing even from its author's timeline.
    const auto isFromCircle = [&](const Post& post) {
        return post.author == view.user() || feed.company().areFriends(view.user(), post.author);
    };
    return {{"statuses", view.pageAfterLastId(view.publicPosts(isFromCircle))}};
}

QJsonObject square(const Feed&, const FeedView& view, const Request&)
{
    return view.pageWithStickies(view.publicPosts());
}

QJsonObject hotPosts(const Feed&, const FeedView& view, const Request&)
{
    const auto heat = [](const Post* post) { return post->likes.size() + post->comments.size(); };
    Feed::Posts posts = view.publicPosts([&](const Post& post) { return heat(&post) > 0; });
    // Equal heat keeps the newest first, thanks to the stable sort. Two likes and three comments
    // make a heat of 5. The order no longer follows the ids, so the page is cut by offset.
    std::stable_sort(posts.begin(), posts.end(), [&](const Post* a, const Post* b) { return heat(a) > heat(b); });
    return {{"statuses", view.pageAtOffset(posts)}};
}

QJsonObject latestPostId(const Feed&, const FeedView& view, const Request&)
{
    const Feed::Posts posts = view.publicPosts();
    // The list is newest first, so its head is the latest; 0 means that there is none.
    return {{"statusId", posts.isEmpty() ? 0 : posts.first()->id}};
}

QJsonObject userPage(const Feed& feed, const FeedView& view, const Request& request)
{
    const QString owner = request.hasField("uidReq") ? request.field("uidReq") : view.user();
    const bool isForum = flagIn(request, "isForum");
    // Asks the feed directly because publicPosts would hide unapproved posts, which owners do see
    // on their own page.
    const Feed::Posts posts = feed.posts([&](const Post& post) {
        return post.author == owner && post.isForum() == isForum
               && (post.audit == Post::Approved || owner == view.user());
    });
    // The owner's sticky forum posts head the first page, as they head the square and their boards.
    return view.pageWithStickies(posts);
}

Reply topicPage(Feed& feed, const Request& request)
{
    const FeedView view(feed, request);
    if (view.isShutOut())
        return refuse(Refusal::Blacklisted);
    const Topic* topic = feed.findTopic(numberIn(request, "topicId"));
    if (!topic)
        return refuse(Refusal::NoSuchBoard);

    // "isForum" must fit the topic: a board asked for without it gives an empty page, since
    // moments never carry a board among their topics.
    const QJsonObject lists =
        view.pageWithStickies(view.publicPosts([&](const Post& post) { return post.topics.contains(topic->id); }));
    QJsonObject page = view.topic(*topic);
    // The lists join the topic's own fields on one level; their keys do not clash with those of
    // the topic.
    for (const QString& key : lists.keys())
        page[key] = lists[key];
    return doneWithData(page);
}

Reply singlePost(Feed& feed, const Request& request)
{
    const FeedView view(feed, request);
    if (view.isShutOut())
        return refuse(Refusal::Blacklisted);
    Post* post = feed.findPost(numberIn(request, "statusId"));
    if (!post)
        return refuse(Refusal::NoSuchPost);
    // To anybody but its author, an unapproved post is refused, with a reason of its own.
    if (post->audit != Post::Approved && post->author != view.user())
        return refuse(Refusal::NotAudited);

    // Counted after the refusals and before the answer is written, so a post with 41 reads is sent
    // with 42.
    ++post->reads;
    return doneWithData(view.post(*post, pageSizeIn(request)));
}

/// "statusIds" holds pairs of a post's id, ":" and its author.
QJsonObject currentCounts(const Feed& feed, const FeedView& view, const Request& request)
{
    Feed::Posts posts;
    for (const QString& pair : request.field("statusIds").split(u',')) {
        // Of "1004:u1" only 1004 is used. Posts that no longer exist are left out, and the rest
        // keep the order of the request.
        if (const Post* post = feed.findPost(pair.section(u':', 0, 0).toLongLong()))
            posts << post;
    }
    return {{"statuses", view.posts(posts)}};
}

Reply comments(Feed& feed, const Request& request)
{
    const Post* post = feed.findPost(numberIn(request, "statusId"));
    if (!post)
        return refuse(Refusal::NoSuchPost);

    const FeedView view(feed, request);
    QJsonArray page;
    for (const Comment& comment : post->comments) {
        // Comments run oldest first, so paging goes upwards, unlike posts: with ids 5, 8, 9,
        // "lastId" 5 and a page size of 2, the page holds 8 and 9.
        if (comment.id > numberIn(request, "lastId") && page.size() < pageSizeIn(request))
            page << view.comment(comment);
    }
    return doneWithData({{"comments", page}});
}

} // namespace

void routeLists(Server& server, Feed& feed)
{
    routeFeedEndpoints(server, feed,
                       {{"getcommentcontent", comments},
                        {"getdynamic", guarded<userPage>},
                        {"getHotStatus", guarded<hotPosts>},
                        {"getLatestStatusId", guarded<latestPostId>},
                        {"getSquareList", guarded<square>},
                        {"gettopicdynamic", topicPage},
                        {"homeTimeline", guarded<timeline>},
                        {"showbyid", singlePost},
                        {"updatecommentcount", guarded<currentCounts>}});
}

} // namespace standin
