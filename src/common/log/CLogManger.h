// The logging front end: builds records and queues them on the host's log thread.
#pragma once

#include "common/log/LogItem.h"

#include <QObject>

class CLogFile;
class CLogThread;

/// For the GUI thread only. Records are dropped until the host context holds a log thread.
class CLogManger : public QObject
{
    Q_OBJECT

public:
    static CLogManger* instance();

    void setLevel(int level);
    void setLocation(const QString& location);

    /// Appends to the record being built; the piece "\n" ends it and queues it.
    CLogManger& operator<<(const char* piece);
    CLogManger& operator<<(const QString& piece);
    CLogManger& operator<<(int value);
    CLogManger& operator<<(bool value);

    /// Queues a whole record and leaves the one being built alone.
    void writeLog(int level, const QString& location, const QString& text);

    void clear();
    void flush();

private:
    CLogManger() = default;
    void attachToHost();

    CLogFile* m_writer = nullptr;
    CLogThread* m_logThread = nullptr;
    LogItem m_record;
};
