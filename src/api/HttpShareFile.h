// The client of the group file service: records a file shared into a group chat, lists and deletes those records.
#pragma once

#include "api/DirectoryTypes.h"
#include "http/FormClient.h"

/// Serves one call and then deletes itself, never repeating it. A call ends in one of its signals, unless the login
/// has expired. The first two arguments of each operation are the caller's and are not read.
class HttpShareFile : public FormClient
{
    Q_OBJECT

public:
    explicit HttpShareFile(QObject* parent = nullptr);

    /// Only the file's download id, name and size are sent, not its content.
    void upLoad(const QString&, const QString&, const QString& fileDownId, const QString& fileName,
                const QString& roomJid, const QString& fileSize);
    /// One page of the group's files that match the value.
    void downLoadAll(const QString&, const QString&, const QString& roomJid, const QString& index, const QString& page,
                     const QString& value);
    void downLoad(const QString&, const QString&, const QString& roomJid, const QString& index, const QString& page);
    /// "fileId" is the record's id that an upload reported.
    void deleLoad(const QString&, const QString&, QString roomJid, const QString& fileId);

signals:
    void signal_deleteSuccess(const QString& strRoomJid, const QString& fileid);
    void signal_deleteFailed(const QString& strRoomJid, const QString& fileid);
    /// The listing holds the room's JID as its one key, or nothing when no file matched.
    void signal_searchFileInfoRecved(const QString& strRoomJid, const SharedFileListing& listing);
    void signal_searchfileInfosFailed(const QString& roomjid);
    void signal_mucpageFileInfoRecved(const QString& roomjid, const SharedFileListing& listing);
    void signal_downPagefileInfosFailed(const QString& roomjid);
    /// "deleid" is the id of the new record, which deleLoad() takes; "fileid" the download id of the call.
    void signal_mucShareFileUploadSuccess(const QString& roomjid, const QString& deleid, const QString& fileid);
    void signal_mucShareFileUploadFailed(const QString& roomjid, const QString& fileid);

private slots:
    void slot_UpLoadFinished(const FormReply& formReply);
    void slot_DownLoadAllFinished(const FormReply& formReply);
    void slot_DownLoadFinished(const FormReply& formReply);
    void slot_DeleLoadFinished(const FormReply& formReply);

private:
    void logFailedSend(const FormReply& reply) override;

    QString m_roomJid;
    QString m_fileId;
    QString m_fileDownId;
    /// 1 upload, 2 listing, 3 deletion: what the time-out line names.
    int m_type = 0;
};
