// Builds the text of a call into a page's script. Every value is quoted here and nowhere else.
#pragma once

#include <QString>
#include <QStringList>

/// An argument that is written without quotes, for the few page functions that take one.
enum class ScriptLiteral { Zero, One, True };

/// A single-quoted string that reaches the page unchanged, whatever the text holds.
QString scriptArgument(const QString& text);
QString scriptArgument(const char* text);
/// '1' or '0'.
QString scriptArgument(bool flag);
/// The number in decimal, quoted.
QString scriptArgument(int number);
QString scriptArgument(ScriptLiteral literal);

/// scriptCallJoinedBy(", ", "refreshPic", id, url) gives refreshPic('…', '…').
template <typename... Arguments>
QString scriptCallJoinedBy(QLatin1String separator, const char* function, const Arguments&... arguments)
{
    return QLatin1String(function) + '(' + QStringList{scriptArgument(arguments)...}.join(separator) + ')';
}

/// scriptCall("showInfo", true, text) gives showInfo('1','…').
template <typename... Arguments>
QString scriptCall(const char* function, const Arguments&... arguments)
{
    return scriptCallJoinedBy(QLatin1String(","), function, arguments...);
}
