#include "services/PlayerDownload.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

namespace standin {

PlayerDownload::PlayerDownload(Server& server)
{
    // The download server knows no login.
    server.route(
        folderKey,
        [](const Request& request) {
            if (request.argument != playerName || player().isEmpty())
                return Reply(Status::NotFound);
            return Reply::ok(player());
        },
        Server::Access::Anyone);
}

QString PlayerDownload::digest()
{
    if (player().isEmpty())
        return {};
    return QCryptographicHash::hash(player(), QCryptographicHash::Sha256).toHex();
}

const QByteArray& PlayerDownload::player()
{
    static const QByteArray content = [] {
        QFile file(QStandardPaths::findExecutable("mplayer"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return content;
}

} // namespace standin
