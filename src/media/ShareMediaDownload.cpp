#include "media/ShareMediaDownload.h"

#include "common/FileName.h"
#include "common/log/Log.h"
#include "http/HttpFunNew.h"

#include <QFile>
#include <QFileInfo>

namespace {

HttpRequestInfo::RequestType requestTypeFor(MediaFileType type)
{
    if (type == MediaFileType::StoredFile)
        return HttpRequestInfo::DownloadStoredFile;
    return type == MediaFileType::ResumableChatFile ? HttpRequestInfo::DownloadResumable
                                                    : HttpRequestInfo::DownloadChatFile;
}

/// The transfer leaves a conversation's file under its temporary name, beside the record of its progress.
bool giveFinalName(const QString& path)
{
    const QString temporary = path + tmpSuffix;
    const bool isInPlace = QFile::exists(temporary) ? moveReplacing(temporary, path) : QFileInfo(path).isFile();
    QFile::remove(temporary);
    QFile::remove(temporary + ".cfg");
    return isInPlace;
}

} // namespace

ShareMediaDownload::ShareMediaDownload(QObject* parent)
    : QObject(parent)
{
}

void ShareMediaDownload::downloadMediaFile(const QString& sessionId, const QString& sequenceId, MediaFileType type,
                                           const QString& filePath, const QString& fileId)
{
    m_sessionId = sessionId;
    m_sequenceId = sequenceId;
    m_type = type;
    m_filePath = filePath;
    m_fileId = fileId;

    HttpRequestInfo request;
    request.setRequestType(requestTypeFor(type));
    request.setObjectId(fileId);
    request.setFileName(QFileInfo(filePath).fileName());
    request.setFilePath(filePath);
    request.setTransferId(fileId);
    if (type != MediaFileType::StoredFile) {
        request.setSessionId(sessionId);
        request.setSequence(sequenceId);
    }

    auto* const transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, &ShareMediaDownload::slot_downloadFinished);
    // An expired login ends the transfer without a result.
    connect(transfer, &QObject::destroyed, this, &QObject::deleteLater);
    transfer->httpRequest(request);
}

void ShareMediaDownload::slot_downloadFinished(const HttpResponseData& responseData)
{
    logInfo("entry fun MediaFileDownload::slot_downloadFinished().");
    QString error = responseData.getErrorString();
    if (error.isEmpty() && !giveFinalName(m_filePath))
        error = "rename file failed";
    if (!error.isEmpty())
        logError("MediaFileDownload::slot_downloadFinished(),error,msg=" + error + ",fileId=" + m_fileId);

    emit singal_downloadFinished(error.isEmpty(), m_sessionId, m_sequenceId, m_type, m_filePath, m_fileId);
    deleteLater();
    logInfo("exit fun MediaFileDownload::slot_downloadFinished().");
}

#include "moc_ShareMediaDownload.cpp"
