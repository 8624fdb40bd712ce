#include "api/AvatarRequest.h"

#include "common/CommonFun.h"

#include <QFileInfo>

namespace {

constexpr auto jpegSuffix = ".jpg";

} // namespace

HttpRequestInfo avatarRequest(const QString& transferId, const QString& photoName, const QString& filePath, int tag,
                              const QString& callerData)
{
    const bool namesType = photoName.contains(u'.');
    // A dot in a folder's name is no extension of the file.
    const bool pathNamesType = QFileInfo(filePath).fileName().contains(u'.');

    HttpRequestInfo request;
    request.setObjectId(namesType ? photoName.left(photoName.lastIndexOf(u'.')) : photoName);
    request.setFileName(namesType ? photoName : photoName + jpegSuffix);
    request.setRequestType(HttpRequestInfo::DownloadStoredFile);
    request.setFilePath(pathNamesType ? filePath : filePath + jpegSuffix);
    request.setTransferId(transferId);
    request.setSelfUserId(CommonFun::selfUserId());
    request.setTag(tag);
    request.setCallerData(callerData);
    return request;
}
