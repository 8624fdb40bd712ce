#include "common/CommonFun.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

const QLatin1String doubleSpace("  ");
const QLatin1String protectedDoubleSpace("&nbsp;&nbsp;");

/// Matches a whole tag, so that the search skips it, or else a web address as the first group.
const QRegularExpression& tagOrAddressPattern()
{
    static const QRegularExpression pattern(R"(<[a-z/!](?:=\s*"[^"]*"|=\s*'[^']*'|[^>])*+>)"
                                            R"(|((?:(?:http|https|ftp)://|www\.)\w+[.a-z0-9/:?%&=\-_+#;]*))",
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString anchorFor(const QString& address, const QString& style)
{
    // The address comes first: it cannot hold "@", so a style is never searched for placeholders.
    return QStringLiteral("<a onfocus='this.blur()' href='web://urllink//@URL@' target='_blank' @STYLE@>@URL@</a>")
        .replace("@URL@", address)
        .replace("@STYLE@", style);
}

} // namespace

void CommonFun::linkifyUrls(QString* text, const QString& style)
{
    // Protected spaces after an address would be taken for more of it.
    const QString source = QString(*text).replace(protectedDoubleSpace, doubleSpace);
    QString linked;
    int done = 0;
    for (auto matches = tagOrAddressPattern().globalMatch(source); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (const QString address = match.captured(1); !address.isEmpty()) {
            linked += source.mid(done, match.capturedStart() - done) + anchorFor(address, style);
            done = match.capturedEnd();
        }
    }
    if (linked.isEmpty())
        return;

    *text = linked + source.mid(done);
    escapeDoubleSpaces(*text);
}

void CommonFun::escapeDoubleSpaces(QString& text)
{
    text.replace(doubleSpace, protectedDoubleSpace);
}

void CommonFun::htmlToPlainText(QString& text)
{
    escapeDoubleSpaces(text);
    QTextDocument document;
    document.setHtml(text);
    text = document.toPlainText().replace("\n\n", "\n");
}

QString CommonFun::escapeLessThan(const QString& text)
{
    return QString(text).replace('<', "&lt;");
}

QString CommonFun::unescapeHtml(QString text)
{
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
}

void CommonFun::newlinesToBr(QString& text)
{
    text.replace('\n', "<br/>");
}

void CommonFun::linesToParagraphs(QString& text)
{
    const QStringList lines = text.split('\n');
    text.clear();
    for (const QString& line : lines)
        text += QString("<p>%1</p>\n").arg(line.isEmpty() ? "<br/>" : line);
}

QString CommonFun::colorToRgbText(QString color)
{
    constexpr int hexadecimal = 16;
    color.remove('#');
    QStringList channels;
    for (const QString& digits : {color.left(2), color.mid(2, 2), color.right(2)})
        channels << QString::number(digits.toInt(nullptr, hexadecimal));
    return channels.join(',');
}
