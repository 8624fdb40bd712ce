/*
 * Collects streamed pieces into one pending record and hands it to the log thread when a piece is
 * exactly "\n". The level and location stay set for later records; only the text is cleared.
 */
#include "common/log/CLogManger.h"

#include "common/log/CLogFile.h"
#include "common/log/CLogThread.h"

CLogManger* CLogManger::instance()
{
    static auto* const frontEnd = new CLogManger;
    // Tried again on each call until there is a log thread.
    if (!frontEnd->m_logThread)
        frontEnd->attachToHost();
    return frontEnd;
}

void CLogManger::setLevel(int level)
{
    m_record.level = level;
}

void CLogManger::setLocation(const QString& location)
{
    m_record.location = location;
}

CLogManger& CLogManger::operator<<(const char* piece)
{
    // A line feed within a longer piece, or one passed as a QString, is just text and does not end
    // the record.
    if (qstrcmp(piece, "\n") != 0)
        return *this << QString::fromUtf8(piece);
    writeLog(m_record.level, m_record.location, m_record.text);
    m_record.text.clear();
    return *this;
}

CLogManger& CLogManger::operator<<(const QString& piece)
{
    m_record.text += piece;
    return *this;
}

CLogManger& CLogManger::operator<<(int value)
{
    return *this << QString::number(value);
}

CLogManger& CLogManger::operator<<(bool value)
{
    // Logged as 1 or 0.
    return *this << int(value);
}

void CLogManger::writeLog(int level, const QString& location, const QString& text)
{
    // Without a log thread the record is dropped.
    if (m_logThread)
        m_logThread->enqueue(level, location, text);
}

void CLogManger::clear()
{
    // Goes straight to the writer, not through the log thread as records do.
    if (m_writer)
        m_writer->clear();
}

void CLogManger::flush()
{
    if (m_writer)
        m_writer->flush();
}

#include "moc_CLogManger.cpp"
