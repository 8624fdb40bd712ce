// The feed as one request's sender sees it, written in the JSON forms of the service.
#pragma once

#include "services/social/Feed.h"
#include "services/social/Protocol.h"

namespace standin {

class FeedView
{
public:
    /// Lists show three comments; a fourth tells the client that there are more.
    static constexpr int commentsInLists = 4;

    FeedView(const Feed& feed, const Request& request);

    const QString& user() const { return m_user; }
    /// The request is for the forum, and its sender is blacklisted.
    bool isShutOut() const;
    /// The approved posts of the feed that the request's "isForum" names, newest first.
    Feed::Posts publicPosts(const std::function<bool(const Post&)>& wanted = {}) const;

    QJsonObject post(const Post& post, int commentCount = commentsInLists) const;
    QJsonArray posts(const Feed::Posts& posts) const;
    /// The page that follows the request's "lastId".
    QJsonArray pageAfterLastId(Feed::Posts posts) const;
    /// The same as "statuses", without the sticky posts: those head the first page as "stickyStatuses".
    QJsonObject pageWithStickies(const Feed::Posts& posts) const;
    /// The page that starts at the request's "offset".
    QJsonArray pageAtOffset(const Feed::Posts& posts) const;

    QJsonObject comment(const Comment& comment) const;
    QJsonObject notice(const Notice& notice) const;
    QJsonObject topic(const Topic& topic) const;
    QJsonArray topics(const QList<Topic>& topics) const;

private:
    QString nameOf(const QString& userId) const;

    const Feed& m_feed;
    const Request& m_request;
    const QString m_user;
};

} // namespace standin
