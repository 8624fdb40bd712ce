#include "services/FileService.h"

#include <QJsonObject>
#include <QUuid>

namespace standin {
namespace {

enum Code { Success = 0, BadForm = 1, UnknownFile = 2 };

Reply answer(Code code, QJsonObject values = {})
{
    values.insert("code", code);
    return Reply::json(values).withHeader("KVRetCode", "file_s");
}

} // namespace

FileService::FileService(Server& server)
    : m_server(server)
    , m_storages(server)
{
    server.route("/ImFile/uploadFileUrl", this, &FileService::permitUpload);
    server.route("/ImFile/queryObjectIdUrl", this, &FileService::queryObjectId);
    server.route("/ImFile/downloadPointUrl", this, &FileService::pointToDownload);
    server.route("/brimo/brimoCallbackUrl", this, &FileService::confirmBrimoUpload);
    server.route("/sharefileup/theurl", this, &FileService::fileUploadAway);
    server.route("/Cloud/saveofflinefiletopan", this, &FileService::fileUploadAway);
    server.route("/Cloud/downcloudfile", this, &FileService::pointToCloudFile);
}

void FileService::put(const QString& id, const QByteArray& content)
{
    const auto guard = m_server.lock();
    m_storages.put(id, content);
}

QByteArray FileService::content(const QString& id) const
{
    const auto guard = m_server.lock();
    return m_storages.content(resolve(id));
}

void FileService::useStorage(Storage storage)
{
    const auto guard = m_server.lock();
    m_storage = storage;
}

Reply FileService::permitUpload(const Request& request)
{
    if (!request.hasField("fileType"))
        return answer(BadForm);
    // Clients cache files by id, and their caches outlive this process.
    const QString requestId = QUuid::createUuid().toString(QUuid::Id128);
    QJsonObject permit = m_storages.uploadPermit(m_storage, requestId);
    permit.insert("requestId", requestId);
    return answer(Success, permit);
}

Reply FileService::queryObjectId(const Request& request) const
{
    const QString objectId = Storages::objectIdOf(request.field("requestId"));
    return m_storages.contains(objectId) ? answer(Success, {{"objectId", objectId}}) : answer(UnknownFile);
}

Reply FileService::confirmBrimoUpload(const Request& request) const
{
    const QString objectId = request.field("objectId");
    const bool matches = objectId == Storages::objectIdOf(request.field("requestId")) && m_storages.contains(objectId);
    return answer(matches ? Success : UnknownFile);
}

/// Sharing an upload with a group and saving it to the cloud drive both give it a file id.
Reply FileService::fileUploadAway(const Request& request) const
{
    const QString objectId = Storages::objectIdOf(request.field("requestId"));
    return m_storages.contains(objectId) ? answer(Success, {{"fileId", objectId}}) : answer(UnknownFile);
}

Reply FileService::pointToDownload(const Request& request) const
{
    const QString id = request.field(request.field("fileType") == "permanent" ? "objectId" : "requestId");
    if (id.isEmpty())
        return answer(BadForm);
    const bool thumbnail = request.field("isThumbnail") == "true";
    // Spelled as a front that speaks HTTP/2 passes it on: header names are the same in any case.
    return Reply(Status::Found)
        .withHeader("location", m_storages.signedDownloadUrl(m_storage, resolve(id), thumbnail).toUtf8());
}

Reply FileService::pointToCloudFile(const Request& request) const
{
    const QString objectId = resolve(request.field("objectId"));
    if (!m_storages.contains(objectId))
        return answer(UnknownFile);
    return answer(Success, {{"data", QJsonObject{{"url", m_storages.signedDownloadUrl(m_storage, objectId, false)}}}});
}

QString FileService::resolve(const QString& id) const
{
    const QString uploaded = Storages::objectIdOf(id);
    return m_storages.contains(uploaded) ? uploaded : id;
}

} // namespace standin
