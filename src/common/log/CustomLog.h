// A second log format, whose layout comes from template files below the working folder.
#pragma once

#include <QString>

QString customLogHeader();
QString customLogTemplate();

/// The template, read once, with %1 to %9 filled. The eighth field is escaped to stand between double quotes.
QString formatCustomLogRecord(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                              const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                              const QString& a9);

/// The sequence number at the head of a record's line; 1 when there is none.
quint64 customLogSequence(const QString& line);
