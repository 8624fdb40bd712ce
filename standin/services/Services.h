// All stand-in services on one server.
#pragma once

#include "services/FileService.h"
#include "services/MonitorService.h"
#include "services/Server.h"

namespace standin {

/// A service is a member here whose constructor registers its endpoints with the server.
struct Services
{
    // The server's threads must be out of the services before these go.
    ~Services() { server.stop(); }

    Server server;
    FileService files{server};
    MonitorService monitor{server};
};

} // namespace standin
