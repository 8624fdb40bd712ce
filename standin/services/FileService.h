// The file service: permits uploads, confirms them, and points downloads at a storage.
#pragma once

#include "services/Storages.h"

namespace standin {

class FileService
{
public:
    explicit FileService(Server& server);

    /// Offers a file for download under an id. The thumbnail of a picture is made when it is asked for.
    void put(const QString& id, const QByteArray& content);
    /// The file of an object id or of an upload's request id; empty when there is none.
    QByteArray content(const QString& id) const;
    /// The storage of the transfers to come; Qorv at first.
    void useStorage(Storage storage);
    /// The answer to a transfer that shares its upload into a group, whose endpoint the group files share.
    Reply fileUploadAway(const Request& request) const;

private:
    Reply permitUpload(const Request& request);
    Reply queryObjectId(const Request& request) const;
    Reply confirmBrimoUpload(const Request& request) const;
    Reply pointToDownload(const Request& request) const;
    Reply pointToCloudFile(const Request& request) const;
    QString resolve(const QString& id) const;

    Server& m_server;
    Storages m_storages;
    Storage m_storage = Storage::Qorv;
};

} // namespace standin
