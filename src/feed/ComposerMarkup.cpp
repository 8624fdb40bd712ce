#include "feed/ComposerMarkup.h"

#include "feed/FeedOptions.h"
#include "feed/HtmlScanner.h"
#include "feed/PostMarkup.h"

#include <QStringList>

#include <algorithm>

namespace {

/// Keeps the search for a name in its span cheap, whatever was pasted.
constexpr int longestName = 256;

/// Stands between two braces that were typed, so that they read as typed and never open a mention or a topic.
/// It does not show, and it is an ordinary character to whatever stores or sends the text.
constexpr QChar braceBreak(0x200B);

bool isAnyOf(const HtmlToken& tag, std::initializer_list<const char*> names)
{
    return std::ranges::any_of(names, [&](const char* name) { return tag.is(name); });
}

bool isBlock(const HtmlToken& tag)
{
    return isAnyOf(tag, {"div", "p", "li", "tr", "pre", "blockquote", "h1", "h2", "h3", "h4", "h5", "h6"});
}

bool isInvisible(const HtmlToken& tag)
{
    return isAnyOf(tag, {"style", "script", "title"});
}

/// The line ends that a writer of HTML puts between its tags.
bool isLayout(QStringView text)
{
    return text.contains('\n') && text.trimmed().isEmpty() && !text.contains(QChar::Nbsp);
}

class MarkupWriter
{
public:
    MarkupWriter(const FeedOptions& options, const TopicIdByName& topicIdByName)
        : m_options(options)
        , m_topicIdByName(topicIdByName)
    {
    }

    bool isAtLineStart() const { return m_text.isEmpty() ? m_isAtLineStart : m_text.endsWith('\n'); }

    void addText(QStringView html)
    {
        QString text = m_options.sendsReferences ? html.toString().split("&nbsp;").join(' ') : decodeReferences(html);
        m_text += text.replace(QChar::Nbsp, ' ');
    }

    void addEmoticon(const QString& shortcut)
    {
        if (shortcut.isEmpty())
            return;
        flushText();
        // The shortcut is the picture's id, which a paste may have set to anything.
        addTyped(shortcut);
        m_isAtLineStart = false;
    }

    void addMention(const QString& userId, const QString& name, QStringView spanHtml)
    {
        QString text = decodeReferences(spanHtml);
        if (!text.startsWith('@')) {
            // The "@" that opened the friend picker stands in front of the span.
            if (m_text.endsWith('@'))
                m_text.chop(1);
            text.prepend('@');
        }

        const bool namesSomebody = !userId.isEmpty() && !name.isEmpty() && name.size() <= longestName;
        const int start = namesSomebody ? text.indexOf('@' + name) : -1;
        if (start < 0) {
            addText(asEdited(text));
            return;
        }
        addText(asEdited(text.left(start)));
        addMarkup(mentionMarkup(userId, m_options.sendsReferences ? asEdited(name) : name) + ' ');
        addText(asEdited(text.mid(start + 1 + name.size())));
    }

    void breakLine() { m_text += '\n'; }

    /// Text as the editor writes it, where quotes are no references: a quote was typed as a quote.
    static QString asEdited(QStringView text) { return encodeReferences(text, u"&<>"); }

    QString finish()
    {
        flushText();
        // Editors close the last line too.
        return m_markup.endsWith('\n') ? m_markup.chopped(1) : m_markup;
    }

private:
    void addMarkup(const QString& markup)
    {
        if (markup.isEmpty())
            return;
        flushText();
        m_markup += markup;
        m_isAtLineStart = false;
    }

    /// Typed text goes into the markup as it stands, except that no brace in it follows another brace.
    void addTyped(QStringView text)
    {
        for (const QChar character : text) {
            if (character == '{' && m_markup.endsWith('{'))
                m_markup += braceBreak;
            m_markup += character;
        }
    }

    /// Moves the text into the markup, tagging the known topics in it.
    void flushText()
    {
        const auto endsName = [](QChar character) { return QStringView(u"#\t\n\v\f\r").contains(character); };
        int done = 0;
        for (int opening = m_text.indexOf('#'); opening >= 0;) {
            const int end = int(std::find_if(m_text.cbegin() + opening + 1, m_text.cend(), endsName) - m_text.cbegin());
            // "{{#name#|id}}" typed as it stands is text like any other, not a name in braces.
            const bool isTypedMarkup = m_text.midRef(0, opening).endsWith(QLatin1String("{{"));
            if (end < m_text.size() && m_text[end] == '#' && !isTypedMarkup) {
                const QString name = m_text.mid(opening + 1, end - opening - 1);
                const QString id = m_topicIdByName(m_options.sendsReferences ? decodeReferences(name) : name);
                if (!id.isEmpty()) {
                    addTyped(QStringView(m_text).mid(done, opening - done));
                    m_markup += topicMarkup(name, id);
                    done = end + 1;
                }
            }
            opening = m_text.indexOf('#', end + 1);
        }
        addTyped(QStringView(m_text).mid(done));
        m_text.clear();
    }

    const FeedOptions& m_options;
    const TopicIdByName& m_topicIdByName;
    QString m_markup;
    QString m_text; ///< What was typed since the last mention or emoticon.
    bool m_isAtLineStart = true;
};

void readTag(const HtmlToken& tag, HtmlScanner& scanner, MarkupWriter& writer)
{
    const auto takeText = [&] { return scanner.atText() ? scanner.next().source : QStringView(); };

    if (tag.is("br") || (isBlock(tag) && !writer.isAtLineStart())) {
        writer.breakLine();
    } else if (tag.opens("img")) {
        writer.addEmoticon(tag.attribute("id").value_or(QString()));
    } else if (tag.opens("span")) {
        const auto userId = tag.attribute("jid");
        const auto name = tag.attribute("name");
        if (userId && name && scanner.atText())
            writer.addMention(*userId, *name, takeText());
    } else if (!tag.closes && isInvisible(tag)) {
        takeText();
    }
}

} // namespace

QString htmlToMarkup(const QString& html, const FeedOptions& options, const TopicIdByName& topicIdByName)
{
    MarkupWriter writer(options, topicIdByName);
    for (HtmlScanner scanner(html); !scanner.atEnd();) {
        const HtmlToken token = scanner.next();
        if (!token.isText())
            readTag(token, scanner, writer);
        else if (!writer.isAtLineStart() || !isLayout(token.source))
            writer.addText(token.source);
    }
    return writer.finish();
}
