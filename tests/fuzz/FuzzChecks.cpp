/*
 * Puts one input through the real conversions and readers and tells the first property that it
 * breaks. The helpers judge HTML by its tags and quotes, and a shortened text by whether it is a
 * proper beginning of the whole. The public checks run their work inside guarded, so an exception
 * comes back as a fault like any other. Most conversions are tried with the options of both feeds,
 * as the two treat the same text differently.
 */
#include "FuzzChecks.h"

#include "api/ContactParsers.h"
#include "api/OrgParsers.h"
#include "api/PostParsers.h"
#include "api/ProfileParsers.h"
#include "api/TopicParsers.h"
#include "api/VoteParsers.h"
#include "data/FavoriteData.h"
#include "data/JsonNode.h"
#include "feed/ComposerMarkup.h"
#include "feed/FeedOptions.h"
#include "feed/HtmlScanner.h"
#include "feed/PostMarkup.h"
#include "feed/ShortForm.h"
#include "feed/TemplateValues.h"

#include <QRegularExpression>

#include <exception>

namespace {

// The tag pattern in checkOwnHtml takes a colour as six decimal digits, so no hex letter may
// appear here: with "#aabbcc" the coloured tags would be reported as not our own.
const FeedColors colors{.accent = "#111111", .button = "#222222", .name = "#333333"};

QString quoted(QStringView text)
{
    // Keeps a report to one line of bounded length. The opening quote matters too: FuzzRun takes
    // the text before it as the kind of fault.
    QString shown = text.left(300).toString();
    shown.replace('\n', "\\n");
    return '"' + shown + (text.size() > 300 ? "\"..." : "\"");
}

/// The regular expression engine refuses a lone surrogate, which a hostile text may well hold.
QString withoutSurrogates(QString text)
{
    // One character replaces one, so the length stays the same, and "x" is allowed wherever the
    // tag pattern accepts free text.
    for (QChar& character : text) {
        if (character.isSurrogate())
            character = 'x';
    }
    return text;
}

/// Whether the HTML holds none but the tags that the conversion writes, with every link and icon closed, and no
/// quote that could end an attribute outside them.
Fault checkOwnHtml(const QString& html)
{
    // Anchored at both ends, so that a tag with one attribute too many, or with its attributes in
    // another order, does not match.
    static const QRegularExpression ownTag(
        "^(<br>|</a>|</i>|<img src = \"[^\"<>]*\" onload=\"javascript:resizeImg\\(this\\);\"/>"
        "|<i id=\"icon\" class=\"linkicon\" style='color:#\\d{6};'>"
        "|<a (onfocus='this.blur\\(\\)' )?href='dynamic://[^'\"<>]*'( title='[^'\"<>]*')? "
        "class='uniteColor' style='color:#\\d{6};'>)$");
    qsizetype textStart = 0;
    // Walks text and tag in turn. For "a<br>b" it checks "a", then "<br>", then "b", where no
    // further tag is found and the text reaches to the end. A tag ends at the first ">", so one
    // inside an attribute cuts the tag short and the pattern refuses it.
    while (textStart < html.size()) {
        const qsizetype tagStart = html.indexOf('<', textStart);
        const QStringView text = QStringView(html).mid(textStart, (tagStart < 0 ? html.size() : tagStart) - textStart);
        if (text.contains('"') || text.contains('\''))
            return "a quote in text: " + quoted(text);
        if (tagStart < 0)
            break;
        const qsizetype tagEnd = html.indexOf('>', tagStart);
        if (tagEnd < 0)
            return "an open tag: " + quoted(QStringView(html).mid(tagStart));
        const QString tag = html.mid(tagStart, tagEnd - tagStart + 1);
        if (!ownTag.match(withoutSurrogates(tag)).hasMatch())
            return "a tag not our own: " + quoted(tag);
        textStart = tagEnd + 1;
    }
    // The pattern accepts an opening or a closing tag by itself, so whether they belong together
    // is judged here, by their numbers.
    if (html.count("<a ") != html.count("</a>") || html.count("<i ") != html.count("</i>"))
        return "a link or icon left open";
    return std::nullopt;
}

/// The short form S of X must be a beginning of X, or one closed by "</a>" where a link's text was cut, and the cut
/// must fall between two characters of text.
Fault checkCut(const QString& whole, const QString& shortened)
{
    // If the whole is "<a ...>cd</a>" and the short form "<a ...>c</a>", the latter is no
    // beginning because "<" stands where "d" should. Without its last four characters it is one,
    // and the cut lies after "c".
    QString start = shortened;
    if (!whole.startsWith(start)) {
        if (!start.endsWith("</a>"))
            return "not a beginning: " + quoted(shortened);
        start.chop(4);
        if (!whole.startsWith(start))
            return "not a beginning of the whole: " + quoted(shortened);
    }
    const qsizetype cut = start.size();
    if (cut == 0 || cut == whole.size())
        return std::nullopt;
    // Both searches give -1 when there is no tag, which rightly counts as no cut tag.
    if (start.lastIndexOf('<') > start.lastIndexOf('>'))
        return "cuts a tag: " + quoted(QStringView(start).right(40));
    if (whole.at(cut - 1).isHighSurrogate() && whole.at(cut).isLowSurrogate())
        return "cuts a surrogate pair";
    // Only the last "&" before the cut can begin a reference that spans it. In "a&amp;b" it is at
    // 1 and the reference is 5 long, so it ends at 6: a cut at 3 is a fault, a cut at 6 is not. A
    // bare "&" of length 1 always ends at or before the cut.
    const qsizetype ampersand = start.lastIndexOf('&');
    if (ampersand >= 0 && ampersand + firstCharacterLength(QStringView(whole).mid(ampersand)) > cut)
        return "cuts a character reference: " + quoted(QStringView(whole).mid(ampersand, 12));
    return std::nullopt;
}

// Turns an exception into a fault, so that a fuzz run can print the input and go on. The lambdas
// passed in name Fault as their return type because they return both strings and nullopt, from
// which no common type could be deduced. A crash that is no exception still ends the process.
template <typename Check>
Fault guarded(Check check)
{
    try {
        return check();
    } catch (const std::exception& error) {
        return QString("threw: ") + error.what();
    } catch (...) {
        return QString("threw");
    }
}

} // namespace

Fault checkMarkupToHtml(const QString& markup)
{
    return guarded([&]() -> Fault {
        for (const FeedOptions* options : {&momentsOptions, &forumOptions}) {
            for (const auto convert : {markupToHtml, commentMarkupToHtml}) {
                const Html html = convert(markup, *options, colors);
                if (Fault fault = checkOwnHtml(html.toString()))
                    return fault;
                // Inert links are expected to carry "unusehref" as their attribute. Renaming it
                // back lets the same tag pattern judge them.
                if (Fault fault = checkOwnHtml(QString(withInertLinks(html).toString()).replace("unusehref", "href")))
                    return "inert: " + *fault;
            }
        }
        // The result is dropped: this call can only fail by throwing or crashing.
        topicNameOf(markup);
        return std::nullopt;
    });
}

Fault checkShortForms(const QString& markup)
{
    return guarded([&]() -> Fault {
        for (const FeedOptions* options : {&momentsOptions, &forumOptions}) {
            const Html whole = markupToHtml(markup, *options, colors);
            // Besides the two widths in use, two tiny ones make even short inputs get cut.
            for (const int width : {postTextWidth, noticeCommentWidth, 7, 1}) {
                const Html shortened = shortForm(whole, width, *options);
                if (Fault fault = checkCut(whole.toString(), shortened.toString()))
                    return QString("width %1: %2").arg(width).arg(*fault);
                // checkCut accepts a beginning that stops within a link's text, such as "<a
                // ...>c", since no tag is cut. The count of opening and closing tags here finds
                // the missing "</a>".
                if (Fault fault = checkOwnHtml(shortened.toString()))
                    return QString("width %1: %2").arg(width).arg(*fault);
                isShortened(shortened, whole);
                withEllipsis(shortened);
            }
            // A subject that was cut ends in dots, which are no part of the post.
            QString subject = summarizeNoticeContent(whole).toString();
            // If the whole itself ends in six dots, they may be its own text and are left in
            // place.
            if (subject.endsWith(QLatin1String("......")) && !whole.toString().endsWith(QLatin1String("......")))
                subject.chop(6);
            if (Fault fault = checkCut(whole.toString(), subject))
                return "notice subject: " + *fault;
        }
        return std::nullopt;
    });
}

Fault checkShortFormsOfAnyHtml(const QString& html)
{
    return guarded([&]() -> Fault {
        for (const FeedOptions* options : {&momentsOptions, &forumOptions}) {
            // The results are not compared, as neither the tag pattern nor the rule for cuts
            // applies to foreign HTML. That also leaves room for a width of 0, which
            // checkShortForms does not try.
            for (const int width : {postTextWidth, noticeCommentWidth, 7, 1, 0})
                shortForm(Html::trusted(html), width, *options);
        }
        summarizeNoticeContent(Html::trusted(html));
        return std::nullopt;
    });
}

Fault checkHtmlToMarkup(const QString& html)
{
    return guarded([&]() -> Fault {
        // Only "News" has an id, so the composer seeds take both paths: "#News#" names a known
        // topic, while "#Old#" gets an empty id.
        const TopicIdByName topics = [](const QString& name) { return name == "News" ? QString("t1") : QString(); };
        htmlToMarkup(html, momentsOptions, topics);
        htmlToMarkup(html, forumOptions, topics);
        return std::nullopt;
    });
}

namespace {

QString withReferences(QString text)
{
    // The "&" must go first. Done last, it would turn the "&lt;" just written into "&amp;lt;".
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

/// What the composer page makes of a mention: the name as its attribute and, after an "@", as its text.
QString mentionSpan(const QString& name)
{
    // The attribute stands in single quotes, so a "'" in the name would end it early. It is
    // replaced after withReferences, which would otherwise escape the "&" of "&#39;".
    QString attribute = withReferences(name);
    attribute.replace('\'', "&#39;");
    return "<span jid='u1' name='" + attribute + "'>@" + withReferences(name) + "</span>";
}

} // namespace

Fault checkTypedTextRoundTrip(const QString& typed)
{
    return guarded([&]() -> Fault {
        // A page's editor writes text with only these three as references. A mention's name is typed text too.
        const qsizetype split = typed.indexOf(' ');
        // The text before the first space plays the name: "Tom hi" gives the name "Tom" and the
        // rest " hi", and is expected back as "{{@u1|Tom}}  hi", with one space written after the
        // mention and one typed. Without a space, with a leading one, or with a line break in the
        // name, all of it counts as plain text.
        const bool mentions = split > 0 && !typed.left(split).contains('\n');
        const QString name = mentions ? typed.left(split) : QString();
        const QString rest = mentions ? typed.mid(split) : typed;
        const QString mention = mentions ? mentionSpan(name) : QString();
        const QString html = mention + withReferences(rest).replace('\n', "<br>");
        const auto sent = [&](const QString& shownName, const QString& shownRest) {
            return (mention.isEmpty() ? QString() : "{{@u1|" + shownName + "}} ") + shownRest;
        };
        // No topic is ever found, so text between two "#" has to come back as it was typed.
        const TopicIdByName noTopics = [](const QString&) { return QString(); };
        const QString typedAgain = mention.isEmpty() ? typed : sent(name, rest);
        const QString moments = htmlToMarkup(html, momentsOptions, noTopics);
        if (moments != typedAgain)
            return "moments sends " + quoted(moments) + " for " + quoted(html);
        // The forum sends the three references on as they are, where moments sends the characters
        // themselves. Line breaks come back as "\n" in both.
        const QString forumExpected =
            mention.isEmpty() ? withReferences(typed) : sent(withReferences(name), withReferences(rest));
        const QString forum = htmlToMarkup(html, forumOptions, noTopics);
        if (forum != forumExpected)
            return "the forum sends " + quoted(forum) + " for " + quoted(html);
        return std::nullopt;
    });
}

Fault checkOnePassFilling(const QString& templateText)
{
    return guarded([&]() -> Fault {
        static const QRegularExpression placeholder("@([A-Za-z_]+)@");
        QStringList names{"ID", "NAME", "UNITE_COLOR"};
        for (auto matches = placeholder.globalMatch(withoutSurrogates(templateText)); matches.hasNext();) {
            const QString name = matches.next().captured(1);
            if (!names.contains(name))
                names << name;
        }
        // Private-use characters stand in for the values: no placeholder, and nothing that escaping changes.
        const auto token = [](qsizetype index) { return QString(QChar(0xe000 + int(index))) + QChar(0xf8ff); };
        // Two sets of values for the same names: values holds the awkward texts, tokens one unique
        // mark for each name. Indexes below 0x1000 keep a mark's first character under 0xf000, so
        // it never equals the closing 0xf8ff.
        TemplateValues values;
        TemplateValues tokens;
        QStringList escaped;
        for (qsizetype index = 0; index < names.size() && index < 0x1000; ++index) {
            // Each value ends in the placeholder of the next name, so the value of ID ends in
            // "@NAME@" and a second pass over the filled text would show. The qMax avoids a
            // division by zero for an empty template.
            const QString value = templateText.mid(index * 7 % qMax<qsizetype>(1, templateText.size()), 13) + '@'
                                  + names.at((index + 1) % names.size()) + '@';
            values.text(names.at(index), value);
            tokens.text(names.at(index), token(index));
            escaped << Html::escaped(value).toString();
        }
        // Builds the right answer in two steps: the marks go into the template first, then each
        // gives way to its escaped value. Placeholders inside the values are thus never looked at.
        QString expected = tokens.fillIn(templateText).toString();
        for (qsizetype index = escaped.size() - 1; index >= 0; --index)
            expected.replace(token(index), escaped.at(index));
        const QString filled = values.fillIn(templateText).toString();
        if (filled != expected)
            return "a value was filled again: " + quoted(filled);
        return std::nullopt;
    });
}

Fault checkReplyReaders(const QString& json)
{
    return guarded([&]() -> Fault {
        const std::optional<JsonNode> root = JsonNode::parse(json);
        // Text that is no JSON is not a fault; there is simply nothing to read.
        if (!root)
            return std::nullopt;
        // Some replies keep their content under "data" and others at the top level, so each reader
        // gets the root, its "data" and its embedded object. The readers also meet replies meant
        // for others, and must bear missing or mistyped fields without throwing.
        for (const JsonNode& node : {*root, (*root)["data"], root->embeddedObject()}) {
            parseHomeTimeline(node);
            parseSquareList(node);
            parseHotStatus(node);
            parseDynamic(node);
            parseForumEssenseStatus(node);
            parseUpdateDynamic(node);
            parseDynamicById(node);
            parseLatestStatusId(node);
            parseCommentContent(node);
            parseNoticeContent(node);
            parsePublishDynamic({}, node);
            parseCommentDynamic({}, node);
            parseTopicClassifyList(node);
            parseTopicListById("1", node);
            parseSearchTopic(node);
            parseLatestTopic(node);
            parseHotTopics(node);
            parseTopicHeader("1", node);
            resolveVoteListJson(node);
            resolveVoteInfo("v", node);
            resolveVoteUserJson(node);
            for (const JsonNode& element : node["favoriteList"].elements()) {
                FavoriteData favorite;
                favorite.fromJson(element);
                // A favourite read from any element, however damaged, must write a record that can
                // be parsed again.
                if (!JsonNode::parseRecord(favorite.toJson()))
                    return "a favourite writes no JSON: " + quoted(favorite.toJson());
                favorite.getWebLink();
            }
            resolveJsonGroupList(node);
            resolveJsonOutsideFriendList(node);
            resolveJsonOutsideFriend(node);
            resolveJsonGetOrg(node);
            resolveJsonGetLocateOrg(node);
            resolveJsonGetFuzzyRult(node);
            resolveJsonVcard(node);
            resolveJsonUserLabels(node);
            resolveJsonAddedLabel(node, "u");
            node.toStyledJson();
        }
        return std::nullopt;
    });
}
