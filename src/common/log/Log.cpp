#include "common/log/Log.h"

#include "common/log/CLogManger.h"

namespace {

void log(int level, const QString& text, LogSite site)
{
    // Where the sources lay when they were built is of no use to the log's reader.
    const QString file = QString::fromUtf8(site.file).section("/src/", -1);
    CLogManger::instance()->writeLog(level, file + ':' + QString::number(site.line), text);
}

} // namespace

void logDebug(const QString& text, LogSite site)
{
    log(LogLevel::Debug, text, site);
}

void logInfo(const QString& text, LogSite site)
{
    log(LogLevel::Info, text, site);
}

void logWarning(const QString& text, LogSite site)
{
    log(LogLevel::Warn, text, site);
}

void logError(const QString& text, LogSite site)
{
    log(LogLevel::Error, text, site);
}
