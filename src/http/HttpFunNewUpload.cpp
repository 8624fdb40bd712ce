// CHttpFunNew: sending the file to one of the two storages.
#include "http/HttpFunNew.h"

#include "common/CUrlInfo.h"
#include "common/log/Log.h"
#include "data/JsonNode.h"
#include "http/Address.h"
#include "http/CallPolicy.h"
#include "http/FileServiceForms.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>

namespace {

constexpr qlonglong wholeProgress = 100;

QNetworkRequest storageRequest(const HttpResponseData& permit, const QString& userId)
{
    if (permit.getIsBrimo()) {
        QNetworkRequest request(permit.getUrl());
        request.setRawHeader("authorization", permit.getAuthorization().toUtf8());
        request.setRawHeader("date", permit.getDate().toUtf8());
        return request;
    }
    const QString parameters =
        QStringLiteral("requestId*%1,qorvAccessKeyId*%2,userId*%3,policy*public-read,callbackUri*%4")
            .arg(permit.getRequestId(), permit.getQorvAccessKeyId(), userId, permit.getCallbackuri());
    return QNetworkRequest(permit.getUrl() + "?req_params=" + parameters);
}

/// The body streams the file and owns it.
QHttpMultiPart* makeBody(std::unique_ptr<QFile> file, const QString& name)
{
    QHttpPart part;
    part.setRawHeader("Content-Type", "file");
    part.setRawHeader("Content-Disposition", R"(form-data; name="file";filename=")" + name.toUtf8() + '"');
    part.setBodyDevice(file.get());

    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(part);
    file.release()->setParent(body);
    return body;
}

} // namespace

void CHttpFunNew::httpUpload(const HttpResponseData& answer)
{
    const QString address = Address::withoutCredentials(answer.getUrl());
    if (answer.getNeedUpload() == "false") {
        HttpResponseData result = answer;
        result.setUrl(address);
        emit signal_httpProgress(m_request.getTransferId(), wholeProgress, wholeProgress);
        report(result);
        return;
    }

    logInfo("HttpFunNew::httpUpload uploadUrl:" + address);
    const QNetworkRequest request = storageRequest(answer, m_request.getSelfUserId());
    if (!Address::isHttp(request.url())) {
        failWithoutAddress();
        return;
    }
    auto file = std::make_unique<QFile>(m_request.getFilePath());
    if (!file->open(QIODevice::ReadOnly)) {
        const QString errorText = "File can not open!";
        fail(errorText, errorText, answer);
        return;
    }

    m_customRecord.start(MonitorCustomRecord::businessCategory, "QorvFileUpload");
    m_customRecord.addField("Url", address, MonitorCustomRecord::textType);
    m_customRecord.addNumberField("FileSize", file->size(), MonitorCustomRecord::numberType);
    m_customRecord.addBeginTime();

    m_isBrimo = answer.getIsBrimo();
    QHttpMultiPart* body = makeBody(std::move(file), FileService::hashedName(m_request));
    startTransfer(m_isBrimo ? networkManager()->put(request, body) : networkManager()->post(request, body));
    body->setParent(m_transferReply);
    connect(m_transferReply, &QNetworkReply::uploadProgress, this, &CHttpFunNew::slot_httpProgress);
    connect(m_transferReply, &QNetworkReply::finished, this, &CHttpFunNew::slot_uploadFinished);
}

void CHttpFunNew::slot_uploadFinished()
{
    QNetworkReply* reply = endTransfer();
    const int status = statusOf(*reply);
    m_customRecord.addEndTime();
    m_customRecord.addNumberField("StatusCode", status, MonitorCustomRecord::numberType);

    if (m_isBrimo && status <= HttpStatus::MultipleChoices) {
        m_customRecord.submit();
        readBrimoUpload(reply->isReadable() ? QString::fromUtf8(reply->readAll()) : QString());
    } else if (!m_isBrimo && status == HttpStatus::Ok && !m_cancelled) {
        m_customRecord.submit();
        logInfo("HttpFunNew::slot_uploadFinished() success,requestId=" + m_requestId);
        finishUpload();
    } else {
        const QString errorText =
            Address::errorWithoutCredentials(*reply) + ",url=" + Address::withoutCredentials(reply->url());
        logError("HttpFunNew::slot_uploadFinished error:" + errorText);
        failUpload(errorText);
    }
}

void CHttpFunNew::readBrimoUpload(const QString& body)
{
    m_storageObjectId = FileService::jsonOf(body)["Key"].toText();
    if (m_storageObjectId.isEmpty()) {
        logError("HttpFunNew::slot_uploadFinished() error,objectId is empty.result=" + body);
        failWithoutObjectId(body);
        return;
    }
    logInfo("HttpFunNew::slot_uploadFinished() success,objectId=" + m_storageObjectId);
    postBrimoCallback();
}

void CHttpFunNew::postBrimoCallback()
{
    const Form form = Form()
                          .id("requestId", m_requestId)
                          .id("fileType", fileTypeOf(m_request.getRequestType()))
                          .text("objectId", m_storageObjectId)
                          .number("fileSize", m_request.getFileSize().toLongLong());
    m_followUp = FollowUp::Finishes;
    call(CUrlInfo::getBrimoCallbackUrl(), form, {}, &CHttpFunNew::slot_brimoCallbackFinished);
}

void CHttpFunNew::slot_brimoCallbackFinished(FormReply& reply)
{
    if (reply.ok && FileService::resultCode(FileService::jsonOf(reply.text())) == 0) {
        finishUpload();
        return;
    }
    const QString errorText = "brimo callback error,url=" + Address::withoutCredentials(reply.url);
    logError("HttpFunNew::slot_uploadFinished error,code=" + QString::number(reply.status) + ",errorMsg=" + errorText);
    failUpload(errorText);
}

void CHttpFunNew::finishUpload()
{
    const QString sizeText = QString::number(m_request.getFileSize().toLongLong());
    switch (m_request.getRequestType()) {
    case HttpRequestInfo::UploadPicture:
        if (m_isBrimo)
            reportUpload(m_storageObjectId, sizeText);
        else
            queryObjectID();
        break;
    case HttpRequestInfo::UploadToGroup:
        ShareMucFile();
        break;
    case HttpRequestInfo::UploadToCloud:
        saveToCloud();
        break;
    default:
        reportUpload(m_requestId, sizeText);
    }
}

void CHttpFunNew::reportUpload(const QString& fileId, const QString& sizeText, HttpResponseData result)
{
    result.setFileId(fileId);
    result.setSizeText(sizeText);
    report(std::move(result));
}

void CHttpFunNew::failUpload(const QString& errorText)
{
    m_customRecord.addField("ErrorInfo", errorText, MonitorCustomRecord::textType);
    m_customRecord.submit();
    fail(errorText);
}

void CHttpFunNew::failWithoutObjectId(const QString& body)
{
    fail("objectId is empty,result=" + body);
}
