/*
 * Binds handlers to the feed by reference, so the feed must stay in place while the server can
 * call them.
 */
#include "services/social/FeedEndpoints.h"

namespace standin {

void routeFeedEndpoints(Server& server, Feed& feed, const QMap<QString, FeedEndpoint>& endpointsByName)
{
    for (auto entry = endpointsByName.begin(); entry != endpointsByName.end(); ++entry)
        server.route("/dynamic/" + entry.key(), std::bind_front(entry.value(), std::ref(feed)));
}

} // namespace standin
