#include "controls/StyleSheets.h"

#include "common/Dpi.h"

#include <QFile>
#include <QRegularExpression>

QString loadStyleSheet(const QString& name, const StyleValues& values)
{
    return dpiScaleStyleSheet(loadUnscaledStyleSheet(name, values));
}

QString loadUnscaledStyleSheet(const QString& name, const StyleValues& values)
{
    QFile file(QStringLiteral(":/styles/%1.qss").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("There is no style sheet %s", qPrintable(name));
        return {};
    }

    QString sheet = QString::fromUtf8(file.readAll());
    for (auto value = values.begin(); value != values.end(); ++value)
        sheet.replace('@' + value.key() + '@', value.value());

    static const QRegularExpression placeholder(QStringLiteral(R"(@\w+@)"));
    if (const auto unfilled = placeholder.match(sheet); unfilled.hasMatch())
        qWarning("The style sheet %s has no value for %s", qPrintable(name), qPrintable(unfilled.captured()));
    return sheet;
}
