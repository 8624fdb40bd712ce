// The feed service: the moments and the forum of the seeded company.
#pragma once

#include "services/social/Feed.h"

namespace standin {

class FileService;
class Server;

class FeedService
{
public:
    FeedService(Server& server, const Company& company, FileService& files);

    /// The service's state. Hold the server's lock while using it.
    Feed& state() { return m_feed; }

private:
    Feed m_feed;
};

} // namespace standin
