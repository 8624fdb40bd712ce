#include "feed/ShortForm.h"

#include "common/CommonFun.h"
#include "feed/FeedOptions.h"
#include "feed/HtmlScanner.h"

#include <QRegularExpression>

namespace {

constexpr int noticeSubjectWidth = 32;
constexpr int emoticonWidth = 6;
constexpr int largeEmoticonWidth = 12;
constexpr int lineBreakWidth = 94;
constexpr int widestCharacter = 2;

int textWidth(QStringView text)
{
    return CommonFun::displayWidth(decodeReferences(text));
}

int textLength(QStringView text)
{
    return decodeReferences(text).size();
}

/// The longest start of the text whose measure is within the limit.
QStringView startWithin(QStringView text, int limit, int (*measure)(QStringView))
{
    qsizetype end = 0;
    while (end < text.size()) {
        const QStringView character = text.mid(end, firstCharacterLength(text.mid(end)));
        limit -= measure(character);
        if (limit < 0)
            break;
        end += character.size();
    }
    return text.left(end);
}

/// As many characters as would fit if all of them were wide.
QStringView roughStart(QStringView text, int width)
{
    return startWithin(text, width / widestCharacter, textLength);
}

int tagWidth(const HtmlToken& tag)
{
    if (tag.is("img"))
        return tag.source.contains(u"kvlarge") ? largeEmoticonWidth : emoticonWidth;
    return tag.is("br") ? lineBreakWidth : 0;
}

/// A link, with no more of its text than fits.
struct FittedLink
{
    QString html;
    int wholeWidth = 0;
    bool hasText = false;
};

FittedLink takeLink(HtmlScanner& scanner, const HtmlToken& opening, int room)
{
    FittedLink link{opening.source.toString()};
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (!token.isText()) {
            link.html += token.source;
            if (token.is("a"))
                break;
            continue;
        }
        // The two spaces after an address's icon show as one.
        const int collapsed = token.source.startsWith(u"  ") ? 1 : 0;
        const QStringView kept = startWithin(token.source, room - link.wholeWidth + collapsed, textWidth);
        link.html += kept;
        link.hasText = link.hasText || !kept.isEmpty();
        link.wholeWidth += textWidth(token.source) - collapsed;
    }
    return link;
}

Html shorten(const QString& html, int room, bool cutsLinkAfterLineBreak)
{
    QString kept;
    bool cutsLink = true;
    for (HtmlScanner scanner(html); !scanner.atEnd() && room > 0;) {
        const HtmlToken token = scanner.next();
        if (token.isText()) {
            const int width = textWidth(token.source);
            const bool followsLastTag = scanner.atEnd() && !kept.isEmpty();
            if (followsLastTag)
                kept += startWithin(token.source, room, textWidth);
            else if (scanner.atEnd() || width >= room)
                kept += roughStart(token.source, room);
            else
                kept += token.source;
            room -= width;
        } else if (token.opens("a")) {
            const FittedLink link = takeLink(scanner, token, room);
            room -= link.wholeWidth;
            if (room > 0 || (cutsLink && link.hasText))
                kept += link.html;
        } else {
            room -= tagWidth(token);
            if (room > 0)
                kept += token.source;
            if (token.is("br"))
                cutsLink = cutsLinkAfterLineBreak;
        }
    }
    return Html::trusted(kept);
}

} // namespace

Html shortForm(const Html& converted, int width, const FeedOptions& options)
{
    return shorten(converted.toString(), width, options.cutsLinkAfterLineBreak);
}

bool isShortened(const Html& shortened, const Html& whole)
{
    return shortened != whole && shortened + Html::trusted(QStringLiteral("<br>")) != whole;
}

Html withEllipsis(const Html& shortened)
{
    return shortened + Html::escaped(QStringLiteral("......"));
}

Html summarizeNoticeContent(const Html& converted)
{
    const Html shortened = shorten(converted.toString(), noticeSubjectWidth, true);
    if (!isShortened(shortened, converted))
        return shortened;
    // A pause mark before the dots would read as two.
    static const QString pauses = QStringLiteral("，、；：,;:");
    static const QRegularExpression endsInReference(QStringLiteral("&#?\\w+;$"));
    QString markup = shortened.toString();
    if (!markup.isEmpty() && pauses.contains(markup.back()) && !endsInReference.match(markup).hasMatch())
        markup.chop(1);
    return withEllipsis(Html::trusted(markup));
}
