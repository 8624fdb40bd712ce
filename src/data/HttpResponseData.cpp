#include "data/HttpResponseData.h"

#include "data/JsonFields.h"

namespace {

const JsonFields<HttpResponseData> dataFields{
    {"needUpload", &HttpResponseData::setNeedUpload},
    {"needUpload", &HttpResponseData::setDataNeedUpload},
    {"uploadUrl", &HttpResponseData::setUploadUrl},
    {"userId", &HttpResponseData::setUserId},
    {"fileId", &HttpResponseData::setFileId},
    {"folderId", &HttpResponseData::setFolderId},
    {"fileUrl", &HttpResponseData::setFileUrl},
    {"url", &HttpResponseData::setDataUrl},
    {"range", &HttpResponseData::setRange},
    {"uploadIp", &HttpResponseData::setUploadIp},
    {"requestId", &HttpResponseData::setDataRequestId},
    {"qorvAccessKeyId", &HttpResponseData::setDataQorvAccessKeyId},
    {"callbackUri", &HttpResponseData::setCallbackUri},
    {"bucketName", &HttpResponseData::setBucketName},
};

const JsonFields<HttpResponseData> topLevelFields{
    {"code", &HttpResponseData::setCode},
    {"requestId", &HttpResponseData::setRequestId},
    {"url", &HttpResponseData::setUrl},
    {"isBrimo", &HttpResponseData::setIsBrimo},
};

// Each of the two storages has its own credentials.
const JsonFields<HttpResponseData> brimoFields{
    {"authorization", &HttpResponseData::setAuthorization},
    {"date", &HttpResponseData::setDate},
};

const JsonFields<HttpResponseData> qorvFields{
    {"qorvAccessKeyId", &HttpResponseData::setQorvAccessKeyId},
    {"callbackuri", &HttpResponseData::setCallbackuri},
};

} // namespace

HttpResponseData HttpResponseData::parseFileServiceReply(const QString& body, bool* parsed)
{
    const auto root = JsonNode::parseObject(body);
    if (parsed)
        *parsed = root.has_value();
    if (!root)
        return {};

    HttpResponseData reply = topLevelFields.read(*root);
    dataFields.read((*root)["data"], reply);
    (reply.m_isBrimo ? brimoFields : qorvFields).read(*root, reply);
    return reply;
}
