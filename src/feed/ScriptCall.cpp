#include "feed/ScriptCall.h"

QString scriptArgument(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '\\':
        case '\'':
            quoted += '\\';
            quoted += character;
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        // The script engine ends a line at these two as well.
        case QChar::LineSeparator:
            quoted += QLatin1String("\\u2028");
            break;
        case QChar::ParagraphSeparator:
            quoted += QLatin1String("\\u2029");
            break;
        default:
            quoted += character;
        }
    }
    return quoted + '\'';
}

QString scriptArgument(const char* text)
{
    return scriptArgument(QString::fromUtf8(text));
}

QString scriptArgument(bool flag)
{
    return scriptArgument(flag ? 1 : 0);
}

QString scriptArgument(int number)
{
    return scriptArgument(QString::number(number));
}

QString scriptArgument(ScriptLiteral literal)
{
    switch (literal) {
    case ScriptLiteral::Zero:
        return QStringLiteral("0");
    case ScriptLiteral::One:
        return QStringLiteral("1");
    case ScriptLiteral::True:
        return QStringLiteral("true");
    }
    Q_UNREACHABLE();
}
