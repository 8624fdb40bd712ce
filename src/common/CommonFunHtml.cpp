#include "common/CommonFun.h"

#include "common/Palette.h"
#include "data/SysUIData.h"
#include "host/HostContext.h"

#include <QDomDocument>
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
    return QString("<a onfocus='this.blur()' href='web://urllink//%1' target='_blank' %2>%1</a>").arg(address, style);
}

QString linkColor()
{
    const HostContext* context = CommonFun::globalData();
    const SysUIData* theme = context ? context->sysUIData() : nullptr;
    return !theme || theme->isBuiltInSkin() ? colorThemeGreen : theme->getThemeColor();
}

QString linkAttributes(const QString& spanStyle)
{
    const QString style = spanStyle + "color: " + linkColor() + ';';
    return QString(R"(style="%1" class="UNITECLASS")").arg(style.toHtmlEscaped());
}

/// The editor's paragraphs without the document around them.
QString paragraphsOf(const QString& html)
{
    const QLatin1String endTag("</p>");
    const int start = html.indexOf("<p");
    const int end = html.lastIndexOf(endTag);
    return start >= 0 && end > start ? html.mid(start, end + endTag.size() - start) : html;
}

/// The spans directly inside the first paragraph and the elements after it.
QList<QDomElement> paragraphSpans(const QDomDocument& document)
{
    QList<QDomElement> spans;
    const QDomElement body = document.firstChildElement("html").firstChildElement("body");
    for (auto block = body.firstChildElement("p"); !block.isNull(); block = block.nextSiblingElement()) {
        for (auto span = block.firstChildElement("span"); !span.isNull(); span = span.nextSiblingElement("span"))
            spans << span;
    }
    return spans;
}

} // namespace

QString CommonFun::formatMessageHtml(const QString& html, bool plainText)
{
    QString result = plainText ? html : paragraphsOf(html);
    QString linkStyle;
    if (plainText) {
        escapeDoubleSpaces(result);
    } else if (QDomDocument document; document.setContent(html)) {
        for (const QDomElement& span : paragraphSpans(document)) {
            if (const QString style = span.attribute("style"); linkStyle.isEmpty() && !style.isEmpty())
                linkStyle = linkAttributes(style);

            const QString text = span.firstChild().toText().data();
            QString protectedText = text;
            escapeDoubleSpaces(protectedText);
            result.replace(text, protectedText);
        }
    }
    linkifyUrls(&result, linkStyle);
    return result;
}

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
