/*
 * Builds a ready feed in a fixed order: files first, as seeding measures the pictures, then the
 * seed, then the routes, which keep referring to m_feed.
 */
#include "services/social/FeedService.h"

#include "services/Seed.h"
#include "services/social/FeedEndpoints.h"
#include "services/social/FeedSeed.h"

namespace standin {

FeedService::FeedService(Server& server, const Company& company, FileService& files)
    : m_feed(company)
{
    offerSeedFiles(files);
    seedFeed(m_feed, files);
    for (const auto route : {routeLists, routeActions, routeNotices, routeTopics, routeForum})
        route(server, m_feed);
}

} // namespace standin
