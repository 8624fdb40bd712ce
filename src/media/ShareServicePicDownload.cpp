#include "media/ShareServicePicDownload.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "common/log/Log.h"
#include "data/CUserInfo.h"
#include "http/HttpFunNew.h"

#include <QDir>

ShareServicePicDownload::ShareServicePicDownload(QObject* parent)
    : QObject(parent)
{
}

QString ShareServicePicDownload::pictureFolder()
{
    return CommonFun::userInfo()->getUserDataPath() + "/picRec/";
}

QString ShareServicePicDownload::picturePath(const QString& pictureName)
{
    if (!isSafeFileName(pictureName))
        return {};
    return pictureFolder() + pictureName + (pictureName.contains('.') ? "" : ".png");
}

void ShareServicePicDownload::downloadServicePicture(const QString& /*objectId*/, const QString& pictureName)
{
    logInfo("entry fun ServicePicDownload::downloadServicePicture().");
    m_pictureName = pictureName;
    const QString path = picturePath(pictureName);
    if (path.isEmpty()) {
        logFailure("the picture name is no file name");
        deleteLater();
        return;
    }
    QDir().mkpath(pictureFolder());

    HttpRequestInfo request;
    request.setRequestType(HttpRequestInfo::DownloadStoredFile);
    request.setObjectId(pictureName);
    request.setFileName(pictureName);
    request.setFilePath(path);
    request.setTransferId(pictureName);

    auto* const transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, &ShareServicePicDownload::slot_downloadFinished);
    // An expired login ends the transfer without a result.
    connect(transfer, &QObject::destroyed, this, &QObject::deleteLater);
    transfer->httpRequest(request);
    logInfo("exit ServicePicDownload::downloadServicePicture().");
}

void ShareServicePicDownload::slot_downloadFinished(const HttpResponseData& responseData)
{
    logInfo("entry fun ServicePicDownload::slot_downloadFinished().");
    if (!responseData.getErrorString().isEmpty())
        logFailure(responseData.getErrorString());
    else if (!QFileInfo(responseData.getFilePath()).isFile())
        logFailure("rename file failed");
    else
        emit signal_downloadServicePhotoSucess(responseData.getFilePath());
    logInfo("exit fun ServicePicDownload::slot_downloadFinished().");
    deleteLater();
}

void ShareServicePicDownload::logFailure(const QString& error) const
{
    logError("ServicePicDownload::slot_downloadFinished(),error,msg=" + error + ",objectId=" + m_pictureName);
}

#include "moc_ShareServicePicDownload.cpp"
