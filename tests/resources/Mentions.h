// Finds the pictures, icon-font glyphs and translation keys that a source file names.
#pragma once

#include <QStringList>

struct SourceFile
{
    QString path;
    QString text;
};

/// The code, forms, style sheets and pages below a folder, without their comment lines.
QList<SourceFile> readSources(const QString& folder);

/// As paths below the application folder.
QStringList picturesIn(const SourceFile& source);
/// As four hexadecimal digits.
QStringList glyphsIn(const SourceFile& source);
/// As "context/key". A text that is Chinese already is no key.
QStringList keysIn(const SourceFile& source);
