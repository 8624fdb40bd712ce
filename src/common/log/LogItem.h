// One log record on its way to the file.
#pragma once

#include <QString>

/// Levels are plain ints at the interface, since the host may log with its own.
namespace LogLevel {
enum : int { Trace = 1, Debug, Info, Warn, Error, Fatal };
}

struct LogItem
{
    int level = LogLevel::Debug;
    QString location;
    QString text;
};
