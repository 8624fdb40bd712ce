// The two storages behind the file service. They know no login, only the credentials that the file service hands out.
#pragma once

#include "services/Server.h"

class QJsonObject;

namespace standin {

enum class Storage { Qorv, Brimo };

class Storages
{
public:
    static constexpr char qorvUploadKey[] = "/qorv/upload";
    static constexpr char qorvDownloadKey[] = "/qorv/download";
    static constexpr char brimoUploadKey[] = "/brimo/upload";
    static constexpr char brimoDownloadKey[] = "/brimo/download";
    /// The secret in every signed address.
    static constexpr char accessKeyId[] = "stand-in-access-key";

    explicit Storages(Server& server);

    /// Where to upload the file of a request, and with which credentials, in the keys of the file service's reply.
    QJsonObject uploadPermit(Storage storage, const QString& requestId) const;
    QString signedDownloadUrl(Storage storage, const QString& objectId, bool thumbnail) const;
    /// The id under which the upload of a request is kept.
    static QString objectIdOf(const QString& requestId);

    void put(const QString& objectId, const QByteArray& content) { m_objects.insert(objectId, content); }
    bool contains(const QString& objectId) const { return m_objects.contains(objectId); }
    QByteArray content(const QString& objectId) const { return m_objects.value(objectId); }

private:
    Reply uploadToQorv(const Request& request);
    Reply uploadToBrimo(const Request& request);
    Reply store(const QString& requestId, const Request& request);
    Reply download(Storage storage, const Request& request) const;

    Server& m_server;
    QHash<QString, QByteArray> m_objects;
};

} // namespace standin
