/*
 * Answers the requests that change the feed: publishing, deleting, commenting and liking. Actions
 * on an existing post pass through onPost, which finds the post and turns away blacklisted users
 * from the forum before it hands over to the action. Publishing has no post to find and makes
 * these checks itself. Refusals come before any change, so a refused request leaves the feed as it
 * was.
 */
#include "services/social/FeedEndpoints.h"

#include "services/Company.h"
#include "services/Seed.h"
#include "services/social/Feed.h"
#include "services/social/Protocol.h"

#include <algorithm>

namespace standin {
namespace {

// The services count the characters of the text as it is sent, markup included.
constexpr int longestPost = 1000;
constexpr int longestComment = 2000;

/// Runs an action on the post that the request names, if that exists and its sender may touch it.
template <Reply (*action)(Feed&, Post&, const QString& user, const Request&)>
Reply onPost(Feed& feed, const Request& request)
{
    // The action is a template argument, so each onPost<action> is a plain function of feed and
    // request, just like publish, and both fit the same route table.
    const QString user = feed.company().userOf(request);
    Post* post = feed.findPost(numberIn(request, "statusId"));
    if (!post)
        return refuse(Refusal::NoSuchPost);
    // The blacklist covers forum posts only, but there it bars every action, even deleting one's
    // own post or taking back a like.
    if (post->isForum() && feed.isBlacklisted(user))
        return refuse(Refusal::Blacklisted);
    return action(feed, *post, user, request);
}

QJsonArray picturesIn(const Request& request)
{
    // The three fields run in parallel, and the ids decide how many pictures there are. The sides
    // are one flat list of widths and heights: in "320,240,64,48" the second picture reads places
    // 2 and 3 and is 64 by 48. Where a list is too short, value() gives an empty string, and the
    // side becomes 0.
    const QStringList ids = request.field("picUrls").split(u',', Qt::SkipEmptyParts);
    const QStringList sizes = request.field("picSizes").split(u',');
    const QStringList sides = request.field("picRects").split(u',');
    QJsonArray pictures;
    for (int i = 0; i < ids.size(); ++i) {
        pictures << QJsonObject{{"photoid", ids[i]},
                                {"size", sizes.value(i)},
                                {"width", sides.value(2 * i).toInt()},
                                {"height", sides.value(2 * i + 1).toInt()}};
    }
    return pictures;
}

/// The form has no forum flag: a post goes to the forum by naming a board.
Reply publish(Feed& feed, const Request& request)
{
    Post draft;
    draft.author = feed.company().userOf(request);
    draft.time = now();
    draft.title = request.field("title");
    draft.text = request.field("content");
    draft.pictures = picturesIn(request);
    draft.cardType = request.field("type").toInt();
    draft.card = request.field("info");

    // The presence of the field decides, not its value: a topic that is unknown or no board is
    // refused and does not turn into an ordinary post.
    if (request.hasField("topicId")) {
        const Topic* board = feed.findTopic(numberIn(request, "topicId"));
        if (!board || !board->isBoard)
            return refuse(Refusal::NoSuchBoard);
        if (feed.isBlacklisted(draft.author))
            return refuse(Refusal::Blacklisted);
        // On a restricted board only its own admins may post.
        if (board->isRestricted && !board->admins.contains(draft.author))
            return refuse(Refusal::RestrictedBoard);
        draft.board = board->id;
    }
    // Any one of the four is enough for a post. The card type alone is not, as it says nothing
    // without a card.
    if (draft.title.isEmpty() && draft.text.isEmpty() && draft.pictures.isEmpty() && draft.card.isEmpty())
        return refuse(Refusal::BadForm);
    // size() counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // counts as two. Exactly 1000 still passes.
    if (draft.text.size() > longestPost)
        return refuse(Refusal::TooLong);

    // The answer is read from the post that the feed returns, since the draft has been given no id
    // here.
    const Post& post = feed.publish(draft);
    return doneWithData({{"statusId", post.id}, {"createTime", post.time}});
}

Reply deletePost(Feed& feed, Post& post, const QString& user, const Request&)
{
    if (post.author != user && !feed.administers(user, post))
        return Reply(Status::NoAuthority);
    // The reference must not be used after this call.
    feed.remove(post);
    return done();
}

Reply addComment(Feed& feed, Post& post, const QString& user, const Request& request)
{
    Comment draft;
    draft.author = user;
    draft.text = request.field("comment");
    draft.time = now();
    draft.answers = numberIn(request, "replyCMTId");

    // New comments and likes need an approved post; deleting and unliking work whatever the audit
    // state.
    if (post.audit != Post::Approved)
        return refuse(Refusal::NotAudited);
    if (draft.text.isEmpty())
        return refuse(Refusal::BadForm);
    if (draft.text.size() > longestComment)
        return refuse(Refusal::TooLong);
    // 0 marks a comment on the post itself. Any other id must belong to a comment of this same
    // post.
    if (draft.answers != 0 && !post.findComment(draft.answers))
        return refuse(Refusal::NoSuchComment);

    const Comment& comment = feed.comment(post, draft);
    return doneWithData({{"cmtId", comment.id}, {"createTime", comment.time}});
}

Reply deleteComment(Feed& feed, Post& post, const QString& user, const Request& request)
{
    const qint64 id = numberIn(request, "cmtId");
    const auto comment =
        std::find_if(post.comments.begin(), post.comments.end(), [id](const Comment& one) { return one.id == id; });
    if (comment == post.comments.end())
        return refuse(Refusal::NoSuchComment);
    // Three may delete a comment: its author, the author of the post, and whoever administers the
    // post.
    if (comment->author != user && post.author != user && !feed.administers(user, post))
        return Reply(Status::NoAuthority);
    post.comments.erase(comment);
    return done();
}

Reply like(Feed& feed, Post& post, const QString& user, const Request&)
{
    if (post.audit != Post::Approved)
        return refuse(Refusal::NotAudited);
    feed.like(post, user, now());
    // The id is the user's place among the likes, counted from 1: the second in the list gets 2.
    // It has to be read after the like is entered.
    return done({{"id", post.likes.indexOf(user) + 1}, {"countPraise", post.likes.size()}});
}

Reply unlike(Feed& feed, Post& post, const QString& user, const Request&)
{
    feed.unlike(post, user);
    return done({{"countPraise", post.likes.size()}});
}

} // namespace

void routeActions(Server& server, Feed& feed)
{
    routeFeedEndpoints(server, feed,
                       {{"cancelpraise", onPost<unlike>},
                        {"commentdynamic", onPost<addComment>},
                        {"deletecomment", onPost<deleteComment>},
                        {"deletedynamic", onPost<deletePost>},
                        {"praisedynamic", onPost<like>},
                        {"publishdynamic", publish}});
}

} // namespace standin
