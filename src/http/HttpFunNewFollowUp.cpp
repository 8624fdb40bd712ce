// CHttpFunNew: the one more call of the file service that some uploads make before they report.
#include "http/HttpFunNew.h"

#include "common/CUrlInfo.h"
#include "common/log/Log.h"
#include "data/JsonNode.h"
#include "http/CallPolicy.h"
#include "http/FileServiceForms.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

constexpr auto followUpTimeout = 120s;

} // namespace

void CHttpFunNew::queryObjectID()
{
    m_followUp = FollowUp::EndsWithItsFailure;
    call(CUrlInfo::getQueryObjectIdUrl(), Form().id("requestId", m_requestId),
         {.refreshesLogin = true, .timeout = followUpTimeout}, &CHttpFunNew::slot_QueryObjectID,
         &CHttpFunNew::slot_QueryObjectIDDisconnect);
    logInfo("CHttpFunNew::queryObjectID(),m_QueryObjectIDTimer start.");
}

void CHttpFunNew::slot_QueryObjectID(FormReply& reply)
{
    if (reply.status == HttpStatus::NoAuthority) {
        failWithServiceMessage(reply);
        return;
    }

    const JsonNode root = FileService::jsonOf(reply.text());
    const QString objectId = root["objectId"].toText();
    const int code = reply.ok ? FileService::resultCode(root) : reply.status;
    if (reply.ok && code == 0 && !objectId.isEmpty()) {
        logInfo("HttpFunNew::slot_QueryObjectID(),success.");
        reportUpload(objectId, {});
        return;
    }

    logError("HttpFunNew::slot_QueryObjectID(), failed. errorCode=" + QString::number(code));
    if (reply.ok && code == 0)
        failWithoutObjectId(reply.text());
    else
        fail((reply.ok ? "Server Error" : reply.errorString) + ",code:" + QString::number(code));
}

void CHttpFunNew::ShareMucFile()
{
    const QString fileName = QFileInfo(m_request.getFilePath()).fileName();
    if (fileName.isEmpty()) {
        fail("文件名错误");
        return;
    }
    const Form form = Form()
                          .text("fileName", fileName)
                          .text("fileSize", m_request.getFileSize())
                          .text("groupId", m_request.getReceiver())
                          .text("requestId", m_requestId);
    m_followUp = FollowUp::Finishes;
    call(CUrlInfo::getShareFileUpUrl(), form,
         {.accepts = FileService::isAccepted, .endsOnExpiredLogin = false, .timeout = followUpTimeout},
         &CHttpFunNew::slot_ShareMucFileFinish, &CHttpFunNew::slot_ShareMucFileDisconnect);
    logInfo("CHttpFunNew::ShareMucFile(),m_QueryObjectIDTimer start.");
}

// The call aborts itself and hands its reader the time-out; this only notes it.
void CHttpFunNew::slot_QueryObjectIDDisconnect()
{
    logInfo("CHttpFunNew::slot_QueryObjectIDDisconnect(), the object-id query timed out.");
}

void CHttpFunNew::slot_ShareMucFileDisconnect()
{
    logDebug("SecondReplyTimeOut");
}

void CHttpFunNew::slot_ShareMucFileFinish(FormReply& reply)
{
    const JsonNode root = FileService::jsonOf(reply.text());
    HttpResponseData result;
    result.setSharedFileId(root["fileId"].toText());
    const QString code =
        result.getSharedFileId().isEmpty() ? QString() : QString::number(FileService::resultCode(root));

    if (reply.ok && code == "0") {
        logInfo("HttpFunNew::slot_QueryObjectID(), success.");
        reportUpload(m_requestId, {}, result);
    } else {
        const QString errorText = reply.errorString + u';' + reply.header("KVRetMsg") + code;
        logError("HttpFunNew::slot_QueryObjectID failed error " + errorText);
        fail(errorText, {}, result);
    }
}

void CHttpFunNew::saveToCloud()
{
    const Form form = Form()
                          .id("folderId", m_request.getFolderId())
                          .id("userId", m_request.getCloudUserId())
                          .id("requestId", m_requestId)
                          .text("fileName", QFileInfo(m_request.getFilePath()).fileName());
    m_followUp = FollowUp::Finishes;
    call(CUrlInfo::getSaveOfflineFileToPanUrl(), form, {.refreshesLogin = true}, &CHttpFunNew::slot_SaveToCloudFinish);
}

void CHttpFunNew::slot_SaveToCloudFinish(FormReply& reply)
{
    if (!reply.ok) {
        const QString status = QString::number(reply.status);
        logError("HttpFunNew::slot_uploadFinished,http error!");
        fail("http error,code=" + status, reply.status == HttpStatus::NoAuthority ? status : QString());
        return;
    }

    const QString body = reply.text();
    const HttpResponseData answer = HttpResponseData::parseFileServiceReply(body);
    const int code = FileService::resultCode(FileService::jsonOf(body));
    if (code == 0) {
        logInfo("HttpFunNew::slot_uploadFinished(),success:" + body);
        reportUpload(m_requestId, m_request.getFileSize(), answer);
    } else {
        const QString errorText = "errorString=" + reply.errorString + " result=" + body;
        logError("HttpFunNew::slot_uploadFinished error:" + errorText);
        reply.noteRefusal(code, errorText);
        fail(errorText, QString::number(code), answer);
    }
}
