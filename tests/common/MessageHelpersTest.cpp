/*
 * Checks the helpers that deal with chat identities and message HTML. The identity tests rely on
 * the test host being logged in as 10001, since conversation IDs and peers are worked out relative
 * to the user's own ID. The HTML tests compare complete output, built with anchor() for the
 * expected link and document() for the surrounding page. Much depends on whether a message parses
 * as XML: if it does, links take over its span style, otherwise its paragraphs are handled as
 * plain text. User and theme are shared by the whole process, so init() resets the theme before
 * each test.
 */
#include "common/CommonFun.h"
#include "common/MessageImageInfo.h"
#include "data/SysUIData.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

namespace {

// Joined with + instead of arg(), because an address may itself contain %1. The space before the
// closing bracket stays even without a style.
QString anchor(const QString& address, const QString& style = {})
{
    return "<a onfocus='this.blur()' href='web://urllink//" + address + "' target='_blank' " + style + '>' + address
           + "</a>";
}

QString document(const QString& body)
{
    return "<html><head/><body>" + body + "</body></html>";
}

} // namespace

class MessageHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Creates the host on the first call, which has to happen before user and theme are used.
        TestHost::instance();
        *CommonFun::themeData() = SysUIData::defaultSkin();
    }

    void idsBecomeJidsAndBack()
    {
        QCOMPARE(CommonFun::selfJid(), "10001@murmel.invalid");
        // The prefix is matched with its case: "Room1" counts as a person, while "offer1" gets the
        // group domain. An ID that already has a domain stays as it is.
        QCOMPARE(CommonFun::toJid("Room1"), "Room1@murmel.invalid");
        QCOMPARE(CommonFun::toJid("offer1"), "offer1@c.murmel.invalid");
        QCOMPARE(CommonFun::toJid("room1@x"), "room1@x");
        QCOMPARE(CommonFun::jidNode("a@b@c") + CommonFun::jidNode("d") + CommonFun::jidNode("@e"), "ad");
        QVERIFY(CommonFun::isVroomId("VRoom7") && !CommonFun::isGroupChatId("VRoom7"));
    }

    void bothPartiesAgreeOnAConversationId()
    {
        // Both IDs are sorted and joined, so either side gets the same result. They are sorted as
        // text, which puts 10001 before 9. A room uses its own name alone.
        QCOMPARE(CommonFun::conversationIdForJid("10000@x"), "10000_10001");
        QCOMPARE(CommonFun::conversationIdForJid("9@x"), "10001_9");
        QCOMPARE(CommonFun::conversationIdForJid("room1@c.x"), "room1");
        QCOMPARE(CommonFun::conversationPeerJid("10000_10001"), "10000@murmel.invalid");
        QCOMPARE(CommonFun::conversationPeerJid("10001_9"), "9@murmel.invalid");
        // A room name may contain an underscore too, so the room prefix is recognised before the
        // ID is split. Three parts that are no room give nothing.
        QCOMPARE(CommonFun::conversationPeerJid("room1_2"), "room1_2@c.murmel.invalid");
        QCOMPARE(CommonFun::conversationPeerJid("x_y_z"), "");
    }

    void kfcnlConversations()
    {
        QCOMPARE(CommonFun::kfcnlPart("u2_KFCNL1"), "KFCNL1");
        // When both parts match, the first is the KFCNL part and the second the other.
        QCOMPARE(CommonFun::kfcnlOtherPart("KFCNL1_KFCNL2"), "KFCNL2");
        QCOMPARE(CommonFun::kfcnlPart("KFCNL1") + CommonFun::kfcnlOtherPart("a_b"), "");
        QVERIFY(CommonFun::isKfcnlConversation("10001_KFCNL1"));
        QVERIFY(!CommonFun::isKfcnlConversation("room1_KFCNL1"));
        // The user's own ID, 10001, is one of the parts here, so this is not a conversation
        // between others.
        QVERIFY(!CommonFun::isKfcnlPeerConversation("10001_KFCNL1"));
        QVERIFY(CommonFun::isKfcnlPeerConversation("KFCNL1_other"));
    }

    void phoneNumbers()
    {
        // Separators go first, then one leading 9, and then a 0 if one follows: 909101234 becomes
        // 9101234.
        QCOMPARE(CommonFun::normalizePhoneNumber("9923-45:67"), "9234567");
        QCOMPARE(CommonFun::normalizePhoneNumber("+9-0910.1234"), "9101234");
        // An empty text passes, while a full-width digit does not.
        QVERIFY(CommonFun::isAllDigits("") && CommonFun::isAllDigits("0189") && !CommonFun::isAllDigits("1２"));
    }

    void anAccountMatchesOnlyItsOwnEntries()
    {
        const QString path = writeFile(QDir::home().filePath("accounts.ini"),
                                       "[accounts]\naccountuidmap=a1^^u1, a1^^u2^^more, a1, a12^^u3, b^^a1\n");
        // The last complete entry wins. The bare "a1" has no uid, "a12" only begins alike, and in
        // "b^^a1" the name stands in the wrong place.
        QCOMPARE(CommonFun::accountUid(path, "a1"), "u2");
        QCOMPARE(CommonFun::accountUid(path, "a") + CommonFun::accountUid(path, ""), "");
    }

    void addressesBecomeLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("linked");
        QTest::newRow("between words") << "see www.a.cn now"
                                       << "see " + anchor("www.a.cn") + " now";
        // The full-width comma ends an address, and schemes match in upper case too.
        QTest::newRow("several") << "FTP://a，http://b/?q=%1" << anchor("FTP://a") + "，" + anchor("http://b/?q=%1");
        QTest::newRow("spaces") << "a  http://a&nbsp;&nbsp;b"
                                << "a&nbsp;&nbsp;" + anchor("http://a") + "&nbsp;&nbsp;b";
        // Double spaces are converted only when a link is made. Otherwise the text comes back
        // unchanged.
        QTest::newRow("none") << "a  b&nbsp;&nbsp;"
                              << "a  b&nbsp;&nbsp;";
        // The > inside quotes does not end the tag, so the address in src is left alone. In the
        // next row "< " opens no tag, and the address is linked.
        QTest::newRow("in a tag") << "<img alt='>' src=\"http://a\"/>http://a"
                                  << "<img alt='>' src=\"http://a\"/>" + anchor("http://a");
        QTest::newRow("no tag") << "1 < http://a > 2"
                                << "1 < " + anchor("http://a") + " > 2";
    }

    void addressesBecomeLinks()
    {
        QFETCH(QString, text);
        CommonFun::linkifyUrls(&text, {});
        QTEST(text, "linked");
    }

    void linksTakeTheFirstSpanStyleAndTheThemeColour()
    {
        const QString paragraphs = "<p><span>a%1b</span></p><p><span style='font-size:12px;'>%2</span>"
                                   "<span style='x:y;'>c</span></p>";
        const QString html = document(paragraphs.arg("  ", "www.a.cn"));
        const auto shownIn = [&](const QString& color) {
            // The style comes from the first span that has one. The first span has none and "x:y;"
            // comes later, so both are passed over.
            const QString style = "style=\"font-size:12px;color: " + color + ";\" class=\"UNITECLASS\"";
            return paragraphs.arg("&nbsp;&nbsp;", anchor("www.a.cn", style));
        };

        CommonFun::themeData()->setThemeColor("#123456");
        // The default theme keeps its fixed link colour even after another has been set. Only a
        // different theme name brings the set one into use.
        QCOMPARE(CommonFun::formatMessageHtml(html, false), shownIn("#33af56"));
        CommonFun::themeData()->setThemeName("ThemeBlue");
        QCOMPARE(CommonFun::formatMessageHtml(html, false), shownIn("#123456"));

        // The open br keeps this from parsing. What is left runs from the first p tag to the last
        // closing one, and the link gets no style.
        QCOMPARE(CommonFun::formatMessageHtml("<br><p>www.a.cn</p>x", false), "<p>" + anchor("www.a.cn") + "</p>");
        QCOMPARE(CommonFun::formatMessageHtml("x<p>a   b</p>", true), "x<p>a&nbsp;&nbsp; b</p>");
    }

    void htmlNestedTooDeeplyIsShownAsHtmlThatDoesNotParse_data()
    {
        // Deep enough to exhaust the stack of a recursive reader.
        constexpr int depth = 200'000;
        QTest::addColumn<QString>("prolog");
        QTest::addColumn<QString>("nesting");

        // Opens all the elements before closing any, so the nesting is as deep as the count.
        const QString elements = QString("<b>").repeated(depth) + QString("</b>").repeated(depth);
        const QString noProlog;
        QTest::newRow("elements") << noProlog << elements;
        // In this row and the next two, an error comes before the nesting. A depth check that
        // stopped at the first error would miss what follows.
        QTest::newRow("after an unknown entity") << noProlog << QString("&nbsp;" + elements);
        QTest::newRow("after an unknown prefix") << noProlog << QString("<x:b/>" + elements);
        QTest::newRow("after a repeated attribute") << noProlog << QString("<b c='1' c='2'/>" + elements);
        // The nesting appears only when the entities are expanded, as the body has no b tag of its
        // own.
        const QString ownEntities = R"(<!DOCTYPE html [<!ENTITY o "<b>"><!ENTITY c "</b>">]>)";
        QTest::newRow("through entities of its own")
            << ownEntities << QString("&o;").repeated(depth) + QString("&c;").repeated(depth);
    }

    void htmlNestedTooDeeplyIsShownAsHtmlThatDoesNotParse()
    {
        QFETCH(QString, prolog);
        QFETCH(QString, nesting);
        const QString paragraph = "<p><span style='font-size:12px;'>%1</span>%2</p>";
        const QString html = prolog + document(paragraph.arg("www.a.cn", nesting));
        // The link lacks the span's style, which shows that the message was not parsed. The prolog
        // is gone because only the paragraph is kept.
        QCOMPARE(CommonFun::formatMessageHtml(html, false), paragraph.arg(anchor("www.a.cn"), nesting));
    }

    void theEditorsDocumentsStillParse_data()
    {
        QTest::addColumn<QString>("html");

        const QString styled = "<p><span style='font-size:12px;'>www.a.cn</span>%1</p>";
        const QString levels = QString("<b>").repeated(50) + QString("</b>").repeated(50);
        const QString editorsDoctype =
            R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">)";
        // A thousand elements side by side add no depth, so they must not count towards the limit.
        QTest::newRow("many siblings") << document(styled.arg(QString("<br /><b>x</b>").repeated(500)));
        QTest::newRow("a few levels") << document(styled.arg(levels));
        // What a comment, a processing instruction or a character section holds is no element.
        const QString opened = QString("<b>").repeated(200);
        const QString unread = "<!--" + opened + "--><?x " + opened + "?><![CDATA[" + opened + "]]>";
        QTest::newRow("a doctype, an unknown entity and unread markup")
            << editorsDoctype + document(styled.arg("&nbsp;<b title='a>b'/>" + unread));
    }

    void theEditorsDocumentsStillParse()
    {
        QFETCH(QString, html);
        const QString style = R"(style="font-size:12px;color: #33af56;" class="UNITECLASS")";
        // The style can only have come from parsing, so finding it proves that the document was
        // accepted.
        QVERIFY(CommonFun::formatMessageHtml(html, false).contains(anchor("www.a.cn", style)));
    }

    void aSpanStyleCannotLeaveItsAttribute()
    {
        // Parsing turns &quot; into a real quote, which would end the style attribute of the new
        // link unless it is escaped again.
        const QString html = document("<p><span style='a&quot; onclick=&quot;b'>www.a.cn</span></p>");
        QVERIFY(!CommonFun::formatMessageHtml(html, false).contains("onclick=\""));
    }

    void textAndHtmlAreConverted()
    {
        QString text = "a  b<br><br><br><br>&lt;c";
        CommonFun::htmlToPlainText(text);
        // A run of four breaks shrinks to two newlines.
        QCOMPARE(text, "a  b\n\n<c");

        QString broken = text;
        CommonFun::newlinesToBr(broken);
        QCOMPARE(broken, "a  b<br/><br/><c");
        CommonFun::linesToParagraphs(text);
        // An empty line needs a break inside its paragraph, or it would have no height.
        QCOMPARE(text, "<p>a  b</p>\n<p><br/></p>\n<p><c</p>\n");

        QCOMPARE(CommonFun::escapeLessThan("<a>"), "&lt;a>");
        // &amp; stays encoded, unlike the other three.
        QCOMPARE(CommonFun::unescapeHtml("&lt;&gt;&quot;&amp;"), "<>\"&amp;");
        QCOMPARE(CommonFun::colorToRgbText("#33af56"), "51,175,86");
    }

    void localPicturesAreListedByPath()
    {
        // The first picture stands before the document and is not listed. Inside it, pictures
        // without a file ID and the downagain.png placeholder are left out. Both file prefixes are
        // reduced to the plain path.
        const auto files = CommonFun::messageImageFiles(
            R"(<img src="s" name="/outside.png" fileid="0"/>)"
            + document(R"(<img src="s" name="file:///p/a.png" fileid="1" sequence="2" trueheight="3" truewidth="4"/>)"
                       R"(<img fileid="5" src="s" name="file:////p/b.png"/><img src="s" name="/p/no-id.png"/>)"
                       R"(<img src="s" name="/p/downagain.png" fileid="6"/>)"));
        QCOMPARE(files.keys(), QStringList({"/p/a.png", "/p/b.png"}));
        const MessageImageInfo first = files.first();
        QCOMPARE(first.fileId + first.sequence + first.trueHeight + first.trueWidth, "1234");
    }

    void receivedPicturesLieInTheirFolder()
    {
        QString body;
        // Only the file name counts, after either kind of slash. The Emotion/ prefix, failed.png
        // and a name of two dots are skipped, whereas the lower-case emotion folder in a full path
        // is not.
        for (const char* source : {"/x/b.png", "Emotion/e.png", "failed.png", "C:\\emotion\\a.png", "/x/..", "b.png"})
            body += QString(R"(<img src="%1" type="t" style="s"/>)").arg(source);

        const QString folder = CommonFun::userInfo()->getUserDataPath() + "/picRec/";
        // The order of the message is kept, and a picture that occurs twice is listed twice.
        QCOMPARE(CommonFun::receivedPictureFiles(document(body)),
                 QStringList({folder + "b.png", folder + "a.png", folder + "b.png"}));
    }
};

MURMEL_TEST_MAIN(MessageHelpersTest)
#include "MessageHelpersTest.moc"
