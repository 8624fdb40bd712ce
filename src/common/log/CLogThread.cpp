/*
 * Callers append records to a queue, and the thread's loop takes them out one at a time, in the
 * order they came, and hands them to the writer. One mutex guards the queue, the writer and the
 * stop flag.
 */
#include "common/log/CLogThread.h"

#include "common/log/CLogFile.h"

#include <atomic>

namespace {

// Caps a burst at about 10,000 records a second.
constexpr unsigned recordsBetweenPauses = 100;
constexpr unsigned long pauseMilliseconds = 10;
std::atomic<quint64> recordsTaken = 0;

} // namespace

void CLogThread::enqueue(int level, const QString& location, const QString& text)
{
    enqueue(LogItem{level, location, text});
}

void CLogThread::enqueue(const LogItem& item)
{
    const QMutexLocker lock(&m_mutex);
    m_queue.enqueue(item);
    m_queueNotEmpty.wakeAll();
}

void CLogThread::setWriter(CLogFile* writer)
{
    const QMutexLocker lock(&m_mutex);
    m_writer = writer;
}

CLogFile* CLogThread::writer() const
{
    const QMutexLocker lock(&m_mutex);
    return m_writer;
}

void CLogThread::stop()
{
    const QMutexLocker lock(&m_mutex);
    m_stopRequested = true;
    m_queueNotEmpty.wakeAll();
}

void CLogThread::run()
{
    // The mutex is free again by the time the record is written, so a slow disk holds up no caller
    // of enqueue.
    while (const std::optional<LogItem> item = waitForRecord()) {
        if (CLogFile* file = writer())
            file->write(item->level, item->location, item->text);
        if (++recordsTaken % recordsBetweenPauses == 0)
            msleep(pauseMilliseconds);
    }
}

std::optional<LogItem> CLogThread::waitForRecord()
{
    const QMutexLocker lock(&m_mutex);
    // A wait can end without a record, so both conditions are tested again after each wake. The
    // stop flag is never reset: a run begun after stop() ends at once.
    while (m_queue.isEmpty() && !m_stopRequested)
        m_queueNotEmpty.wait(&m_mutex);
    if (m_stopRequested)
        return std::nullopt;
    return m_queue.dequeue();
}

#include "moc_CLogThread.cpp"
