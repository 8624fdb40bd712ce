/*
 * Keeps posts, their comments and likes, and the notices these cause in step with one another.
 * Publishing, commenting and liking change the post and hand their notices to notify, while
 * removing a post or taking back a like drops the matching notices again. Posts live in a map
 * ordered by id, so lists come from walking it, and a pointer to a post stays good until that post
 * is erased.
 */
#include "services/social/Feed.h"

#include "services/Seed.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace standin {
namespace {

QStringList captures(const QString& pattern, const QString& text)
{
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(text); matches.hasNext();)
        found << matches.next().captured(1);
    found.removeDuplicates();
    return found;
}

// The text "{{@u7|Ann}} hi" yields "u7". Repeats are dropped in captures, so a text names the same
// person once.
QStringList mentionedIn(const QString& text)
{
    return captures(R"(\{\{@([^|}]+)\|)", text);
}

// The result points into the caller's list and is good only until that list changes.
template <typename Record>
const Record* findById(const QList<Record>& records, qint64 id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& one) { return one.id == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

bool Post::isSticky() const
{
    return stickyUntil > now();
}

const Comment* Post::findComment(qint64 commentId) const
{
    return findById(comments, commentId);
}

Feed::Feed(const Company& company)
    : m_company(company)
{
}

Post* Feed::findPost(qint64 id)
{
    return m_posts.contains(id) ? &m_posts.at(id) : nullptr;
}

const Post* Feed::findPost(qint64 id) const
{
    return m_posts.contains(id) ? &m_posts.at(id) : nullptr;
}

const Topic* Feed::findTopic(qint64 id) const
{
    return findById(topics, id);
}

Feed::Posts Feed::posts(const std::function<bool(const Post&)>& wanted) const
{
    Posts found;
    // Ids rise through the map, so prepending on the way puts the highest id first.
    for (const auto& [id, post] : m_posts) {
        if (wanted(post))
            found.prepend(&post);
    }
    return found;
}

int Feed::participantsOf(const Topic& topic) const
{
    // A set, so somebody who posts, likes and comments under the topic counts once.
    QSet<QString> people;
    for (const Post* post : posts([&](const Post& one) { return one.topics.contains(topic.id); })) {
        people.insert(post->author);
        people.unite({post->likes.begin(), post->likes.end()});
        for (const Comment& comment : post->comments)
            people.insert(comment.author);
    }
    return people.size();
}

void Feed::seeded()
{
    for (IdSequence* ids : {&m_postIds, &m_commentIds, &m_noticeIds})
        ids->seeded();
}

Post& Feed::publish(Post draft)
{
    // The id comes before the mentions, because their notices carry it.
    draft.id = m_postIds.next();
    draft.topics = draft.isForum() ? QList{draft.board} : topicsNamedBy(draft);
    for (const QString& user : mentionedIn(draft.text))
        notify(
            {.kind = Notice::Mention, .sender = draft.author, .receiver = user, .post = draft.id, .time = draft.time});
    return m_posts[draft.id] = draft;
}

void Feed::remove(const Post& post)
{
    // Copied first, since the reference may be to the very entry that erase destroys.
    const qint64 id = post.id;
    m_posts.erase(id);
    // FeedView::notice counts on finding its post, so no notice may outlive it.
    notices.erase(std::remove_if(notices.begin(), notices.end(), [id](const Notice& one) { return one.post == id; }),
                  notices.end());
}

const Comment& Feed::comment(Post& post, Comment draft)
{
    draft.id = m_commentIds.next();
    const Comment* answered = post.findComment(draft.answers);
    // When "answers" matches no comment of this post, the comment is addressed to the post's
    // author.
    draft.addressee = answered ? answered->author : post.author;

    const QStringList involved = {post.author, draft.addressee};
    // The people involved come first and repeats are dropped, so a post's author who is also
    // mentioned gets one notice, of kind Commented.
    QStringList receivers = involved + mentionedIn(draft.text);
    receivers.removeDuplicates();
    for (const QString& user : qAsConst(receivers)) {
        notify({.kind = involved.contains(user) ? Notice::Commented : Notice::Mention,
                .sender = draft.author,
                .receiver = user,
                .post = post.id,
                .comment = draft.id,
                .time = draft.time});
    }
    post.comments << draft;
    return post.comments.last();
}

void Feed::like(Post& post, const QString& user, qint64 time)
{
    if (post.likes.contains(user))
        return;
    post.likes << user;
    notify({.kind = Notice::Like, .sender = user, .receiver = post.author, .post = post.id, .time = time});
}

void Feed::unlike(Post& post, const QString& user)
{
    // Taking the notice back with the like means that liking, unliking and liking again leaves one
    // notice, not two.
    const auto toldOfLike = [&](const Notice& one) {
        return one.kind == Notice::Like && one.post == post.id && one.sender == user;
    };
    post.likes.removeAll(user);
    notices.erase(std::remove_if(notices.begin(), notices.end(), toldOfLike), notices.end());
}

bool Feed::administers(const QString& user, const Post& post) const
{
    const Topic* board = findTopic(post.board);
    return board && board->admins.contains(user);
}

bool Feed::isBlacklisted(const QString& user) const
{
    // An unknown user yields 0, a time long past. A limit that has run out needs no clearing for
    // the same reason.
    return m_blacklist.value(user) > now();
}

QList<qint64> Feed::topicsNamedBy(const Post& post) const
{
    QStringList ids = captures(R"(#\|(\d+)\}\})", post.text);
    // The card's topic goes last and the loop below drops repeats, boards and unknown ids: a text
    // naming 12 and 15 with a card for 12 gives 12, 15.
    if (post.cardType == Post::TopicCard)
        ids << QJsonDocument::fromJson(post.card.toUtf8()).object().value("topicId").toString();

    QList<qint64> named;
    for (const QString& id : qAsConst(ids)) {
        const Topic* topic = findTopic(id.toLongLong());
        if (topic && !topic->isBoard && !named.contains(topic->id))
            named << topic->id;
    }
    return named;
}

void Feed::notify(Notice notice)
{
    // Nobody is told of their own doings, such as a like on their own post.
    if (notice.sender == notice.receiver)
        return;
    notice.id = m_noticeIds.next();
    notices << notice;
}

} // namespace standin
