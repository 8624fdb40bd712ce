#include "services/Storages.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace standin {
namespace {

constexpr char brimoDate[] = "Fri, 01 Jul 2016 08:00:00 GMT";
constexpr QSize thumbnailBox(256, 256);

QByteArray accessKeyName(Storage storage)
{
    return storage == Storage::Qorv ? "qorvAccessKeyId" : "BRIMOAccessKeyId";
}

QString brimoAuthorization(const QString& requestId)
{
    return QStringLiteral("BRIMO %1:%2").arg(Storages::accessKeyId, requestId);
}

/// The content of the only part of a multipart body, which must be the field "file".
std::optional<QByteArray> uploadedFile(const Request& request)
{
    const QByteArray& body = request.body;
    const QByteArray headEnd = "\r\n\r\n";
    const QByteArray boundaryLine = body.left(body.indexOf("\r\n"));
    const int start = body.indexOf(headEnd);
    const int end = body.lastIndexOf("\r\n" + boundaryLine + "--");
    if (!request.header("Content-Type").startsWith("multipart/form-data") || start < 0 || end < start + headEnd.size()
        || !body.left(start).contains("name=\"file\""))
        return std::nullopt;
    return body.mid(start + headEnd.size(), end - start - headEnd.size());
}

/// A picture that is small already, and anything that is no picture, is its own thumbnail.
QByteArray thumbnailOf(const QByteArray& content)
{
    QBuffer source;
    source.setData(content);
    QImageReader reader(&source);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.width() <= thumbnailBox.width() && image.height() <= thumbnailBox.height())
        return content;

    QBuffer target;
    const QImage scaled = image.scaled(thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.save(&target, format.constData()) ? target.data() : content;
}

Reply rangeOf(const QByteArray& content, const QString& range)
{
    const auto match = QRegularExpression(R"(^bytes=(\d+)-$)").match(range);
    if (!match.hasMatch())
        return Reply::ok(content);
    const int first = match.captured(1).toInt();
    if (first >= content.size())
        return Reply(Status::RangeNotSatisfiable);
    const QString extent = QStringLiteral("bytes %1-%2/%3").arg(first).arg(content.size() - 1).arg(content.size());
    return Reply(Status::PartialContent, content.mid(first)).withHeader("Content-Range", extent.toLatin1());
}

} // namespace

Storages::Storages(Server& server)
    : m_server(server)
{
    constexpr auto anyone = Server::Access::Anyone;
    server.route(qorvUploadKey, this, &Storages::uploadToQorv, anyone);
    server.route(brimoUploadKey, this, &Storages::uploadToBrimo, anyone);
    server.route(qorvDownloadKey, std::bind_front(&Storages::download, this, Storage::Qorv), anyone);
    server.route(brimoDownloadKey, std::bind_front(&Storages::download, this, Storage::Brimo), anyone);
}

QJsonObject Storages::uploadPermit(Storage storage, const QString& requestId) const
{
    if (storage == Storage::Qorv) {
        return {{"isBrimo", false},
                {"url", m_server.url(qorvUploadKey)},
                {"qorvAccessKeyId", accessKeyId},
                {"callbackuri", m_server.url("/ImFile/qorvCallback")}};
    }
    return {{"isBrimo", true},
            {"url", m_server.url(brimoUploadKey) + u'/' + requestId},
            {"authorization", brimoAuthorization(requestId)},
            {"date", brimoDate}};
}

QString Storages::signedDownloadUrl(Storage storage, const QString& objectId, bool thumbnail) const
{
    return m_server.url(storage == Storage::Qorv ? qorvDownloadKey : brimoDownloadKey) + u'/'
           + QUrl::toPercentEncoding(objectId) + u'?' + accessKeyName(storage) + u'=' + accessKeyId
           + (thumbnail ? "&thumbnail=true" : "");
}

QString Storages::objectIdOf(const QString& requestId)
{
    return "obj" + requestId;
}

Reply Storages::uploadToQorv(const Request& request)
{
    if (request.method != "POST")
        return Reply(Status::MethodNotAllowed);
    QHash<QString, QString> parameters;
    for (const QString& pair : request.queryItem("req_params").split(u','))
        parameters.insert(pair.section(u'*', 0, 0), pair.section(u'*', 1));
    if (parameters.value("qorvAccessKeyId") != accessKeyId)
        return Reply(Status::Forbidden);
    return store(parameters.value("requestId"), request);
}

Reply Storages::uploadToBrimo(const Request& request)
{
    if (request.method != "PUT")
        return Reply(Status::MethodNotAllowed);
    if (request.header("authorization") != brimoAuthorization(request.argument) || request.header("date") != brimoDate)
        return Reply(Status::Forbidden);
    return store(request.argument, request);
}

Reply Storages::store(const QString& requestId, const Request& request)
{
    const std::optional<QByteArray> file = uploadedFile(request);
    if (!file || requestId.isEmpty())
        return Reply(Status::BadRequest);
    put(objectIdOf(requestId), *file);
    return Reply::json(QJsonObject{{"Key", objectIdOf(requestId)}});
}

Reply Storages::download(Storage storage, const Request& request) const
{
    if (request.queryItem(accessKeyName(storage)) != accessKeyId)
        return Reply(Status::Forbidden);
    if (!contains(request.argument))
        return Reply(Status::NotFound);
    const QByteArray file = content(request.argument);
    return rangeOf(request.queryItem("thumbnail") == "true" ? thumbnailOf(file) : file, request.header("Range"));
}

} // namespace standin
