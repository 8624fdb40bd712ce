/*
 * Appends formatted records to a file and rotates it once it reaches its size limit. The public
 * operations take the mutex and then call the private helpers, which must not lock again because
 * the mutex is not recursive. Opening, clearing and rotating all end in openFile. If that fails,
 * write() drops records until a later call opens the file.
 */
#include "common/log/CLogFile.h"

#include "common/log/LogItem.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace {

constexpr int minLevel = 0;

// QFile::rename would fall back on copying, which gains nothing here and can leave half a file.
bool renameFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString formatLogLine(const QString& time, const QString& levelName, const QString& location, const QString& text)
{
    // All four values go in with one arg() call, so a "%1" inside the logged text is not taken for
    // a marker.
    return QStringLiteral("[%1][%2][%3]: %4\n").arg(time, levelName, location, text);
}

CLogFile::CLogFile(const QString& filePath)
    : m_filePath(filePath)
    , m_file(filePath)
{
    reopen();
}

void CLogFile::write(int level, const QString& location, const QString& text)
{
    if (!isLevelEnabled(level))
        return;
    const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz");
    // Done before locking, to hold the mutex only for the file itself. Line feeds inside the text
    // become "\r\n" as well.
    const QByteArray line = formatLogLine(time, levelName(level), location, text).toUtf8().replace('\n', "\r\n");

    const QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_file.write(line);
    // Appending starts at the end of the file, so the position includes what was there before. The
    // check follows the write, so a file can pass the limit by part of its last record.
    if (m_file.pos() >= m_maxFileSize)
        rotateFile();
}

void CLogFile::flush()
{
    const QMutexLocker lock(&m_mutex);
    if (m_file.isOpen())
        m_file.flush();
}

void CLogFile::close()
{
    const QMutexLocker lock(&m_mutex);
    m_file.close();
}

void CLogFile::reopen()
{
    const QMutexLocker lock(&m_mutex);
    openFile();
}

void CLogFile::clear()
{
    const QMutexLocker lock(&m_mutex);
    // Closes the file before deleting it; openFile then creates an empty one.
    m_file.remove();
    openFile();
}

void CLogFile::rotate()
{
    const QMutexLocker lock(&m_mutex);
    rotateFile();
}

void CLogFile::setMaxBackups(int count)
{
    const QMutexLocker lock(&m_mutex);
    m_maxBackups = count;
}

void CLogFile::setMaxFileSizeKB(qint64 kilobytes)
{
    const QMutexLocker lock(&m_mutex);
    // Takes effect with the next record written.
    m_maxFileSize = kilobytes * 1024;
}

bool CLogFile::isLevelEnabled(int level) const
{
    return level >= minLevel;
}

QString CLogFile::fileName() const
{
    return QFileInfo(m_filePath).fileName();
}

QString CLogFile::levelName(int level)
{
    constexpr std::array names{"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    // The names must stay in the order of the levels, from Trace to Fatal. Any other level has an
    // empty name.
    return level >= LogLevel::Trace && level <= LogLevel::Fatal ? names[level - LogLevel::Trace] : "";
}

void CLogFile::openFile()
{
    m_file.close();
    m_file.open(QIODevice::ReadWrite | QIODevice::Append);
}

void CLogFile::rotateFile()
{
    // Closing writes out what is buffered before the file is renamed or removed.
    m_file.close();
    // With no backups allowed, the old content is discarded.
    if (m_maxBackups > 0)
        moveToBackups();
    else
        m_file.remove();
    openFile();
}

void CLogFile::moveToBackups()
{
    const auto backup = [this](int number) { return m_filePath + '.' + QString::number(number); };

    // The live file steps aside first: if it is stuck, every further record would otherwise push out a backup.
    if (!renameFile(m_filePath, backup(0)))
        return;
    QFile::remove(backup(m_maxBackups));
    // Goes from the highest number down so that each target is free: with three backups, 2 becomes
    // 3, 1 becomes 2 and 0 becomes 1. Gaps merely make a rename fail.
    for (int number = m_maxBackups - 1; number >= 0; --number)
        renameFile(backup(number), backup(number + 1));
}
