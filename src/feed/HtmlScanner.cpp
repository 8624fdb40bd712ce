/*
 * Cuts HTML into consecutive tokens whose sources, joined in order, give back the input unchanged.
 * HtmlScanner::next() lets startsWithTag() decide what begins at m_rest, measures it with
 * tagLength() or textLength(), and moves m_rest past it. Helpers that take a view by reference
 * consume from its front and leave it at what remains. Both tagLength() and HtmlToken::attribute()
 * read a tag through takeAttribute(), so they agree on where a quoted value ends. The reference
 * functions work apart from the scanner, on plain text or on an attribute's value.
 */
#include "feed/HtmlScanner.h"

#include <QHash>

#include <algorithm>

namespace {

// Counts the "&" and the ";" too, which leaves ten characters between them: "&#x0010FFFF;" just
// fits, and anything longer stays plain text.
constexpr qsizetype longestReference = 12;

bool isAsciiLetter(QChar character)
{
    // isLetter() alone would also accept letters such as "é", which cannot begin a tag name.
    return character.unicode() < 0x80 && character.isLetter();
}

bool isNameCharacter(QChar character)
{
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

template <typename Predicate>
QStringView takeWhile(QStringView& text, Predicate accepts)
{
    const QStringView taken = text.left(std::find_if_not(text.begin(), text.end(), accepts) - text.begin());
    text = text.mid(taken.size());
    return taken;
}

void skipSpaces(QStringView& text)
{
    takeWhile(text, [](QChar character) { return character.isSpace(); });
}

bool take(QStringView& text, QChar character)
{
    if (!text.startsWith(character))
        return false;
    text = text.mid(1);
    return true;
}

// The view is passed by value, so the caller's stays where it is. "<p", "</p" and "<!" begin a
// tag, while "<3", "< b" and a lone "<" are text.
bool startsWithTag(QStringView html)
{
    if (!take(html, '<'))
        return false;
    if (html.startsWith('!'))
        return true;
    take(html, '/');
    return !html.isEmpty() && isAsciiLetter(html.front());
}

struct Attribute
{
    QStringView name;
    QStringView value;
};

// Between quotes, spaces and ">" belong to the value, and a quote that is never closed takes all
// that is left. Without quotes, the value ends before the first space or ">".
QStringView takeAttributeValue(QStringView& tag)
{
    for (const QChar quote : {QChar('"'), QChar('\'')}) {
        if (take(tag, quote)) {
            const QStringView value = takeWhile(tag, [quote](QChar character) { return character != quote; });
            take(tag, quote);
            return value;
        }
    }
    return takeWhile(tag, [](QChar character) { return !character.isSpace() && character != '>'; });
}

/// Nothing once the tag's ">" or the end of the input is reached. The tag's own name counts as the first.
std::optional<Attribute> takeAttribute(QStringView& tag)
{
    skipSpaces(tag);
    if (tag.isEmpty() || tag.front() == '>')
        return std::nullopt;

    Attribute attribute;
    // The name may be empty, as in "=x". The "=" is then consumed below, so whenever an attribute
    // is returned the view has become shorter, and the loops over this function end.
    attribute.name = takeWhile(tag, [](QChar next) { return !next.isSpace() && next != '=' && next != '>'; });
    skipSpaces(tag);
    if (take(tag, '=')) {
        skipSpaces(tag);
        attribute.value = takeAttributeValue(tag);
    }
    return attribute;
}

/// A tag that is never closed runs to the end of the input, as it does for a browser.
qsizetype tagLength(QStringView html)
{
    if (html.startsWith(u"<!--")) {
        const QStringView commentEnd = u"-->";
        // The search starts at 0, so the dashes of the opening may also belong to the end: in
        // "<!-->" the match is at 2 and the length is 5.
        const qsizetype end = html.indexOf(commentEnd);
        return end < 0 ? html.size() : end + commentEnd.size();
    }
    QStringView rest = html;
    // Going attribute by attribute, instead of looking for the next ">", steps over a ">" inside a
    // quoted value.
    while (takeAttribute(rest)) {
    }
    take(rest, '>');
    return html.size() - rest.size();
}

qsizetype textLength(QStringView html)
{
    // The caller has already ruled out a tag at 0, so a "<" there is text and the search starts at
    // 1. Non-empty input thus gives at least 1, and the scanner moves on. In "a < b<p>" the "<" at
    // 2 is passed over and the length is 5.
    qsizetype end = html.indexOf('<', 1);
    while (end >= 0 && !startsWithTag(html.mid(end)))
        end = html.indexOf('<', end + 1);
    return end < 0 ? html.size() : end;
}

/// 0 when the text does not begin with a character reference.
qsizetype referenceLength(QStringView text)
{
    if (!text.startsWith('&'))
        return 0;
    const QStringView candidate = text.left(std::min(text.size(), longestReference));
    QStringView rest = candidate.mid(1);
    take(rest, '#');
    const bool hasName = !takeWhile(rest, isNameCharacter).isEmpty();
    // The condition runs first, so the ";" is already consumed when the sizes are subtracted:
    // "&lt; x" leaves " x", and 6 - 2 gives 4.
    return hasName && take(rest, ';') ? candidate.size() - rest.size() : 0;
}

/// The reference itself when it names no character.
QString decodeReference(QStringView reference)
{
    static const QHash<QString, QChar> named{{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                             {"quot", '"'}, {"apos", '\''}, {"nbsp", QChar::Nbsp}};

    // Drops the "&" and the ";", which relies on the caller having measured the reference with
    // referenceLength().
    const QString name = reference.mid(1).chopped(1).toString();
    if (!name.startsWith('#'))
        return named.contains(name) ? QString(named.value(name)) : reference.toString();

    const bool isHex = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
    const uint codePoint = isHex ? name.midRef(2).toUInt(nullptr, 16) : name.midRef(1).toUInt();
    // toUInt() gives 0 for digits that it cannot read or that overflow, so "&#xyz;" stays as it
    // was written.
    if (codePoint == 0 || codePoint > QChar::LastValidCodePoint || QChar::isSurrogate(codePoint))
        return reference.toString();
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

std::optional<QString> HtmlToken::attribute(const char* name) const
{
    QStringView rest = source;
    while (const auto candidate = takeAttribute(rest)) {
        // The first candidate is the tag's own name with its "<", such as "<a", and so equals no
        // attribute name. Of two attributes with the same name, the first one counts.
        if (candidate->name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return decodeReferences(candidate->value);
    }
    return std::nullopt;
}

HtmlScanner::HtmlScanner(QStringView html)
    : m_rest(html)
{
}

bool HtmlScanner::atText() const
{
    return !atEnd() && !startsWithTag(m_rest);
}

// At the end of the input this returns an empty text token, so a loop has to ask atEnd().
HtmlToken HtmlScanner::next()
{
    HtmlToken token;
    if (startsWithTag(m_rest)) {
        token.source = m_rest.left(tagLength(m_rest));
        QStringView name = token.source.mid(1);
        token.closes = take(name, '/');
        token.tagName = name.startsWith('!') ? name.left(1) : takeWhile(name, isNameCharacter);
    } else {
        token.source = m_rest.left(textLength(m_rest));
    }
    m_rest = m_rest.mid(token.source.size());
    return token;
}

// Gives 1 for empty text as well, so the caller has to check for that first. Half of a surrogate
// pair on its own counts as one character.
qsizetype firstCharacterLength(QStringView text)
{
    if (const qsizetype length = referenceLength(text))
        return length;
    return text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

QString encodeReferences(QStringView text, QStringView characters)
{
    static const QHash<QChar, QString> references{
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

    // Not QString::replace(), which moves the rest of the text again for every thousand matches.
    QString encoded;
    encoded.reserve(int(text.size()));
    for (const QChar character : text) {
        // The characters must be keys of the table: value() gives an empty string for any other,
        // which would then vanish from the result.
        if (characters.contains(character))
            encoded += references.value(character);
        else
            encoded += character;
    }
    return encoded;
}

QString decodeReferences(QStringView text)
{
    QString decoded;
    decoded.reserve(int(text.size()));
    while (!text.isEmpty()) {
        const qsizetype length = referenceLength(text);
        if (length > 0)
            decoded += decodeReference(text.left(length));
        else
            decoded += text.front();
        // Steps over the reference in the input and never reads the output again, so "&amp;lt;"
        // becomes "&lt;" and not "<".
        text = text.mid(std::max<qsizetype>(length, 1));
    }
    return decoded;
}
