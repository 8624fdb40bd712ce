// The outcome of one transfer, and what the file service answered on the way.
#pragma once

#include "data/Field.h"

class HttpResponseData
{
public:
    /// A body that is no JSON object has the code 0 like a success, since a redirect comes without one; `parsed` tells
    /// the two apart.
    static HttpResponseData parseFileServiceReply(const QString& body, bool* parsed = nullptr);

    /// The HTTP status or the service's code of a failure, in decimal.
    MURMEL_FIELD(QString, statusText, StatusText)
    /// Empty on success.
    MURMEL_FIELD(QString, errorString, ErrorString)
    /// The downloaded file.
    MURMEL_FIELD(QString, filePath, FilePath)
    MURMEL_FIELD(QString, sizeText, SizeText)
    MURMEL_FIELD(QString, sharedFileId, SharedFileId)

    // Echoed from the request.
    MURMEL_FIELD(QString, transferId, TransferId)
    MURMEL_FIELD(int, tag, Tag)
    MURMEL_FIELD(QString, callerData, CallerData)

    // The top level of the reply.
    MURMEL_FIELD(int, code, Code)
    MURMEL_FIELD(bool, isBrimo, IsBrimo)
    MURMEL_FIELD(QString, url, Url)
    MURMEL_FIELD(QString, requestId, RequestId)
    MURMEL_FIELD(QString, qorvAccessKeyId, QorvAccessKeyId)
    MURMEL_FIELD(QString, callbackuri, Callbackuri)
    MURMEL_FIELD(QString, authorization, Authorization)
    MURMEL_FIELD(QString, date, Date)

    // The reply's "data" object.
    MURMEL_FIELD(QString, needUpload, NeedUpload)
    MURMEL_FIELD(QString, uploadUrl, UploadUrl)
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, fileId, FileId)
    MURMEL_FIELD(QString, folderId, FolderId)
    MURMEL_FIELD(QString, fileUrl, FileUrl)
    MURMEL_FIELD(QString, dataUrl, DataUrl)
    MURMEL_FIELD(QString, range, Range)
    MURMEL_FIELD(QString, dataNeedUpload, DataNeedUpload)
    MURMEL_FIELD(QString, uploadIp, UploadIp)
    MURMEL_FIELD(QString, dataRequestId, DataRequestId)
    MURMEL_FIELD(QString, dataQorvAccessKeyId, DataQorvAccessKeyId)
    MURMEL_FIELD(QString, callbackUri, CallbackUri)
    MURMEL_FIELD(QString, bucketName, BucketName)
};

Q_DECLARE_METATYPE(HttpResponseData)
