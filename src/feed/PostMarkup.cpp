/*
 * Cuts the post into pieces and runs one pass for each kind of markup over them: mentions, topics,
 * emoticon shortcuts, then addresses. What a pass makes is marked as finished HTML, and later
 * passes leave it alone. Both converters meet in linesToHtml and differ only in how they prepare
 * the lines. Quotes in the remaining text are escaped last, when the pieces are joined.
 */
#include "feed/PostMarkup.h"

#include "emotion/CEmoticonManager.h"
#include "feed/FeedOptions.h"
#include "feed/HtmlScanner.h"
#include "feed/MarkupPatterns.h"

#include <QObject>

#include <vector>

namespace {

const QLatin1String lineBreak("<br>");

/// A stretch of the post. Only what is still text is searched further, so that nothing is expanded inside a tag.
struct Piece
{
    QString content;
    bool isText = true;
};
using Pieces = std::vector<Piece>;

// Every "<" is escaped before the post is cut into pieces, so these two need not.
QString escapeQuotes(const QString& text)
{
    return encodeReferences(text, u"\"'");
}

// "&" is left as it is: the field comes from text already escaped by linesToHtml, and a second
// round would show the references themselves.
QString escapeField(const QString& field)
{
    return encodeReferences(field, u"\"'>");
}

Piece pageLink(const char* host, const MarkupMatch& match, const QString& label, const QString& color)
{
    return {QStringLiteral("<a onfocus='this.blur()' href='dynamic://%1//%2|%3' class='uniteColor' "
                           "style='color:%4;'>%5</a>")
                .arg(QLatin1String(host), escapeField(match.id), escapeField(match.text),
                     Html::escaped(color).toString(), escapeField(label)),
            false};
}

/// Replaces, in the pieces that are still text, each match of find by the piece that convert makes of it.
template <typename Find, typename Convert>
void expand(Pieces& pieces, Find find, Convert convert)
{
    // Offsets count from the start of the current piece. Each match must end after the point where
    // its search began, or the loop would not finish.
    Pieces expanded;
    for (Piece& piece : pieces) {
        int done = 0;
        while (const auto match = piece.isText ? find(piece.content, done) : std::nullopt) {
            expanded.push_back({piece.content.mid(done, match->start - done)});
            expanded.push_back(convert(*match));
            done = match->end;
        }
        // The rest after the last match. A finished piece was not searched, so done is still 0 and
        // it passes through whole with its mark.
        expanded.push_back({piece.content.mid(done), piece.isText});
    }
    pieces = std::move(expanded);
}

void mentionsToLinks(Pieces& pieces, const QString& color)
{
    expand(pieces, findMention, [&](const MarkupMatch& mention) {
        // A mention without an id has no page to lead to. Its bare name stays text, open to the
        // later passes.
        return mention.id.isEmpty() ? Piece{mention.text} : pageLink("firendlink", mention, '@' + mention.text, color);
    });
}

void topicsToLinks(Pieces& pieces, const QString& color)
{
    for (Piece& piece : pieces) {
        if (piece.isText)
            piece.content = withoutEmptyTopics(piece.content);
    }
    expand(pieces, findTopic,
           [&](const MarkupMatch& topic) { return pageLink("topiclink", topic, '#' + topic.text + '#', color); });
}

void shortcutsToImages(Pieces& pieces)
{
    Pieces expanded;
    for (Piece& piece : pieces) {
        if (!piece.isText) {
            expanded.push_back(std::move(piece));
            continue;
        }
        // The answer mixes text with image tags, so it is cut again: the tags become finished
        // pieces, and the search for addresses cannot reach into their attributes.
        const QString html = CEmoticonManager::instance()->replaceShortcuts(piece.content);
        for (HtmlScanner scanner(html); !scanner.atEnd();) {
            const HtmlToken token = scanner.next();
            expanded.push_back({token.source.toString(), token.isText()});
        }
    }
    pieces = std::move(expanded);
}

void urlsToLinks(Pieces& pieces, const QString& color)
{
    const QString colorValue = Html::escaped(color).toString();
    const QString label = Html::escaped(QObject::tr("networkLink")).toString();
    // An address holds no quote, so it cannot leave its attribute.
    expand(pieces, findAddress, [&](const MarkupMatch& address) {
        return Piece{QStringLiteral("<a href='dynamic://web//%1' title='%1' class='uniteColor' style='color:%2;'>"
                                    "<i id=\"icon\" class=\"linkicon\" style='color:%2;'>&#xe66c;</i>  %3</a>")
                         .arg(address.text, colorValue, label),
                     false};
    });
}

// Line breaks are finished pieces of their own, so no match can span two lines. An empty line
// still adds an empty piece, which keeps its break.
Html linesToHtml(const QStringList& lines, const FeedOptions& options, const FeedColors& colors)
{
    Pieces pieces;
    for (const QString& line : lines) {
        if (!pieces.empty())
            pieces.push_back({lineBreak, false});
        // Stored references show as what they stand for; plain text shows as it stands, "&" and all.
        pieces.push_back({encodeReferences(line, options.sendsReferences ? u"<" : u"&<")});
    }

    // Mentions go first, so a "#" or a shortcut inside a linked name is not expanded. With
    // linksTopics off, topic tags stay in the text.
    mentionsToLinks(pieces, colors.name);
    if (options.linksTopics)
        topicsToLinks(pieces, colors.accent);
    shortcutsToImages(pieces);
    urlsToLinks(pieces, colors.accent);

    // Finished pieces keep their raw quotes, which delimit attributes; withInertLinks relies on
    // this difference.
    QString html;
    for (const Piece& piece : pieces)
        html += piece.isText ? escapeQuotes(piece.content) : piece.content;
    return Html::trusted(html);
}

} // namespace

Html markupToHtml(const QString& markup, const FeedOptions& options, const FeedColors& colors)
{
    return linesToHtml(markup.split('\n'), options, colors);
}

Html commentMarkupToHtml(const QString& markup, const FeedOptions& options, const FeedColors& colors)
{
    QStringList lines = markup.split('\n');
    // Only neighbouring empty lines count as equal: "a", "", "", "b" becomes "a", "", "b", while
    // two equal lines with text both stay.
    const auto bothBlank = [](const QString& line, const QString& next) { return line.isEmpty() && next.isEmpty(); };
    lines.erase(std::unique(lines.begin(), lines.end(), bothBlank), lines.end());
    return linesToHtml(lines, options, colors);
}

// The searched string must match how pageLink and urlsToLinks write the attribute, with its
// leading space and single quote.
Html withInertLinks(const Html& converted)
{
    // The post's own quotes are character references, so this can only match an attribute.
    return Html::trusted(converted.toString().split(" href='dynamic:").join(" unusehref='dynamic:"));
}

QString topicNameOf(const QString& markup)
{
    // Empty topics go first, so that one at the end does not hide the name before it.
    const QString text = withoutEmptyTopics(markup);
    MarkupMatch last;
    while (const auto topic = findTopic(text, last.end))
        last = *topic;
    return last.text;
}

QString mentionMarkup(const QString& userId, const QString& name)
{
    return "{{@" + userId + '|' + name + "}}";
}

// The id comes last here, but first in a mention. With both arguments empty this gives "{{##|}}",
// the very string that withoutEmptyTopics removes.
QString topicMarkup(const QString& name, const QString& topicId)
{
    return "{{#" + name + "#|" + topicId + "}}";
}

QString withoutEmptyTopics(const QString& markup)
{
    return markup.split(topicMarkup({}, {})).join(QString());
}
