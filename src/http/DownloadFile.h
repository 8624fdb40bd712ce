// The local file that a download is written to, with the side file that lets a later download resume.
#pragma once

#include "data/HttpRequestInfo.h"

#include <QFile>

class DownloadFile
{
public:
    explicit DownloadFile(const HttpRequestInfo& request);

    bool open();
    /// The bytes that an earlier download left, which need not be asked for again.
    qint64 startOffset() const { return m_startOffset; }
    /// Gives up what an earlier download left.
    void restart();
    bool append(const QByteArray& data);
    /// Closes a complete file, without whatever an earlier download left beyond its end.
    void complete();

    /// By this download.
    qint64 bytesWritten() const { return m_file.pos() - m_startOffset; }
    /// Empty while all is well.
    QString writeError() const { return m_writeError; }
    /// The path that results name. For a resumable download it is the final one, although the data stays in ".tmp"
    /// until the receiver moves it.
    QString resultPath() const;
    /// Whether a complete file still has to lose its ".tmp".
    bool needsRename() const;

private:
    bool isResumable() const;
    QString sideFilePath() const;
    void writeSideFile(bool withProgress) const;

    const HttpRequestInfo m_request;
    QFile m_file;
    qint64 m_startOffset = 0;
    QString m_writeError;
};
