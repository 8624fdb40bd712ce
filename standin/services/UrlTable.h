// Points a client's "allurl.ini" at the stand-in services.
#pragma once

class QString;

namespace standin {

class Server;

/// Sets every key that the client reads, so that no call leaves the machine. Other entries of the file stay.
bool writeUrlTable(const QString& path, const Server& server);

/// The loopback port at which the table already points at these services, or 0.
int portInUrlTable(const QString& path);

} // namespace standin
