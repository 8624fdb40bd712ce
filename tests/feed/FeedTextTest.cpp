/*
 * Checks how feed text travels between the editor, the markup that is sent and the page, mostly
 * with table-driven Qt tests. Typed HTML goes through htmlToMarkup to markup with {{@id|name}} and
 * {{#name#|id}} references, markupToHtml turns that into page HTML, and shortForm, withInertLinks
 * and summarizeNoticeContent work on the result. Helpers in the unnamed namespace spell out the
 * expected links, so a change to the produced tags has to be made there too. A bool picks between
 * the moments and the forum options, whose escaping and topic handling differ.
 */
#include "emotion/CEmoticonManager.h"
#include "feed/ComposerMarkup.h"
#include "feed/FeedOptions.h"
#include "feed/HtmlScanner.h"
#include "feed/HtmlTemplate.h"
#include "feed/PageLink.h"
#include "feed/PostMarkup.h"
#include "feed/ScriptCall.h"
#include "feed/ShortForm.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QDesktopServices>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocument>
#include <QUrl>

// QTest keeps column values in a QVariant, so the enum must be declared as a meta type before
// linksAreParsed_data uses it as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PageLink::Kind)

namespace {

// The colours differ so that a link drawn in the wrong one fails. Keep them to digits: isOurOwn
// matches a link's colour as six digits and the icon's #111111 literally.
const FeedColors colors{.accent = "#111111", .button = "#222222", .name = "#333333"};

const FeedOptions& optionsOf(bool forum)
{
    return forum ? forumOptions : momentsOptions;
}

// Expects id and name already escaped, since they go into a quoted attribute as they are. The
// spelling firendlink is part of the link format that linksAreParsed also checks, so it has to
// stay.
QString mention(const QString& id, const QString& name)
{
    return "<a onfocus='this.blur()' href='dynamic://firendlink//" + id + '|' + name
           + "' class='uniteColor' style='color:#333333;'>@" + name + "</a>";
}

QString topic(const QString& id, const QString& name)
{
    return "<a onfocus='this.blur()' href='dynamic://topiclink//" + id + '|' + name
           + "' class='uniteColor' style='color:#111111;'>#" + name + "#</a>";
}

// The url fills both href and title and must come in escaped. The shown words are a fixed label,
// and the second parameter lets a test expect that label cut short.
QString address(const QString& url, const QString& word = "  networkLink")
{
    return "<a href='dynamic://web//" + url + "' title='" + url
           + "' class='uniteColor' style='color:#111111;'><i id=\"icon\" class=\"linkicon\" style='color:#111111;'>"
             "&#xe66c;</i>"
           + word + "</a>";
}

// The expected picture comes from the manager itself, so no row depends on its file path. A
// manager that replaces nothing would make such rows meaningless, which initTestCase rules out.
QString emoticon(const QString& shortcut)
{
    return CEmoticonManager::instance()->replaceShortcuts(shortcut);
}

QString times(int count, const QString& text)
{
    return text.repeated(count);
}

// An unknown topic name gives a null QString, and the #name# then stays text. Names are looked up
// decoded, hence the key R&D.
QString typed(const QString& html, bool forum = false)
{
    static const QHash<QString, QString> topics{{"News", "t1"}, {"R&D", "t2"}};
    return htmlToMarkup(html, optionsOf(forum), [](const QString& name) { return topics.value(name); });
}

/// Whether the HTML holds none but our own tags and attributes, with every link and icon closed.
bool isOurOwn(const QString& html)
{
    static const QRegularExpression ownTag(
        "^(<br>|</a>|</i>|<img src = \"[^\"]*\" onload=\"javascript:resizeImg\\(this\\);\"/>"
        "|<i id=\"icon\" class=\"linkicon\" style='color:#111111;'>"
        "|<a (onfocus='this.blur\\(\\)' )?href='dynamic://[^'\"<>]*'( title='[^'\"<>]*')? "
        "class='uniteColor' style='color:#\\d{6};'>)$");
    // Looks at each < in turn, even one inside a tag. If no > follows, the piece taken has no
    // closing bracket and cannot match, so an unfinished tag is refused too.
    for (int start = html.indexOf('<'); start >= 0; start = html.indexOf('<', start + 1)) {
        if (!ownTag.match(html.mid(start, html.indexOf('>', start) - start + 1)).hasMatch())
            return false;
    }
    return html.count("<a ") == html.count("</a>") && html.count("<i ") == html.count("</i>");
}

} // namespace

// QTest runs the private slots as tests and calls X_data first to fill the rows for X, so both
// names have to change together. Column names are strings looked up at run time, so a mismatch
// shows only when the test runs.
class FeedTextTest : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this slot by name, so renaming it means changing the string in
    // onlyWebAddressesReachTheDesktop as well.
    void recordOpened(const QUrl& url) { m_opened.append(url.toString()); }

private slots:
    void initTestCase()
    {
        TestHost::instance();
        QVERIFY(emoticon("/:smile:").startsWith("<img"));
    }

    void postMarkupBecomesHtml_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("html");

        // Post text is plain: what looks like a reference shows as it stands.
        QTest::newRow("escapes") << "a<b> &lt; & \"q\" 'r'"
                                 << "a&lt;b> &amp;lt; &amp; &quot;q&quot; &#39;r&#39;";
        QTest::newRow("blank lines") << "x\n\n\ny"
                                     << "x<br><br><br>y";
        // A mention without an id has nobody to link to and leaves the bare name, without the @.
        QTest::newRow("mentions") << "{{@123|Tom}} and {{@|Ann}}" << mention("123", "Tom") + " and Ann";
        // An empty topic vanishes. The name runs to the last #|, so {{#a#|b#|2}} is the topic a#|b
        // with id 2.
        QTest::newRow("topics") << "{{##|}}{{#C#|abc123}}{{#a#|b#|2}}" << topic("abc123", "C") + topic("2", "a#|b");
        QTest::newRow("bad topic ids") << "{{#a#|b-c}}{{#a#|" + times(21, "1") + "}}"
                                       << "{{#a#|b-c}}{{#a#|" + times(21, "1") + "}}";
        QTest::newRow("addresses") << "HTTP://a.cn/x?y=1&z b www.c.cn中文 ftp:// d"
                                   << address("HTTP://a.cn/x?y=1&amp;z") + " b " + address("www.c.cn中文")
                                          + " ftp:// d";
        QTest::newRow("quoted address") << "'http://a.cn'"
                                        << "&#39;" + address("http://a.cn") + "&#39;";
        // A slash may belong to an address, so the shortcut has to be recognized before the
        // address swallows it.
        QTest::newRow("emoticon ends an address")
            << "www.a.cn/:smile:!" << address("www.a.cn") + emoticon("/:smile:") + "!";
        QTest::newRow("nothing expands in a link") << "{{@1|www.a.cn /:smile:}}{{#http://a.cn#|2}}"
                                                   << mention("1", "www.a.cn /:smile:") + topic("2", "http://a.cn");
        // The quotes must not end the href attribute, and %2 must come through as text rather than
        // be taken for a QString::arg placeholder.
        QTest::newRow("quotes in a link")
            << "{{@1' x='|\"><b>%2}}" << mention("1&#39; x=&#39;", "&quot;&gt;&lt;b&gt;%2");
    }

    void postMarkupBecomesHtml()
    {
        QFETCH(QString, markup);
        QTEST(markupToHtml(markup, momentsOptions, colors).toString(), "html");
    }

    void theForumShowsTopicsAsTextAndReferencesAsCharacters()
    {
        QCOMPARE(markupToHtml("{{#a#|1}} {{@2|b}}", forumOptions, colors).toString(), "{{#a#|1}} " + mention("2", "b"));
        // Forum markup may already carry character references, so &lt; passes through, where the
        // moments options escape its ampersand again. A bare < is still escaped.
        QCOMPARE(markupToHtml("a<b> &lt; &amp; \"q\"", forumOptions, colors).toString(),
                 "a&lt;b> &lt; &amp; &quot;q&quot;");
        // The last valid topic wins: b comes after a, and c does not count because its id is a
        // hyphen.
        QCOMPARE(topicNameOf("{{#a#|1}} {{##|}} {{#b#|2}} {{#c#|-}}"), "b");
        QCOMPARE(topicNameOf("none"), "");
    }

    void commentsLoseRepeatedBlankLines()
    {
        // Three line ends between words shrink to two breaks, which is one blank line. At the end
        // of the text, three shrink to one.
        QCOMPARE(commentMarkupToHtml("x\n\n\ny", momentsOptions, colors).toString(), "x<br><br>y");
        QCOMPARE(commentMarkupToHtml("x\nx\n\n\n", forumOptions, colors).toString(), "x<br>x<br>");
    }

    void inertLinksLeaveTheWordsAlone()
    {
        const Html html = markupToHtml("shrefk href='dynamic: {{@1|a}} www.a.cn", momentsOptions, colors);
        // Only the href inside tags may be renamed. The words themselves contain shref and href=,
        // so a plain replacement over the whole HTML would change what the reader sees.
        QCOMPARE(withInertLinks(html).toString(),
                 "shrefk href=&#39;dynamic: "
                     + QString(mention("1", "a") + ' ' + address("www.a.cn")).replace("href", "unusehref"));
    }

    void shortFormsKeepWhatFits_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("forum");
        QTest::addColumn<QString>("shortened");

        const QString smile = emoticon("/:smile:");
        const QString large = emoticon("/:big-hello:");
        const QString tom = mention("1", "Tommy");
        // Only the shown words are cut. The href keeps the full name and the closing tag stays, so
        // the link still works.
        const QString cutTom = QString(tom).replace(">@Tommy<", ">@To<");
        // Without tags, Chinese and Latin text are cut at the same 274 characters, a number that
        // unclosedMarkupStaysAsItIs relies on too.
        QTest::newRow("Chinese") << times(300, "好") << postTextWidth << false << times(274, "好");
        QTest::newRow("Latin") << times(300, "a") << postTextWidth << false << times(274, "a");
        QTest::newRow("notice comment") << times(300, "a") << noticeCommentWidth << true << times(122, "a");
        QTest::newRow("text after the last tag") << smile + "abcd好" << 11 << false << smile + "abcd";
        // Text before a further tag is cut sooner than text after the last one: a width of 12
        // keeps three letters here, while 11 keeps four in the row above.
        QTest::newRow("text before a tag") << smile + "abcdefgh" + smile << 12 << false << smile + "abc";
        QTest::newRow("emoticon that fits") << "ab" + smile << 9 << false << "ab" + smile;
        // An emoticon is kept or dropped whole. After two letters a width of 9 is enough for it
        // and 8 is not.
        QTest::newRow("emoticon that reaches the limit") << "ab" + smile << 8 << false << "ab";
        QTest::newRow("large emoticon") << "ab" + large << 14 << false << "ab";
        QTest::newRow("line break") << "a<br>b<br>c" << 190 << false << "a<br>b";
        QTest::newRow("link") << "ab" + tom << 5 << false << "ab" + cutTom;
        // The two letters and the five characters of the cut label make up 7, so the icon takes no
        // width of its own.
        QTest::newRow("link with an icon")
            << "ab" + address("www.a.cn") << 7 << false << "ab" + address("www.a.cn", "  net");
        QTest::newRow("link after a break") << "<br>" + tom << 97 << false << "<br>";
        // A break takes far more width than a letter. Of 97 only the three characters @To are left
        // for the forum's link, so the break accounts for 94. With the moments options the link
        // goes altogether.
        QTest::newRow("the forum's link after a break") << "<br>" + tom << 97 << true << "<br>" + cutTom;
        // A link whose words do not fit at all is removed whole, not left as an empty anchor.
        QTest::newRow("no room in a link") << "ab" + QString(tom).replace(">@", ">好") << 3 << false << "ab";
        QTest::newRow("references") << "a&lt;&quot;b" << 6 << false << "a&lt;&quot;";
        // The emoji takes two UTF-16 units, and a cut between them would leave an invalid string.
        QTest::newRow("surrogate pair") << "a😀😀" << 8 << false << "a😀";
    }

    void shortFormsKeepWhatFits()
    {
        QFETCH(QString, html);
        QFETCH(int, width);
        QFETCH(bool, forum);
        QTEST(shortForm(Html::trusted(html), width, optionsOf(forum)).toString(), "shortened");
    }

    void noticeSubjectsEndEarly()
    {
        // The dots say that more follows, also after the first line.
        QCOMPARE(summarizeNoticeContent(Html::trusted("abc<br>def")).toString(), "abc......");
        // The limit is 16 characters. Twenty letters are cut there, exactly 16 stay without dots,
        // and a comma in 16th place is dropped before the dots. A reference such as &lt; counts as
        // one character.
        QCOMPARE(summarizeNoticeContent(Html::trusted(times(20, "a"))).toString(), times(16, "a") + "......");
        QCOMPARE(summarizeNoticeContent(Html::trusted(times(15, "a") + ",b")).toString(), times(15, "a") + "......");
        QCOMPARE(summarizeNoticeContent(Html::trusted(times(16, "a"))).toString(), times(16, "a"));
        // A character reference ends in a semicolon, which is no pause mark.
        QCOMPARE(summarizeNoticeContent(Html::trusted(times(15, "a") + "&lt;b")).toString(),
                 times(15, "a") + "&lt;......");
    }

    void whatWasTypedIsSent_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("moments");
        QTest::addColumn<QString>("forum");
        const auto same = [](const char* name, const QString& html, const QString& markup) {
            QTest::newRow(name) << html << markup << markup;
        };

        // References are decoded exactly once, so a typed &lt; stays those four characters.
        // Moments markup holds the plain text, forum markup holds it escaped again.
        QTest::newRow("references") << "a&nbsp;&lt;b&gt; &amp;lt; &amp;amp;"
                                    << "a <b> &lt; &amp;"
                                    << "a &lt;b&gt; &amp;lt; &amp;amp;";
        // A div starts a new line, a div with just a break is one blank line, and a break right
        // before the closing tag adds no second line end.
        same("lines", "a<div>b</div><div><br></div><div>c<br>d<br></div>", "a\nb\n\nc\nd");
        same("a text edit's document",
             "<!DOCTYPE HTML>\n<html><head><style>p { x: y; }\n</style></head><body>\n<p style=\"a\">a  b</p>\n"
             "<p><br /></p>\n<p>c</p></body></html>",
             "a  b\n\nc");
        same("mention", "hi <span jid='123' name=\"Tom\">@Tom</span>!", "hi {{@123|Tom}} !");
        // The @ right before the span would double the one that the mention shows, so it is
        // removed. A space is added after the reference even though none was typed.
        same("the picker's @ goes", "hi@<span jid='1' name='Tom'>Tom</span>", "hi{{@1|Tom}} ");
        same("any other character stays", "hi<span jid='1' name='Tom'>Tom</span>", "hi{{@1|Tom}} ");
        same("a span keeps its whole text", "<span jid='1' name='Tom'>@Tom&nbsp;and</span><span>a&nbsp;b</span>",
             "{{@1|Tom}}  anda b");
        // The shown text no longer contains the whole name, so the span counts as plain text and
        // the id is not sent.
        same("edited mention", "<span jid='1' name='Tom'>@To</span>", "@To");
        QTest::newRow("name with references") << "<span name='A&amp;B>' jid=1>@A&amp;B&gt;</span>"
                                              << "{{@1|A&B>}} "
                                              << "{{@1|A&amp;B&gt;}} ";
        same("emoticons", "<img src='a.png' id='/:smile:'><div>b<img src='photo.png'></div>", "/:smile:\nb");
        // Only names the lookup knows become references. The # before the a opens no topic, and
        // #News# on the next line is still found.
        same("topics", "#Old# #News# #a<br>#News#", "#Old# {{#News#|t1}} #a\n{{#News#|t1}}");
        QTest::newRow("topic with a reference") << "#R&amp;D#"
                                                << "{{#R&D#|t2}}"
                                                << "{{#R&amp;D#|t2}}";
    }

    void whatWasTypedIsSent()
    {
        QFETCH(QString, html);
        QTEST(typed(html, false), "moments");
        QTEST(typed(html, true), "forum");
    }

    /// Typed text that looks like markup is shown as it was typed, as text: nobody's mention, no topic.
    void typedMarkupReadsBackAsTyped_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("links");

        const QString forged = QStringLiteral("{{@10004|总经理}}");
        QTest::newRow("mention") << forged << forged << 0;
        QTest::newRow("topic of a known name") << "{{#News#|t1}}"
                                               << "{{#News#|t1}}" << 0;
        QTest::newRow("topic of an unknown name") << "{{#Old#|7}} x"
                                                  << "{{#Old#|7}} x" << 0;
        QTest::newRow("more braces") << "{{{@1|a}}}{{{{#b#|2}}"
                                     << "{{{@1|a}}}{{{{#b#|2}}" << 0;
        // The braces meet only once the tags are gone, so looking for {{ in the typed HTML would
        // not find them.
        QTest::newRow("braces apart in the editor") << "{<b>{</b>@1|a}}"
                                                    << "{{@1|a}}" << 0;
        QTest::newRow("after a picked mention") << "<span jid='1' name='Tom'>@Tom</span>{{@2|Ann}}"
                                                << "@Tom {{@2|Ann}}" << 1;
        QTest::newRow("beside an emoticon") << "{<img src='a.png' id='/:smile:'>{@1|a}}"
                                            << "{{@1|a}}" << 0;
        QTest::newRow("a picture's id") << "{<img src='a.png' id='{@1|a}}'>"
                                        << "{{@1|a}}" << 0;
        QTest::newRow("references") << "&amp;lt;b&amp;gt; &amp;amp; &amp;quot; &amp;#39; &lt;i&gt; \" &amp;"
                                    << "&lt;b&gt; &amp; &quot; &#39; <i> \" &" << 0;
        QTest::newRow("references in a name") << "<span jid='1' name='A&amp;lt;'>@A&amp;lt;</span>x"
                                              << "@A&lt; x" << 1;
    }

    void typedMarkupReadsBackAsTyped()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QFETCH(int, links);
        for (const bool forum : {false, true}) {
            const QString page = markupToHtml(typed(html, forum), optionsOf(forum), colors).toString();
            QTextDocument document;
            document.setHtml(page);
            QString text = document.toPlainText();
            // Removes what the reader does not see: format characters, which the sent markup may
            // hold, and the placeholder that toPlainText puts where a picture stands.
            text.remove(QRegularExpression("\\p{Cf}"));
            text.remove(QChar::ObjectReplacementCharacter);
            QCOMPARE(text, shown);
            // The text alone would not reveal typed markup that had become a link, so the anchors
            // are counted too.
            QVERIFY2(page.count("<a ") == links, qPrintable(page));
        }
    }

    void noMarkupYieldsForeignHtml()
    {
        const QStringList parts{"{{@", "{{#", "#|", "|",    "}}",      "1",        "a", "'",  "\"",     "<", ">", "&",
                                "\n",  " ",   "好", "&lt;", "http://", "/:smile:", "😀", "%1", "www.a.", "#", "<a"};
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(1);
        for (int round = 0; round < 3000; ++round) {
            QString markup;
            for (int count = random.bounded(25); count > 0; --count)
                markup += parts[random.bounded(parts.size())];
            const FeedOptions& options = optionsOf(round % 2 == 1);
            const Html html = markupToHtml(markup, options, colors);
            const QString shortened = shortForm(html, random.bounded(1, 120), options).toString();
            QVERIFY2(isOurOwn(html.toString()) && isOurOwn(shortened), qPrintable(markup));
            QVERIFY2(shortened.isValidUtf16(), qPrintable(markup));
        }
    }

    /// At a megabyte, anything worse than linear runs into the test's time limit.
    void unclosedMarkupStaysAsItIs_data()
    {
        QTest::addColumn<QString>("unit");
        // Repeated, these units look like the start of a reference, address or tag again and
        // again. Searching from each one to the end of the text for a closing part would take
        // quadratic time.
        for (const char* unit : {"{{@", "{{@|", "{{#", "{{#a#|1", "#|a", "www..", "/:", "&", "&a", "<", "#", "# "})
            QTest::newRow(unit) << unit;
    }

    void unclosedMarkupStaysAsItIs()
    {
        QFETCH(QString, unit);
        // Dividing by the unit's length keeps each text near a million characters: {{@ is repeated
        // 333333 times.
        const QString text = times(1'000'000 / unit.size(), unit);
        const Html html = markupToHtml(text, momentsOptions, colors);
        QVERIFY(decodeReferences(html.toString()) == text);
        QVERIFY(decodeReferences(shortForm(html, postTextWidth, momentsOptions).toString()) == text.left(274));
        // What is sent differs from what was typed at most by characters that do not show.
        QVERIFY(typed(text).remove(QRegularExpression("\\p{Cf}")) == text);
    }

    void templatesAreFilledInOnePass()
    {
        TemplateValues values;
        // A is given as text and gets escaped, B as HTML and goes in unchanged. Each value
        // contains the other's placeholder, which must not be filled in again.
        values.text("A", "@B@ <'\"&>").html("B", Html::trusted("<b>@A@</b>"));
        // In @@A@ the first @ stands alone and A is filled in. In @C@A@ the unknown C stays, and
        // the @ behind it opens the placeholder of A.
        QCOMPARE(values.fillIn("x@y @@A@@B@ @C@A@ @").toString(),
                 "x@y @@B@ &lt;&#39;&quot;&amp;&gt;<b>@A@</b> @C@B@ &lt;&#39;&quot;&amp;&gt; @");
    }

    void templatesAreFoundFromAnyWorkingFolder()
    {
        const QString path = writeFile(QCoreApplication::applicationDirPath() + "/sample.html", "好@ID@\r\n@ID@");
        // The guard notes the current folder when it is made, so it must come before setCurrent.
        // It also runs when a failed QCOMPARE returns early, so later tests find the old folder
        // again.
        const auto cleanUp = qScopeGuard([path, folder = QDir::currentPath()] {
            QDir::setCurrent(folder);
            QFile::remove(path);
        });
        QDir::setCurrent(QDir::homePath());
        QCOMPARE(HtmlTemplate("sample.html").fill(TemplateValues().text("ID", "7")).toString(), "好7\n7");
        QVERIFY(HtmlTemplate("missing.html").fill({}).isEmpty());
    }

    void scriptArgumentsAreQuoted()
    {
        QCOMPARE(scriptCall("init"), "init()");
        // Strings, numbers and bools all arrive as quoted strings, false as '0' and true as '1'.
        // Only ScriptLiteral::True gives the bare word.
        QCOMPARE(scriptCall("f", "s1", false, 12, true, ScriptLiteral::True), "f('s1','0','12','1',true)");
        // A bare quote or line end would end the literal early. U+2028 and U+2029 also count as
        // line ends in older JavaScript.
        QCOMPARE(scriptCall("f", QString("\\');\r\n\u2028\u2029%1")), "f('\\\\\\');\\r\\n\\u2028\\u2029%1')");
    }

    void linksAreParsed_data()
    {
        using enum PageLink::Kind;
        QTest::addColumn<QString>("url");
        QTest::addColumn<PageLink::Kind>("kind");
        QTest::addColumn<QString>("fields");

        // Only the first bar separates id and name, even when written as %7C, so the name keeps
        // its own bar, # and %.
        QTest::newRow("topic") << "dynamic://topiclink//t1%7C50% C#|好" << Topic << "t1,50% C#|好,,,0,";
        QTest::newRow("friend without a name") << "dynamic://firendlink//u7" << Friend << "u7,,,,0,";
        QTest::newRow("system account") << "dynamic://firendlink//tx1|A" << Nothing << ",,,,0,";
        QTest::newRow("more comments") << "dynamic://morecomment//e|s|u" << MoreComments << "e,,s,u,0,";
        QTest::newRow("detail") << "dynamic://dynamicdetail//e|s|u|5" << Detail << "e,,s,u,5,";
        // A web address is passed on undecoded: turning %26 into & would split the query value.
        QTest::newRow("web") << "dynamic://web//http://a.cn/?q=a%26b#c" << Web << ",,,,0,http://a.cn/?q=a%26b#c";
        QTest::newRow("prefix further in")
            << "http://a.cn/dynamic://topiclink//1" << Web << ",,,,0,http://a.cn/dynamic://topiclink//1";
    }

    void linksAreParsed()
    {
        QFETCH(QString, url);
        // As the web view hands them over: a lone "%" is already escaped.
        const PageLink link = PageLink::parse(QUrl(url.replace("% ", "%25 ")));
        QTEST(link.kind, "kind");
        QTEST(QStringList(
                  {link.id, link.name, link.statusId, link.ownerUid, QString::number(link.commentCount), link.address})
                  .join(','),
              "fields");
    }

    void onlyWebAddressesReachTheDesktop()
    {
        // With these handlers nothing is really opened, and a refused scheme that got through
        // would show up in m_opened.
        for (const char* scheme : {"http", "https", "ftp", "file", "javascript", "dynamic", ""})
            QDesktopServices::setUrlHandler(scheme, this, "recordOpened");
        for (const char* link : {"file:///bin/sh", "/bin/sh", "javascript:x()", "dynamic://x", "", "HTTPS://a.cn/b",
                                 "ftp://a.cn", "WWW.a.cn"})
            openExternalLink(link);
        QCOMPARE(m_opened, QStringList({"https://a.cn/b", "ftp://a.cn", "http://www.a.cn"}));
    }

private:
    // Filled by recordOpened and never cleared, so a further test that opens links would find the
    // earlier ones here.
    QStringList m_opened;
};

// The class uses Q_OBJECT in a .cpp file, so its generated moc code has to be included below the
// class, under this file's base name.
MURMEL_TEST_MAIN(FeedTextTest)

#include "FeedTextTest.moc"
