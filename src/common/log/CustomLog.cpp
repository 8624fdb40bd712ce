/*
 * Builds a record by filling a layout read from disk with nine fields, and reads the sequence
 * number back out of a finished line.
 */
#include "common/log/CustomLog.h"

#include <QFile>
#include <QStringList>

namespace {

QString readText(const QString& path)
{
    // A file that cannot be opened gives the same empty text as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Unlike QString::arg, this gives each marker its own field also when the layout leaves some out.
QString fillMarkers(const QString& layout, const QStringList& fields)
{
    QString record;
    // One pass over the layout: a "%2" inside a field's own text is copied as it stands, not
    // filled again.
    for (int i = 0; i < layout.size(); ++i) {
        const bool isMarker = layout[i] == '%' && i + 1 < layout.size() && layout[i + 1] >= '1' && layout[i + 1] <= '9';
        if (isMarker)
            record += fields.value(layout[++i].digitValue() - 1);
        else
            record += layout[i];
    }
    return record;
}

} // namespace

QString customLogHeader()
{
    return readText("Resources/CustomLog/LogHeader.txt");
}

QString customLogTemplate()
{
    return readText("Resources/CustomLog/LogTemplate.txt");
}

QString formatCustomLogRecord(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                              const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                              const QString& a9)
{
    // If the template cannot be read at the first call, records stay empty until the program
    // restarts.
    static const QString layout = customLogTemplate();
    const QString quotable = QString(a8).replace('"', "\"\"").replace('\n', "\\n");
    return fillMarkers(layout, {a1, a2, a3, a4, a5, a6, a7, quotable, a9});
}

quint64 customLogSequence(const QString& line)
{
    // The search starts at 1 to pass over the opening quote. A line that starts with "7-42", gives
    // 42, the digits between the first dash and the closing quote.
    const QString head = line.left(line.indexOf('"', 1));
    bool isNumber = false;
    const quint64 sequence = head.midRef(head.indexOf('-') + 1).toULongLong(&isNumber);
    return isNumber ? sequence : 1;
}
