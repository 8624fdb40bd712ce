/*
 * Tests the forum page from both ends: fragments rendered from records are put in, and the page is
 * then judged by its elements, its layout and the slots it asks for. All test functions share one
 * loaded page, which init() resets and cleanup() checks for script messages, so a test that
 * changes the skin or the window's size has to put it back. Input is sent as real mouse and key
 * events to the view at positions that the page itself reports. Posts may exist twice, in the list
 * and in a space in front of it, so selectors often have to name the one in front.
 */
#include "Forum/MsgObject.h"
#include "ForumPageHarness.h"
#include "feed/NoticeValues.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Looks only at the slots that the class declares itself: starting at methodOffset() leaves out
// those inherited from QObject, such as deleteLater. Overloads are not told apart, since only the
// name is compared.
bool hasSlotNamed(const QMetaObject& object, const QString& name)
{
    for (int index = object.methodOffset(); index < object.methodCount(); ++index) {
        const QMetaMethod method = object.method(index);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public
            && QString::fromLatin1(method.name()) == name)
            return true;
    }
    return false;
}

// Writes a colour as getComputedStyle() reports it: "#2c9a4b" becomes "rgb(44, 154, 75)".
QString cssColour(const QString& colour)
{
    const QColor value(colour);
    return QString("rgb(%1, %2, %3)").arg(value.red()).arg(value.green()).arg(value.blue());
}

} // namespace

// One page serves every test and data row, as loading it anew each time would be slow. The pointer
// exists from initTestCase() to cleanupTestCase().
class ForumPageTest : public QObject
{
    Q_OBJECT

    ForumPage* m_forum = nullptr;

    QWebFrame* frame() const { return m_forum->frame(); }
    QVariant js(const QString& script) const { return m_forum->js(script); }
    QString lastCall(const QString& slot) const { return m_forum->bridge.lastCall(slot); }

    /// How many posts of this id the list in front shows.
    int shownCopies(const QString& statusId) const
    {
        // A post in a list behind still matches '.post', so the page's own isShown filter is
        // needed. The id is compared as a string instead of being built into a selector, so quotes
        // in it do no harm.
        return js("Array.prototype.filter.call(document.querySelectorAll('.post'), Feed.views.isShown).filter((p) =>"
                  " p.dataset.statusId === "
                  + scriptArgument(statusId) + ").length")
            .toInt();
    }

    /// Asked of the page, which lays itself out first.
    QPoint centreOf(const QString& selector) const
    {
        // The rectangle is relative to the visible part of the page, so its centre serves directly
        // as a position in the view for mouse events.
        const QVariantMap box =
            js("(function () { const r = document.querySelector(" + scriptArgument(selector)
               + ").getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2};"
                 " })()")
                .toMap();
        // When nothing matches the selector the script yields no map, and the point becomes (0,
        // 0).
        return QPoint(box.value("x").toInt(), box.value("y").toInt());
    }

    // An element has no width when it or one of its ancestors is not displayed. Only the first
    // match is looked at.
    bool isShown(const QString& selector) const
    {
        return js("document.querySelector(" + scriptArgument(selector) + ").offsetWidth > 0").toBool();
    }

    /// Each line's first character with the one before it, as the page lays out the element's text.
    QStringList lineBreaks(const QString& selector) const
    {
        // Measures each character that is not blank with a range of its own. One whose top lies
        // more than 2 pixels below that of the character before begins a new line; the tolerance
        // absorbs small differences between glyphs. If a line ends in "，" and the next begins with
        // "大", the entry is "，大", so at(0) ends a line and at(1) starts one.
        return js("(function () {"
                  "  const walker = document.createTreeWalker(document.querySelector("
                  + scriptArgument(selector)
                  + "), NodeFilter.SHOW_TEXT);"
                    "  const found = []; let top = null; let last = '';"
                    "  for (let node = walker.nextNode(); node; node = walker.nextNode()) {"
                    "    for (let i = 0; i < node.length; ++i) {"
                    "      const ch = node.data[i];"
                    "      if (!ch.trim()) continue;"
                    "      const range = document.createRange(); range.setStart(node, i); range.setEnd(node, i + 1);"
                    "      const box = range.getBoundingClientRect();"
                    "      if (top !== null && box.top > top + 2) found.push(last + ch);"
                    "      top = box.top; last = ch;"
                    "    }"
                    "  }"
                    "  return found;"
                    "})()")
            .toStringList();
    }

    void click(const QString& selector)
    {
        // Scrolling has to come first: centreOf() gives a place in the visible part, and one
        // measured before the scroll would miss the element.
        js("document.querySelector(" + scriptArgument(selector) + ").scrollIntoView(false)");
        QTest::mouseClick(&m_forum->view(), Qt::LeftButton, {}, centreOf(selector));
    }

    void hover(const QString& selector)
    {
        // As in click(), the place is measured only after the scroll.
        js("document.querySelector(" + scriptArgument(selector) + ").scrollIntoView(false)");
        QTest::mouseMove(&m_forum->view(), centreOf(selector));
    }

    QString computedStyle(const QString& selector, const QString& property) const
    {
        return frame()->findFirstElement(selector).styleProperty(property, QWebElement::ComputedStyle);
    }

private slots:
    void initTestCase()
    {
        // The user must be known before anything is rendered, and the page must be loaded before
        // init() runs its first script.
        introduceSelf();
        m_forum = new ForumPage;
        QVERIFY(m_forum->load({760, 900}));
    }

    // Runs before each test and each data row. The bridge's calls are cleared last, so that
    // whatever the reset itself asks for does not count as the test's.
    void init()
    {
        js("init()");
        js("setHeaderSpaceDisplay(0, '', '', '')");
        js("setTopicalHeaderSpaceDisplay(0, '', '', '', '', '')");
        m_forum->bridge.calls.clear();
    }

    // Any message from the page's scripts fails the test that caused it. The list is emptied on
    // the way, so that one test's messages do not fail the next as well.
    void cleanup()
    {
        const QStringList messages = std::exchange(m_forum->scripts().messages, {});
        // Printed before the check, which alone would say only that the list was not empty.
        for (const QString& message : messages)
            qWarning().noquote() << message;
        QVERIFY(messages.isEmpty());
    }

    // The view must go while the application still exists, which holds here but not for static
    // destruction after main().
    void cleanupTestCase() { delete m_forum; }

    // The program calls the page by function name, so a renamed or lost function would otherwise
    // show only when it is needed.
    void thePageHasEveryFunctionTheProgramCalls()
    {
        const QStringList functions{
            "init", "refreash", "showLoading", "appendSpace", "showDynamic", "clearUidContent", "showMoments",
            "getScroll", "isLoadDynamic", "checkContentIsEmpty", "showAboutMeBtn", "setNoticeCount", "showInputBox",
            "setHeaderSpaceDisplay", "setTopicalHeaderSpaceDisplay", "setTitleNew", "addTopicalAdminNameListHtml",
            "changSkin", "appendMessage", "prependMessage", "showInfo", "appendComment", "addCommentCount",
            "closeCommentComment", "clearCommentContent", "deleteCommentHtml", "deleteDynamicHtml",
            "showDynamicDetailBtn", "showMoreCommentBtn", "updatePraise", "refreshPic", "refreshHead",
            "refreshFriendName", "showOrCancelBoutique", "addEmotion", "setRemindFriend", "selectAll",
            // Called by the program beyond those, and by the markup that it builds.
            "showCommentInput", "updatePhoto", "updateVedioImg", "showThisPic", "showThisMenu", "loadNoticePic",
            "resizeImg", "showVcard"};
        QStringList missing;
        for (const QString& name : functions) {
            // Looking the name up on window gives "undefined" for a missing function instead of
            // raising an error, so every missing name is gathered.
            if (js("typeof window[" + scriptArgument(name) + "]").toString() != "function")
                missing << name;
        }
        QCOMPARE(missing, QStringList());
    }

    // Reads the page's script files as text and compares the slot names in them with the program's
    // bridge class, without running the calls.
    void thePageCallsOnlySlotsOfTheBridge()
    {
        // A call to a slot that the bridge lacks does nothing, and says nothing either.
        static const QRegularExpression slotCall(QStringLiteral("Feed\\.call\\(\\s*'(slot_\\w+)'"));
        // Finds only names written as a literal in single quotes right after Feed.call( ; a name
        // put together at run time would go unnoticed.
        QStringList called;
        // The page itself names its scripts, so a script added later is covered without a change
        // here. Each has to be a local file with text in it, or the check below fails.
        for (const QVariant& script : js("Array.prototype.map.call(document.scripts, (s) => s.src)").toList()) {
            const QString source = QString::fromUtf8(readFile(QUrl(script.toString()).toLocalFile()));
            QVERIFY2(!source.isEmpty(), qPrintable(script.toString()));
            for (QRegularExpressionMatchIterator found = slotCall.globalMatch(source); found.hasNext();)
                called << found.next().captured(1);
        }
        // Guards the comparison below: if the pattern no longer matched the way the scripts are
        // written, an empty list would have nothing missing and the test would pass without
        // testing anything.
        QVERIFY(called.size() > 30);
        QStringList missing;
        for (const QString& slot : std::as_const(called)) {
            // The check is against MsgObject, the program's own bridge. PageBridge has only the
            // slots that these tests need.
            if (!hasSlotNamed(MsgObject::staticMetaObject, slot))
                missing << slot;
        }
        QCOMPARE(missing, QStringList());
    }

    void aPostShownInAListIsNotShownTwiceAfterBack()
    {
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        m_forum->append(m_forum->render.post(boardPost("s2")), "s2");

        // Into the post's detail page and back, as the program does it.
        js("getScroll(); refreash(); showLoading('1'); appendSpace('s1&7')");
        // The third argument renders the post as its detail page shows it. Its id is the same as
        // that of the copy in the list behind.
        m_forum->append(m_forum->render.post(boardPost("s1"), false, true), "s1");
        QCOMPARE(shownCopies("s1"), 1);
        // s2 is still in the document but in the list behind, which shownCopies() leaves out.
        QCOMPARE(shownCopies("s2"), 0);
        // The way back: the detail's space is emptied under the key it was opened with, then the
        // main list is shown again.
        js("clearUidContent('s1&7'); refreash(); showMoments()");

        // The next batch overlaps what the list holds.
        m_forum->append(m_forum->render.post(boardPost("s2")), "s2");
        // Of this batch only s3 is new. s2 came twice, and must still count once below.
        m_forum->append(m_forum->render.post(boardPost("s3")), "s3");
        for (const char* id : {"s1", "s2", "s3"})
            QCOMPARE(shownCopies(id), 1);
        // This count includes hidden posts, so it also proves that no detail copy and no second s2
        // is left anywhere in the document.
        QCOMPARE(js("document.querySelectorAll('.post').length").toInt(), 3);
    }

    void aPostInTwoListsChangesInBoth()
    {
        // The argument is a script expression about one copy of s1, called p; the result is the
        // number of copies for which it holds. "true" therefore counts them all.
        const auto copies = [this](const QString& test) {
            return js("Array.prototype.filter.call(document.querySelectorAll('.post[data-status-id=s1]'), (p) => "
                      + test + ").length")
                .toInt();
        };
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        m_forum->append(m_forum->render.post(boardPost("s2")), "s2");
        js("getScroll(); refreash(); appendSpace('s1&7')");
        m_forum->append(m_forum->render.post(boardPost("s1"), false, true), "s1");
        QCOMPARE(copies("true"), 2);

        // Whether a post is marked as essence belongs to the post itself, so both copies have to
        // follow.
        js("showOrCancelBoutique(1, 's1')");
        QCOMPARE(copies("p.dataset.essence === 'display'"), 2);
        // The buttons and the comments of the detail are the detail's: the list's copy keeps its own for the way back.
        js("showMoreCommentBtn('s1', '1'); showDynamicDetailBtn('s1', '1')");
        // An empty inline display means that the button is not hidden. Exactly one copy may have
        // it so, and the check after next shows that the list's copy is not that one.
        QCOMPARE(copies("p.querySelector('.more-comments').style.display === ''"), 1);
        QCOMPARE(copies("p.querySelector('.view-detail').style.display === ''"), 1);
        QCOMPARE(copies("p.closest('.feed-main') && p.querySelector('.more-comments').style.display === 'none'"), 1);
        // With detail set, the comment goes only to the copy in the detail space, the one that has
        // no '.feed-main' above it.
        m_forum->appendComment("s1", m_forum->render.comment(commentBy("c1", "8", "Ann"), "s1"), "s1c1", true);
        QCOMPARE(copies("p.querySelectorAll('.comment').length === 1 && !p.closest('.feed-main')"), 1);
        QCOMPARE(copies("p.querySelectorAll('.comment').length === 0 && p.closest('.feed-main')"), 1);
        // A comment just sent shows wherever its post does.
        m_forum->appendComment("s1", m_forum->render.comment(commentBy("c2", "8", "Ann"), "s1"), "s1c2");
        // The detail now holds c1 and c2, while the list's copy got c2 only, since c1 was sent for
        // the detail.
        QCOMPARE(copies("p.querySelectorAll('.comment').length === 2"), 1);
        QCOMPARE(copies("p.querySelectorAll('.comment').length === 1 && p.closest('.feed-main')"), 1);
        // Deleting takes both copies of s1, which leaves s2 as the one post in the document.
        js("deleteDynamicHtml('s1')");
        QCOMPARE(copies("true"), 0);
        QCOMPARE(js("document.querySelectorAll('.post').length").toInt(), 1);

        // Shown again after its list was emptied, it is a new post of the list and the one that changes.
        js("clearUidContent('s1&7'); refreash(); showMoments(); init()");
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        QCOMPARE(copies("true"), 1);
        js("showDynamicDetailBtn('s1', '1')");
        // Fails if the page still held on to an element of the emptied list and changed that
        // instead of the post now shown.
        QCOMPARE(copies("p.querySelector('.view-detail').style.display === ''"), 1);
    }

    void aLongPostOpensInPlace()
    {
        DynamicResponseData post = boardPost("s1");
        // 300 copies of two characters make 600, long enough for the page to show a shortened text
        // with a link to open it.
        post.setContent(QString("骑行").repeated(300));
        m_forum->append(m_forum->render.post(post), "s1");
        QVERIFY(isShown(".post .expand"));
        QVERIFY(!isShown(".post .post-text-whole"));

        click(".post .expand");
        QVERIFY(isShown(".post .post-text-whole"));
        QVERIFY(!isShown(".post .post-text"));
        // The whole text is compared, so it must have been in the fragment from the start and
        // nothing may be lost in the opening.
        QCOMPARE(frame()->findFirstElement(".post .post-text-whole").toPlainText(), post.getContent());
    }

    // Checks where the browser breaks mixed Chinese text, digits and punctuation: no line may
    // begin with a closing mark, and no number may be split.
    void postTextBreaksWhereChineseTextMay()
    {
        QString text;
        // The first items read "第1项耗时97 / 1 毫秒，" and "第2项耗时104 / 2 毫秒。、". Numbers from 97 to 510
        // and the two endings vary the items' widths, so that lines end at many different places
        // in the pattern.
        for (int i = 1; i <= 60; ++i)
            text += QString("第%1项耗时%2 / %3 毫秒%4").arg(i).arg(90 + i * 7).arg(i % 3).arg(i % 2 ? "，" : "。、");
        DynamicResponseData post = boardPost("s1");
        post.setContent(text);
        m_forum->append(m_forum->render.post(post), "s1");
        // The breaks are measured in the opened text, since a hidden element has no boxes to
        // measure.
        click(".post .expand");
        QVERIFY(isShown(".post .post-text-whole"));

        const QStringList breaks = lineBreaks(".post .post-text-whole");
        // Without enough line breaks the loop below would check little or nothing and still pass.
        QVERIFY(breaks.size() > 10);
        for (const QString& pair : breaks) {
            // The second character of a pair begins a line, and none of these three marks may
            // stand there.
            QVERIFY2(!QString("。，、").contains(pair.at(1)), qPrintable(pair));
            // A digit on either side of a break means that a number such as 104 was torn in two.
            QVERIFY2(!(pair.at(0).isDigit() && pair.at(1).isDigit()), qPrintable(pair));
        }
    }

    void aNewPostGoesBelowThePinnedOnes()
    {
        DynamicResponseData pinned = boardPost("s1");
        pinned.setStickDisplay(true);
        m_forum->append(m_forum->render.post(pinned), "s1");
        m_forum->append(m_forum->render.post(boardPost("s2")), "s2");
        // prependMessage() takes no argument and reads the post from the bridge, so html must be
        // set first.
        m_forum->bridge.html = m_forum->render.post(boardPost("s3"));
        js("prependMessage()");
        // The newest post comes before s2, which was there earlier, but after the pinned s1.
        QCOMPARE(js("Array.prototype.map.call(document.querySelectorAll('.post'), (p) => p.id).join()").toString(),
                 QString("s1,s3,s2"));
    }

    // The list stands in groups of posts, which none of its changes may show: order, a new post below the pinned
    // ones, a post that a later batch brings again, and deletions hold across them.
    void aLongListKeepsItsOrder()
    {
        // Long enough for the list to consist of several groups, so that the operations below work
        // across their borders.
        constexpr int posts = 250;
        DynamicResponseData pinned = boardPost("s1");
        pinned.setStickDisplay(true);
        m_forum->append(m_forum->render.post(pinned), "s1");
        for (int index = 2; index <= posts; ++index) {
            const QString id = "s" + QString::number(index);
            m_forum->append(m_forum->render.post(boardPost(id)), id);
        }
        m_forum->bridge.html = m_forum->render.post(boardPost("new"));
        js("prependMessage()");
        // s120 is in the list already. Bringing it again must neither add a copy nor move it, so
        // it keeps its old place in the expected order.
        m_forum->append(m_forum->render.post(boardPost("s120")), "s120");
        js("deleteDynamicHtml('s130')");
        // The pinned post stays first, the prepended one follows, then come s2 to s250 without the
        // deleted s130: 250 ids in all.
        QStringList expected{"s1", "new"};
        for (int index = 2; index <= posts; ++index) {
            if (index != 130)
                expected << "s" + QString::number(index);
        }
        QCOMPARE(
            js("Array.prototype.map.call(document.querySelectorAll('#mainList .post'), (p) => p.id)").toStringList(),
            expected);
        // The space between two neighbours must be the same near the end of the list as near its
        // beginning, so the grouping may not add or swallow a margin.
        QCOMPARE(js("document.getElementById('s250').getBoundingClientRect().top - "
                    "document.getElementById('s249').getBoundingClientRect().bottom")
                     .toInt(),
                 js("document.getElementById('s4').getBoundingClientRect().top - "
                    "document.getElementById('s3').getBoundingClientRect().bottom")
                     .toInt());
    }

    // After a refresh a long list leaves a part at a time; a post that the new list brings again is shown, once.
    void aPostThatComesAgainAfterARefreshStandsOnce()
    {
        for (int index = 1; index <= 250; ++index) {
            const QString id = "s" + QString::number(index);
            m_forum->append(m_forum->render.post(boardPost(id)), id);
        }
        js("init()");
        // Added right after the reset, while old posts, an earlier s7 among them, may still be
        // waiting to leave.
        m_forum->append(m_forum->render.post(boardPost("s7")), "s7");
        // The attribute selector counts every element with this id, where getElementById() would
        // return one and hide a duplicate.
        QCOMPARE(js("document.querySelectorAll('[id=\"s7\"]').length").toInt(), 1);
        // The one that is left must be the visible one, not a leftover in a part that is about to
        // go.
        QVERIFY(js("document.getElementById('s7').getBoundingClientRect().height").toInt() > 0);
        // The old posts leave over time, so this waits while the event loop runs until only the
        // new s7 remains.
        QTRY_COMPARE(js("document.querySelectorAll('.post').length").toInt(), 1);
        QCOMPARE(js("document.querySelector('#mainList .post').id").toString(), "s7");
    }

    // A long list stays drawn, clipped to nothing, while a topic's page stands in front of it: what the page does
    // with the post shown goes to the copy on the screen, and the list comes back whole at the window's width.
    void aLongListLeftForAPageComesBackWhole()
    {
        QStringList ids;
        for (int index = 1; index <= 250; ++index) {
            ids << "s" + QString::number(index);
            m_forum->append(m_forum->render.post(boardPost(ids.last())), ids.last());
        }
        // Opens a topic's space in front of the long list. s7 then exists in both, under the same
        // id.
        js("getScroll(); appendSpace('t1')");
        m_forum->append(m_forum->render.post(boardPost("s7")), "s7");
        QCOMPARE(shownCopies("s7"), 1);
        js("selectAll('s7')");
        // The selection must lie in the copy in front. Its anchor may be a text node, which has no
        // closest(), hence the step to the parent first.
        QVERIFY(js("!!window.getSelection().anchorNode.parentNode.closest('.feed-space')").toBool());
        const QPoint inSpace = centreOf(".feed-space .post");
        // Asks which post lies topmost at this place, since the list behind is still drawn and
        // must not cover the one in front. The chain of parents fixes the nesting: the space
        // stands exactly three levels above its post.
        QCOMPARE(js(QString("document.elementFromPoint(%1, %2).closest('.post').parentNode.parentNode.parentNode"
                            ".classList.contains('feed-space')")
                        .arg(inSpace.x())
                        .arg(inSpace.y()))
                     .toBool(),
                 true);

        const QSize size = m_forum->view().size();
        // Made narrower while the list is behind, so the list has to take on the new width when it
        // comes back.
        m_forum->view().resize(size.width() - 100, size.height());
        js("showMoments()");
        // Compares the shown posts with the ids in the order of their arrival, so a post that is
        // missing, still hidden or out of place fails.
        QCOMPARE(js("Array.prototype.filter.call(document.querySelectorAll('.feed-main .post'), Feed.views.isShown)"
                    ".map((p) => p.id)")
                     .toStringList(),
                 ids);
        QCOMPARE(js("document.getElementById('mainList').getBoundingClientRect().width").toDouble(),
                 js("document.getElementById('feedViews').clientWidth").toDouble());
        // The view is shared, so the next test must find it at its usual size.
        m_forum->view().resize(size);
        js("clearUidContent('t1'); init()");
        // A long list leaves bit by bit; waiting here keeps its last posts from being counted by
        // the next test.
        QTRY_COMPARE(js("document.querySelectorAll('.post').length").toInt(), 0);
    }

    void emptyAndFailedListsSayWhy()
    {
        // Follows a list through its states: loading, empty with a reason given, filled, and an
        // empty space of its own.
        js("showLoading('1')");
        QVERIFY(js("isLoadDynamic()").toBool());
        js("showLoading('0'); showInfo('1', 'Nothing here yet')");
        QVERIFY(!js("isLoadDynamic()").toBool());
        QCOMPARE(frame()->findFirstElement(".feed-state-text").toPlainText(), QString("Nothing here yet"));
        QVERIFY(isShown(".feed-state"));

        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        // The first post to arrive must take the message away without the program asking for it.
        QVERIFY(!isShown(".feed-state"));

        js("appendSpace('u9')");
        // The function does two things: it returns whether the list in front is empty, and it
        // reports an empty one through the bridge, where the call has no arguments and so is
        // recorded as its bare name.
        QVERIFY(js("checkContentIsEmpty()").toBool());
        QCOMPARE(lastCall("slot_showNoContent"), QString("slot_showNoContent"));
    }

    // In each row %1 marks the argument under test and the selector names the element where its
    // text must appear. The other arguments are plain values that make the header or message show.
    void argumentsAreShownAsText_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("selector");

        QTest::newRow("user name") << "setHeaderSpaceDisplay('1', '', %1, '')"
                                   << "#userHeader .header-name";
        QTest::newRow("signature") << "setHeaderSpaceDisplay('1', '', 'Ann', %1)"
                                   << "#userHeader .header-signature";
        QTest::newRow("board name") << "setTopicalHeaderSpaceDisplay(1, %1, '3', '', '', '12')"
                                    << "#boardHeader .header-name";
        QTest::newRow("board description") << "setTopicalHeaderSpaceDisplay(1, 'B', '3', '', %1, '12')"
                                           << "#boardHeader .board-description";
        QTest::newRow("notice") << "showInfo('1', %1)"
                                << ".feed-state-text";
        // Names are addressed by uid; "7" is the poster that boardPost() gives the post added by
        // the test.
        QTest::newRow("friend name") << "refreshFriendName('7', %1)"
                                     << ".post .name";
    }

    void argumentsAreShownAsText()
    {
        QFETCH(QString, call);
        QFETCH(QString, selector);
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");

        // Holds a tag, both kinds of quote, a backslash and an entity. Each would be changed or
        // lost if the text were read as script or markup on its way.
        const QString hostile = "<img src=x onerror=\"window.hacked=1\">'\"\\&amp;";
        js(call.arg(scriptArgument(hostile)));
        // The text must come back character for character: "&amp;" has to stay five characters and
        // not turn into "&".
        QCOMPARE(frame()->findFirstElement(selector).toPlainText(), hostile);
        QCOMPARE(js("document.querySelectorAll('img[src=x]').length").toInt(), 0);
    }

    // One row per field, so a failure names the field. Each name must also be a key of the map in
    // the test below.
    void hostileRecordsRunNothing_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* field : {"nick", "content", "title", "statusId", "uid", "boardName", "comment"})
            QTest::newRow(field) << QString(field);
    }

    void hostileRecordsRunNothing()
    {
        QFETCH(QString, field);
        const QString attack = "\"'><img src=x onerror=\"window.hacked=1\"><script>window.hacked=1</script>";
        DynamicResponseData post = boardPost("s1");
        DynamicResponseData comment = commentBy("c1", "8", "Ann");
        // Maps a field's name to the code that puts the markup into it; the captures by reference
        // change the two records above. Nick and uid are set in both, as post and comment each
        // print them. A row without an entry here would call an empty function and throw.
        const QMap<QString, std::function<void()>> set{
            {"nick", [&] { post.setNick(attack), comment.setNick(attack); }},
            {"content", [&] { post.setContent(attack); }},
            {"title", [&] { post.setTitle(attack); }},
            {"statusId", [&] { post.setStatusId(attack); }},
            {"uid", [&] { post.setUid(attack), comment.setUid(attack); }},
            {"boardName", [&] { post.setTopicName(attack); }},
            {"comment", [&] { comment.setComment(attack); }},
        };
        set[field]();
        // Rendered as for a moderator, so that the operate button is there too, whose id is built
        // from the post's. The id is read back from the record, as it may be the field under test.
        m_forum->append(m_forum->render.post(post, true), post.getStatusId());
        m_forum->appendComment(post.getStatusId(), m_forum->render.comment(comment, post.getStatusId()),
                               post.getStatusId() + comment.getCommentId());
        // Also runs the name's click handler, which works with values from the record, so markup
        // that only comes alive in a handler would show.
        click(".post .name");
        // A picture's onerror runs only once its loading has failed, which needs the event loop.
        QTest::qWait(50);

        // Markup that broke out of its place could close or open elements, so the number of posts
        // and comments must be exactly one each.
        QCOMPARE(js("document.querySelectorAll('.post').length").toInt(), 1);
        QCOMPARE(js("document.querySelectorAll('.comment').length").toInt(), 1);
        QCOMPARE(
            js("document.querySelectorAll('#feedViews script, #feedViews img[src=x], [onerror], [onmouseover]').length")
                .toInt(),
            0);
        QVERIFY(js("window.hacked === undefined").toBool());
        // Besides running nothing, the text must not be lost: the name shows it in full.
        if (field == "nick")
            QCOMPARE(frame()->findFirstElement(".post .name").toPlainText(), attack);
    }

    void onlyLocalPicturesAndRealColoursAreTaken()
    {
        DynamicResponseData post = boardPost("s1");
        post.setPictureIds({"p1", "p2"});
        m_forum->append(m_forum->render.post(post), "s1");
        const QString tileStyle = "document.getElementById('p1').style.backgroundImage";
        // Remembers what the tile shows, so that a refused address can be told by the picture not
        // changing.
        const QString before = js(tileStyle).toString();

        // Neither a remote address nor a script may become the tile's picture.
        js("refreshPic('p1', 'http://example.com/p1.jpg'); refreshPic('p1', 'javascript:alert(1)')");
        QCOMPARE(js(tileStyle).toString(), before);
        js("refreshHead('7', 'http://example.com/head.png')");
        QVERIFY(!js("document.querySelector('.post .avatar').src").toString().startsWith("http"));

        const QString nameColour = "getComputedStyle(document.querySelector('.post .name')).color";
        // The third colour is the one for names: "#8e44ad" is rgb(142, 68, 173).
        js("changSkin('#2d8cf0', '#1f6fc5', '#8e44ad')");
        QCOMPARE(js(nameColour).toString(), QString("rgb(142, 68, 173)"));
        // The first value would end its rule and hide the body if it were put into a style sheet
        // as it stands. The call must leave the colours set before in force.
        js("changSkin('red;}body{display:none', '#000', '#000')");
        QCOMPARE(js(nameColour).toString(), QString("rgb(142, 68, 173)"));
        QVERIFY(js("getComputedStyle(document.body).display").toString() != "none");
        // A post that arrives later has the skin's colours too: its name, and its other coloured links the accent.
        m_forum->append(m_forum->render.post(boardPost("s2")), "s2");
        QCOMPARE(js("getComputedStyle(document.querySelector('[id=\"s2\"] .name')).color").toString(),
                 QString("rgb(142, 68, 173)"));
        // Rendered with the green accent of Renderer's context, the link must still take the
        // page's current accent, "#2d8cf0".
        QCOMPARE(js("getComputedStyle(document.querySelector('[id=\"s2\"] .expand')).color").toString(),
                 QString("rgb(45, 140, 240)"));
        // The praise list arrives with an inline colour of its own, which the skin has to win
        // over. updatePraise() reads it from the bridge.
        m_forum->bridge.html = "<a class='uniteColor' name='nickname_9' style='color:#111111;'>Ann</a>"
                               "<span class='uniteColor' style='color:#111111;'>and more</span>";
        js("updatePraise('1', 's2', '2')");
        QCOMPARE(js("getComputedStyle(document.querySelector('[id=\"s2\"] .praise-list span')).color").toString(),
                 QString("rgb(45, 140, 240)"));
        // Sets the green skin again, since init() does not touch the colours and the page is
        // shared.
        js("changSkin('#33af56', '#2c9a4b', '#3b6fb6')");
    }

    // In the first four rows the hover colour equals the accent, so a disabled button that reacted
    // to the pointer would take on the skin's full colour. The last row has a hover colour of its
    // own, which tells the two apart when the button is enabled.
    void aDisabledSendLooksDisabledUnderThePointer_data()
    {
        // The colours that the program hands the page for a skin: its accent, its hover colour and its names'.
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("hoverColour");
        QTest::addColumn<QString>("names");
        QTest::newRow("the client's green") << "#33af56"
                                            << "#33af56"
                                            << "#33af56";
        QTest::newRow("the client's grey") << "#33af56"
                                           << "#33af56"
                                           << "#33af56";
        QTest::newRow("a user's blue") << "#2f7fd8"
                                       << "#2f7fd8"
                                       << "#2f7fd8";
        QTest::newRow("a user's red") << "#e6513d"
                                      << "#e6513d"
                                      << "#e6513d";
        QTest::newRow("a hover colour of its own") << "#33af56"
                                                   << "#2c9a4b"
                                                   << "#3b6fb6";
    }

    // A comment box's send button while the box holds nothing.
    void aDisabledSendLooksDisabledUnderThePointer()
    {
        QFETCH(QString, accent);
        QFETCH(QString, hoverColour);
        QFETCH(QString, names);
        m_forum->call("changSkin", accent, hoverColour, names);
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        click(".post .comment-button");
        const QString send = ".post-box .send";
        // The box opens empty, so its button must be disabled. Were the class missing, the
        // comparisons below would be about an enabled one.
        QCOMPARE(frame()->findAllElements(send + QString(".is-disabled")).count(), 1);

        // A reaction to the pointer could show in either property, so both are compared.
        for (const char* property : {"background-color", "opacity"}) {
            // The pointer is parked on the input first, so the resting value is not taken while it
            // is still over the button from the round before.
            hover(".post-box .comment-input");
            const QString atRest = computedStyle(send, property);
            hover(send);
            QCOMPARE(computedStyle(send, property), atRest);
        }
        click(send);
        // A disabled button must send nothing: init() cleared the calls, so the answer is empty.
        QCOMPARE(lastCall("slot_sendComment"), QString());

        // With something to send, it answers the pointer in the skin's colour.
        click(".post-box .comment-input");
        // The click gave the input the focus, so the keys arrive there, and the text enables the
        // button.
        QTest::keyClicks(&m_forum->view(), "nice");
        // A click leaves the pointer where it was, which a move to the same point would not change.
        hover(".post-box .comment-input");
        hover(send);
        QCOMPARE(computedStyle(send, "background-color"), cssColour(hoverColour));
        // Sets the green skin for the tests that follow on the same page.
        m_forum->call("changSkin", QString("#33af56"), QString("#2c9a4b"), QString("#3b6fb6"));
    }

    // Posts are rendered before their pictures exist, and the page is told later under the
    // picture's name. The names differ in form: the link's image "map1" is announced as
    // "map1.png", the video's "still.jpg" as "still".
    void picturesThatArriveLaterAreShown()
    {
        DynamicResponseData linked = boardPost("s1");
        LinkShareData link;
        link.setTitle("Map");
        link.setImage("map1");
        linked.setLinkShare(link);
        linked.setCardKind(CardKind::Link);
        m_forum->append(m_forum->render.post(linked), "s1");
        DynamicResponseData filmed = boardPost("s2");
        VideoShareData video;
        video.setVideoId("clip.mp4");
        video.setPreviewId("still.jpg");
        video.setPreviewName("still.jpg");
        filmed.setVideoShare(video);
        filmed.setCardKind(CardKind::Video);
        m_forum->append(m_forum->render.post(filmed), "s2");
        // With no preview on disk yet the still must be hidden; otherwise its showing later would
        // prove nothing.
        QVERIFY(!isShown("#s2 .video-still"));

        const QString picture = CommonFun::toFileUrl(writeFile(userFile("picRec/map1.png"), pngOfSize(40, 40)));
        m_forum->call("updatePhoto", "map1.png", picture);
        m_forum->call("updateVedioImg", "still", picture);
        m_forum->call("refreshHead", "7", picture);
        // getAttribute() gives the address as it was written, where the src property would give it
        // resolved by the browser.
        QCOMPARE(js("document.querySelector('#s1 .link-card .card-picture').getAttribute('src')").toString(), picture);
        QVERIFY(isShown("#s2 .video-still"));
        QCOMPARE(js("document.querySelector('#s2 .post-head .avatar').getAttribute('src')").toString(), picture);
    }

    void emoticonsGoToTheInputTheyWereChosenFor()
    {
        // The post stands in the feed and, in front, on its detail page.
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        js("getScroll(); refreash(); showLoading('1'); appendSpace('s1&7')");
        m_forum->append(m_forum->render.post(boardPost("s1"), false, true), "s1");
        const QString face = CommonFun::toFileUrl(writeFile(userFile("face.png"), pngOfSize(20, 20)));

        // Both copies of s1 have a comment box; this selector takes the one in the view that is
        // not hidden.
        click(".feed-view:not(.is-hidden) .post-box [data-action=emotion]");
        // Everything after the first "|" is the argument: "slot_selectEmotion|comment_s10" gives
        // "comment_s10".
        const QString inputId = lastCall("slot_selectEmotion").section('|', 1);
        // The post's id is followed by "0", which stands where a reply box has the id of the
        // comment it answers.
        QCOMPARE(inputId, QString("comment_s10"));

        // An id that belongs to no input of this page must add the picture nowhere, not to
        // whichever input was used last.
        js("addEmotion('PublishForum', '[smile]', " + scriptArgument(face) + ")");
        QCOMPARE(js("document.querySelectorAll('img.emotion').length").toInt(), 0);
        js("addEmotion(" + scriptArgument(inputId) + ", '[smile]', " + scriptArgument(face) + ")");
        QCOMPARE(js("document.querySelectorAll('img.emotion').length").toInt(), 1);
        // The picture has to land in the box in front, and its id keeps the emoticon's text.
        QCOMPARE(js("document.querySelector('.feed-view:not(.is-hidden) .post-box img.emotion').id").toString(),
                 QString("[smile]"));
    }

    // Writes a comment on the post and a reply to a comment through real clicks and keys, and
    // compares the whole call that each one makes.
    void commentsAndRepliesAreWrittenWithMouseAndKeys()
    {
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        click(".post .comment-button");
        click(".post-box .comment-input");
        QTest::keyClicks(&m_forum->view(), "nice");
        click(".post-box .send");
        // The fields follow the slot's parameters. For a comment on the post itself the person
        // answered is the poster, 7 and Tom, and the comment id is "0"; the last argument is
        // empty, which leaves the closing "|".
        QCOMPARE(lastCall("slot_sendComment"), QString("slot_sendComment|s1|s1|7|7|Tom|0|nice|"));

        m_forum->appendComment("s1", m_forum->render.comment(commentBy("c1", "8", "Ann"), "s1"), "s1c1");
        click(".comment [data-action=reply]");
        QVERIFY(js("document.querySelector('.comment .reply-box') !== null").toBool());
        click(".comment .reply-box .comment-input");
        QTest::keyClicks(&m_forum->view(), "yes");
        // Ctrl and Return send without the button.
        QTest::keyClick(&m_forum->view(), Qt::Key_Return, Qt::ControlModifier);
        // In a reply the post's owner stays 7, while the person answered is 8, Ann, and the
        // comment answered is c1.
        QCOMPARE(lastCall("slot_sendComment"), QString("slot_sendComment|s1|s1|7|8|Ann|c1|yes|"));

        // The answer closes the box that the reply was written in; Escape gives up another.
        js("closeCommentComment('s1c1')");
        QVERIFY(js("document.querySelector('.comment .reply-box') === null").toBool());
        click(".comment [data-action=reply]");
        click(".comment .reply-box .comment-input");
        QTest::keyClick(&m_forum->view(), Qt::Key_Escape);
        QVERIFY(js("document.querySelector('.comment .reply-box') === null").toBool());
    }

    // In the feed a comment box can be opened and closed; on the detail page it is there from the
    // start and has to outlast the calls that close others.
    void theDetailPageKeepsItsCommentBox()
    {
        m_forum->append(m_forum->render.post(boardPost("s1")), "s1");
        js("getScroll(); refreash(); showLoading('1'); appendSpace('s1&7')");
        m_forum->append(m_forum->render.post(boardPost("s1"), false, true), "s1");
        const QString box = ".feed-view:not(.is-hidden) .post-box";
        QVERIFY(isShown(box));
        // This element shows only while the post has no comment, and is gone after the first one
        // below.
        QVERIFY(isShown(".feed-view:not(.is-hidden) .sofa"));

        click(box + QString(" .comment-input"));
        QTest::keyClicks(&m_forum->view(), "first");
        click(box + QString(" .send"));
        QCOMPARE(lastCall("slot_sendComment"), QString("slot_sendComment|s1|s1|7|7|Tom|0|first|"));
        m_forum->appendComment("s1", m_forum->render.comment(commentBy("c1", "10001", "Me"), "s1"), "s1c1");
        // These calls follow a comment that was sent: the count goes up, the box 's10' is asked to
        // close and its text is cleared. On the detail page the closing must have no effect.
        js("addCommentCount('s1'); closeCommentComment('s10'); clearCommentContent('s1')");

        QVERIFY(isShown(box));
        QVERIFY(!isShown(".feed-view:not(.is-hidden) .sofa"));
        // The box stays, but emptied for the next comment.
        QCOMPARE(frame()->findFirstElement(box + QString(" .comment-input")).toPlainText(), QString());
        QCOMPARE(frame()->findFirstElement(".feed-view:not(.is-hidden) .comment-count").toPlainText(), QString("1"));
    }

    // Expected calls are written as the bridge records them. Nothing is selected, so the first
    // argument is empty and two bars meet, as in "slot_showTextMenu||s1". The picture's row has
    // only the slot, because its file address is known only once the test has written the file.
    void eachPlaceAsksForItsOwnMenu_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("menu");

        QTest::newRow("picture") << "#p1"
                                 << "slot_showImageMenu";
        QTest::newRow("post text") << ".post .post-text"
                                   << "slot_showTextMenu||s1";
        QTest::newRow("comment") << ".comment .comment-text"
                                 << "slot_showTextMenu||s1c1";
        QTest::newRow("input") << ".post-box .comment-input"
                               << "slot_showInputMenu||comment_s10|";
        QTest::newRow("elsewhere") << ".post-bar"
                                   << "slot_refreashPage";
    }

    void eachPlaceAsksForItsOwnMenu()
    {
        QFETCH(QString, selector);
        QFETCH(QString, menu);
        // The thumbnail must be on disk before the post is rendered, so that its tile has a
        // picture to offer a menu for.
        const QString thumbnail = writeFile(userFile("dynamic/p1.jpg.256x256_100.jpg"), pngOfSize(80, 60));
        DynamicResponseData post = boardPost("s1");
        post.setPictureIds({"p1"});
        post.setPictureRects({QSize(800, 600)});
        // Rendered as a detail so that the comment box is open and the input row has something to
        // point at.
        m_forum->append(m_forum->render.post(post, false, true), "s1");
        m_forum->appendComment("s1", m_forum->render.comment(commentBy("c1", "8", "Ann"), "s1"), "s1c1");

        js("document.querySelector(" + scriptArgument(selector) + ").scrollIntoView(false)");
        const QPoint place = centreOf(selector);
        // A context menu is a separate event in Qt, which a simulated right click would not bring
        // about, so it is sent to the view directly. It needs the place both in the view and on
        // the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, m_forum->view().mapToGlobal(place));
        QApplication::sendEvent(&m_forum->view(), &event);

        QStringList menus = m_forum->bridge.calls;
        // Exactly one call: a place with a menu of its own must not let the event reach the page's
        // general menu as well.
        QCOMPARE(menus.size(), 1);
        // Completes the expected call with the address of the thumbnail and the id of the post.
        if (selector == "#p1")
            menu += '|' + CommonFun::toFileUrl(thumbnail) + "|s1";
        QCOMPARE(menus.first(), menu);
    }

    void aPostWaitingForApprovalCannotBeCommented()
    {
        DynamicResponseData post = boardPost("s1");
        // The signed-in user's own post, not yet approved: the button must lead to the tip and
        // leave the comment box closed.
        post.setUid("10001");
        post.setAudited(0);
        m_forum->append(m_forum->render.post(post), "s1");
        click(".post .comment-button");
        QCOMPARE(lastCall("slot_showCanNotCommentTip"), QString("slot_showCanNotCommentTip"));
        QVERIFY(!isShown(".post-box"));
    }

    void moderatorsAskForTheMenuByThePostsOperateId()
    {
        DynamicResponseData pinned = boardPost("s1");
        pinned.setStickDisplay(true);
        pinned.setEssense(true);
        m_forum->append(m_forum->render.post(pinned, true), "s1");
        m_forum->append(m_forum->render.post(boardPost("s2"), false), "s2");

        // The button is shown for the post rendered as moderated and hidden for the other.
        QVERIFY(isShown("#operate_s1"));
        QVERIFY(!isShown("#operate_s2"));
        click("#operate_s1");
        // After the button's id come the topic 12 and the poster 7 from boardPost(), then a "1"
        // each for pinned and essence, both set above.
        QCOMPARE(lastCall("slot_showOperateMenu"), QString("slot_showOperateMenu|operate_s1|12|7|1|1"));
    }

    void everyPictureOfAPostIsListedForTheViewer()
    {
        // The three pictures stand for three cases: p1 has its thumbnail and the full file, p2.png
        // only the thumbnail, and p3 neither.
        writeFile(userFile("dynamic/p1.jpg.256x256_100.jpg"), pngOfSize(80, 60));
        const QString p1 = writeFile(userFile("dynamic/p1.jpg"), pngOfSize(800, 600));
        const QString p2Thumbnail = writeFile(userFile("dynamic/p2.png.256x256_100.png"), pngOfSize(80, 60));
        DynamicResponseData post = boardPost("s1");
        post.setPictureIds({"p1", "p2.png", "p3"});
        post.setPictureRects({QSize(800, 600), QSize(800, 600), QSize(800, 600)});
        m_forum->append(m_forum->render.post(post), "s1");
        // Announces the thumbnail of p2.png to the page as the program does after a download. p3
        // is never announced.
        js("refreshPic('p2.png', " + scriptArgument(CommonFun::toFileUrl(p2Thumbnail)) + ")");

        // What the viewer takes from the page: the marked pictures, in page order; the full picture where it is
        // on disk, else the thumbnail. A picture still loading has none yet. The page writes "&" as "&amp;".
        const QRegularExpression tag("<img[^>]+src\\s*=\\s*['\"]([^'\"]+)['\"][^>]*>");
        // Reads the page again on every call, so that QTRY_COMPARE can repeat it until the page
        // has caught up.
        const auto listed = [&] {
            QStringList names;
            for (auto match = tag.globalMatch(frame()->toHtml()); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                // Only pictures whose tag carries this translated text are meant for the viewer;
                // avatars, emoticons and the like are passed over.
                if (found.captured(0).contains(QObject::tr("doubleclickorginalpic")))
                    names << QFileInfo(QUrl(found.captured(1).replace("&amp;", "&")).path()).fileName();
            }
            return names;
        };
        // p1 is listed with its full file and p2.png with its thumbnail, in page order, while p3
        // is left out as it has no picture yet.
        QTRY_COMPARE(listed(), QStringList({"p1.jpg", "p2.png.256x256_100.png"}));

        click("#p1");
        // A click on the tile hands over the full picture too, not the thumbnail that the tile
        // shows.
        QCOMPARE(lastCall("slot_viewImage"), "slot_viewImage|" + CommonFun::toFileUrl(p1));

        // A picture whose address the page must read as markup, a blank and an ampersand, is marked all the same.
        const QString odd = CommonFun::toFileUrl(writeFile(userFile("dynamic/a & b.png"), pngOfSize(80, 60)));
        // A hand-written fragment takes the place of a rendered one. Escaping turns an ampersand
        // in the address into "&amp;", so the page has to read the style back as the browser
        // understands it.
        m_forum->append("<div class='entry' id='s2'><div class='pictures'><div id='q2' name='q2' class='box' "
                        "style='background-image:url("
                            + odd.toHtmlEscaped() + ")'></div></div></div>",
                        "s2");
        // The stored address must equal the unescaped one; escaping it twice or cutting it at the
        // blank would show here.
        QCOMPARE(js("document.getElementById('q2').getAttribute('data-src')").toString(), odd);
        QCOMPARE(js("document.querySelector('#q2 .full-picture').getAttribute('src')").toString(), odd);
        QTRY_COMPARE(listed(), QStringList({"p1.jpg", "p2.png.256x256_100.png", "a & b.png"}));
    }

    // A notice stands for a post elsewhere: it shows the comment made there, and a click on its
    // subject asks for that post.
    void noticesOpenTheirPost()
    {
        js("refreash()");
        DynamicResponseData notice;
        notice.setStatusId("s1");
        notice.setStatusUid("7");
        notice.setNoticeId("n1");
        notice.setUid("8");
        notice.setNick("Ann");
        notice.setNoticeType("3");
        notice.setComment("Well said");
        notice.setContent("Hello board");
        m_forum->append(m_forum->render.notice(notice), noticeElementId(notice));
        QCOMPARE(frame()->findFirstElement(".notice .notice-comment").toPlainText(), QString("Well said"));

        click(".notice .notice-subject");
        // The post's id and its owner's uid come from the notice; the last field says that the
        // post is not pinned.
        QCOMPARE(lastCall("slot_showDynamicDetail"), QString("slot_showDynamicDetail|s1|7|0"));
    }

    void aNoticeSaysWhenItsPostIsCut_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        // The text is cut to 16 characters. Here the sixteenth is a comma, which is dropped, so 15
        // remain before the dots.
        QTest::newRow("cut after a comma") << "今天的会议很顺利，大家都到齐了，讨论也很热烈，结论明天发出"
                                           << "今天的会议很顺利，大家都到齐了......";
        // The sixteenth character is an ordinary one, so all 16 stay before the dots.
        QTest::newRow("cut in a phrase") << "会议纪要已经整理好了请大家查收并提出意见"
                                         << "会议纪要已经整理好了请大家查收并......";
        // Ten characters are below the limit, so the text is shown unchanged and without dots.
        QTest::newRow("whole") << "会议纪要已经整理好了"
                               << "会议纪要已经整理好了";
    }

    void aNoticeSaysWhenItsPostIsCut()
    {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        js("refreash()");
        DynamicResponseData notice;
        notice.setStatusId("s1");
        notice.setNoticeId("n1");
        notice.setUid("8");
        notice.setNoticeType("1");
        notice.setContent(content);
        m_forum->append(m_forum->render.notice(notice), noticeElementId(notice));
        // The exact comparison covers both the place of the cut and the dots that tell the reader
        // about it.
        QCOMPARE(frame()->findFirstElement(".notice .notice-text").toPlainText(), shown);
        // The full stop is among the marks here because of the dots: a line may not begin with
        // one, so they must stay with the text before them and not be split.
        for (const QString& pair : lineBreaks(".notice .notice-text"))
            QVERIFY2(!QString("，、。.").contains(pair.at(1)), qPrintable(pair));
    }
};

MURMEL_TEST_MAIN(ForumPageTest)
#include "ForumPageTest.moc"
