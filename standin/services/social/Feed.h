// What the feed endpoints share: the posts of both feeds with their topics and notices, and the rules between them.
#pragma once

#include "services/IdSequence.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <map>

namespace standin {

class Company;

struct Comment
{
    qint64 id = 0;
    QString author;
    QString text;
    qint64 time = 0;
    /// The comment that this one answers, and its author; 0 for a comment on the post itself.
    qint64 answers = 0;
    QString addressee;
};

struct Post
{
    enum Audit { Refused = -1, Waiting = 0, Approved = 1 };
    enum CardType { NoCard = 0, TopicCard = 1 };

    bool isForum() const { return board != 0; }
    bool isSticky() const;
    const Comment* findComment(qint64 commentId) const;

    qint64 id = 0;
    QString author;
    qint64 time = 0;
    QString title;
    QString text;
    /// 0 for a post of the moments feed.
    qint64 board = 0;
    /// The board of a forum post, or the topics that a moment names.
    QList<qint64> topics;
    int cardType = NoCard;
    QString card;
    QJsonArray pictures;
    /// "lat", "lng" and "address" as they are sent.
    QJsonObject location;
    int audit = Approved;
    int reads = 0;
    bool isEssence = false;
    qint64 stickyUntil = 0;
    QStringList likes;
    QList<Comment> comments;
};

/// A topic of the moments feed or a board of the forum.
struct Topic
{
    qint64 id = 0;
    QString name;
    QString description;
    QString photo;
    bool isBoard = false;
    bool isRecommended = false;
    /// Only the administrators post on such a board.
    bool isRestricted = false;
    QStringList admins;
};

struct TopicClass
{
    qint64 id = 0;
    QString name;
    QList<qint64> topics;
};

struct Notice
{
    enum Kind { Like = 1, Mention = 2, Commented = 3 };

    qint64 id = 0;
    Kind kind = Like;
    QString sender;
    QString receiver;
    qint64 post = 0;
    qint64 comment = 0;
    qint64 time = 0;
    bool isRead = false;
};

class Feed
{
public:
    using Posts = QList<const Post*>;

    explicit Feed(const Company& company);

    const Company& company() const { return m_company; }

    /// Null when there is none.
    Post* findPost(qint64 id);
    const Post* findPost(qint64 id) const;
    const Topic* findTopic(qint64 id) const;
    /// Newest first.
    Posts posts(const std::function<bool(const Post&)>& wanted) const;
    /// Everybody who has posted, commented or liked under a topic.
    int participantsOf(const Topic& topic) const;

    /// What the seed put in keeps its ids in every run; what comes after takes its ids from the clock.
    void seeded();

    /// Gives the post its id and its topics, and tells the people it mentions.
    Post& publish(Post draft);
    void remove(const Post& post);
    /// Gives the comment its id, and tells the post's author, the addressee and the people it mentions.
    const Comment& comment(Post& post, Comment draft);
    /// A second like of the same person changes nothing.
    void like(Post& post, const QString& user, qint64 time);
    void unlike(Post& post, const QString& user);

    bool administers(const QString& user, const Post& post) const;
    /// Shuts somebody out of the forum.
    void blacklist(const QString& user, qint64 until) { m_blacklist.insert(user, until); }
    bool isBlacklisted(const QString& user) const;

    QList<Topic> topics;
    QList<TopicClass> classes;
    /// Oldest first.
    QList<Notice> notices;

private:
    QList<qint64> topicsNamedBy(const Post& post) const;
    void notify(Notice notice);

    const Company& m_company;
    std::map<qint64, Post> m_posts;
    QHash<QString, qint64> m_blacklist;
    IdSequence m_postIds{1000};
    IdSequence m_commentIds;
    IdSequence m_noticeIds;
};

} // namespace standin
