// Which view of the moments page a page key names, and the ids that it carries.
#pragma once

#include <QString>

struct MomentsView
{
    enum class Kind { None, Timeline, Square, Hot, Notices, TopicList, User, Topic, Detail };

    static MomentsView of(const QString& key);

    bool isMainList() const { return kind == Kind::Timeline || kind == Kind::Square || kind == Kind::Hot; }
    /// The id of the page's own container for a user, a topic or a post; empty for the other views.
    QString containerId() const;

    Kind kind = Kind::None;
    QString id;       ///< The user, the topic or the post.
    QString ownerUid; ///< The author of the post in detail.
};
