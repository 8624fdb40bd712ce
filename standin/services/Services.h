// All stand-in services on one server.
#pragma once

#include "services/Company.h"
#include "services/FileService.h"
#include "services/MonitorService.h"
#include "services/PlayerDownload.h"
#include "services/Server.h"
#include "services/directory/Directory.h"
#include "services/social/FavoriteService.h"
#include "services/social/FeedService.h"
#include "services/social/VoteService.h"

namespace standin {

/// A service is a member here whose constructor registers its endpoints with the server.
struct Services
{
    // The server's threads must be out of the services before these go.
    ~Services() { server.stop(); }

    Server server;
    FileService files{server};
    MonitorService monitor{server};
    PlayerDownload player{server};
    Company company;
    FeedService feed{server, company, files};
    VoteService votes{server, company};
    FavoriteService favorites{server, company};
    Directory directory{server, files};
};

} // namespace standin
