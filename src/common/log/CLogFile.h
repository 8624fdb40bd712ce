// Writes log lines to one file and keeps its size bounded by rotating it into numbered backups.
#pragma once

#include <QFile>
#include <QMutex>

/// One line of the log, line feed included.
QString formatLogLine(const QString& time, const QString& levelName, const QString& location, const QString& text);

/// Every operation is safe to call from any thread. Records are dropped while the file is not open.
class CLogFile
{
public:
    explicit CLogFile(const QString& filePath);

    void write(int level, const QString& location, const QString& text);
    void flush();
    void close();
    void reopen();

    /// Empties the log and leaves the backups alone.
    void clear();

    /// Makes the file backup 1, moving the older ones up. A file that can't be renamed is written on instead.
    void rotate();

    void setMaxBackups(int count);
    void setMaxFileSizeKB(qint64 kilobytes);

    bool isLevelEnabled(int level) const;
    QString fileName() const;
    static QString levelName(int level);

private:
    // These need the mutex held.
    void openFile();
    void rotateFile();
    void moveToBackups();

    const QString m_filePath;
    qint64 m_maxFileSize = 10 * 1024 * 1024;
    int m_maxBackups = 10;
    QFile m_file;
    QMutex m_mutex;
};
