// What a log site calls: one whole record, located at the caller's file and line.
#pragma once

#include <QString>

/// The place from which a function was called, when used as its default argument.
struct LogSite
{
    static LogSite here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }

    const char* file;
    int line;
};

void logDebug(const QString& text, LogSite site = LogSite::here());
void logInfo(const QString& text, LogSite site = LogSite::here());
void logWarning(const QString& text, LogSite site = LogSite::here());
void logError(const QString& text, LogSite site = LogSite::here());
