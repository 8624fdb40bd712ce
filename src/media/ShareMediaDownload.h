// Fetches one media file of a shared post, reports the outcome and deletes itself.
#pragma once

#include "media/MediaFileType.h"

#include <QObject>

class HttpResponseData;

class ShareMediaDownload : public QObject
{
    Q_OBJECT

public:
    explicit ShareMediaDownload(QObject* parent = nullptr);

    /// A request that lacks a required value fails before this returns.
    void downloadMediaFile(const QString& sessionId, const QString& sequenceId, MediaFileType type,
                           const QString& filePath, const QString& fileId);

signals:
    void singal_downloadFinished(bool bSuccess, const QString& strSessionId, const QString& strSequenceId,
                                 MediaFileType eType, const QString& strFilePath, const QString& strFileId);

private slots:
    void slot_downloadFinished(const HttpResponseData& responseData);

private:
    QString m_sessionId;
    QString m_sequenceId;
    MediaFileType m_type = MediaFileType::ChatFile;
    QString m_filePath;
    QString m_fileId;
};
