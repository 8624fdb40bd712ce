#include "api/HttpShareFile.h"

#include "api/ServiceReply.h"
#include "common/CUrlInfo.h"
#include "common/CommonFun.h"
#include "common/log/Log.h"
#include "host/CPassportLoginServer.h"
#include "http/LoginCookies.h"

using namespace std::chrono_literals;

namespace {

/// Any status will do that the network library does not count as an error.
CallPolicy shareFilePolicy()
{
    return {.accepts = CallPolicy::hasNoError, .refreshesLogin = true, .timeout = 10s};
}

/// The service's records are named by the group's node, without the domain.
QString groupIdOf(const QString& roomJid)
{
    return roomJid.section(u'@', 0, 0);
}

/// Nothing unless the reply arrived with a body that is JSON and holds no refusal. A missing code is success.
std::optional<ServiceReply> openReply(const FormReply& formReply)
{
    if (!formReply.ok) {
        logError("http error,errorString=" + formReply.errorString);
        return std::nullopt;
    }
    ServiceReply reply(formReply, ServiceReply::MissingCode::IsSuccess);
    if (reply.succeeded())
        return reply;
    logError("was error,errorCode=" + (reply.code() ? QString::number(*reply.code()) : QString())
             + " result=" + formReply.text());
    return std::nullopt;
}

QMap<QString, QVariant> fileOf(const JsonNode& element, const JsonNode& root)
{
    return {{"fileid", element["fileid"].toText()},         {"filedownid", element["filedownid"].toText()},
            {"filesize", element["size"].toText()},         {"filesender", element["sender"].toText()},
            {"createtime", element["createtime"].toText()}, {"filename", element["filename"].toText()},
            {"nick", element["nickname"].toText()},         {"pagecounts", QString::number(root["pagecounts"].toInt())},
            {"totalfile", root["totalsize"].toText()}};
}

std::optional<SharedFileListing> readListing(const FormReply& formReply, const QString& roomJid)
{
    const std::optional<ServiceReply> reply = openReply(formReply);
    if (!reply)
        return std::nullopt;
    const auto [ok, files] = reply->read([](const JsonNode& root) {
        QList<QMap<QString, QVariant>> files;
        for (const JsonNode& element : root["data"].elements()) {
            if (!element["fileid"].toText().isEmpty())
                files << fileOf(element, root);
        }
        return files;
    });
    if (!ok)
        return std::nullopt;
    SharedFileListing listing;
    if (!files.isEmpty())
        listing.insert(roomJid, files);
    return listing;
}

} // namespace

HttpShareFile::HttpShareFile(QObject* parent)
    : FormClient(shareFilePolicy(), parent)
{
    registerDirectoryTypes();
}

void HttpShareFile::upLoad(const QString&, const QString&, const QString& fileDownId, const QString& fileName,
                           const QString& roomJid, const QString& fileSize)
{
    m_type = 1;
    m_roomJid = roomJid;
    m_fileDownId = fileDownId;
    const Form form = Form()
                          .text("filedownid", fileDownId)
                          .text("filename", fileName)
                          .text("filesize", fileSize)
                          .text("groupid", groupIdOf(roomJid));
    post(CUrlInfo::getShareFileUpUrl(), form, &HttpShareFile::slot_UpLoadFinished);
}

void HttpShareFile::slot_UpLoadFinished(const FormReply& formReply)
{
    const std::optional<ServiceReply> reply = openReply(formReply);
    const auto [ok, recordId] = reply ? reply->read([](const JsonNode& root) { return root["fileid"].toText(); })
                                      : ServiceReply::Result<QString>();
    if (ok)
        emit signal_mucShareFileUploadSuccess(m_roomJid, recordId, m_fileDownId);
    else
        emit signal_mucShareFileUploadFailed(m_roomJid, m_fileDownId);
}

void HttpShareFile::downLoadAll(const QString&, const QString&, const QString& roomJid, const QString& index,
                                const QString& page, const QString& value)
{
    m_type = 2;
    m_roomJid = roomJid;
    const Form form =
        Form().text("groupid", groupIdOf(roomJid)).text("index", index).text("page", page).text("value", value);
    post(CUrlInfo::getShareFileDownUrl(), form, &HttpShareFile::slot_DownLoadAllFinished);
}

void HttpShareFile::slot_DownLoadAllFinished(const FormReply& formReply)
{
    if (const auto listing = readListing(formReply, m_roomJid))
        emit signal_searchFileInfoRecved(m_roomJid, *listing);
    else
        emit signal_searchfileInfosFailed(m_roomJid);
}

void HttpShareFile::downLoad(const QString&, const QString&, const QString& roomJid, const QString& index,
                             const QString& page)
{
    m_type = 2;
    m_roomJid = roomJid;
    // Only a redirect to the login service means that the login wants refreshing.
    policy().refreshesLogin = false;
    const Form form =
        Form().text("groupid", groupIdOf(roomJid)).text("index", index).text("page", page).text("value", {});
    post(CUrlInfo::getShareFileDownUrl(), form, &HttpShareFile::slot_DownLoadFinished);
}

void HttpShareFile::slot_DownLoadFinished(const FormReply& formReply)
{
    if (formReply.status == HttpStatus::Found
        && formReply.header("Location").contains(CUrlInfo::getPassportLoginUrl())) {
        if (CPassportLoginServer* holder = loginHolder())
            holder->ManualRefreshAuthID();
    }
    if (const auto listing = readListing(formReply, m_roomJid))
        emit signal_mucpageFileInfoRecved(m_roomJid, *listing);
    else
        emit signal_downPagefileInfosFailed(m_roomJid);
}

void HttpShareFile::deleLoad(const QString&, const QString&, QString roomJid, const QString& fileId)
{
    m_type = 3;
    m_roomJid = std::move(roomJid);
    m_fileId = fileId;
    post(CUrlInfo::getShareFileDeleteUrl(), Form().text("fileid", fileId), &HttpShareFile::slot_DeleLoadFinished);
}

void HttpShareFile::slot_DeleLoadFinished(const FormReply& formReply)
{
    if (openReply(formReply))
        emit signal_deleteSuccess(m_roomJid, m_fileId);
    else
        emit signal_deleteFailed(m_roomJid, m_fileId);
}

void HttpShareFile::logFailedSend(const FormReply& reply)
{
    if (reply.timedOut)
        logWarning("time out. m_type=" + QString::number(m_type));
}

#include "moc_HttpShareFile.cpp"
