#include "http/DownloadFile.h"

#include "common/FileName.h"

#include <QSettings>

#include <algorithm>

DownloadFile::DownloadFile(const HttpRequestInfo& request)
    : m_request(request)
{
    const bool viaTmp = isResumable() || request.getRequestType() == HttpRequestInfo::DownloadStoredFile;
    m_file.setFileName(viaTmp ? request.getFilePath() + tmpSuffix : request.getFilePath());
}

bool DownloadFile::open()
{
    const bool resumes = isResumable() && m_request.getResume();
    if (!resumes) {
        m_file.remove();
        if (isResumable())
            QFile::remove(sideFilePath());
    }
    // Unbuffered, so that the side file never claims more than the disk has.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;

    // An offset beyond the data would leave a hole in the file.
    m_startOffset = resumes ? std::clamp<qint64>(m_request.getResumeOffset(), 0, m_file.size()) : 0;
    writeSideFile(false);
    return m_file.seek(m_startOffset);
}

void DownloadFile::restart()
{
    m_startOffset = 0;
    m_file.resize(0);
    m_file.seek(0);
    writeSideFile(true);
}

bool DownloadFile::append(const QByteArray& data)
{
    if (m_file.write(data) != data.size()) {
        m_writeError = m_file.errorString();
        return false;
    }
    writeSideFile(true);
    return true;
}

void DownloadFile::complete()
{
    m_file.resize(m_file.pos());
    m_file.close();
}

QString DownloadFile::resultPath() const
{
    return isResumable() ? m_request.getFilePath() : m_file.fileName();
}

bool DownloadFile::needsRename() const
{
    return !isResumable() && m_file.fileName().endsWith(tmpSuffix);
}

bool DownloadFile::isResumable() const
{
    const int kind = m_request.getRequestType();
    return kind == HttpRequestInfo::DownloadChatFile || kind == HttpRequestInfo::DownloadResumable;
}

QString DownloadFile::sideFilePath() const
{
    return m_file.fileName() + ".cfg";
}

void DownloadFile::writeSideFile(bool withProgress) const
{
    if (!isResumable())
        return;
    QSettings side(sideFilePath(), QSettings::IniFormat);
    side.setValue("FileInfo/file", m_request.getFilePath());
    side.setValue("FileInfo/fileName", m_request.getFileName());
    side.setValue("FileInfo/size", m_request.getFileSize());
    if (withProgress)
        side.setValue("FileInfo/TransferedSize", QString::number(m_file.pos()));
}
