// Loads the style sheets that are kept in each folder's styles/ and built into the library.
#pragma once

#include <QHash>
#include <QString>

/// What the placeholders of a sheet stand for: {"accent", "#33af56"} fills every "@accent@".
using StyleValues = QHash<QString, QString>;

/// The sheet "<folder>/<name>", kept in src/<folder>/styles/<name>.qss, filled and scaled to the screen's DPI.
/// dpiScaleWidget() scales the sheets that it finds, so set this one after it.
QString loadStyleSheet(const QString& name, const StyleValues& values = {});

/// The same in design pixels, for a sheet whose lengths stay as they are or that dpiScaleWidget() will scale.
QString loadUnscaledStyleSheet(const QString& name, const StyleValues& values = {});
