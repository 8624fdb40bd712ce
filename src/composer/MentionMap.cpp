/*
 * Remembers user ids by name and puts them back into the editor's HTML. withSpans() passes tags
 * through untouched and hands only the text between them to textWithSpans().
 */
#include "composer/MentionMap.h"

#include "feed/HtmlScanner.h"
#include "feed/TemplateValues.h"

namespace {

constexpr auto spanMarkup = "<span jid='@UID@' name='@NAME@'>@@NAME@&nbsp;</span>";

// "Ann" matches "Ann, hi" and "Ann" at the end, but not "Anna".
bool startsWithWord(QStringView text, const QString& word)
{
    return text.startsWith(word) && (text.size() == word.size() || !text[word.size()].isLetterOrNumber());
}

} // namespace

QString MentionMap::add(const QMap<QString, QString>& names)
{
    QString text;
    for (auto person = names.cbegin(); person != names.cend(); ++person) {
        m_userIds.insert(person.value(), person.key());
        text += '@' + person.value() + QChar(QChar::Nbsp);
    }
    return text;
}

QString MentionMap::withSpans(const QString& html) const
{
    QString result;
    for (HtmlScanner scanner(html); !scanner.atEnd();) {
        const HtmlToken token = scanner.next();
        // Names are compared as plain text, so "&amp;" has to become "&" first; textWithSpans()
        // escapes its result again.
        result += token.isText() ? textWithSpans(decodeReferences(token.source)) : token.source.toString();
    }
    return result;
}

QString MentionMap::textWithSpans(const QString& text) const
{
    QString html;
    int done = 0;
    for (int sign = text.indexOf('@'); sign >= 0; sign = text.indexOf('@', qMax(sign + 1, done))) {
        // A name sorts after those that it begins with, so the last match is the longest.
        QString name;
        for (auto candidate = m_userIds.keyBegin(); candidate != m_userIds.keyEnd(); ++candidate) {
            // For "@Ann Lee" both "Ann" and "Ann Lee" match, and the latter wins.
            if (startsWithWord(QStringView(text).mid(sign + 1), *candidate))
                name = *candidate;
        }
        if (name.isEmpty())
            continue;
        html += text.mid(done, sign - done).toHtmlEscaped();
        html += TemplateValues().text("UID", m_userIds[name]).text("NAME", name).fillIn(spanMarkup).toString();
        // In "Hi @Ann!" the sign is at 3, so copying resumes at 7, with "!".
        done = sign + 1 + name.size();
    }
    return html + text.mid(done).toHtmlEscaped();
}
