#include "data/HttpRequestInfo.h"

#include "common/CUrlInfo.h"

void HttpRequestInfo::setRequestType(int requestType)
{
    m_requestType = requestType;
    switch (requestType) {
    case UploadPicture:
    case AskUploadAddress:
    case UploadChatFile:
    case UploadToCloud:
    case UploadToGroup:
        m_url = CUrlInfo::getUploadFileUrl();
        break;
    case DownloadChatFile:
    case DownloadStoredFile:
    case DownloadChatPicture:
    case DownloadResumable:
        m_url = CUrlInfo::getDownloadPointUrl();
        break;
    case DownloadFromCloud:
        m_url = CUrlInfo::getDownCloudFileUrl();
        break;
    default:
        break;
    }
}
