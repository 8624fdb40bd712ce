/*
 * Reads the template once, in the constructor, and keeps the scaled text, so that fill() only
 * inserts values.
 */
#include "feed/HtmlTemplate.h"

#include "common/Dpi.h"
#include "common/log/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

HtmlTemplate::HtmlTemplate(const QString& relativePath)
{
    QFile file(relativePath);
    if (!file.exists())
        file.setFileName(QCoreApplication::applicationDirPath() + '/' + relativePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logWarning("Cannot read the template " + relativePath);
        return;
    }

    QTextStream stream(&file);
    // Has to come before readAll(), since a Qt 5 text stream otherwise decodes with the locale's
    // codec.
    stream.setCodec("UTF-8");
    m_text = dpiScaleStyleSheet(stream.readAll());
}
