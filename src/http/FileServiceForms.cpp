#include "http/FileServiceForms.h"

#include "common/CommonFun.h"
#include "data/HttpRequestInfo.h"
#include "data/JsonNode.h"
#include "http/FormReply.h"

#include <QFileInfo>

namespace FileService {
namespace {

using Kind = HttpRequestInfo;

QString withoutSpaces(QString text)
{
    return text.remove(u' ');
}

// The service wants the fields of each form in the order of their names.

Form uploadForm(const HttpRequestInfo& request)
{
    Form form;
    form.text("fileName", hashedName(request))
        .id("fileSize", request.getFileSize())
        .id("fileType", isTemporary(request.getRequestType()) ? temporary : permanent);
    if (isTemporary(request.getRequestType()))
        form.id("receiver", CommonFun::jidNode(request.getReceiver()))
            .id("sender", CommonFun::jidNode(request.getSender()));
    return form;
}

Form storedFileForm(const HttpRequestInfo& request, const QString& objectId)
{
    return Form()
        .text("fileName", request.getFileName())
        .id("fileType", permanent)
        .flag("isThumbnail", request.getIsThumbnail())
        .id("objectId", objectId);
}

Form chatFileForm(const HttpRequestInfo& request, const QString& objectId)
{
    Form form;
    form.text("fileName", hashedName(request)).id("fileType", temporary);
    if (request.getRequestType() == Kind::DownloadChatPicture)
        form.flag("isThumbnail", request.getIsThumbnail());
    return form.id("requestId", objectId).id("sequence", request.getSequence()).id("sessionId", request.getSessionId());
}

} // namespace

bool isUpload(int requestType)
{
    return requestType == Kind::UploadPicture || isTemporary(requestType);
}

bool usesDownloadPoint(int requestType)
{
    return requestType == Kind::DownloadChatFile || requestType == Kind::DownloadStoredFile
           || requestType == Kind::DownloadChatPicture || requestType == Kind::DownloadResumable;
}

bool isTemporary(int requestType)
{
    return requestType == Kind::UploadChatFile || requestType == Kind::UploadToCloud
           || requestType == Kind::UploadToGroup;
}

QString hashedName(const HttpRequestInfo& request)
{
    const QString hash = CommonFun::sha1Hex(request.getFileName());
    const QString suffix = QFileInfo(request.getFilePath()).suffix();
    return suffix.isEmpty() ? hash : hash + u'.' + suffix;
}

std::optional<Form> openingForm(const HttpRequestInfo& request)
{
    const int kind = request.getRequestType();
    const QString objectId = withoutSpaces(request.getObjectId());
    if (isUpload(kind))
        return uploadForm(request);
    if (usesDownloadPoint(kind)) {
        if (objectId.isEmpty())
            return std::nullopt;
        return kind == Kind::DownloadStoredFile ? storedFileForm(request, objectId) : chatFileForm(request, objectId);
    }
    if (kind == Kind::DownloadFromCloud) {
        if (objectId.isEmpty() || withoutSpaces(request.getCloudUserId()).isEmpty())
            return std::nullopt;
        return Form().id("objectId", request.getObjectId()).id("userId", request.getCloudUserId());
    }
    return Form().id("fileType", permanent);
}

bool isAccepted(const FormReply& reply)
{
    const QString serviceCode = reply.header("KVRetCode").section(u'_', -1);
    return reply.error == QNetworkReply::NoError && (serviceCode.isEmpty() || serviceCode == "s");
}

int resultCode(const JsonNode& root)
{
    const JsonNode code = root["code"];
    return root.isObject() && (code.isNull() || code.isInt()) ? code.toInt() : -1;
}

JsonNode jsonOf(const QString& body)
{
    return JsonNode::parseObject(body).value_or(JsonNode());
}

} // namespace FileService
