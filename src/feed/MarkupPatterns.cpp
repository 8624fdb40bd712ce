/*
 * Three independent searches, each of which returns the first match at or after a given position,
 * or nothing. A match covers the markup from start up to but not including end, so a caller can go
 * on searching at end. Mentions and topics are found by their delimiters, addresses by trying each
 * position for an opening and then reading on while the characters fit.
 */
#include "feed/MarkupPatterns.h"

#include <QStringView>

namespace {

const QLatin1String mentionOpening("{{@");
const QLatin1String topicOpening("{{#");
const QLatin1String topicSeparator("#|");
const QLatin1String closing("}}");
constexpr int longestTopicId = 20;

bool isAsciiLetterOrDigit(QChar character)
{
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character.isMark() || character == '_';
}

// Narrower than isWordCharacter() outside ASCII: an "é" may stand in the first word of an address
// but ends it later on. Spaces, commas, quotes and brackets end it too.
bool isAddressCharacter(QChar character)
{
    const bool isChinese = character >= u'一' && character <= u'龥';
    return isChinese || isAsciiLetterOrDigit(character) || QStringView(u"./:?%&=-_+#;").contains(character);
}

int skipWhile(const QString& text, int position, bool (*accepts)(QChar))
{
    while (position < text.size() && accepts(text[position]))
        ++position;
    return position;
}

/// 0 when no address can begin here.
int addressOpeningLength(QStringView text)
{
    static const QLatin1String openings[]{QLatin1String("http://"), QLatin1String("https://"), QLatin1String("ftp://"),
                                          QLatin1String("www.")};
    for (const QLatin1String opening : openings) {
        if (text.startsWith(opening, Qt::CaseInsensitive))
            return opening.size();
    }
    return 0;
}

} // namespace

// Each step depends on the one before, and a -1 is handed down to the single check of nameEnd. In
// "{{@7|Ann}}" the bar is at 4 and the closing at 8, which gives the id "7", the name "Ann" and
// the end 10.
std::optional<MarkupMatch> findMention(const QString& markup, int from)
{
    const int start = markup.indexOf(mentionOpening, from);
    const int idStart = start + mentionOpening.size();
    const int bar = start < 0 ? -1 : markup.indexOf('|', idStart);
    const int nameEnd = bar < 0 ? -1 : markup.indexOf(closing, bar);
    if (nameEnd < 0)
        return std::nullopt;
    return MarkupMatch{start, nameEnd + closing.size(), markup.mid(bar + 1, nameEnd - bar - 1),
                       markup.mid(idStart, bar - idStart)};
}

std::optional<MarkupMatch> findTopic(const QString& markup, int from)
{
    const int start = markup.indexOf(topicOpening, from);
    if (start < 0)
        return std::nullopt;

    const int nameStart = start + topicOpening.size();
    // A name may itself contain "#|", so a separator without a valid id and "}}" behind it counts
    // as part of the name. "{{#a#|b#|7}}" fails at the first separator and matches at the second,
    // with the name "a#|b" and the id "7".
    for (int nameEnd = markup.indexOf(topicSeparator, nameStart); nameEnd >= 0;
         nameEnd = markup.indexOf(topicSeparator, nameEnd + 1)) {
        const int idStart = nameEnd + topicSeparator.size();
        const int idEnd = skipWhile(markup, idStart, isAsciiLetterOrDigit);
        if (idEnd > idStart && idEnd - idStart <= longestTopicId && markup.midRef(idEnd).startsWith(closing)) {
            return MarkupMatch{start, idEnd + closing.size(), markup.mid(nameStart, nameEnd - nameStart),
                               markup.mid(idStart, idEnd - idStart)};
        }
    }
    return std::nullopt;
}

std::optional<MarkupMatch> findAddress(const QString& markup, int from)
{
    for (int start = from; start < markup.size(); ++start) {
        const int wordStart = start + addressOpeningLength(QStringView(markup).mid(start));
        if (wordStart == start)
            continue;
        const int wordEnd = skipWhile(markup, wordStart, isWordCharacter);
        // An opening with no letter, digit, mark or underscore after it is no address, and the
        // search goes on one character later.
        if (wordEnd == wordStart)
            continue;
        const int end = skipWhile(markup, wordEnd, isAddressCharacter);
        return MarkupMatch{start, end, markup.mid(start, end - start), {}};
    }
    return std::nullopt;
}
