/*
 * Answers the requests that list topics: by class, by name, by the user's own posts and by
 * popularity. Each handler but the one for classes gathers its topics in the order wanted and
 * leaves the paging to answerWithPage. Ordinary topics and forum boards share one list in the feed
 * and are told apart by isBoard. The handlers only read the feed and work on copies of its topics.
 */
#include "services/social/FeedEndpoints.h"

#include "services/social/FeedView.h"

#include <algorithm>

namespace standin {
namespace {

/// The class under which the forum asks for its boards.
constexpr qint64 boardsClassId = -1;

QList<Topic> topicsOfFeed(const Feed& feed, bool isForum, const QString& namePart = {})
{
    QList<Topic> found;
    for (const Topic& topic : feed.topics) {
        // Every name contains the empty text, so a caller that gives no name part gets all topics
        // of the kind.
        if (topic.isBoard == isForum && topic.name.contains(namePart, Qt::CaseInsensitive))
            found << topic;
    }
    return found;
}

QList<Topic> topicsWithIds(const Feed& feed, const QList<qint64>& ids)
{
    QList<Topic> found;
    for (const qint64 id : ids) {
        // Keeps the order of the ids, on which the latest topics depend, and passes over ids that
        // the feed does not know.
        if (const Topic* topic = feed.findTopic(id))
            found << *topic;
    }
    return found;
}

Reply answerWithPage(const Feed& feed, const Request& request, const QList<Topic>& topics)
{
    // topicCount tells the size of the whole list, not of the page. A missing page reads as 0,
    // which pageOf raises to 1.
    const QList<Topic> page = pageOf(topics, numberIn(request, "page"), pageSizeIn(request));
    return doneWithData({{"topicCount", topics.size()}, {"topics", FeedView(feed, request).topics(page)}});
}

Reply classes(Feed& feed, const Request& request)
{
    const QJsonArray list = jsonArray(feed.classes, [&](const TopicClass& topicClass) {
        QJsonObject json{{"_id", topicClass.id}, {"name", topicClass.name}};
        // The topics are sent inside their class only on request, and then all of them, without
        // paging.
        if (flagIn(request, "needTopic"))
            json["topicList"] = FeedView(feed, request).topics(topicsWithIds(feed, topicClass.topics));
        return json;
    });
    return doneWithData({{"classifyCount", list.size()}, {"classifyList", list}});
}

Reply topicsOfClass(Feed& feed, const Request& request)
{
    const qint64 id = numberIn(request, "classifyId");
    // The boards belong to no stored class, so their id is handled before the search through the
    // classes.
    if (id == boardsClassId)
        return answerWithPage(feed, request, topicsOfFeed(feed, true));
    for (const TopicClass& topicClass : qAsConst(feed.classes)) {
        if (topicClass.id == id)
            return answerWithPage(feed, request, topicsWithIds(feed, topicClass.topics));
    }
    // An unknown class is answered as an empty one, with a count of 0, and not refused.
    return answerWithPage(feed, request, {});
}

Reply search(Feed& feed, const Request& request)
{
    return answerWithPage(feed, request, topicsOfFeed(feed, flagIn(request, "isForum"), request.field("keys")));
}

/// The topics under which the user has posted, the latest first.
Reply latest(Feed& feed, const Request& request)
{
    const FeedView view(feed, request);
    QList<qint64> ids;
    for (const Post* post : view.publicPosts([&](const Post& one) { return one.author == view.user(); })) {
        for (const qint64 id : post->topics) {
            // A topic keeps the place of the first post that names it: posts with topics 3, 5 and
            // then 5, 8 give 3, 5, 8.
            if (!ids.contains(id))
                ids << id;
        }
    }
    return answerWithPage(feed, request, topicsWithIds(feed, ids));
}

Reply hot(Feed& feed, const Request& request)
{
    QList<Topic> topics = topicsOfFeed(feed, false);
    // Stable, so topics with equally many participants stay in the feed's order and do not change
    // places between two pages.
    std::stable_sort(topics.begin(), topics.end(),
                     [&](const Topic& a, const Topic& b) { return feed.participantsOf(a) > feed.participantsOf(b); });
    return answerWithPage(feed, request, topics);
}

} // namespace

void routeTopics(Server& server, Feed& feed)
{
    routeFeedEndpoints(server, feed,
                       {{"getclasslist", classes},
                        {"getHotTopics", hot},
                        {"gettopiclistbyid", topicsOfClass},
                        {"latesttopic", latest},
                        {"searchtopic", search}});
}

} // namespace standin
