// The download server of the media player program: hands out the player installed on this machine.
#pragma once

#include "services/Server.h"

namespace standin {

class PlayerDownload
{
public:
    /// The URL-table key of the address below which the player lies, and the server's key of its requests.
    static constexpr char folderKey[] = "/pluginDownload/theurl";
    /// The one file in that folder.
    static constexpr char playerName[] = "mplayer";

    explicit PlayerDownload(Server& server);

    /// The SHA-256 of the player in lower-case hexadecimal, as the URL table publishes it; empty without a player.
    static QString digest();

private:
    static const QByteArray& player();
};

} // namespace standin
