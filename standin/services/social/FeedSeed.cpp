/*
 * Turns the seed files into topics, posts, reactions and notices with times relative to now.
 * Topics go in first, then the posts from oldest to newest, each followed at once by its likes and
 * comments through Feed's own methods. Last, the notices are sorted and renumbered, and the feed
 * is told that seeding is over. The order matters throughout, because ids are handed out as things
 * are added and lists are sorted by id.
 */
#include "services/social/FeedSeed.h"

#include "services/FileService.h"
#include "services/Seed.h"
#include "services/social/Feed.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace standin {
namespace {

constexpr qint64 longestPauseBetweenReactions = std::chrono::milliseconds(11min).count();
constexpr qint64 ageOfReadNotices = std::chrono::milliseconds(1h).count();
constexpr int readsPerReaction = 7;

QString compactText(const QJsonValue& object)
{
    // Anything that is not an object, a missing value included, becomes "{}".
    return QString::fromUtf8(QJsonDocument(object.toObject()).toJson(QJsonDocument::Compact));
}

Topic topicOf(const QJsonObject& seed, bool isBoard)
{
    return {.id = seed["id"].toInt(),
            .name = seed["name"].toString(),
            .description = seed["description"].toString(),
            .photo = seed["photo"].toString(),
            .isBoard = isBoard,
            .isRecommended = seed["recommended"].toBool(),
            .isRestricted = seed["restricted"].toBool(),
            .admins = textsOf(seed["admins"])};
}

void seedTopics(Feed& feed)
{
    const QJsonObject seed = readSeed("topics.json");
    // Topics and boards share one list that is searched by id alone, so an id used by both would
    // find only the topic.
    for (const QJsonObject& topic : objectsOf(seed["topics"]))
        feed.topics << topicOf(topic, false);
    for (const QJsonObject& board : objectsOf(seed["boards"]))
        feed.topics << topicOf(board, true);
    for (const QJsonObject& entry : objectsOf(seed["classes"])) {
        TopicClass topicClass{.id = entry["id"].toInt(), .name = entry["name"].toString(), .topics = {}};
        for (const QJsonValue id : entry["topics"].toArray())
            topicClass.topics << id.toInt();
        feed.classes << topicClass;
    }
}

QJsonObject pictureOf(const QString& id, const FileService& files)
{
    QBuffer file;
    file.setData(files.content(id));
    // The reader opens the buffer itself. A picture it cannot read gives an invalid size, written
    // as -1 by -1.
    const QSize size = QImageReader(&file).size();
    return {{"photoid", id}, {"size", file.size()}, {"width", size.width()}, {"height", size.height()}};
}

// Leaves the id and the topics unset, because Feed::publish fills them in.
Post draftOf(const QJsonObject& seed, const FileService& files)
{
    Post draft;
    draft.author = seed["by"].toString();
    draft.time = now() - spanOf(seed["ago"]);
    draft.title = seed["title"].toString();
    draft.text = seed["text"].toString();
    draft.board = seed["board"].toInt();
    // A post without "audited" counts as approved.
    draft.audit = seed["audited"].toInt(Post::Approved);
    draft.isEssence = seed["essence"].toBool();
    if (seed.contains("stickyFor"))
        draft.stickyUntil = now() + spanOf(seed["stickyFor"]);
    if (seed.contains("card")) {
        draft.cardType = seed["card"]["type"].toInt();
        draft.card = compactText(seed["card"]["info"]);
    }
    if (const QJsonValue place = seed["location"]; place.isObject())
        draft.location = {{"lat", place["lat"]}, {"lng", place["lng"]}, {"address", compactText(place["address"])}};
    for (const QString& id : textsOf(seed["pictures"]))
        draft.pictures << pictureOf(id, files);
    return draft;
}

/// Likes and comments take turns, spread over the time since the post.
void seedReactions(Feed& feed, Post& post, const QJsonObject& seed)
{
    const QStringList likes = textsOf(seed["likes"]);
    const QList<QJsonObject> comments = objectsOf(seed["comments"]);
    const int turns = std::max(likes.size(), comments.size());
    // Dividing by one more than the turns keeps the last reaction before now, and spares a post
    // without reactions a division by zero. With 3 turns, a post 20 minutes old gets a pause of 5
    // minutes; for one an hour old, 15 minutes is cut to 11.
    const qint64 pause = std::min(longestPauseBetweenReactions, (now() - post.time) / (turns + 1));

    for (int turn = 0; turn < turns; ++turn) {
        const qint64 time = post.time + (turn + 1) * pause;
        if (turn < likes.size())
            feed.like(post, likes[turn], time);
        if (turn < comments.size()) {
            const QJsonObject& entry = comments[turn];
            Comment draft;
            draft.author = entry["by"].toString();
            draft.text = entry["text"].toString();
            draft.time = time;
            // "answers" counts the post's comments from 1.
            draft.answers = post.comments.value(entry["answers"].toInt() - 1).id;
            feed.comment(post, draft);
        }
    }
    // Two likes and three comments under a text of 40 characters give 7 * 5 + 40 % 7 = 40 reads,
    // the same in every run.
    post.reads = readsPerReaction * (likes.size() + comments.size()) + post.text.size() % readsPerReaction;
}

/// Lists are paged by id, so the ids must follow the times.
void putNoticesInOrder(QList<Notice>& notices)
{
    // Notices arise post by post, so a late comment on an old post stands before an early one on a
    // newer post until this sort.
    std::stable_sort(notices.begin(), notices.end(), [](const Notice& a, const Notice& b) { return a.time < b.time; });
    qint64 id = 0;
    for (Notice& notice : notices) {
        notice.id = ++id;
        notice.isRead = now() - notice.time > ageOfReadNotices;
    }
}

} // namespace

void seedFeed(Feed& feed, const FileService& files)
{
    // Publishing keeps only topic ids that the feed knows, so topics must be there before posts.
    seedTopics(feed);

    QList<QJsonObject> posts =
        objectsOf(readSeed("moments.json")["posts"]) + objectsOf(readSeed("forum.json")["posts"]);
    // The greatest "ago" is the oldest post and gets the lowest id. Posts of equal age keep their
    // order, moments before forum.
    std::stable_sort(posts.begin(), posts.end(),
                     [](const QJsonObject& a, const QJsonObject& b) { return spanOf(a["ago"]) > spanOf(b["ago"]); });
    for (const QJsonObject& seed : qAsConst(posts))
        seedReactions(feed, feed.publish(draftOf(seed, files)), seed);
    putNoticesInOrder(feed.notices);
    feed.seeded();
}

} // namespace standin
