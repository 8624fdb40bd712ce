// The endpoints of the feed service, by concern. They keep no state of their own.
#pragma once

#include "services/Server.h"

namespace standin {

class Feed;

using FeedEndpoint = Reply (*)(Feed&, const Request&);

/// Routes keys of the group "dynamic".
void routeFeedEndpoints(Server& server, Feed& feed, const QMap<QString, FeedEndpoint>& endpointsByName);

/// The timeline, the square, hot posts, the pages of users and topics, and single posts.
void routeLists(Server& server, Feed& feed);
/// Publishing, commenting, liking, and taking each of them back.
void routeActions(Server& server, Feed& feed);
void routeNotices(Server& server, Feed& feed);
void routeTopics(Server& server, Feed& feed);
/// The essence list and what the administrators of a board can do.
void routeForum(Server& server, Feed& feed);

} // namespace standin
