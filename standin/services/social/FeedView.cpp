/*
 * Writes posts, comments, notices and topics as JSON for the sender of one request, whose id is
 * worked out once at construction. Endpoints build a view, pick posts through publicPosts or from
 * the feed itself, and pass the list to one of the paging methods, which cut it and write it out
 * through post. The view changes nothing and holds references to the feed and the request, so it
 * must not outlive either.
 */
#include "services/social/FeedView.h"

#include "services/Company.h"

namespace standin {
namespace {

/// The moments page shows every kind of notice by its comment text, so those without a comment get words too.
QString wordsOf(const Notice& notice, const Post& post)
{
    if (const Comment* comment = post.findComment(notice.comment))
        return comment->text;
    // The notice is about a comment that is gone, so its words stay empty and notice() sets
    // "deleted".
    if (notice.comment != 0)
        return {};
    const QString subject = post.isForum() ? "帖子" : "动态";
    return QString(notice.kind == Notice::Like ? "赞了你的%1" : "在%1中提到了你").arg(subject);
}

} // namespace

FeedView::FeedView(const Feed& feed, const Request& request)
    : m_feed(feed)
    , m_request(request)
    , m_user(feed.company().userOf(request))
{
}

bool FeedView::isShutOut() const
{
    // The blacklist closes the forum only; the same user can still read the moments.
    return flagIn(m_request, "isForum") && m_feed.isBlacklisted(m_user);
}

Feed::Posts FeedView::publicPosts(const std::function<bool(const Post&)>& wanted) const
{
    const bool isForum = flagIn(m_request, "isForum");
    return m_feed.posts([&](const Post& one) {
        // Waiting and refused posts are left out here even for their author. An empty filter
        // accepts the rest.
        return one.isForum() == isForum && one.audit == Post::Approved && (!wanted || wanted(one));
    });
}

QJsonObject FeedView::post(const Post& post, int commentCount) const
{
    // A post without topics asks for id 0, and when no topic is found the name stays empty.
    const Topic* topic = m_feed.findTopic(post.topics.value(0));
    const auto like = [this](const QString& user) { return QJsonObject{{"uid", user}, {"nick", nameOf(user)}}; };

    QJsonObject json{
        {"_id", post.id},
        {"uid", post.author},
        {"nick", nameOf(post.author)},
        {"title", post.title},
        {"content", post.text},
        {"create", post.time},
        {"isForum", post.isForum()},
        {"essense", post.isEssence},
        {"audited", post.audit},
        {"topics", jsonArray(post.topics, [](qint64 id) { return id; })},
        {"topicName", topic ? topic->name : QString()},
        {"type", post.cardType},
        {"info", post.card},
        {"pictures", post.pictures},
        {"readCount", post.reads},
        {"countPraise", post.likes.size()},
        {"praiseFlag", post.likes.contains(m_user) ? 1 : 0},
        {"praises", jsonArray(post.likes, like)},
        {"countComment", post.comments.size()},
        {"comments", jsonArray(post.comments.mid(0, commentCount), std::bind_front(&FeedView::comment, this))},
    };
    // The place is spread over the post's own keys rather than nested; a post without one gets
    // none of them.
    for (const QString& key : post.location.keys())
        json[key] = post.location[key];
    return json;
}

QJsonArray FeedView::posts(const Feed::Posts& posts) const
{
    return jsonArray(posts, [this](const Post* one) { return post(*one); });
}

QJsonArray FeedView::pageAfterLastId(Feed::Posts list) const
{
    // Needs a list with falling ids. With 1009, 1007, 1004 and "lastId" 1007, the page starts at
    // 1004. Comparing instead of searching for the id keeps paging right when that last post has
    // been removed meanwhile. A "lastId" of 0 asks for the first page.
    const qint64 lastId = numberIn(m_request, "lastId");
    while (lastId != 0 && !list.isEmpty() && list.first()->id >= lastId)
        list.removeFirst();
    return posts(list.mid(0, pageSizeIn(m_request)));
}

QJsonObject FeedView::pageWithStickies(const Feed::Posts& list) const
{
    Feed::Posts sticky;
    Feed::Posts ordinary;
    // Sticky posts leave the ordinary list on later pages too, or they would turn up a second time
    // at their place by id.
    for (const Post* one : list)
        (one->isSticky() ? sticky : ordinary) << one;

    QJsonObject page{{"statuses", pageAfterLastId(ordinary)}};
    if (numberIn(m_request, "lastId") == 0)
        page["stickyStatuses"] = posts(sticky);
    return page;
}

// For lists whose order does not follow the ids, where "lastId" could not mark a place. An offset
// past the end gives an empty page.
QJsonArray FeedView::pageAtOffset(const Feed::Posts& list) const
{
    return posts(list.mid(m_request.field("offset").toInt(), pageSizeIn(m_request)));
}

// When Bob answers Ann's comment, "replyUid" is Bob and "uid" is Ann.
QJsonObject FeedView::comment(const Comment& comment) const
{
    // The service's own naming: "replyUid" wrote the comment, to "uid".
    return {{"_id", comment.id},
            {"replyUid", comment.author},
            {"replyNick", nameOf(comment.author)},
            {"uid", comment.addressee},
            {"nick", nameOf(comment.addressee)},
            {"replyCMTId", comment.answers},
            {"comment", comment.text},
            {"create", comment.time}};
}

QJsonObject FeedView::notice(const Notice& notice) const
{
    // Dereferenced directly, which rests on Feed::remove dropping a post's notices along with it.
    const Post& post = *m_feed.findPost(notice.post);
    QJsonObject json{{"_id", notice.id},
                     {"type", notice.kind},
                     {"from", notice.sender},
                     {"fnick", nameOf(notice.sender)},
                     {"uid", notice.receiver},
                     {"nick", nameOf(notice.receiver)},
                     {"create", notice.time},
                     {"cmtId", notice.comment},
                     {"comment", wordsOf(notice, post)},
                     {"deleted", notice.comment != 0 && !post.findComment(notice.comment)},
                     {"statusId", post.id},
                     {"statusUid", post.author},
                     {"statusType", QString::number(post.cardType)},
                     {"content", post.text},
                     {"info", post.card}};
    if (!post.pictures.isEmpty())
        json["picture"] = post.pictures.first();
    return json;
}

// Counting the participants walks all posts of the feed, and topics() does so once for each topic
// it lists.
QJsonObject FeedView::topic(const Topic& topic) const
{
    const auto admin = [this](const QString& id) { return QJsonObject{{"userId", id}, {"nickName", nameOf(id)}}; };
    return {{"_id", topic.id},
            {"name", topic.name},
            {"desc", topic.description},
            {"photoid", topic.photo},
            {"recommended", topic.isRecommended ? 1 : 0},
            {"partakeNum", m_feed.participantsOf(topic)},
            {"admin", jsonArray(topic.admins, admin)}};
}

QJsonArray FeedView::topics(const QList<Topic>& topics) const
{
    return jsonArray(topics, std::bind_front(&FeedView::topic, this));
}

QString FeedView::nameOf(const QString& userId) const
{
    return m_feed.company().nameOf(userId);
}

} // namespace standin
