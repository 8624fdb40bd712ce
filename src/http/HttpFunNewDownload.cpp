// CHttpFunNew: fetching the file from its storage address.
#include "http/HttpFunNew.h"

#include "common/Constants.h"
#include "common/FileName.h"
#include "common/log/Log.h"
#include "http/Address.h"
#include "http/DownloadFile.h"
#include "http/FormReply.h"

#include <QFileInfo>
#include <QNetworkAccessManager>

namespace {

constexpr int maxAttempts = 3;
// Qt otherwise keeps whatever arrives faster than the disk takes it, up to the whole file.
constexpr qint64 downloadBufferSize = 1024 * 1024;
constexpr char badPathError[] = "下载路径读取失败!";

bool isRetried(int kind)
{
    return kind == HttpRequestInfo::DownloadStoredFile || kind == HttpRequestInfo::DownloadChatPicture
           || kind == HttpRequestInfo::DownloadResumable;
}

/// Empty when the file has arrived whole.
QString errorOf(const QNetworkReply& reply, const DownloadFile& file)
{
    if (!file.writeError().isEmpty())
        return file.writeError();
    if (reply.error() != QNetworkReply::NoError)
        return Address::errorWithoutCredentials(reply);
    const int status = statusOf(reply);
    if (!HttpStatus::isSuccess(status))
        return "http error,code=" + QString::number(status);
    return wasCut(reply, file.bytesWritten()) ? cutReplyError : QString();
}

} // namespace

void CHttpFunNew::httpDownload(const QUrl& address)
{
    if (!openDownloadFile()) {
        logError("文件写入失败！");
        logInfo(QStringLiteral("HttpFunNew::httpDownload(),error:") + badPathError);
        fail(badPathError);
        return;
    }
    QNetworkRequest request(address);
    if (m_downloadFile->startOffset() > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_downloadFile->startOffset()) + '-');

    m_customRecord.start(MonitorCustomRecord::businessCategory, "QorvFileDown");
    m_customRecord.addField("Url", Address::withoutCredentials(address), MonitorCustomRecord::textType);
    m_customRecord.addBeginTime();

    startTransfer(networkManager()->get(request));
    m_transferReply->setReadBufferSize(downloadBufferSize);
    connect(m_transferReply, &QNetworkReply::metaDataChanged, this, &CHttpFunNew::checkRangeAnswer);
    connect(m_transferReply, &QNetworkReply::readyRead, this, &CHttpFunNew::slot_readyRead);
    connect(m_transferReply, &QNetworkReply::downloadProgress, this, &CHttpFunNew::slot_httpProgress);
    connect(m_transferReply, &QNetworkReply::finished, this, &CHttpFunNew::slot_downloadFinished);
}

bool CHttpFunNew::openDownloadFile()
{
    if (m_request.getRequestType() == HttpRequestInfo::DownloadStoredFile
        && m_request.getFilePath() == defaultHeadImage)
        return false;
    m_downloadFile = std::make_unique<DownloadFile>(m_request);
    m_localResultPath = m_downloadFile->resultPath();
    return m_downloadFile->open();
}

/// A storage that ignores "Range" sends the whole file.
void CHttpFunNew::checkRangeAnswer()
{
    if (m_downloadFile->startOffset() > 0 && statusOf(*m_transferReply) == HttpStatus::Ok)
        m_downloadFile->restart();
}

void CHttpFunNew::slot_readyRead()
{
    const QByteArray data = m_transferReply->readAll();
    // Qt reports an error status only after its body, which must not end up in a file that may be resumed.
    if (m_transferReply->error() == QNetworkReply::NoError && HttpStatus::isSuccess(statusOf(*m_transferReply)))
        writeDownloadData(data);
}

void CHttpFunNew::writeDownloadData(const QByteArray& data)
{
    if (!m_downloadFile->append(data))
        m_transferReply->abort();
}

void CHttpFunNew::slot_downloadFinished()
{
    const QNetworkReply* reply = endTransfer();
    const QString errorText = errorOf(*reply, *m_downloadFile);
    const bool needsRename = m_downloadFile->needsRename();
    if (errorText.isEmpty())
        m_downloadFile->complete();
    m_downloadFile.reset();
    if (m_cancelled)
        return;

    const int status = statusOf(*reply);
    m_customRecord.addNumberField("FileSize", QFileInfo(m_localResultPath).size(), MonitorCustomRecord::numberType);
    m_customRecord.addEndTime();
    m_customRecord.addNumberField("StatusCode", status, MonitorCustomRecord::numberType);
    m_customRecord.submit();

    if (errorText.isEmpty()) {
        reportDownload(needsRename ? withoutTmpSuffix(m_localResultPath) : m_localResultPath);
    } else {
        logError("HttpFunNew::slot_downloadFinished error:" + errorText + ",code=" + QString::number(status)
                 + ",url=" + Address::withoutCredentials(reply->url()));
        retryOrFail(errorText, status);
    }
}

void CHttpFunNew::reportDownload(const QString& finalPath)
{
    if (finalPath != m_localResultPath && !QFile::rename(m_localResultPath, finalPath)) {
        logError("HttpFunNew::slot_downloadFinished success and rename file failed!" + m_localResultPath
                 + ",newFilePath=" + finalPath);
        QFile::remove(m_localResultPath);
        // Usually another transfer has fetched the same file meanwhile.
        if (!QFileInfo(finalPath).isFile()) {
            fail(badPathError);
            return;
        }
    }
    HttpResponseData result;
    result.setFilePath(finalPath);
    report(result);
}

void CHttpFunNew::retryOrFail(const QString& errorText, int status)
{
    if (status == HttpStatus::NotFound) {
        logError("CHttpFunNew::slot_downloadFinished()，http code = 404,图片不存在，objectId="
                 + m_request.getObjectId());
        fail(errorText);
    } else if (!isRetried(m_request.getRequestType())) {
        fail(errorText);
    } else if (m_attempt >= maxAttempts) {
        HttpResponseData result;
        result.setFileUrl(m_request.getObjectId());
        fail(errorText, {}, result);
    } else {
        // The storage's way of saying that it has no thumbnail.
        if (status == HttpStatus::LengthRequired) {
            m_request.setIsThumbnail(false);
            m_request.setFileName(m_request.getObjectId());
        }
        ++m_attempt;
        m_request.setDownloadAgain(true);
        logWarning("HttpFunNew::slot_downloadFinished(), ===============DownLoad Again==================");
        httpRequest(m_request);
    }
}
