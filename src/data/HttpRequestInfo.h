// Describes one upload to or download from the file service.
#pragma once

#include "data/Field.h"

class HttpRequestInfo
{
public:
    /// The kinds 7, 8, 11 and 12 only post a form to the caller's own URL.
    enum RequestType : int {
        UploadPicture = 1,
        AskUploadAddress = 2,
        UploadChatFile = 3,
        DownloadChatFile = 4,
        DownloadStoredFile = 5,
        DownloadChatPicture = 6,
        UploadToCloud = 9,
        DownloadFromCloud = 10,
        UploadToGroup = 13,
        DownloadResumable = 14,
    };

    /// A kind that uploads or downloads also selects the URL.
    void setRequestType(int requestType);

    MURMEL_READ_FIELD(int, requestType, RequestType)
    /// The local file to upload, or to write the download to.
    MURMEL_FIELD(QString, filePath, FilePath)
    MURMEL_FIELD(QString, fileName, FileName)
    /// SHA-1 of the contents, in upper-case hexadecimal.
    MURMEL_FIELD(QString, fileHash, FileHash)
    /// In decimal.
    MURMEL_FIELD(QString, fileSize, FileSize)
    /// Comes back in the result, like the tag and the caller data.
    MURMEL_FIELD(QString, transferId, TransferId)
    MURMEL_FIELD(QString, url, Url)
    MURMEL_FIELD(int, tag, Tag)
    MURMEL_FIELD(QString, sender, Sender)
    /// An address, or the group that a file is shared with.
    MURMEL_FIELD(QString, receiver, Receiver)
    MURMEL_FIELD(QString, objectId, ObjectId)
    /// The download failed once and is being sent again.
    MURMEL_FIELD(bool, downloadAgain, DownloadAgain)
    MURMEL_FIELD(bool, isThumbnail, IsThumbnail)
    /// The download continues a partial file at the resume offset.
    MURMEL_FIELD(bool, resume, Resume)
    MURMEL_FIELD(qint64, resumeOffset, ResumeOffset)
    MURMEL_FIELD(QString, folderId, FolderId)
    MURMEL_FIELD(QString, cloudUserId, CloudUserId)
    MURMEL_FIELD(QString, selfUserId, SelfUserId)
    /// The chat and the message that a received file belongs to.
    MURMEL_FIELD(QString, sessionId, SessionId)
    MURMEL_FIELD(QString, sequence, Sequence)
    MURMEL_FIELD(QString, callerData, CallerData)
};
