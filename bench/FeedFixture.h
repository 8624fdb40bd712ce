// The replies that the feed benchmarks read and render: pages of full posts, as the feed service writes them.
#pragma once

#include "data/DynamicResponseData.h"

#include <QByteArray>

namespace standin {
struct Services;
}

/// Every post of a page has all that a post can show: a text with a topic, mentions and emoticons, nine pictures,
/// a place, likes and comments. The ids count up from the first, so that pages can follow each other.
QByteArray fullPostsReply(standin::Services& services, bool forum, qint64 firstId, int count = 20);

/// The records of such a reply, read as the program reads a list; gives up unless it holds that many posts.
QList<DynamicResponseData> readPosts(const QByteArray& reply, int count = 20);
