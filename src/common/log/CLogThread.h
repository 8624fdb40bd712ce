// Writes queued log records, so that the GUI thread never waits for the disk.
#pragma once

#include "common/log/LogItem.h"

#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

#include <optional>

class CLogFile;

/// The host starts it, and stops it and waits for it before destroying it.
class CLogThread : public QThread
{
    Q_OBJECT

public:
    CLogThread() = default;

    void enqueue(int level, const QString& location, const QString& text);
    void enqueue(const LogItem& item);

    /// A record taken from the queue while there is no writer is dropped.
    void setWriter(CLogFile* writer);
    CLogFile* writer() const;

    /// Ends the thread after the record in hand; what is still queued is not written.
    void stop();

protected:
    void run() override;

private:
    std::optional<LogItem> waitForRecord();

    bool m_stopRequested = false;
    mutable QMutex m_mutex;
    QWaitCondition m_queueNotEmpty;
    QQueue<LogItem> m_queue;
    CLogFile* m_writer = nullptr;
};
