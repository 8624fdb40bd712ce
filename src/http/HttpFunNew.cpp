#include "http/HttpFunNew.h"

#include "common/CommonFun.h"
#include "common/log/Log.h"
#include "host/HostContext.h"
#include "http/Address.h"
#include "http/DownloadFile.h"
#include "http/FileServiceForms.h"
#include "http/FormCall.h"

#include <QNetworkAccessManager>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto stallTimeout = 120s;

/// A redirect to anywhere but a storage is one that the session has given up on.
bool opensTransfer(const FormReply& reply)
{
    const QString location = reply.header("Location");
    const bool leadsAstray =
        HttpStatus::isRedirect(reply.status) && !location.isEmpty() && !Address::isSignedStorage(location);
    return FileService::isAccepted(reply) && !leadsAstray;
}

} // namespace

CHttpFunNew::CHttpFunNew(QObject* parent)
    : QObject(parent)
    , m_transferTimer(new QTimer(this))
{
    if (const HostContext* context = CommonFun::globalData())
        m_networkManager = context->networkAccessManager();
    m_transferTimer->setSingleShot(true);
    m_transferTimer->setInterval(stallTimeout);
    connect(m_transferTimer, &QTimer::timeout, this, &CHttpFunNew::slot_SecondReplyDisconnect);
}

CHttpFunNew::~CHttpFunNew()
{
    // The host's manager would carry the transfer on.
    if (m_transferReply)
        endTransfer()->abort();
}

void CHttpFunNew::httpRequest(const HttpRequestInfo& request)
{
    if (m_cancelled)
        return;
    m_request = request;
    const std::optional<Form> form = FileService::openingForm(m_request);
    if (!form) {
        fail("error Parameter!");
        return;
    }
    call(m_request.getUrl(), *form, {.queued = true, .stopsAtStorage = true, .accepts = opensTransfer},
         &CHttpFunNew::slot_sendFileDownloadSecondRequest, &CHttpFunNew::slot_FirstReplyDisconnect);
}

void CHttpFunNew::cancel()
{
    // abort() delivers finished() before it returns, so the flag goes first.
    m_cancelled = true;
    if (m_transferReply)
        m_transferReply->abort();
    // Whoever waits for the upload's one result gets it.
    if (m_followUp == FollowUp::Finishes)
        return;
    if (m_followUp == FollowUp::EndsWithItsFailure) {
        if (m_call)
            m_call->abort();
        return;
    }
    if (m_call)
        m_call->cancel();
    deleteLater();
}

QString CHttpFunNew::fileTypeOf(int requestType)
{
    return FileService::isTemporary(requestType) ? FileService::temporary : FileService::permanent;
}

void CHttpFunNew::slot_CancelFileTransfer(const QString& strID)
{
    if (strID == m_request.getTransferId())
        cancel();
}

void CHttpFunNew::call(const QString& url, const Form& form, const CallPolicy& policy, ReplySlot slot,
                       TimeoutSlot timeoutSlot)
{
    m_call = new FormCall(policy, std::bind_front(slot, this), this);
    connect(m_call, &FormCall::loginExpired, this, &QObject::deleteLater);
    if (timeoutSlot)
        connect(m_call, &FormCall::timedOut, this, timeoutSlot);
    m_call->post(url, form);
}

void CHttpFunNew::slot_sendFileDownloadSecondRequest(FormReply& reply)
{
    slot_sendSecondRequest(reply);
}

// The form request has no timer of its own, as the file service may take long to answer; the transport bounds it.
void CHttpFunNew::slot_FirstReplyDisconnect()
{
    logDebug("FirstReplyTimeOut");
}

void CHttpFunNew::slot_sendSecondRequest(FormReply& reply)
{
    if (!reply.ok) {
        HttpResponseData result;
        if (m_request.getRequestType() == HttpRequestInfo::DownloadChatPicture
            && reply.status != HttpStatus::NoAuthority)
            result.setFileUrl(m_request.getObjectId());
        failWithServiceMessage(reply, result);
        return;
    }

    const HttpResponseData answer = HttpResponseData::parseFileServiceReply(reply.text());
    if (answer.getCode() != 0) {
        const QString code = QString::number(answer.getCode());
        const QString errorText = answer.getErrorString() + code;
        logError("QORV response code is " + errorText + " code=" + code);
        reply.noteRefusal(answer.getCode(), errorText);
        fail(errorText, code, answer);
        return;
    }
    m_requestId = answer.getRequestId();
    startSecondStage(answer, reply);
}

void CHttpFunNew::startSecondStage(const HttpResponseData& answer, const FormReply& reply)
{
    const int kind = m_request.getRequestType();
    if (FileService::isUpload(kind)) {
        httpUpload(answer);
    } else if (FileService::usesDownloadPoint(kind) || kind == HttpRequestInfo::DownloadFromCloud) {
        const QString address = FileService::usesDownloadPoint(kind) ? reply.header("Location") : answer.getDataUrl();
        const QUrl url = reply.url.resolved(address);
        if (!address.isEmpty() && Address::isHttp(url)) {
            httpDownload(url);
        } else {
            logError("Null RedirectUrl ");
            failWithoutAddress();
        }
    } else if (HttpStatus::isSuccess(reply.status)) {
        report(answer);
    } else {
        failWithServiceMessage(reply);
    }
}

void CHttpFunNew::failWithServiceMessage(const FormReply& reply, HttpResponseData result)
{
    const QString message = reply.header("KVRetMsg");
    const QString status = QString::number(reply.status);
    logError("HttpFunNew::slot_sendSecondRequest() error:" + message + " HttpCode=" + status);
    fail(reply.errorString + u';' + message, status, std::move(result));
}

void CHttpFunNew::failWithoutAddress()
{
    fail("Null Url", QString::number(HttpStatus::NotFound));
}

QNetworkAccessManager* CHttpFunNew::networkManager()
{
    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    return m_networkManager;
}

void CHttpFunNew::startTransfer(QNetworkReply* reply)
{
    m_transferReply = reply;
    m_transferTimer->start();
}

QNetworkReply* CHttpFunNew::endTransfer()
{
    m_transferTimer->stop();
    QNetworkReply* reply = std::exchange(m_transferReply, nullptr);
    reply->disconnect(this);
    reply->deleteLater();
    return reply;
}

void CHttpFunNew::slot_httpProgress(qlonglong done, qlonglong total)
{
    m_transferTimer->start();
    const qint64 offset = m_downloadFile ? m_downloadFile->startOffset() : 0;
    emit signal_httpProgress(m_request.getTransferId(), offset + done, total < 0 ? total : offset + total);
}

void CHttpFunNew::slot_SecondReplyDisconnect()
{
    if (m_transferReply)
        m_transferReply->abort();
}

void CHttpFunNew::fail(const QString& errorText, const QString& statusText, HttpResponseData result)
{
    result.setErrorString(errorText);
    result.setStatusText(statusText);
    result.setFilePath(m_localResultPath);
    result.setUrl(Address::withoutCredentials(result.getUrl()));
    report(std::move(result));
}

void CHttpFunNew::report(HttpResponseData result)
{
    result.setTransferId(m_request.getTransferId());
    result.setTag(m_request.getTag());
    result.setCallerData(m_request.getCallerData());
    const QPointer alive(this);
    emit signal_httpRequestFinished(result);
    if (alive)
        deleteLater();
}

#include "moc_HttpFunNew.cpp"
