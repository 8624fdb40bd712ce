// CommonFun: a message as it is shown, with its links in the colour of the host's theme.
#include "common/CommonFun.h"

#include "common/Palette.h"
#include "common/XmlNesting.h"
#include "data/SysUIData.h"
#include "host/HostContext.h"

#include <QDomDocument>

namespace {

QString linkColor()
{
    const HostContext* context = CommonFun::globalData();
    const SysUIData* theme = context ? context->sysUIData() : nullptr;
    return !theme || theme->isBuiltInSkin() ? colorThemeGreen : theme->getThemeColor();
}

QString linkAttributes(const QString& spanStyle)
{
    const QString style = spanStyle + QStringLiteral("color: @UINT_COLOR@;").replace("@UINT_COLOR@", linkColor());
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
    } else if (QDomDocument document; !isNestedTooDeeply(html) && document.setContent(html)) {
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
