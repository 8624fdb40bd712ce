/*
 * Drives the moments page in a web view from both sides: it calls the page's script functions as
 * the program does, sends mouse and key events as a user does, then compares the document and the
 * slot calls that the page's bridge recorded. Qt Test runs the private slots one after another,
 * with init and cleanup around each test and each data row, so a test starts on a freshly opened
 * page. Most tests put posts in with appendMessage, act on them, and read back through selectors
 * or script. Views are switched by a fixed sequence: getScroll before leaving a list, appendSpace
 * to open a space, clearUidContent and showMoments to come back. Checks on effects that the page
 * finishes later use the QTRY macros.
 */
#include "PageHarness.h"

#include "dynamic/MessageObject.h"
#include "feed/Html.h"
#include "feed/ScriptCall.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Gives a path inside the user's data folder. Pictures have to be written under the names that the
// tests expect the page to be told of, such as dynamic/p1.jpg.
QString userFile(const QString& relativePath)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + relativePath;
}

// Builds a comment that answers no other comment: the reply id "0" is the same value the page
// sends back for a comment on the post itself. On the page such a comment gets the post's id and
// its own joined, so c1 under s1 is found as #s1c1.
DynamicResponseData makeComment(const QString& commentId, const QString& uid, const QString& nick, const QString& text)
{
    DynamicResponseData comment;
    comment.setCommentId(commentId);
    comment.setUid(uid);
    comment.setNick(nick);
    comment.setComment(text);
    comment.setReplyCMTId("0");
    return comment;
}

// A post's element has the id "box_" plus its status id, so this finds the post s1, the first one
// that showPosts makes. The slot calls expected below show its author as uid 7, nick Tom.
const QString postOfTom = "#box_s1";

// Turns a colour into the form in which computed styles report an opaque one, so the two can be
// compared as text: "#2f7fd8" becomes "rgb(47, 127, 216)". The blanks after the commas are part of
// that form.
QString cssColour(const QString& colour)
{
    const QColor value(colour);
    return QString("rgb(%1, %2, %3)").arg(value.red()).arg(value.green()).arg(value.blue());
}

/// The colours that the program hands the page for a skin: its accent and its hover colour.
void addSkins()
{
    // The column names must match the names fetched with QFETCH in the test that uses these rows.
    // Only the last row has a hover colour that differs from its accent, so it is the one that
    // notices if the page mixes up the two.
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("hover");
    QTest::newRow("the client's green") << "#33af56"
                                        << "#33af56";
    QTest::newRow("the client's grey") << "#33af56"
                                       << "#33af56";
    QTest::newRow("a user's blue") << "#2f7fd8"
                                   << "#2f7fd8";
    QTest::newRow("a user's red") << "#e6513d"
                                  << "#e6513d";
    QTest::newRow("a hover colour of its own") << "#33af56"
                                               << "#2c9a4b";
}

} // namespace

// Qt Test finds the tests through the meta-object, as private slots without parameters, and pairs
// a slot with its rows by the suffix _data. A helper declared among the slots would be run as a
// test, which is why the helpers stand above them.
class MomentsPageTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Opened in init and closed in cleanup. page() dereferences it, so it may be used only between
    // those two.
    FreshPage m_page;

    PageHarness& page() { return *m_page; }

    // Numbers the posts from 1: a count of 3 with the prefix "t1-" gives t1-1 to t1-3. A second
    // call with the same prefix repeats the ids, which the tests use to put one post in two lists.
    // The posts go through appendMessage, so they land in whichever list is in front at that
    // moment.
    void showPosts(int count, const QString& prefix = "s")
    {
        for (int index = 1; index <= count; ++index) {
            DynamicResponseData post =
                makePost(prefix + QString::number(index), "Post number " + QString::number(index));
            page().callWithHtml(page().post(post), "appendMessage", post.getStatusId());
        }
    }

    /// The id of the item under the point at the height that the script gives, 200 px from the left; empty for none.
    QString itemAt(const QString& y)
    {
        // The height is pasted in as script, so it may be a number or an expression such as the
        // bottom of a post plus 20. It counts from the top of the window, not of the document. The
        // lookup passes over elements that are invisible or take no pointer events, so an answer
        // tells both what is in sight and what a click would meet.
        return page()
            .run("(function (e) { const item = e ? e.closest('.feed-item') : null; return item ? item.id : ''; })"
                 "(document.elementFromPoint(200, "
                 + y + "))")
            .toString();
    }

private slots:
    // Runs once before all the tests. What is set here lasts for the whole run, because init
    // renews only the server and the page. The tests below rely on the user's own uid being 10001.
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().answer(HostRequest::IsFriend, true);
    }

    // Runs before every test and every data row. The server is reset before the page opens, so
    // that nothing left over from the previous row can answer the new page.
    void init()
    {
        m_services.server.reset();
        m_page.open();
    }

    // Runs after every test and row, also after one that failed. Errors that the page collected
    // fail the test here, so a test that only makes calls, without looking for errors itself,
    // still checks that they went through.
    void cleanup()
    {
        const QStringList errors = m_page.close();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    // The names are compared letter by letter, so spellings such as refreash, updateVedioImg and
    // changSkin are part of the agreement between program and page. Correcting one on a single
    // side would break the call.
    void offersEveryFunctionThatTheProgramCalls()
    {
        const QStringList functions = {
            "init", "refreash", "showLoading", "appendMessage", "prependMessage", "prependTopMessage",
            "appendNoticeFinished", "appendComment", "addCommentCount", "closeCommentComment", "deleteCommentHtml",
            "deleteDynamicHtml", "showDynamicDetailBtn", "showMoreCommentBtn", "refreshPic", "updatePhoto",
            "updateVedioImg", "updateBigPic", "updatePraise", "updateTopicAvatar", "refreshHead", "refreshFriendName",
            "changSkin", "showInfo", "appendSpace", "clearUidContent", "showDynamic", "getScroll", "isLoadDynamic",
            "showMoments", "showInputBox", "closeInput", "showAboutMeBtn", "setNoticeCount", "setTitleNew",
            "showMomentInput", "setMomentMargin", "showServiceInfo", "showWebInfo", "showTopicInfo", "showVoteInfo",
            "hideScrollBar", "clearDynamicInput", "setVoteBtnEnable", "setPublishBtnEnable", "addTopic",
            "addTopicWithCount", "addEmotion", "setRemindFriend", "selectAll", "showSofa",
            // called by the markup that the program builds
            "showThisPic", "showThisMenu", "loadNoticePic", "resizeImg"};
        // Guards the list itself. If a comma were lost between two names, C++ would join the two
        // literals into one, and the count would then be 54.
        QCOMPARE(functions.size(), 55);
        // typeof gives "undefined" for a name that does not exist instead of throwing, so a
        // function that is gone fails the check under its own name.
        for (const QString& function : functions)
            QVERIFY2(page().run("typeof window." + function).toString() == "function", qPrintable(function));
    }

    /// The page is tested against a stand-in, so the stand-in must offer nothing that the real bridge lacks.
    void callsOnlyWhatTheBridgeOffers()
    {
        const QMetaObject& standIn = RecordingBridge::staticMetaObject;
        // Starting at methodOffset leaves out what is inherited from QObject. The lookup in
        // MessageObject uses the whole signature, so a slot of the same name with other parameter
        // types counts as not offered.
        for (int index = standIn.methodOffset(); index < standIn.methodCount(); ++index) {
            const QByteArray signature = standIn.method(index).methodSignature();
            QVERIFY2(MessageObject::staticMetaObject.indexOfSlot(signature) >= 0, signature.constData());
        }
        // Only the scripts listed here are searched. A new script that calls the bridge has to be
        // added, or its slot names go unchecked.
        const QStringList scripts = {"moments/page.js",       "moments/controls.js",  "moments/composer.js",
                                     "shared/feed-views.js",  "shared/feed-items.js", "shared/feed-inputs.js",
                                     "shared/feed-actions.js"};
        // Finds slot names only where they stand as complete literals in single quotes, such as
        // 'slot_praise'. A name in double quotes, or one put together from parts, would not be
        // found.
        const QRegularExpression slotName("'(slot_\\w+)'");
        for (const QString& script : scripts) {
            const QString text = QString::fromUtf8(readFile("index/" + script));
            // An unreadable script would contain no slot names and so pass the loop below without
            // a single check.
            QVERIFY2(!text.isEmpty(), qPrintable(script));
            for (QRegularExpressionMatchIterator found = slotName.globalMatch(text); found.hasNext();) {
                const QByteArray slot = found.next().captured(1).toLatin1();
                bool offered = false;
                // Compares names only, since the pattern does not capture the arguments. Together
                // with the signature check above this ties a name used in a script to a slot of
                // the real bridge.
                for (int index = standIn.methodOffset(); index < standIn.methodCount(); ++index)
                    offered = offered || standIn.method(index).name() == slot;
                QVERIFY2(offered, slot.constData());
            }
        }
    }

    // The row "text 0" is the delicate one: in JavaScript '0' is a text that is not empty and
    // therefore counts as true. A page that merely tested the flag for truth would show loading
    // there.
    void flagsArriveAsNumbersOrTexts_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("loading");
        QTest::newRow("text 1") << "showLoading('1')" << true;
        QTest::newRow("number 1") << "showLoading(1)" << true;
        QTest::newRow("text 0") << "showLoading('0')" << false;
        QTest::newRow("number 0") << "showLoading(0)" << false;
    }

    void flagsArriveAsNumbersOrTexts()
    {
        QFETCH(QString, call);
        QFETCH(bool, loading);
        page().run(call);
        const QVariant answer = page().call("isLoadDynamic");
        // The type is checked apart from the value because toBool would also turn the number 1 or
        // the text "true" into true and so hide a wrong return type.
        QCOMPARE(answer.type(), QVariant::Bool);
        QCOMPARE(answer.toBool(), loading);
        // The selector matches the indicator only while it is hidden, so a count of 0 means that
        // it shows.
        QCOMPARE(page().count("#feedLoading.is-hidden"), loading ? 0 : 1);
    }

    void theBridgeIsNotNeededBeforeItArrives()
    {
        showPosts(1);
        // Takes the bridge from the page only. The recorder on the C++ side stays, so the end of
        // the test can confirm that no call reached it while the click and both script calls went
        // on working.
        page().run("window.messageObject = undefined");
        QVERIFY(page().click(postOfTom + " [data-action=praise]"));
        page().call("appendMessage", QString("s2"));
        page().call("showInfo", true, QString("nothing"));
        QCOMPARE(page().textOf(".feed-main .feed-state-text"), "nothing");
        QVERIFY(page().bridge().calls.isEmpty());
    }

    // Puts the raw templates into the page with their @NAME@ marks still in place. A mark left in
    // a picture's address would make the engine ask for a file of that name, so the requested
    // addresses are searched for an '@'.
    void unfilledPlaceholdersRequestNothing()
    {
        for (const QString name : {"content", "comment", "notice"}) {
            const QByteArray raw = readFile("Resources/Html/messageTemplate/Dynamic_" + name + ".html");
            QVERIFY(!raw.isEmpty());
            page().callWithHtml(QString::fromUtf8(raw), "appendMessage", QString("raw"));
        }
        // Here the ids are marks as well. "@ID@@COMMENTID@" follows the rule for a comment's id,
        // the post's id directly followed by the comment's, as in s1c1.
        page().callWithHtml(QString::fromUtf8(readFile("Resources/Html/messageTemplate/Dynamic_comment.html")),
                            "appendComment", QString("@ID@"), false, QString("@ID@@COMMENTID@"), false);
        // The test looks for requests that must not happen, and there is no event to wait for in
        // that case. The fixed pause gives them time to turn up before the list is read.
        QTest::qWait(200);
        for (const QUrl& url : page().requests().requested)
            QVERIFY2(url.isLocalFile() && !url.toString().contains('@'), qPrintable(url.toString()));
        // What such an item offers is harmless: its controls find no id and the program is asked with empty texts.
        QVERIFY(page().click(".post [data-action=praise]"));
        // callsOf returns the arguments joined by '|' without the slot's name. Three bars and
        // nothing else mean four empty arguments, where a filled post gives s1|s1|7|Tom.
        QCOMPARE(page().bridge().callsOf("slot_praise"), QStringList{"|||"});
        QCOMPARE(page().count(".feed-main .feed-item"), 2);
    }

    // Each row aims at another way in which text can turn into something else: a tag, the end of a
    // script string, a template mark filled a second time, the character U+2028 that older
    // JavaScript takes as a line end inside a string, a character reference decoded once too
    // often, and the end of a quoted attribute.
    void hostileValuesStayText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("tag") << "<img src=x onerror=\"window.hacked=1\">";
        QTest::newRow("quote") << "'); window.hacked=1; ('";
        QTest::newRow("placeholder") << "@COMMENT_CONTENT@ @UNITE_COLOR@";
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b');window.hacked=1;//");
        QTest::newRow("reference") << "&lt;script&gt;window.hacked=1&lt;/script&gt;";
        QTest::newRow("attribute") << "\" onmouseover=\"window.hacked=1\" x=\"";
    }

    // Sends the same value by the two ways that text can take into the page, in markup that the
    // program builds and as an argument of a script call, and then expects to read it back
    // unchanged.
    void hostileValuesStayText()
    {
        QFETCH(QString, value);
        DynamicResponseData post = makePost("s1", value);
        post.setNick(value);
        post.setCountComment(1);
        DynamicResponseData comment = makeComment("c1", "8", value, value);
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        page().callWithHtml(page().comment(comment, "s1", "7"), "appendComment", QString("s1"), false, QString("s1c1"),
                            false);
        page().call("refreshFriendName", QString("7"), value);
        page().call("showMomentInput", QString("4"));
        // The program escapes the vote's texts, and the page shows them as they were.
        const QString escaped = Html::escaped(value).toString();
        // showVoteInfo gets text that is escaped already. It must be decoded exactly once:
        // escaping it again would show &lt; where the value has <, and the comparison with
        // #shareCardTitle would fail.
        page().call("showVoteInfo", escaped, escaped);
        page().call("setRemindFriend", value, QString("moment"), QString("2"), QString("9"));
        page().call("showInfo", true, value);
        page().call("showSofa", value);
        page().call("addTopic", value, QString("moment"));

        QVERIFY(page().run("window.hacked === undefined").toBool());
        // window.hacked shows only the code that has already run. A handler such as onmouseover
        // would wait for the pointer, so the names of all on... attributes in the document are
        // collected too. The four handlers that belong to the program's own markup are let
        // through, and only if their whole text matches.
        const QString attributes = page()
                                       .run(R"(
            Array.prototype.map.call(document.querySelectorAll('*'), (e) =>
                Array.prototype.filter.call(e.attributes, (a) => /^on/.test(a.name)
                    && !/^(showThisPic|showThisMenu|javascript:loadNoticePic|javascript:resizeImg)\(this\);?$/.test(a.value))
                    .map((a) => a.name).join()).join(''))")
                                       .toString();
        QCOMPARE(attributes, "");
        QCOMPARE(page().textOf(postOfTom + " .nick"), value);
        QCOMPARE(page().textOf("#shareCardTitle"), value);
        // contains is used here because the composer's text also holds what setRemindFriend and
        // addTopic put around the value.
        QVERIFY(page().textOf("#moment").contains(value));
        QCOMPARE(page().textOf(".feed-main .feed-state-text"), value);
        QCOMPARE(page().textOf("#s1c1 .nick"), value);
    }

    void theComposersTopicCardCountsItsDiscussionsAsAPostsCardDoes()
    {
        page().call("showMomentInput", QString("2"));
        // The third argument is the number of discussions. "20" must come out as "20讨论" in the
        // card's second line, while the topic's name keeps both of its # signs.
        page().call("showTopicInfo", QString("#随手拍#"), QString("用手机记下身边的好风景"), QString("20"), QString(),
                    QString("7"));
        QCOMPARE(page().textOf("#shareCardTitle"), QString("#随手拍#"));
        QCOMPARE(page().textOf("#shareCardMeta"), QString("20讨论"));
    }

    // A row pairs a selector inside the post with the complete record of the expected call, the
    // slot's name and its arguments joined by '|'. An empty argument still leaves its bar, as at
    // the end of s1|s1|7|. The topic is named <News> so that a name sent in its escaped form would
    // be noticed.
    void controlsTellTheProgramWhatWasMeant_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("praise") << "[data-action=praise]"
                                << "slot_praise(s1|s1|7|Tom)";
        QTest::newRow("author") << ".post-head .nick"
                                << "slot_showFriendDynamic(7|Tom)";
        QTest::newRow("chat") << "[data-action=chat]"
                              << "slot_showChatDialog(7)";
        QTest::newRow("detail") << "[data-action=detail]"
                                << "slot_showDynamicDetail(s1|7)";
        QTest::newRow("more comments") << "[data-action=more-comments]"
                                       << "slot_getCommentContent(s1|s1|7|)";
        QTest::newRow("topic card") << ".card-topic"
                                    << "slot_showShareTopic(t1|<News>)";
        QTest::newRow("text menu") << "#show_s1"
                                   << "slot_showTextMenu(|show_s1)";
        QTest::newRow("page menu") << ".post-actions"
                                   << "slot_refreashPage()";
    }

    void controlsTellTheProgramWhatWasMeant()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        DynamicResponseData post = makePost("s1");
        TopicShareData topic;
        topic.setTopicId("t1");
        topic.setTopicName("<News>");
        post.setTopicShare(topic);
        post.setCardKind(CardKind::Topic);
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        // The rows "detail" and "more comments" click controls that these two calls switch on, so
        // they have to come before the click.
        page().call("showDynamicDetailBtn", QString("s1"), true);
        page().call("showMoreCommentBtn", QString("s1"), true);
        const bool menu = control.startsWith("#show") || control == ".post-actions";
        QVERIFY(page().click(postOfTom + ' ' + control, menu ? Qt::RightButton : Qt::LeftButton));
        // The whole list is compared, not just the calls of one slot. A control that also set off
        // a second action would fail, for instance a right click on the text that opened the
        // page's menu as well.
        QCOMPARE(page().bridge().calls, QStringList{expected});
    }

    void ownPostsCanBeDeletedAndEmptyListsSaySo()
    {
        DynamicResponseData own = makePost("s9");
        // This is the user's own uid, and it is what makes the delete control appear. The posts
        // from showPosts belong to uid 7 and must not offer it.
        own.setUid("10001");
        page().callWithHtml(page().post(own), "appendMessage", QString("s9"));
        showPosts(1);
        QCOMPARE(page().count(postOfTom + " [data-action=delete-post]:not([style*=none])"), 0);
        QVERIFY(page().click("#box_s9 [data-action=delete-post]"));
        QCOMPARE(page().bridge().callsOf("slot_deleteDynamic"), QStringList{"s9"});

        page().call("deleteDynamicHtml", QString("s9"));
        QCOMPARE(page().count("#box_s9"), 0);
        // One post is still in the list at this point, so nothing may be reported yet. Only the
        // deletion of the last one leads to a single slot_showNoContent.
        QVERIFY(page().bridge().callsOf("slot_showNoContent").isEmpty());
        page().call("deleteDynamicHtml", QString("s1"));
        QCOMPARE(page().bridge().callsOf("slot_showNoContent").size(), 1);
    }

    void commentsAndRepliesAreWrittenInPlace()
    {
        DynamicResponseData post = makePost("s1");
        // The starting value for the counter checked at the end. Appending the two comments below
        // leaves it at 1, addCommentCount makes it 2, and deleteCommentHtml brings it back to 1 on
        // its own.
        post.setCountComment(1);
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        DynamicResponseData own = makeComment("c1", "10001", "Me", "first");
        page().callWithHtml(page().comment(own, "s1", "7"), "appendComment", QString("s1"), false, QString("s1c1"),
                            false);
        DynamicResponseData other = makeComment("c2", "8", "Ann", "second");
        page().callWithHtml(page().comment(other, "s1", "7"), "appendComment", QString("s1"), false, QString("s1c2"),
                            false);
        QCOMPARE(page().count(postOfTom + " .comment"), 2);
        // The comment is by uid 8 under a post by uid 7, so neither is the user's own and the
        // delete control has to be hidden by its inline style.
        QCOMPARE(page().count("#s1c2 [data-action=delete-comment]:not([style*=none])"), 0);

        // A reply by mouse and keyboard goes to the program with the comment replied to.
        page().run("document.querySelector('#s1c2').dispatchEvent(new MouseEvent('mouseover', {bubbles: true}))");
        // The keys typed below go to the view and not to a particular element. They reach the
        // right box only if this click opened it and moved the focus there.
        QVERIFY(page().click("#s1c2 [data-action=reply]"));
        QCOMPARE(page().textOf(postOfTom + " .reply-name"), "Ann");
        QTest::keyClicks(&page().view(), "thank you");
        QVERIFY(page().click(postOfTom + " [data-action=send-comment]"));
        // Read in order: the post s1 twice, its author 7, then uid 8, nick Ann and comment c2 of
        // the one being answered, the text, and an empty last argument.
        QCOMPARE(page().bridge().callsOf("slot_sendComment"), QStringList{"s1|s1|7|8|Ann|c2|thank you|"});

        page().call("closeCommentComment", QString("s1c2"));
        QCOMPARE(page().textOf(postOfTom + " .comment-input"), "");
        QCOMPARE(page().count(postOfTom + " .comment-box.is-open"), 0);

        // A comment on the post itself names no comment, and Ctrl+Return sends it.
        QVERIFY(page().click(postOfTom + " [data-action=comment]"));
        QTest::keyClicks(&page().view(), "hello");
        QTest::keyClick(&page().view(), Qt::Key_Return, Qt::ControlModifier);
        // Uid and nick of the person answered are empty and the comment's id is "0". This also
        // shows that closeCommentComment forgot Ann; otherwise her values would be sent again.
        QCOMPARE(page().bridge().callsOf("slot_sendComment").last(), "s1|s1|7|||0|hello|");

        page().call("addCommentCount", QString("s1"));
        QCOMPARE(page().textOf(postOfTom + " .comment-count"), "2");
        QVERIFY(page().click("#s1c1 [data-action=delete-comment]"));
        // The last two arguments appear in the record as the letters x and y, so the expected text
        // does not depend on where the control lies on the screen.
        QCOMPARE(page().bridge().callsOf("slot_deleteComment"), QStringList{"s1c1|s1|7|c1|x|y"});
        page().call("deleteCommentHtml", QString("s1c1"));
        QCOMPARE(page().count(postOfTom + " .comment"), 1);
        QCOMPARE(page().textOf(postOfTom + " .comment-count"), "1");
    }

    void praiseFollowsTheProgram()
    {
        showPosts(1);
        page().callWithHtml("<a class='uniteColor'>Me</a>", "updatePraise", true, QString("s1"), QString("3"));
        QCOMPARE(page().textOf(postOfTom + " .praise-count"), "3");
        QCOMPARE(page().textOf(postOfTom + " .praise-list"), "Me");
        // The two icons are code points from Unicode's private use area, to which only an icon
        // font gives a shape: 0xf601 while the user praises the post and 0xe601 otherwise.
        QCOMPARE(page().textOf(postOfTom + " .praise-icon"), QString(QChar(0xf601)));
        // Empty markup and an empty count stand for no praise left. The list then has to be hidden
        // as a whole, not merely emptied.
        page().callWithHtml("", "updatePraise", false, QString("s1"), QString(""));
        QCOMPARE(page().textOf(postOfTom + " .praise-count"), "");
        QCOMPARE(page().textOf(postOfTom + " .praise-icon"), QString(QChar(0xe601)));
        QCOMPARE(page().count(postOfTom + " .praise-list[style*=none]"), 1);
    }

    void aPostInTwoListsChangesInBoth()
    {
        showPosts(2);
        page().call("getScroll");
        page().call("appendSpace", QString("u7"));
        showPosts(1);
        // The same id now stands twice in the document. A lookup with getElementById would yield
        // only one of the two, which is why this test asks for each copy inside its own view.
        QCOMPARE(page().count("[id=box_s1]"), 2);

        // A comment of a list or one just written, praise and deletion reach every copy; a detail's comment only
        // the copy in front.
        page().callWithHtml(page().comment(makeComment("c1", "8", "Ann", "hi"), "s1", "7"), "appendComment",
                            QString("s1"), false, QString("s1c1"), false);
        QCOMPARE(page().count(".feed-space [id=box_s1] .comment"), 1);
        QCOMPARE(page().count(".feed-main [id=box_s1] .comment"), 1);
        // Differs from the call above in the last argument. With false the comment goes into both
        // copies, with true only into the one in front, here the one in the space, so the counts
        // part as 2 and 1.
        page().callWithHtml(page().comment(makeComment("c2", "8", "Ann", "more"), "s1", "7"), "appendComment",
                            QString("s1"), false, QString("s1c2"), true);
        QCOMPARE(page().count(".feed-space [id=box_s1] .comment"), 2);
        QCOMPARE(page().count(".feed-main [id=box_s1] .comment"), 1);
        page().callWithHtml("", "updatePraise", true, QString("s1"), QString("3"));
        QCOMPARE(page().count("[id=box_s1] .praise-count"), 2);
        QCOMPARE(page().textOf(".feed-main [id=box_s1] .praise-count"), "3");
        QCOMPARE(page().textOf(".feed-space [id=box_s1] .praise-count"), "3");
        page().call("deleteDynamicHtml", QString("s1"));
        QCOMPARE(page().count("[id=box_s1]"), 0);
        QCOMPARE(page().count("#box_s2"), 1);

        // A post that comes back after its deletion, or after its list was emptied, is the one that changes.
        showPosts(1);
        // The page must not hold on to the elements that were deleted. If it still counted on an
        // old copy, the new post would keep its empty counter.
        page().call("addCommentCount", QString("s1"));
        QCOMPARE(page().textOf("#box_s1 .comment-count"), "1");
        page().call("clearUidContent", QString("u7"));
        // Removes the posts by the second way, emptying the list instead of deleting a post, after
        // the space with the other copy was closed. The control switched on below must again be
        // that of the new element.
        page().call("init");
        showPosts(1);
        page().call("showMoreCommentBtn", QString("s1"), true);
        QCOMPARE(page().count("#box_s1 .comment-more:not(.is-hidden)"), 1);
    }

    /// A comment written in one list, or deleted, changes what each copy of the post leaves out in its own way.
    void eachCopyCountsTheCommentsThatItLeavesOut()
    {
        // The post states 4 comments but gets only 3, so it starts with 4 - 3 = 1 left out. The
        // sums below all follow this rule, the counter less the comments that the copy shows.
        const auto addPost = [this] {
            DynamicResponseData post = makePost("s1", "Lunch");
            post.setCountComment(4);
            page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
            for (const char* id : {"c1", "c2", "c3"})
                page().callWithHtml(page().comment(makeComment(id, "8", "Ann", id), "s1", "7"), "appendComment",
                                    QString("s1"), false, QString("s1") + id, false);
            page().call("showDynamicDetailBtn", QString("s1"), true);
        };
        const auto leftOut = [this](const QString& list) {
            return page().textOf(list + " [id=box_s1] .comment-unseen");
        };
        // Builds the expected line from translated texts so that it does not depend on one
        // language. For 0 the line is empty.
        const auto line = [](int unseen) {
            return unseen > 0 ? QObject::tr("withmore") + QString::number(unseen) + QObject::tr("commentnumclick")
                              : QString();
        };
        addPost();
        QCOMPARE(leftOut(".feed-main"), line(1));
        page().call("getScroll");
        page().call("appendSpace", QString("u7"));
        addPost();

        // Written on the page in front: both copies show it, once each.
        page().callWithHtml(page().comment(makeComment("c5", "10001", "Me", "mine"), "s1", "7"), "appendComment",
                            QString("s1"), false, QString("s1c5"), false);
        // The counter goes from 4 to 5 and both copies now show 4 comments, so each still leaves
        // out 5 - 4 = 1.
        page().call("addCommentCount", QString("s1"));
        QCOMPARE(page().count(".feed-space [id=box_s1] .comment"), 4);
        QCOMPARE(page().count(".feed-main [id=box_s1] .comment"), 4);
        QCOMPARE(leftOut(".feed-space"), line(1));
        QCOMPARE(leftOut(".feed-main"), line(1));

        // A detail's comments are the detail's alone.
        page().callWithHtml(page().comment(makeComment("c6", "8", "Ann", "later"), "s1", "7"), "appendComment",
                            QString("s1"), false, QString("s1c6"), true);
        // The counter becomes 6 for both copies, but only the front one received c6: it shows 5
        // and leaves out 1, while the main list shows 4 and leaves out 2.
        page().call("addCommentCount", QString("s1"));
        QCOMPARE(leftOut(".feed-space"), line(1));
        QCOMPARE(leftOut(".feed-main"), line(2));

        // A comment that both show goes from both, and leaves out no more than before.
        page().call("deleteCommentHtml", QString("s1c1"));
        // With c1 gone the counter is 5. The space shows 4 and leaves out 1, the main list shows 3
        // and leaves out 2.
        QCOMPARE(leftOut(".feed-space"), line(1));
        QCOMPARE(leftOut(".feed-main"), line(2));
        // One that only the copy in front shows was left out by the other already.
        page().call("deleteCommentHtml", QString("s1c6"));
        // The counter drops to 4 and both copies show 3. The main list never had c6, so for it
        // only the number left out shrinks, from 2 to 1.
        QCOMPARE(leftOut(".feed-space"), line(1));
        QCOMPARE(leftOut(".feed-main"), line(1));
    }

    void backRestoresEachListWhereItWas()
    {
        showPosts(20);
        page().run("window.scrollTo(0, 900)");
        const int mainScroll = page().run("window.pageYOffset").toInt();
        // If the page had not scrolled, the comparison at the end would hold for 0 as well and
        // prove nothing.
        QVERIFY(mainScroll > 0);

        // Square, then a user's page, then a topic's page, as the program opens them.
        for (const QString space : {"u7", "t1"}) {
            // getScroll has to come first, while the list that is being left is still in front.
            // The posts go in only after appendSpace, since appendMessage fills the list in front.
            page().call("getScroll");
            page().call("showLoading", true);
            page().call("refreash");
            page().call("appendSpace", space);
            // The prefix keeps the spaces apart: u7-1 and t1-1 get different element ids, so the
            // checks below can tell which of the spaces is still there.
            showPosts(3, space + "-");
            page().call("showLoading", false);
        }
        QCOMPARE(page().count(".feed-space:not(.is-hidden) .feed-item"), 3);
        QCOMPARE(page().count(".feed-main .feed-item"), 20);

        // Back to the user's page, then to the square: nothing is asked for, nothing was lost.
        page().bridge().calls.clear();
        // The way back closes the space in front first and then brings up the earlier one by its
        // id. The closed space must be gone from the document, while the one returned to must
        // still hold its posts without being filled again.
        page().call("clearUidContent", QString("t1"));
        page().call("refreash");
        page().call("showDynamic", QString("u7"));
        QCOMPARE(page().textOf(".feed-space:not(.is-hidden) .feed-item .post-text"), "Post number 1");
        QCOMPARE(page().count("#box_u7-1"), 1);
        QCOMPARE(page().count("[id^=box_t1-]"), 0);
        page().call("clearUidContent", QString("u7"));
        page().call("refreash");
        page().call("showMoments");
        QCOMPARE(page().count(".feed-main:not(.is-hidden) .feed-item"), 20);
        QCOMPARE(page().run("window.pageYOffset").toInt(), mainScroll);
        QVERIFY(page().bridge().callsOf("slot_getCommentContent").isEmpty());

        // Results after back go to the main list again.
        page().callWithHtml(page().post(makePost("s21")), "appendMessage", QString("s21"));
        QCOMPARE(page().count(".feed-main #box_s21"), 1);
    }

    void scrollingToTheEndAsksForMore()
    {
        showPosts(10);
        // Drops what was recorded while the posts were added, so that the call found below can
        // only come from the scrolling. The check is repeated for a while because scroll events
        // arrive after the script has returned.
        page().bridge().calls.clear();
        page().run("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_VERIFY(page().bridge().callsOf("slot_scrollToBottom").contains("true"));
    }

    // The share type does not simply follow the kind by one rule: 2 and 3 become 1 and 2, 4 and 5
    // stay as they are, and a plain post sends an empty type.
    void theComposerSendsItsShareType_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shareType");
        QTest::newRow("plain") << "1"
                               << "";
        QTest::newRow("topic") << "2"
                               << "1";
        QTest::newRow("service") << "3"
                                 << "2";
        QTest::newRow("vote") << "4"
                              << "4";
        QTest::newRow("link") << "5"
                              << "5";
    }

    void theComposerSendsItsShareType()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shareType);
        page().call("showMomentInput", kind);
        QTest::keyClicks(&page().view(), "news");
        QCOMPARE(page().textOf(".composer-layer .input-counter"), "4/1000");
        QVERIFY(page().click("#publishButton"));
        // The middle argument is true for the composer opened by showMomentInput. The inline
        // composer of a topic's page sends false there, as aTopicsComposerStartsWithItsTitle
        // expects.
        QCOMPARE(page().bridge().callsOf("slot_publish"), QStringList{"news|true|" + shareType});

        // Passing true closes the composer and empties it. The press beside the panel further down
        // closes it as well but has to leave the draft.
        page().call("clearDynamicInput", true);
        QCOMPARE(page().count("#composerLayer.is-hidden"), 1);
        QCOMPARE(page().bridge().callsOf("slot_hideMaskWidget"), QStringList{"0"});
        QCOMPARE(page().textOf("#moment"), "");

        // A press beside the panel closes it too, and keeps what was typed.
        page().call("showMomentInput", kind);
        QTest::keyClicks(&page().view(), "draft");
        // The point is given in the view's own pixels. It has to lie inside the view yet outside
        // the composer's panel, so a change to the size of either can make this test fail.
        QTest::mouseClick(&page().view(), Qt::LeftButton, {}, QPoint(10, 690));
        QCOMPARE(page().count("#composerLayer.is-hidden"), 1);
        QCOMPARE(page().bridge().callsOf("slot_hideMaskWidget").size(), 2);
        QCOMPARE(page().run("document.getElementById('moment').textContent").toString(), "draft");
    }

    // The rows name three ways for a composer to go away. The test picks its action by these
    // texts, and a text other than "closed" or "sent" takes the last branch.
    void aScrollBarHiddenLateLeavesTheComposersPageScrolling_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("closed by the user") << "closed";
        QTest::newRow("sent") << "sent";
        QTest::newRow("put away by another view") << "put away";
    }

    /// The program hides the page's scroll bar a moment after a card opened the composer. A composer that has gone
    /// meanwhile leaves the page as it was: it scrolls, and asks for more at its end.
    void aScrollBarHiddenLateLeavesTheComposersPageScrolling()
    {
        QFETCH(QString, ending);
        showPosts(10);
        const auto scrollLocked = [this] {
            return page().run("document.body.classList.contains('no-scroll')").toBool();
        };
        page().call("showMomentInput", QString("3"));
        page().call("hideScrollBar");
        // Confirms first that the lock does work while a composer is open. Without this the check
        // after the ending would also hold on a page that ignored hideScrollBar altogether.
        QVERIFY(scrollLocked());
        page().call("showMomentInput", QString("3"));
        if (ending == "closed") {
            QVERIFY(page().click("#composer [data-action='close-composer']"));
        } else if (ending == "sent") {
            page().call("clearDynamicInput", true);
        } else {
            // A view that keeps the list, as a space does.
            page().call("getScroll");
            page().call("refreash");
        }
        // This is the late call: by now no composer is open, so it must not lock the page. The
        // scrolling below confirms it by its effect, since a locked page would not ask for more.
        page().call("hideScrollBar");
        QVERIFY(!scrollLocked());
        page().bridge().calls.clear();
        page().run("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_VERIFY(page().bridge().callsOf("slot_scrollToBottom").contains("true"));
    }

    void aTopicsComposerStartsWithItsTitle()
    {
        page().call("appendSpace", QString("t1"));
        // The box is opened before its title is known, then closed and opened again. The title has
        // to be kept through that and be there when the box comes back.
        page().call("showInputBox", true);
        page().call("setTitleNew", QString("#News#"), QString(""), userFile("avatar.jpg"));
        page().call("closeInput");
        page().call("showInputBox", true);
        // The title is followed by a no-break space, 0xa0, because an ordinary blank at the end of
        // the text would be collapsed by the layout and the caret would stick to the title.
        QCOMPARE(page().textOf("#inlineComposer #moment"), QString("#News#") + QChar(0xa0));

        page().call("setPublishBtnEnable", false);
        QVERIFY(page().click("#publishButton"));
        QVERIFY(page().bridge().callsOf("slot_publish").isEmpty());
        // Disabled with a bool and enabled with the text "1": both forms of the flag have to work.
        page().call("setPublishBtnEnable", QString("1"));
        QVERIFY(page().click("#moment"));
        QVERIFY(page().click("#publishButton"));
        // The text goes out as markup and not as plain text, hence &nbsp; in the place of the
        // character 0xa0.
        QCOMPARE(page().bridge().callsOf("slot_publish"), QStringList{"#News#&nbsp;|false|"});

        page().call("showInputBox", false);
        QCOMPARE(page().count("#inlineComposer.is-hidden"), 1);
    }

    void pickersPutTheirChoiceAtTheCaret()
    {
        page().call("showMomentInput", QString("1"));
        QTest::keyClicks(&page().view(), "hi @");
        // Typing the @ is what makes the page ask for the list of friends. The request carries the
        // text up to the caret and the id of the input, which setRemindFriend then gets back as
        // its target.
        QCOMPARE(page().bridge().callsOf("slot_showInputContent").last(), "hi @|moment|false|x|y");
        page().call("setRemindFriend", QString("Tom"), QString("moment"), QString("2"), QString("7"));
        // The typed @ is replaced and not kept in front of the mention, so it appears once.
        // contenteditable="false" makes the name a single unit that cannot be edited from the
        // inside, and the no-break space after it gives the caret a place to go on.
        QCOMPARE(page().run("document.getElementById('moment').innerHTML").toString(),
                 R"(hi <span class="mention" jid="7" name="Tom" data-remind="2" contenteditable="false">@Tom</span>)"
                 "&nbsp;");

        const QString smile = CommonFun::toFileUrl(userFile("smile.png"));
        writeFile(userFile("smile.png"), pngOfSize(24, 24));
        page().call("addEmotion", QString("moment"), QString("/:)"), smile);
        QCOMPARE(page().count("#moment img[id='/:)']"), 1);
        // Only a file may be put in as an emoticon.
        page().call("addEmotion", QString("moment"), QString("x"), QString("http://127.0.0.1:1/x.png"));
        QCOMPARE(page().count("#moment img"), 1);

        QTest::keyClicks(&page().view(), "#ne");
        // The 2 is the number of letters typed after the #. The whole "#ne" has to give way to
        // "#News#"; if only those two letters went, the text would hold an additional #. The
        // emoticon does not show in textContent, so the expected text passes over it.
        page().call("addTopicWithCount", QString("#News#"), QString("moment"), 2);
        QCOMPARE(page().run("document.getElementById('moment').textContent").toString(),
                 QString("hi @Tom") + QChar(0xa0) + "#News#" + QChar(0xa0));
    }

    void aPasteKeepsOnlyTextMentionsAndEmoticons()
    {
        const QString smile = CommonFun::toFileUrl(writeFile(userFile("smile.png"), pngOfSize(24, 24)));
        auto* pasted = new QMimeData;
        // The two things to be kept, a mention and an emoticon with a local file, carry handlers
        // of their own. So the page cannot keep elements as they come but has to take over only
        // the parts that it knows.
        pasted->setHtml("<b>bold</b> <img src=\"http://127.0.0.1:1/x.png\" onerror=\"window.hacked=1\">"
                        "<span jid=\"7\" name=\"Tom\" onclick=\"window.hacked=1\">@Tom</span>"
                        "<img id=\"/:)\" src=\""
                        + smile + "\" onload=\"window.hacked=1\">");
        pasted->setText("bold @Tom");
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QApplication::clipboard()->setMimeData(pasted);

        page().call("showMomentInput", QString("1"));
        QTest::keyClick(&page().view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page().bridge().callsOf("slot_inputOnPaste"), QStringList{"moment"});
        // Asked repeatedly, because the pasted content need not have been cleaned yet when the key
        // press returns. The checks after it rely on this wait.
        QTRY_COMPARE(page().run("document.querySelectorAll('#moment b').length").toInt(), 0);
        QCOMPARE(page().run("document.getElementById('moment').textContent").toString(), "bold @Tom");
        QCOMPARE(page().count("#moment span.mention[jid='7'][name='Tom']"), 1);
        QCOMPARE(page().count("#moment img"), 1);
        QCOMPARE(page().count("#moment img[id='/:)']"), 1);
        QCOMPARE(page().count("#moment [onerror], #moment [onclick], #moment [onload]"), 0);
        QVERIFY(page().run("window.hacked === undefined").toBool());
    }

    // Follows a picture through its states: the loading picture, the thumbnail, and the full
    // picture. The files are written between the steps, because what a click does depends on which
    // of them is on disk at that moment.
    void picturesShowTheirFilesAndOpenAtFullSize()
    {
        DynamicResponseData post = makePost("s1");
        post.setPictureIds({"p1", "p2"});
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        QCOMPARE(page().count("#pictures_s1 .box"), 2);
        QVERIFY(page().run("document.getElementById('p1').style.backgroundImage").toString().contains("loading.gif"));

        // The names tell the two sizes apart: the thumbnail of p1 is p1.jpg.256x256_100.jpg and
        // the full picture is p1.jpg in the same folder.
        const QString thumbnail = writeFile(userFile("dynamic/p1.jpg.256x256_100.jpg"), pngOfSize(40, 40));
        const QString thumbnailUrl = CommonFun::toFileUrl(thumbnail);
        page().call("refreshPic", QString("p1"), thumbnailUrl);
        QCOMPARE(page().run("document.getElementById('p1').getAttribute('data-file')").toString(), thumbnailUrl);
        // The program's pictures stay among the page's images, where its viewer looks for them.
        QCOMPARE(page().count("#p1 img.picture-file"), 1);
        // An address that is not a file is refused, so the tile p2 gets no image.
        page().call("refreshPic", QString("p2"), QString("http://127.0.0.1:1/p2.jpg"));
        QCOMPARE(page().count("#p2 img"), 0);

        QVERIFY(page().click("#p1"));
        // Only the thumbnail exists so far, so the click asks for a download and hands over the
        // thumbnail's address. The viewer opens later, when updateBigPic reports the full picture.
        QTRY_COMPARE(page().bridge().callsOf("slot_downImage"), QStringList{thumbnailUrl});
        const QString full = writeFile(userFile("dynamic/p1.jpg"), pngOfSize(400, 400));
        page().call("updateBigPic", QString("p1"), CommonFun::toFileUrl(full));
        QCOMPARE(page().bridge().callsOf("slot_viewImage"), QStringList{CommonFun::toFileUrl(full)});

        // With the full picture on disk the viewer opens at once.
        page().bridge().calls.clear();
        QVERIFY(page().click("#p1"));
        QTRY_COMPARE(page().bridge().callsOf("slot_viewImage").size(), 1);
        QVERIFY(page().bridge().callsOf("slot_downImage").isEmpty());

        // The viewer's list and the menu have the full picture now.
        QCOMPARE(page().run("document.querySelector('#p1 img.picture-file').getAttribute('src')").toString(),
                 CommonFun::toFileUrl(full));
        QVERIFY(page().click("#p1", Qt::RightButton));
        // The menu gets the address of the full picture and the element id of the post. The page's
        // own menu must not open on the same click, which the next check covers.
        QCOMPARE(page().bridge().callsOf("slot_showImageMenu"), QStringList{CommonFun::toFileUrl(full) + "|box_s1"});
        QVERIFY(page().bridge().callsOf("slot_refreashPage").isEmpty());
    }

    // A picture still downloading shows the page's loading picture. At each of its frames the engine visits every
    // element that shows it, so the posts of a long list show it under names of their own, which all load.
    // What is at hand when a post arrives comes shown as if it had just arrived: a picture already on disk, at any
    // address, and emoticons at their size, small or large.
    void picturesOnDiskAndEmoticonsComeShown()
    {
        // Written before the post is built, unlike in the test above, so the picture is there when
        // the markup arrives. q3 has no file and has to stay without an image.
        const QString thumbnail = writeFile(userFile("dynamic/q1.jpg.256x256_100.jpg"), pngOfSize(40, 40));
        DynamicResponseData post = makePost("s1", "hello /:smile: and /:big-hello:");
        post.setPictureIds({"q1", "q3"});
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        QCOMPARE(page().count("#q3.is-loaded, #q3 img"), 0);

        // An address whose characters the page must read as markup: a blank and an ampersand.
        const QString odd = CommonFun::toFileUrl(writeFile(userFile("dynamic/a & b.png"), pngOfSize(40, 40)));
        // The markup is written by hand to give the tile an address that does not follow from its
        // id. Escaping turns the ampersand into &amp; inside the attribute, and the page must end
        // up with the address as it was before.
        page().callWithHtml("<div class='feed-item post' id='box_s2' data-status-id='s2'><div class='picture-box'>"
                            "<div id='q2' name='q2' class='box' style='background-image:url("
                                + odd.toHtmlEscaped() + ")' onclick=\"showThisPic(this)\"></div></div></div>",
                            "appendMessage", QString("s2"));

        const QList<std::pair<QString, QString>> tiles{{"q1", CommonFun::toFileUrl(thumbnail)}, {"q2", odd}};
        for (const auto& [id, file] : tiles) {
            const QString tile = "#" + id;
            QCOMPARE(page().count(tile + ".is-loaded"), 1);
            QCOMPARE(page().run("document.getElementById('" + id + "').getAttribute('data-file')").toString(), file);
            QCOMPARE(page().count(tile + " img.picture-file"), 1);
            QCOMPARE(
                page().run("document.querySelector('" + tile + " img.picture-file').getAttribute('src')").toString(),
                file);
            QCOMPARE(page().count(tile + " .picture-save"), 1);
            QCOMPARE(page().textOf(tile + " .picture-save"), QString(QChar(0xe811)));
        }
        // The tiles open as those whose picture has just arrived.
        page().bridge().calls.clear();
        // The two tiles answer differently. The file of q2 is no thumbnail, so the viewer opens
        // with it at once; q1 has only its thumbnail on disk, so the click asks for the full
        // picture first.
        QVERIFY(page().click("#q2"));
        QTRY_COMPARE(page().bridge().callsOf("slot_viewImage"), QStringList{odd});
        page().bridge().calls.clear();
        QVERIFY(page().click("#q1"));
        QTRY_COMPARE(page().bridge().callsOf("slot_downImage"), QStringList{CommonFun::toFileUrl(thumbnail)});

        QCOMPARE(page().count(postOfTom + " .post-text img"), 2);
        QCOMPARE(page().count(postOfTom + " [onload]"), 0);
        // Returns the class and the laid out size in one text, such as "emotion 24px 24px", so
        // that a wrong class and a wrong size are both seen in one comparison.
        const auto sizeOf = [this](const QString& selector) {
            return page()
                .run("(function (e) { const s = getComputedStyle(e); return e.className + ' ' + s.width + ' ' "
                     "+ s.height; })(document.querySelector('"
                     + selector + "'))")
                .toString();
        };
        QCOMPARE(sizeOf(postOfTom + " .post-text img:not([src*=kvlarge])"), QString("emotion 24px 24px"));
        QCOMPARE(sizeOf(postOfTom + " .post-text img[src*=kvlarge]"), QString("emotion emotion-large 64px 64px"));
    }

    void picturesStillDownloadingShowTheLoadingPicture()
    {
        // 60 posts with 9 pictures each give 540 tiles that all wait for their file.
        constexpr int posts = 60;
        for (int index = 1; index <= posts; ++index) {
            DynamicResponseData post = makePost("s" + QString::number(index));
            QStringList pictures;
            for (int picture = 1; picture <= 9; ++picture)
                pictures << QString("p%1_%2").arg(index).arg(picture);
            post.setPictureIds(pictures);
            page().callWithHtml(page().post(post), "appendMessage", post.getStatusId());
        }
        const auto shown = [this](const QString& id) {
            // Takes the address out of the computed url(...) and removes the quotes, which may or
            // may not surround it.
            return page()
                .run("/url\\((.*)\\)/.exec(getComputedStyle(document.getElementById('" + id + "')).backgroundImage)[1]")
                .toString()
                .remove('"');
        };
        const QString first = shown("p1_1");
        const QString last = shown(QString("p%1_9").arg(posts));
        QVERIFY2(first.contains("/images/loading.gif"), qPrintable(first));
        QVERIFY2(last.contains("/images/loading.gif"), qPrintable(last));
        // Tiles of one post share an address, while the first and the last post must differ. Both
        // halves matter: one address for all would bring back the cost described above, and one
        // for each tile would load the picture far too often.
        QCOMPARE(shown("p1_9"), first);
        QVERIFY(first != last);
        for (const QString& url : {first, last}) {
            page().run("window.probe = new Image(); window.probe.src = " + scriptArgument(url));
            // complete also becomes true when loading has failed, so the width is needed to show
            // that a picture really came.
            QTRY_VERIFY2(page().run("window.probe.complete && window.probe.naturalWidth > 0").toBool(),
                         qPrintable(url));
        }
    }

    // The list stands in groups of posts, which none of its changes may show: order, new posts at the top, and
    // deletions hold across them.
    void aLongListKeepsItsOrder()
    {
        constexpr int posts = 250;
        showPosts(posts);
        page().callWithHtml(page().post(makePost("new")), "prependMessage");
        // Takes a post out of the middle, after another was put in at the top. The expected list
        // then has 1 + 249 entries, and the ids are read in document order, across whatever groups
        // the page has formed.
        page().call("deleteDynamicHtml", QString("s120"));
        QStringList expected{"box_new"};
        for (int index = 1; index <= posts; ++index) {
            if (index != 120)
                expected << "box_s" + QString::number(index);
        }
        QCOMPARE(page()
                     .run("Array.prototype.map.call(document.querySelectorAll('#mainList .feed-item'), (p) => p.id)")
                     .toStringList(),
                 expected);
        // The last post comes right after the one before it, as in a list of a few.
        QCOMPARE(page()
                     .run("document.getElementById('box_s250').getBoundingClientRect().top - "
                          "document.getElementById('box_s249').getBoundingClientRect().bottom")
                     .toInt(),
                 page()
                     .run("document.getElementById('box_s3').getBoundingClientRect().top - "
                          "document.getElementById('box_s2').getBoundingClientRect().bottom")
                     .toInt());
    }

    // A long list leaves the page a part at a time after a new one has taken its place: none of it is seen or met
    // by the pointer meanwhile, and a post that comes again stands once, in the new list.
    void aLongListLeavesUnseenAndAPostThatComesAgainStandsOnce()
    {
        showPosts(250);
        page().call("init");
        showPosts(2);
        // Looks 10 px inside the first post and then 20 px below the last. At the second point the
        // old list would be met if it were still in sight or still caught the pointer.
        QCOMPARE(itemAt("document.getElementById('box_s1').getBoundingClientRect().top + 10"), "box_s1");
        QCOMPARE(itemAt("document.getElementById('box_s2').getBoundingClientRect().bottom + 20"), "");
        // Checked without waiting, while the old list may still be partly in the document. Its own
        // s1 must already be out of the way, or the new post would share its id with an old one.
        QCOMPARE(page().run("document.querySelectorAll('[id=\"box_s1\"]').length").toInt(), 1);
        // Here the test does wait: the old posts go in slices, until of the 252 only the two new
        // ones are left.
        QTRY_COMPARE(page().run("document.querySelectorAll('.feed-item').length").toInt(), 2);
        QCOMPARE(page()
                     .run("Array.prototype.map.call(document.querySelectorAll('#mainList .feed-item'), (p) => p.id)")
                     .toStringList(),
                 (QStringList{"box_s1", "box_s2"}));
        // The emptied box leaves in a later slice than its last post.
        QTRY_COMPARE(page().run("document.querySelectorAll('#mainList .feed-items').length").toInt(), 1);
    }

    // A long list stays drawn while a space stands in front of it, so it must stay out of sight and out of the
    // pointer's way, count as hidden, and come back in order, at its place and at the window's width then.
    void aLongListLeftForASpaceComesBackWhereItWas()
    {
        showPosts(250);
        const auto topOf = [this](const QString& id) {
            return page().run("document.getElementById('" + id + "').getBoundingClientRect().top").toDouble();
        };
        // The page is still at its top, so the post's distance from the window's edge is also its
        // place in the document. Scrolling there puts s100 at the upper edge, where it is looked
        // for again at the end.
        page().run("window.scrollTo(0, " + QString::number(topOf("box_s100")) + ")");
        const int place = page().run("window.pageYOffset").toInt();
        QVERIFY(place > 0);

        page().call("getScroll");
        page().call("appendSpace", QString("u1"));
        showPosts(2, "u");
        // The space must begin at its own top and not take over the place of the list that it
        // covers.
        QCOMPARE(page().run("window.pageYOffset").toInt(), 0);
        QCOMPARE(itemAt(QString::number(topOf("box_u1") + 10)), "box_u1");
        QCOMPARE(itemAt("document.getElementById('box_u2').getBoundingClientRect().bottom + 20"), "");
        QCOMPARE(page().count(".feed-main:not(.is-hidden) .post"), 0);
        QCOMPARE(page().count(".feed-space:not(.is-hidden) .post"), 2);

        const QSize size = page().view().size();
        // Made 200 px narrower while the long list is hidden. That list keeps its boxes, so with
        // its old width it would make the page scroll sideways, which the next line rules out.
        page().view().resize(size.width() - 200, size.height());
        QVERIFY(page().run("document.documentElement.scrollWidth <= document.documentElement.clientWidth").toBool());
        page().call("showMoments");
        QCOMPARE(page().run("window.pageYOffset").toInt(), place);
        // Comparing the scroll offset alone would miss a list that was laid out differently at the
        // new width, so the post found near the upper edge is checked too.
        QCOMPARE(itemAt("10"), "box_s100");
        QStringList expected;
        for (int index = 1; index <= 250; ++index)
            expected << "box_s" + QString::number(index);
        QCOMPARE(page()
                     .run("Array.prototype.map.call(document.querySelectorAll('.feed-main:not(.is-hidden) "
                          ".feed-item'), (p) => p.id)")
                     .toStringList(),
                 expected);
        QCOMPARE(page().run("document.getElementById('mainList').getBoundingClientRect().width").toDouble(),
                 page().run("document.getElementById('feedViews').clientWidth - 32").toDouble());
        page().view().resize(size);
    }

    // Tab passed a list hidden with display:none; one that keeps its boxes while hidden must be passed the same way,
    // both ways.
    void tabPassesAHiddenLongList()
    {
        // Every post gets an address, and with it a link that Tab can stop at. The expected run
        // shows one stop for each post.
        const auto placed = [this](const QString& id) {
            DynamicResponseData post = makePost(id);
            AddressData place;
            place.setAddress("West Lake");
            post.setAddress(place);
            page().callWithHtml(page().post(post), "appendMessage", post.getStatusId());
        };
        for (int index = 1; index <= 250; ++index)
            placed("s" + QString::number(index));
        page().call("getScroll");
        page().call("appendSpace", QString("u1"));
        placed("u1");
        placed("u2");
        const auto focusedItem = [this] {
            // Outside of a post the element's tag name is returned, so a failure message shows
            // where the focus went.
            return page()
                .run("(function (e) { const item = e.closest('.feed-item'); return item ? item.id : e.tagName; })"
                     "(document.activeElement)")
                .toString();
        };
        page().view().setFocus();
        QStringList forwards;
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(&page().view(), Qt::Key_Tab);
            forwards << focusedItem();
        }
        // Past the last, focus comes round to the first shown again.
        QCOMPARE(forwards, (QStringList{"box_u1", "box_u2", "box_u1"}));
        // Starts from the first visible post. Going backwards from here is where the hidden list,
        // which comes earlier in the document, would be entered.
        page().run("document.querySelector('#box_u1 a[href]').focus()");
        QTest::keyClick(&page().view(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(!focusedItem().startsWith("box_s"), qPrintable(focusedItem()));
    }

    // A long space that is closed leaves a part at a time, unseen, and the list in front is whole meanwhile.
    void aLongSpaceThatIsClosedLeavesUnseen()
    {
        showPosts(2);
        page().call("getScroll");
        page().call("appendSpace", QString("u1"));
        // This time the space is the long one. It is closed and the main list shown before all of
        // its 250 posts can be gone, so the checks up to the waiting one look at the state in
        // between.
        showPosts(250, "u");
        page().call("clearUidContent", QString("u1"));
        page().call("showMoments");
        QCOMPARE(page().count(".feed-view:not(.is-hidden) .post"), 2);
        QCOMPARE(itemAt("document.getElementById('box_s2').getBoundingClientRect().bottom + 20"), "");
        QTRY_COMPARE(page().count(".feed-space"), 0);
        QCOMPARE(page().count(".post"), 2);
    }

    void cardPicturesArriveByName()
    {
        DynamicResponseData post = makePost("s1");
        LinkShareData link;
        link.setTitle("A link");
        // The card names its picture without an ending, while updatePhoto reports "card.png". The
        // page has to bring the two together to find the image that gets the file.
        link.setImage("card");
        link.setLink("http://example.invalid/");
        post.setLinkShare(link);
        post.setCardKind(CardKind::Link);
        page().callWithHtml(page().post(post), "appendMessage", QString("s1"));
        const QString picture = CommonFun::toFileUrl(writeFile(userFile("picRec/card.png"), pngOfSize(8, 8)));
        page().call("updatePhoto", QString("card.png"), picture);
        QCOMPARE(page().run("document.querySelector('.card-link .card-picture').getAttribute('src')").toString(),
                 picture);
        QVERIFY(page().click(postOfTom + " .card-link"));
        QCOMPARE(page().bridge().callsOf("slot_showShareLink"), QStringList{"http://example.invalid/"});
    }

    void theSkinTakesOnlyColours()
    {
        showPosts(1);
        page().call("changSkin", QString("#1e88e5"), QString("#1565c0"));
        QCOMPARE(page().run("getComputedStyle(document.querySelector('.button')).backgroundColor").toString(),
                 "rgb(30, 136, 229)");
        // Neither argument is a colour by itself, though the first begins with one. The button
        // must keep the colour of the earlier call, rgb(30, 136, 229), which is #1e88e5, and the
        // address in the text must not be requested.
        page().call("changSkin", QString("red;background:url(http://127.0.0.1:1/)"), QString("x"));
        QCOMPARE(page().run("getComputedStyle(document.querySelector('.button')).backgroundColor").toString(),
                 "rgb(30, 136, 229)");
        for (const QUrl& url : page().requests().requested)
            QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
    }

    // Qt Test looks for the rows under the test's name plus _data, so this slot has to exist
    // although the rows come from the shared function.
    void aDisabledControlLooksDisabledUnderThePointer_data() { addSkins(); }

    // The publish button while pictures upload and the vote tool while a vote is attached.
    void aDisabledControlLooksDisabledUnderThePointer()
    {
        QFETCH(QString, accent);
        QFETCH(QString, hover);
        page().call("changSkin", accent, hover);
        page().call("showMomentInput", QString("1"));
        page().call("setPublishBtnEnable", false);
        page().call("setVoteBtnEnable", false);

        const QList<QPair<QString, QString>> looks = {
            {"#publishButton", "background-color"}, {"#publishButton", "border-top-color"}, {"#voteTool", "color"}};
        for (const auto& [control, property] : looks) {
            // Moves the pointer away to the text first, so that the style read next is really the
            // one at rest and not left from the previous round, which ended on a control.
            QVERIFY(page().hover("#moment"));
            const QString atRest = page().computedStyle(control, property);
            QVERIFY(page().hover(control));
            QCOMPARE(page().computedStyle(control, property), atRest);
        }
        QVERIFY(page().click("#publishButton"));
        QVERIFY(page().click("#voteTool"));
        // Only the two slots that the disabled controls would call are looked for, since other
        // calls may have been recorded while the composer opened.
        QCOMPARE(page().bridge().calls.filter(QRegularExpression("^slot_(publish|showVotePage)\\(")), QStringList());

        // Enabled again, both answer the pointer in the skin's colours.
        page().call("setPublishBtnEnable", true);
        page().call("setVoteBtnEnable", true);
        QVERIFY(page().hover("#publishButton"));
        // The button turns its background to the hover colour, while the tool turns its text to
        // the accent. In the row with two different colours these are #2c9a4b and #33af56.
        QCOMPARE(page().computedStyle("#publishButton", "background-color"), cssColour(hover));
        QVERIFY(page().hover("#voteTool"));
        QCOMPARE(page().computedStyle("#voteTool", "color"), cssColour(accent));
    }

    void noticesOpenTheirPost()
    {
        DynamicResponseData notice;
        notice.setNoticeId("n1");
        notice.setStatusId("s5");
        notice.setStatusUid("10001");
        notice.setUid("8");
        notice.setNick("Ann");
        notice.setContent("my post");
        notice.setComment("nice");
        // A notice goes in under its own id followed by that of its post, n1 and s5. Two notices
        // about the same post therefore get different ids.
        page().callWithHtml(page().notice(notice), "appendMessage", QString("n1s5"));
        page().call("appendNoticeFinished", ScriptLiteral::True);
        // Nothing to say at the end: no bare lines either.
        QCOMPARE(page().count(".feed-main .feed-end:not(.is-hidden)"), 0);
        QVERIFY(page().click(".notice .notice-text"));
        // The text leads to the post, so the slot gets the post's id and its owner 10001. The nick
        // below leads to the writer of the comment, uid 8.
        QCOMPARE(page().bridge().callsOf("slot_showDynamicDetail"), QStringList{"s5|10001"});
        QVERIFY(page().click(".notice .nick"));
        QCOMPARE(page().bridge().callsOf("slot_showFriendDynamic"), QStringList{"8|Ann"});
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a source file
// and not in a header. Without it the class's meta-object would not be defined and the program
// would not link.
MURMEL_TEST_MAIN(MomentsPageTest)
#include "MomentsPageTest.moc"
