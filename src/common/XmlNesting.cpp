#include "common/XmlNesting.h"

#include <algorithm>
#include <iterator>

namespace {

/// Markup whose inside the reader does not read for elements.
struct Section
{
    QStringView start;
    QStringView end;
};

constexpr Section sections[] = {{u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};

/// The position just after the section's end, or the end of the text.
qsizetype pastSection(QStringView text, qsizetype start, const Section& section)
{
    const qsizetype found = text.indexOf(section.end, start + section.start.size());
    return found < 0 ? text.size() : found + section.end.size();
}

/// A tag or declaration as far as its ">", which a quoted value does not end.
struct Markup
{
    qsizetype next = 0;
    bool selfClosing = false;
    bool opensBracket = false;
};

Markup markupAt(QStringView text, qsizetype start)
{
    Markup markup;
    QChar quote;
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[') {
            markup.opensBracket = true;
        } else if (c == u'>') {
            markup.next = i + 1;
            markup.selfClosing = text[i - 1] == u'/';
            return markup;
        }
    }
    markup.next = text.size();
    return markup;
}

} // namespace

bool isNestedTooDeeply(QStringView xml)
{
    int depth = 0;
    for (qsizetype i = xml.indexOf(u'<'); i >= 0; i = xml.indexOf(u'<', i)) {
        const QStringView rest = xml.mid(i);
        const auto section = std::find_if(std::begin(sections), std::end(sections), [rest](const Section& candidate) {
            return rest.startsWith(candidate.start);
        });
        if (section != std::end(sections)) {
            i = pastSection(xml, i, *section);
        } else {
            const Markup markup = markupAt(xml, i);
            if (rest.startsWith(u"<!")) {
                // Only a document type opens a bracket, for the declarations of its entities.
                if (markup.opensBracket)
                    return true;
            } else if (rest.startsWith(u"</")) {
                depth = std::max(0, depth - 1);
            } else if (!markup.selfClosing && ++depth > maxXmlDepth) {
                return true;
            }
            i = markup.next;
        }
    }
    return false;
}
