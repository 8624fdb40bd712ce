// The shipped moments page and templates in the real page object, against the stand-in services: every view
// renders and pages on, back restores, and other people's words stay words.
#include "MomentsFixture.h"
#include "composer/FriendSelect.h"
#include "composer/NewTopicSelect.h"
#include "controls/CPushButtonIconEx.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/MomentsKey.h"
#include "feed/FeedFiles.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWebView>

using namespace moments;
using namespace feedUrls;
using standin::Reply;

namespace {

/// Counts what a page may never hold of its posts: scripts, script addresses and handlers other than the fixed ones
/// of the program's own markup.
const QString activeParts =
    "(function () {"
    "    const own = ['this.blur()', 'showThisPic(this)', 'showThisMenu(this)', 'javascript:resizeImg(this);',"
    "                 'javascript:loadNoticePic(this);'];"
    "    let count = document.querySelectorAll('script:not([src])').length;"
    "    const all = document.getElementsByTagName('*');"
    "    for (let i = 0; i < all.length; ++i) {"
    "        const attributes = all[i].attributes;"
    "        for (let j = 0; j < attributes.length; ++j) {"
    "            const name = attributes[j].name, value = attributes[j].value;"
    "            const active = /^on/i.test(name) || /^\\s*javascript:/i.test(value);"
    "            if (active && own.indexOf(value) < 0)"
    "                ++count;"
    "        }"
    "    }"
    "    return count;"
    "})()";

// Counts only items outside views marked is-hidden. Lists kept behind the one in front stay in the
// document, so a plain count of .feed-item would include them too.
const QString visibleItems = "document.querySelectorAll('.feed-view:not(.is-hidden) .feed-item').length";
/// A post's element id, or a notice's own id.
const QString firstVisibleItem = "(function () { const item = document.querySelector('.feed-view:not(.is-hidden) "
                                 ".feed-item'); return item.getAttribute('data-notice-id') || item.id; })()";
// Takes the comments of all posts in the view in front together, not those of a single post.
const QString visibleComments = "document.querySelectorAll('.feed-view:not(.is-hidden) [data-comment-id]').length";
// Needs at least one comment in sight: pop() on an empty array gives undefined, and the script
// then throws instead of answering with an id.
const QString lastVisibleComment = "Array.prototype.slice.call(document.querySelectorAll('.feed-view:not(.is-hidden) "
                                   "[data-comment-id]')).pop().getAttribute('data-comment-id')";
// A Set drops repeated ids, so this equals visibleComments exactly when no comment is drawn twice.
const QString distinctVisibleComments =
    "new Set(Array.prototype.map.call(document.querySelectorAll('.feed-view:not(.is-hidden) [data-comment-id]'),"
    " (comment) => comment.getAttribute('data-comment-id'))).size";

// The one page object that the tests share. What a test opens in it is still there when the next
// test begins.
DynamicDialog* page()
{
    return DynamicDialog::instance();
}

// A plain post by user 7, someone other than 10001, whose uid the tests put on their own posts.
// The time is in milliseconds and written as a double, because it is too large for a 32-bit int.
QJsonObject post(int id, const QString& text = "post")
{
    return {{"_id", id}, {"uid", "7"}, {"nick", "Tom"}, {"content", text}, {"create", 1700000000000.0}};
}

// An answer with consecutive ids: posts(21, 3) holds 21, 22 and 23. The last id is what a list
// that pages by lastId has to send next, so a caller can work it out as firstId + count - 1.
QJsonObject posts(int firstId, int count)
{
    QJsonArray list;
    for (int id = firstId; id < firstId + count; ++id)
        list.append(post(id, QStringLiteral("post number %1 with some words").arg(id)));
    return {{"statuses", list}};
}

// Like posts(), but for notices. They differ only in their own _id and are all about post 1 of
// user 10001, so paging and order can be told only by the notice's id, never by the post's.
QJsonObject notices(int firstId, int count)
{
    QJsonArray list;
    for (int id = firstId; id < firstId + count; ++id)
        list.append(QJsonObject{{"_id", id},
                                {"statusId", 1},
                                {"statusUid", "10001"},
                                {"from", "7"},
                                {"fnick", "Tom"},
                                {"type", 2},
                                {"comment", "nice one"},
                                {"content", "my post"},
                                {"create", 1700000000000.0}});
    return {{"notices", list}};
}

/// Saves what the page object shows when the variable names a folder, for a person to look at.
void look(const QString& name)
{
    const QString folder = qEnvironmentVariable("MURMEL_SCREENSHOTS");
    // In an ordinary run the variable is unset and this returns before the wait below, so the
    // calls to look() cost no time.
    if (folder.isEmpty())
        return;
    // Lets the event loop run for a moment so that the web view has painted its latest content
    // before it is grabbed.
    QTest::qWait(300);
    // The name alone makes the file name, so the rows of a data-driven test that pass the same
    // name overwrite one another's picture, and the last row's stays.
    page()->grab().save(folder + '/' + name + ".png");
}

QWebView* webView()
{
    return page()->findChild<QWebView*>();
}

/// The middle of the first element that the selector finds, scrolled into sight, in the web view's pixels.
QPoint centreOf(const QString& selector)
{
    // The box is measured after scrolling because getBoundingClientRect() counts from the visible
    // area's corner, as mouse events on the web view do. The selector stands between single quotes
    // in the script, so it may hold double quotes but no single ones.
    const QVariantList point =
        evaluate("(function () { const element = document.querySelector('" + selector
                 + "'); element.scrollIntoView(false); const box = element.getBoundingClientRect();"
                   " return [box.left + box.width / 2, box.top + box.height / 2]; })()")
            .toList();
    // If the selector finds nothing, the script throws, the list is empty, and value() falls back
    // to zeros: the point is then (0, 0).
    return {point.value(0).toInt(), point.value(1).toInt()};
}

/// Some controls show only under the pointer, so it comes there first.
void clickOn(const QString& selector)
{
    const QPoint at = centreOf(selector);
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the move before it returns, so the page has already handled the
    // pointer's arrival when the press comes.
    QApplication::sendEvent(webView(), &move);
    QTest::mouseClick(webView(), Qt::LeftButton, {}, at);
}

/// A right click, as the window system reports it to the widget under the pointer.
void openMenuOn(const QString& selector)
{
    const QPoint at = centreOf(selector);
    // QTest sends just the press and release of the right button. The context menu event, which a
    // window system would add, is made by hand below, with the same point also given in screen
    // coordinates.
    QTest::mouseClick(webView(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, webView()->mapToGlobal(at));
    QApplication::sendEvent(webView(), &menu);
}

/// Chooses the entry of the menu that is open.
void choose(const QString& text)
{
    // The open menus are gathered into a list of their own before any action runs, so hiding a
    // menu or opening a dialog cannot disturb the walk over the top-level widgets.
    for (QMenu* menu : QApplication::topLevelWidgets().isEmpty() ? QList<QMenu*>() : [] {
             QList<QMenu*> menus;
             for (QWidget* widget : QApplication::topLevelWidgets()) {
                 // Menus that were closed but not deleted are still among the top-level widgets,
                 // so only visible ones count.
                 if (auto* const open = qobject_cast<QMenu*>(widget); open && open->isVisible())
                     menus << open;
             }
             return menus;
         }()) {
        for (QAction* action : menu->actions()) {
            // The comparison is with the wording on screen, so callers pass the translated text,
            // as in choose(QObject::tr("refresh")).
            if (action->text() == text && action->isVisible()) {
                // The menu goes first because trigger() runs the action's handler before it
                // returns, and that handler may open a modal dialog, as saving a picture does.
                menu->hide();
                action->trigger();
                return;
            }
        }
    }
    // QFAIL marks the test as failed but returns only from this helper, so the lines after the
    // call in the test still run.
    QFAIL(qPrintable("no open menu offers " + text));
}

/// The list that each tab of the main lists shows.
void mainListTabs()
{
    // Shared by the data functions of two tests. The key names the services' call that fills the
    // list, and the tab is the object name by which the test finds the button.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tab");
    QTest::newRow("hot") << hotKey << "pbtnHotSort";
    QTest::newRow("square") << squareKey << "pbtnTimeSort";
    QTest::newRow("timeline") << timelineKey << "pbtnMoment";
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden files are included so that a file written under a dotted name is noticed as well. The
    // order of the walk is not defined, so compare the lists by membership and not by position.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    return files;
}

} // namespace

// One page object and one set of services serve the whole run. The server is reset before each
// test, but the page keeps its views, so a test first opens its own list and waits for that list's
// item count before it checks anything else.
class MomentsJourneysTest : public QObject
{
    Q_OBJECT

    void serve(const QString& key, const Reply& reply) { m_services.server.script(key, reply); }

    // Waits for all calls to finish before counting, so a request still on its way is not missed.
    // While a reply is held back this would wait for a call that cannot end; tests that hold
    // replies read m_services.server.requests() directly.
    int requestCount(const QString& key) const
    {
        settle();
        return m_services.server.requests(key).size();
    }

    // Also waits for all calls first, so like requestCount() it belongs where no reply is held.
    QStringList sent(const QString& key, const QByteArray& field) const { return sentFields(m_services, key, field); }

private slots:
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().setOnline(true);
        // The host's catalogue supplies the wording.
        QVERIFY(m_words.load("translations/murmel_zh_CN.qm"));
        // The application keeps only a pointer to the translator, which is why it is a member that
        // lasts as long as the tests and not a local of this function.
        QCoreApplication::installTranslator(&m_words);
        // The page is installed with the host into the user's message folder.
        QVERIFY(CommonFun::copyDirectory(QDir("index"),
                                         QDir(CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index"), true));
        // The size is fixed because tests scroll to exactly 300 pixels and compare the offset
        // later. Twenty posts must be taller than the page by at least that much, or the browser
        // would stop the scroll earlier.
        page()->resize(939, 655);
        page()->show();
    }

    // Runs before each data row too, not just before each test function. Checks with absolute
    // numbers, such as the 2 requests in everyListRendersAndPagesOn, rely on counting from zero
    // here.
    void init() { m_services.server.reset(); }

    // The expected "20" has two meanings. For lastId it is the id of the last of the posts 1 to
    // 20; for the hot list's offset it is the number of posts already fetched. They agree only
    // because the ids start at 1.
    void everyListRendersAndPagesOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("pagingField");
        QTest::addColumn<QString>("nextPage");
        QTest::newRow("square") << squareKey << "square" << QByteArray("lastId") << "20";
        QTest::newRow("hot") << hotKey << "hot" << QByteArray("offset") << "20";
        QTest::newRow("timeline") << timelineKey << "timeline" << QByteArray("lastId") << "20";
        QTest::newRow("user") << userKey << "user" << QByteArray("lastId") << "20";
        QTest::newRow("topic") << topicKey << "topic" << QByteArray("lastId") << "20";
        QTest::newRow("notices") << noticesKey << "notices" << QByteArray("lastId") << "20";
    }

    void everyListRendersAndPagesOn()
    {
        QFETCH(QString, key);
        QFETCH(QString, view);
        QFETCH(QByteArray, pagingField);
        QFETCH(QString, nextPage);
        const QJsonObject firstPage = key == noticesKey ? notices(1, 20) : posts(1, 20);
        // The notices come in an object of another shape than posts, so this one key needs a
        // different answer; the five other lists share theirs.
        serve(key, answer(firstPage));
        if (view == "square")
            page()->slot_getSquareList();
        else if (view == "hot")
            page()->slot_HotSortSquarelist();
        else if (view == "timeline")
            page()->slot_showMoments();
        else if (view == "user")
            page()->slot_showFriendDynamic("7", "Tom");
        else if (view == "topic")
            page()->slot_showShareTopic("t1", "News");
        else
            page()->slot_showNoticePage();
        // First the replies are handled, then the next line keeps trying until the items are in
        // the document. The same pair opens most of the tests.
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        look(view);

        // The reply has to be scripted before the scroll, since the scroll itself sets off the
        // request for the next page.
        serve(key, answer(key == noticesKey ? notices(21, 3) : posts(21, 3)));
        // Scrolls the document as a reader would, so the page must notice the bottom by itself.
        // Later tests call slot_scrollToBottom() and skip that part.
        evaluate("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(key), 2, patience);
        QCOMPARE(sent(key, pagingField).last(), nextPage);
        // 20 items and 3 more: the second answer is added below the first and does not replace it.
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 23);
    }

    void aPostInDetailRendersWithItsComments()
    {
        QJsonObject detail = post(5, "one post alone");
        // Matches the two comments supplied below, so none is left over to be announced or
        // fetched.
        detail["countComment"] = 2;
        // The service names a comment's writer as the one who replies.
        const auto comment = [](int id, const QString& writer, const QString& text) {
            // A replyCMTId of 0 means a comment on the post itself. A reply carries the id of the
            // comment it answers, as byMouseAndKeyboard shows with 11. The writer's name doubles
            // as the user id here.
            return QJsonObject{
                {"_id", id}, {"replyUid", writer}, {"replyNick", writer}, {"replyCMTId", 0}, {"comment", text}};
        };
        detail["comments"] = QJsonArray{comment(51, "Ann", "first"), comment(52, "Bob", "second")};
        serve(detailKey, answer(detail));
        // The tests open a detail in these two steps: its key is entered as the page in front,
        // then its content is asked for. goBack() later leaves from that entered page.
        page()->enterPage(MomentsKey::detail("5", "7"));
        page()->slot_showDynamicDetail("5", "7");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);
        // The colon is the full-width character of the Chinese wording, so an ASCII colon here
        // would not match.
        QTRY_VERIFY(evaluate("document.body.textContent").toString().contains("Bob：second"));
        look("detail");
    }

    void backRestoresEachViewWithoutARequest()
    {
        serve(squareKey, answer(posts(1, 20)));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        // Moves the list off its top so that the check after going back can tell a restored
        // position from a fresh list, which would stand at 0.
        evaluate("window.scrollTo(0, 300)");
        serve(userKey, answer(posts(30, 2)));
        page()->slot_showFriendDynamic("7", "Tom");
        settle();
        serve(topicKey, answer(posts(40, 3)));
        page()->slot_showShareTopic("t1", "News");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
        // Counts the requests of all keys together, so a reload of any kind on the way back would
        // show.
        const int requests = m_services.server.requests().size();

        // From here on the checks are plain QCOMPAREs without waiting: goBack() has to put the
        // kept view in front before it returns. The views come back in reverse, first the user's 2
        // posts, then the square's 20.
        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 2);
        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 20);
        QCOMPARE(evaluate("window.pageYOffset").toInt(), 300);
        QCOMPARE(m_services.server.requests().size(), requests);
        look("back");
    }

    void backFromTheNoticesBringsTheListInFrontBackAsItWas_data() { mainListTabs(); }

    // Walks from a tab's list to the notices, on to one notice's post and back twice, for each of
    // the three tabs. The list must return with its posts, scroll position, checked tab and paging
    // state.
    void backFromTheNoticesBringsTheListInFrontBackAsItWas()
    {
        QFETCH(QString, key);
        QFETCH(QString, tab);
        // Ids from 100 to 119 keep the posts apart from the notices 1 to 3 and make the two ways
        // of paging differ: the next lastId is 119, while the next offset is 20.
        serve(key, answer(posts(100, 20)));
        page()->findChild<CPushButtonIconEx*>(tab)->emitClicked();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        evaluate("window.scrollTo(0, 300)");

        // The bell's notices, and the post that a notice is about.
        serve(noticesKey, answer(notices(1, 3)));
        page()->slot_showNoticePage();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
        serve(detailKey, answer(post(1, "my post")));
        page()->enterPage(MomentsKey::detail("1", "10001"));
        page()->slot_showDynamicDetail("1", "10001");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);
        const int requests = m_services.server.requests().size();

        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 3);
        page()->goBack();
        // The page's own record of where it is has to agree with what the document shows, so both
        // are checked.
        QCOMPARE(page()->pageKey(), key == hotKey      ? MomentsKey::hot
                                    : key == squareKey ? MomentsKey::square
                                                       : MomentsKey::timeline);
        QCOMPARE(evaluate(visibleItems).toInt(), 20);
        // None of the notices may be left in the list that is now in front.
        QCOMPARE(evaluate("document.querySelectorAll('.feed-view:not(.is-hidden) .notice').length").toInt(), 0);
        QCOMPARE(evaluate("document.querySelector('.feed-view:not(.is-hidden) .feed-item').id").toString(),
                 QStringLiteral("box_100"));
        QCOMPARE(evaluate("window.pageYOffset").toInt(), 300);
        QVERIFY(page()->findChild<CPushButtonIconEx*>(tab)->isChecked());
        QCOMPARE(m_services.server.requests().size(), requests);
        look("back-from-notices");

        // The list pages on where it had got to.
        serve(key, answer(posts(120, 3)));
        evaluate("window.scrollTo(0, document.body.scrollHeight)");
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 23);
        // The hot list pages by position, so after twenty posts it asks from 20. The other two
        // page by the last post's id, which is 100 + 20 - 1 = 119.
        if (key == hotKey)
            QCOMPARE(sent(key, "offset").last(), QStringLiteral("20"));
        else
            QCOMPARE(sent(key, "lastId").last(), QStringLiteral("119"));
    }

    void theTabInFrontKeepsItsColourUnderThePointerAndRefreshes_data() { mainListTabs(); }

    // The look of a tab lives in the style sheet of an inner button, so hovering is checked by
    // comparing that text before and after the pointer's visit.
    void theTabInFrontKeepsItsColourUnderThePointerAndRefreshes()
    {
        QFETCH(QString, key);
        QFETCH(QString, tab);
        serve(key, answer(posts(1, 3)));
        auto* const front = page()->findChild<CPushButtonIconEx*>(tab);
        front->emitClicked();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
        QVERIFY(front->isChecked());
        auto* const button = front->findChild<QPushButton*>("pushButton");
        const QString checkedLook = button->styleSheet();
        // The look of a tab that is not in front. For the hot tab the moments tab stands in, and
        // for the others the hot tab does, so it is never the tab under test.
        const QString otherLook =
            page()
                ->findChild<CPushButtonIconEx*>(tab == "pbtnHotSort" ? "pbtnMoment" : "pbtnHotSort")
                ->findChild<QPushButton*>("pushButton")
                ->styleSheet();
        // Without this the comparison below would prove nothing: if both looks were the same, a
        // tab that lost its colour would pass too.
        QVERIFY(checkedLook != otherLook);

        // The events are sent straight to the inner button, so the result does not depend on where
        // the real pointer happens to be.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(button->styleSheet(), checkedLook);

        // The page's refresh asks again for the list of the tab in front.
        const int before = requestCount(key);
        serve(key, answer(posts(1, 3)));
        page()->showRefreshMenu();
        choose(QObject::tr("refresh"));
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(key), before + 1, patience);
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
    }

    // The topic browser opens in front of the hot list. A refresh there must neither replace the
    // posts behind it nor leave that list's loading line showing.
    void aRefreshInTheTopicBrowserLeavesTheListBehindIt()
    {
        serve(hotKey, answer(posts(200, 20)));
        page()->slot_HotSortSquarelist();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);
        // The test opens the browser with this special word in place of a topic, and the next line
        // makes sure that it really is in front before the refresh.
        page()->slot_getHotTopicDynamic("moretopic");
        QCOMPARE(page()->pageKey(), MomentsKey::topicList);
        page()->refreshPage();
        settle();
        page()->goBack();
        QCOMPARE(page()->pageKey(), MomentsKey::hot);
        QCOMPARE(evaluate(visibleItems).toInt(), 20);
        // A loading line that was switched on for the list and never off again would still be
        // visible here, even with all twenty posts intact.
        QVERIFY(evaluate("document.getElementById('feedLoading').classList.contains('is-hidden')").toBool());
    }

    // The square and the detail both hold an element box_7. The detail hides its line of more
    // comments, and doing so must not change the same post's line in the square behind it.
    void aPostKeepsItsLineOfMoreCommentsAfterItsDetail()
    {
        QJsonObject busy = post(7, "much discussed");
        busy["countComment"] = 9;
        QJsonArray comments;
        for (int id = 71; id < 75; ++id)
            comments.append(QJsonObject{
                {"_id", id}, {"replyUid", "8"}, {"replyNick", "Ann"}, {"replyCMTId", 0}, {"comment", "hm"}});
        busy["comments"] = comments;
        // A second post makes the two views tell apart by number: the square shows 2 items, the
        // detail 1.
        serve(squareKey, answer({{"statuses", QJsonArray{busy, post(8)}}}));
        page()->slot_getSquareList();
        settle();
        // This is an expression, not a found element. It is looked up anew at each use, so it
        // reads the post's line in whichever view is in front at that moment.
        const QString line = "document.querySelector('.feed-view:not(.is-hidden) #box_7 .comment-detail')";
        QTRY_VERIFY(!evaluate(line + ".classList.contains('is-hidden')").toBool());
        const QString words = evaluate(line + ".textContent").toString();
        // The service counts nine comments and sends four, and the line has to name 6, which is
        // nine less three and not nine less the four sent.
        QVERIFY2(words.contains("6"), qPrintable(words));

        // The same post with the same count but no comments, so what the detail shows differs from
        // what the square was given.
        QJsonObject detail = busy;
        detail["comments"] = QJsonArray{};
        serve(detailKey, answer(detail));
        page()->enterPage(MomentsKey::detail("7", "7"));
        page()->slot_showDynamicDetail("7", "7");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);
        QVERIFY(evaluate(line + ".classList.contains('is-hidden')").toBool());

        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 2);
        QVERIFY(!evaluate(line + ".classList.contains('is-hidden')").toBool());
        // The exact words from before the visit must be back, not merely a visible line.
        QCOMPARE(evaluate(line + ".textContent").toString(), words);
    }

    void aPictureWithOnlyItsFullFileShowsAndNoPlaceholderReachesThePage()
    {
        // The post states no width or height for its picture, so the size on the page can come
        // only from the file.
        QJsonObject lone = post(60, "one picture");
        lone["pictures"] = QJsonArray{QJsonObject{{"photoid", "solo"}}};
        // No file exists for this picture, neither full nor small. Its place in the post must
        // still take up room.
        QJsonObject waiting = post(61, "another");
        waiting["pictures"] = QJsonArray{QJsonObject{{"photoid", "later"}}};
        writeFile(FeedFiles::pictureFolder() + "solo.jpg", pngOfSize(600, 300));
        const QString tile = "document.getElementById('solo')";
        // Finds placeholders that the templates left unfilled, such as @ID@. match() gives null
        // when there is nothing to find, hence the empty array before join().
        const QString leftOver = "(document.getElementById('feedViews').innerHTML.match(/@[A-Za-z_][A-Za-z0-9_]*@/g)"
                                 " || []).join(' ')";
        // The second round renders the same posts again after they have been shown once, and must
        // give the same sizes and leave no placeholder either.
        for (int visit = 0; visit < 2; ++visit) {
            serve(squareKey, answer({{"statuses", QJsonArray{lone, waiting}}}));
            page()->slot_getSquareList();
            settle();
            QTRY_COMPARE(evaluate(visibleItems).toInt(), 2);
            QCOMPARE(evaluate(leftOver).toString(), QString());
            // The picture is fitted into 256 pixels with its proportions kept: 600 wide becomes
            // 256, and 300 high becomes 300 * 256 / 600 = 128.
            QCOMPARE(evaluate(tile + ".offsetWidth").toInt(), 256);
            QCOMPARE(evaluate(tile + ".offsetHeight").toInt(), 128);
            QVERIFY(evaluate("document.getElementById('later').offsetWidth").toInt() > 0);
        }
    }

    // The line names twenty people at most. With 2 others the own like fits on it; with 25 it is
    // number 26 and falls off the end.
    void theLikersLineAfterALikeIsTheServicesList_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("a few likers") << 2;
        QTest::newRow("more than a line names") << 25;
    }

    // Liked, unliked and liked again, the line names the first twenty likers of the services' fresh list in its
    // order, where the services put the latest like last; the button knows of the own like all the same.
    void theLikersLineAfterALikeIsTheServicesList()
    {
        QFETCH(int, others);
        QJsonArray earlier;
        for (int n = 1; n <= others; ++n)
            earlier.append(QJsonObject{{"uid", QString("p%1").arg(n)}, {"nick", QString("P%1").arg(n)}});
        QJsonObject popular = post(300, "popular");
        popular["praises"] = earlier;
        popular["countPraise"] = earlier.size();
        serve(squareKey, answer({{"statuses", QJsonArray{popular}}}));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);

        const QString names = "Array.prototype.map.call(document.querySelectorAll('#box_300 .praise-list a'),"
                              " function (a) { return a.textContent; }).join(',')";
        const QString line = "document.querySelector('#box_300 .praise-list').textContent";
        const QString count = "document.querySelector('#box_300 .praise-count').textContent";
        for (bool liked : {true, false, true}) {
            QJsonArray praises = earlier;
            // The own like goes to the end of the list. With two others the line must read
            // P1,P2,Me; with 25 it stays P1 to P20, liked or not.
            if (liked)
                praises.append(QJsonObject{{"uid", "10001"}, {"nick", "Me"}});
            QJsonObject fresh = popular;
            fresh["praises"] = praises;
            fresh["countPraise"] = praises.size();
            // Tells of the own like apart from the names, so the button can know of it when the
            // line is too short to show it.
            fresh["praiseFlag"] = liked ? 1 : 0;
            QStringList expected;
            for (int n = 0; n < qMin(int(praises.size()), 20); ++n)
                expected << praises[n].toObject()["nick"].toString();

            const QString sentKey = liked ? praiseKey : cancelKey;
            // The first and third rounds both send a like, so the count of that key is compared
            // with what it was at the start of the round.
            const int sent = requestCount(sentKey);
            serve(sentKey, answer({}));
            // The list is asked for again after a like or its withdrawal, and this answer, not the
            // page's own arithmetic, decides what the line shows.
            serve(countsKey, answer({{"statuses", QJsonArray{fresh}}}));
            clickOn("#box_300 [data-action=praise]");
            settle();
            QCOMPARE(requestCount(sentKey), sent + 1);
            // Waits for the new total to appear, for example 26, 25 and 26 in the longer row. The
            // names are read only after that, so they are not taken from the old line.
            QTRY_COMPARE(evaluate(count).toString(), QString::number(praises.size()));
            QCOMPARE(evaluate(names).toString(), expected.join(','));
            // The closing word stands for the people not named, so it may appear only above
            // twenty: at 25 and 26 likers, but not at 2 and 3.
            QCOMPARE(evaluate(line).toString().endsWith(QStringLiteral("等")), praises.size() > 20);
        }
    }

    void anOwnPostDeletedInItsDetailSaysItIsDeleted()
    {
        QJsonObject own = post(400, "soon gone");
        own["uid"] = "10001";
        own["nick"] = "Me";
        // The second post stays when the first is deleted, so the square is expected to come back
        // with one item and not empty.
        serve(squareKey, answer({{"statuses", QJsonArray{own, post(401)}}}));
        page()->slot_getSquareList();
        settle();
        serve(detailKey, answer(own));
        page()->enterPage(MomentsKey::detail("400", "10001"));
        page()->slot_showDynamicDetail("400", "10001");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);

        serve(deleteKey, answer({}));
        // Must come before the click: the question is modal, and the timer that answers it has to
        // be running already when the dialog's own event loop takes over.
        answerNextDialog("acceptBtn");
        // The post is drawn in the square as well as in the detail, so the selector is limited to
        // the view in front.
        clickOn(".feed-view:not(.is-hidden) #box_400 [data-action=delete-post]");
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 0);
        const QString shown = evaluate("document.querySelector('.feed-view:not(.is-hidden) .feed-state-text')"
                                       ".textContent")
                                  .toString();
        QCOMPARE(shown, QStringLiteral("该动态已被删除"));
        look("deleted-in-detail");

        // Back finds the square without the post.
        page()->goBack();
        QCOMPARE(evaluate(visibleItems).toInt(), 1);
        // Searches the whole document, hidden views included, so no copy of the deleted post may
        // remain anywhere.
        QCOMPARE(evaluate("document.querySelectorAll('#box_400').length").toInt(), 0);
    }

    void theEndOfTheNoticesDrawsNoBareLines()
    {
        serve(noticesKey, answer(notices(1, 3)));
        page()->slot_showNoticePage();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 3);
        // An end is drawn only with words in it.
        QCOMPARE(
            evaluate("Array.prototype.filter.call(document.querySelectorAll('.feed-view:not(.is-hidden) .feed-end'),"
                     " (end) => end.offsetHeight > 0 && end.textContent.trim() === '').length")
                .toInt(),
            0);
    }

    void theNoticeButtonOfAUsersPageGoesWithIt()
    {
        // True while the bar is shown. It sits outside the lists' views, so it has to be switched
        // along with them.
        const QString button = "!document.getElementById('pageBar').classList.contains('is-hidden')";
        serve(squareKey, answer(posts(1, 3)));
        page()->slot_getSquareList();
        settle();
        QVERIFY(!evaluate(button).toBool());
        serve(userKey, answer(posts(30, 2)));
        page()->slot_showFriendDynamic("7", "Tom");
        settle();
        QVERIFY(evaluate(button).toBool());
        // Leaves the user's page by going back. The second half of the test leaves one by opening
        // another list instead, since both ways have to hide the bar.
        page()->goBack();
        QVERIFY(!evaluate(button).toBool());

        page()->showMyPage();
        settle();
        QVERIFY(evaluate(button).toBool());
        serve(hotKey, answer(posts(40, 2)));
        page()->slot_HotSortSquarelist();
        settle();
        QVERIFY(!evaluate(button).toBool());
    }

    // One post goes through the whole round: publishing, commenting, liking, keeping, viewing and
    // deleting, all by clicks and keys on the real page. Later steps build on earlier ones, and
    // the deletion has to stay last.
    void byMouseAndKeyboard()
    {
        QJsonObject own = post(1, "mine");
        own["uid"] = "10001";
        own["nick"] = "Me";
        own["pictures"] = QJsonArray{QJsonObject{{"photoid", "pic1"}, {"width", 300}, {"height", 200}}};
        own["countComment"] = 1;
        own["comments"] = QJsonArray{
            QJsonObject{{"_id", 11}, {"replyUid", "8"}, {"replyNick", "Ann"}, {"replyCMTId", 0}, {"comment", "nice"}}};
        writeFile(FeedFiles::pictureFolder() + "pic1.jpg", pngOfSize(300, 200));
        // The thumbnail has another size than the full picture, so the bytes of the saved file
        // tell which of the two was taken.
        writeFile(FeedFiles::pictureFolder() + "pic1.jpg.256x256_100.jpg", pngOfSize(150, 100));
        serve(squareKey, answer({{"statuses", QJsonArray{own}}}));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 1);
        // The click puts the focus into the field; the keys then go to the web view, which passes
        // them to whatever has the focus.
        const auto typeInto = [](const QString& selector, const QString& text) {
            clickOn(selector);
            QTest::keyClicks(webView(), text);
        };

        // Publish
        page()->showPublishInput();
        typeInto("#moment", "hello all");
        look("composer");
        clickOn("#publishButton");
        // sent() waits for the calls to finish, so the request set off by the click has arrived
        // when its text is compared.
        QCOMPARE(sent(publishKey, "content"), QStringList{"hello all"});

        // Comment, and reply to a comment
        serve(commentKey, answer({{"cmtId", 12}}));
        clickOn("#box_1 [data-action=comment]");
        typeInto("#input_1", "first!");
        clickOn("#box_1 [data-action=send-comment]");
        settle();
        // The second reply is scripted once the first comment has been dealt with, so the two
        // comments get the ids 12 and 13 in that order.
        serve(commentKey, answer({{"cmtId", 13}}));
        clickOn("#box_1 [data-comment-id=\"11\"] [data-action=reply]");
        typeInto("#input_1", "thanks");
        clickOn("#box_1 [data-action=send-comment]");
        QCOMPARE(sent(commentKey, "comment"), QStringList({"first!", "thanks"}));
        // The first comment answers nobody and sends 0; the second was started from comment 11 and
        // names it.
        QCOMPARE(sent(commentKey, "replyCMTId"), QStringList({"0", "11"}));

        // Like, unlike
        serve(praiseKey, answer({}));
        serve(cancelKey, answer({}));
        // Both requests for fresh counts, one after the like and one after its withdrawal, are
        // answered with an error. The button must still know its state, or the second click would
        // send another like.
        m_services.server.script(countsKey, Reply(500), 2);
        clickOn("#box_1 [data-action=praise]");
        settle();
        clickOn("#box_1 [data-action=praise]");
        QCOMPARE(requestCount(praiseKey), 1);
        QCOMPARE(requestCount(cancelKey), 1);

        // Favourite, through the text menu
        openMenuOn("#show_1");
        choose(QObject::tr("favorite"));
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(favouriteKey).size(), 1, patience);

        // View the picture, and save it
        clickOn("#pic1");
        QTRY_COMPARE(TestHost::instance().requests(HostRequest::ViewImage).size(), 1);
        const QString target = QDir::home().filePath("kept.jpg");
        // Saving opens a modal file dialog, and choose() does not return until it is closed. The
        // timer keeps firing inside the dialog's event loop and fills it in from there.
        auto* const poll = new QTimer(this);
        connect(poll, &QTimer::timeout, poll, [poll, target] {
            if (auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                files->findChild<QLineEdit*>("fileNameEdit")->setText(target);
                // The acceptance is queued so that the dialog closes after this handler has
                // returned and not in the middle of it.
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                poll->deleteLater();
            }
        });
        poll->start(10);
        openMenuOn("#pic1");
        choose(QObject::tr("saveas"));
        // The menu saves the full picture, not the thumbnail that the post shows.
        QCOMPARE(readFile(target), pngOfSize(300, 200));

        // Delete, once confirmed
        answerNextDialog("closeBtn");
        clickOn("#box_1 [data-action=delete-post]");
        // The question was declined, so nothing may be sent. requestCount() waits first, so a
        // request that did go out would be seen.
        QCOMPARE(requestCount(deleteKey), 0);
        answerNextDialog("acceptBtn");
        clickOn("#box_1 [data-action=delete-post]");
        QCOMPARE(requestCount(deleteKey), 1);
        look("journey");
    }

    // Each row puts text that means something to HTML, to a script or to the templates into one
    // property of a post. The field "picture" is not a property itself: the test uses its value as
    // the id of a picture.
    void othersWordsStayWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("nick closes the attribute") << "nick"
                                                   << "\"><img src=x onerror=\"window.pwned=1\">";
        // Templates are filled by replacing marked names. A nick that spells such names itself
        // must not be filled in by a later replacement.
        QTest::newRow("nick as a placeholder") << "nick"
                                               << "@COMMENT_CONTENT@@DYNAMIC_CONTENT@";
        // Ends a quoted string and a call inside a script. The single backslash at the end would
        // also swallow a closing quote that follows it.
        QTest::newRow("nick closes the script") << "nick"
                                                << "');window.pwned=1;//\\";
        QTest::newRow("script in text") << "content"
                                        << "<script>window.pwned=1</script>";
        QTest::newRow("handler in text") << "content"
                                         << "<img src=x onerror=window.pwned=1>";
        // A mention is written with the id first and the name after the bar. Here the name tries
        // to end the attribute or the tag that it is put into.
        QTest::newRow("mention's name") << "content"
                                        << "{{@7|\"><b onclick=x>Tom}} hi";
        // A topic is written the other way round, with the name between the hashes and the id
        // after the bar, so the name and the id have a row each.
        QTest::newRow("topic's name") << "content"
                                      << "{{#\"onmouseover=\"x#|t1}} hi";
        QTest::newRow("script address") << "content"
                                        << "javascript:window.pwned=1";
        QTest::newRow("address with a quote") << "content"
                                              << "http://a.invalid/\"onmouseover=\"x";
        // Ids of posts are read as numbers, so only those of users and topics can carry words.
        QTest::newRow("topic id") << "content"
                                  << "{{#News#|t1\"onmouseover=\"x}} {{#News#|t1'onmouseover='x}}";
        QTest::newRow("user id") << "uid"
                                 << "7\"><svg onload=window.pwned=1>";
        // The id of a picture becomes part of a file name, and this one would lead out of the
        // picture folder. The test looks for new files with that word in their path.
        QTest::newRow("picture id") << "picture"
                                    << "../../../../escaped";
    }

    void aPublishedPostIsListedOnceAtTheTopWithItsAuthor_data()
    {
        QTest::addColumn<bool>("repliedFirst");
        QTest::newRow("moments shown before the reply") << false;
        QTest::newRow("moments shown after the reply") << true;
    }

    void aPublishedPostIsListedOnceAtTheTopWithItsAuthor()
    {
        QFETCH(bool, repliedFirst);
        // The rows share one page object, so they use different texts and ids; otherwise the
        // second row could find the first row's post and pass by mistake.
        const QString text = repliedFirst ? "news after" : "news before";
        const int id = repliedFirst ? 91 : 90;
        QJsonObject mine = post(id, text);
        mine["uid"] = "10001";
        mine["nick"] = "Me";
        const Reply published = answer({{"statusId", id}});
        // A held reply stays with the server until release(), so in the first row the moments are
        // listed while publishing is still unfinished.
        serve(publishKey, repliedFirst ? published : published.held());
        // The services already list the new post under the same id. The page learns of it twice,
        // from this list and from its own publishing, and must show it once.
        serve(timelineKey, answer({{"statuses", QJsonArray{mine, post(1)}}}));
        page()->slot_publish(text, true, {});
        const QString box = QString("box_%1").arg(id);
        const QString author = "document.getElementById('" + box + "').textContent";
        if (repliedFirst) {
            // The service's reply names no author: the post is our own.
            settle();
            QTRY_VERIFY(evaluate(author).toString().contains("Me"));
        }
        page()->slot_showMoments();
        // In the first row the held publishing call is the one still under way, so settling waits
        // for the timeline alone. In the second row nothing is held and all calls must end.
        settle(repliedFirst ? 0 : 1);
        m_services.server.release();
        settle();

        // Two items, the new post and post 1. A third would be the new post listed again when the
        // late reply came.
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 2);
        QCOMPARE(evaluate("document.querySelector('.feed-view:not(.is-hidden) .feed-item').id").toString(), box);
        QVERIFY(evaluate(author).toString().contains("Me"));
    }

    void othersWordsStayWords()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const QString home = QDir::homePath();
        // Taken before anything is rendered, so that only files which this row brought about are
        // judged.
        const QStringList filesBefore = filesBelow(home);
        QJsonObject hostile = post(1);
        if (field == "picture")
            hostile["pictures"] = QJsonArray{QJsonObject{{"photoid", value}, {"width", 10}, {"height", 10}}};
        else
            hostile[field] = value;
        // A second post repeats the nick and the content in a comment, so the same words pass
        // through the comments' template as well as the post's.
        QJsonObject other = post(2);
        other["comments"] = QJsonArray{
            QJsonObject{{"_id", 9}, {"uid", "8"}, {"nick", hostile["nick"]}, {"comment", hostile["content"]}}};
        serve(squareKey, answer({{"statuses", QJsonArray{hostile, other}}}));
        page()->slot_getSquareList();
        settle();
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 2);

        // The texts that carry a script would set this variable if any of them ran, so it must
        // still be undefined.
        QCOMPARE(evaluate("typeof window.pwned").toString(), "undefined");
        // Complements the check above: a handler that waits for a click or for the pointer has not
        // run yet, but it is found here as an attribute.
        QCOMPARE(evaluate(activeParts).toInt(), 0);
        for (const QString& file : filesBelow(home)) {
            if (!filesBefore.contains(file))
                QVERIFY2(!file.contains("escaped"), qPrintable(file));
        }
        // Being harmless is not enough for a nick: it must also appear letter for letter and not
        // be cut or altered.
        if (field == "nick")
            QVERIFY(evaluate("document.body.textContent").toString().contains(value));
    }

    void onlyCommittedTextReachesTheComposerAndEscapeKeepsThePage()
    {
        serve(squareKey, answer(posts(1, 3)));
        page()->slot_getSquareList();
        settle();
        page()->showPublishInput();
        clickOn("#moment");
        const auto composed = [] { return evaluate("document.getElementById('moment').textContent").toString(); };
        // The field may already hold something, so later contents are compared with this text and
        // not with an empty one.
        const QString before = composed();

        // What an input method is still composing stays with the input method.
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QApplication::sendEvent(webView(), &composing);
        QCOMPARE(composed(), before);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("你"));
        QApplication::sendEvent(webView(), &committed);
        QCOMPARE(composed(), before + QStringLiteral("你"));

        // The key goes to the web view and then to the page object itself, since either may be the
        // one that has the focus when it is pressed.
        QTest::keyClick(webView(), Qt::Key_Escape);
        QTest::keyClick(page(), Qt::Key_Escape);
        QVERIFY(page()->isVisible());
        // The page object lives on into the next test, which should not start with this one's mask
        // over it.
        page()->showMask(false);
    }

    void typingAnAtOrAHashOpensItsPicker()
    {
        serve(squareKey, answer(posts(1, 3)));
        page()->slot_getSquareList();
        settle();
        page()->showPublishInput();
        clickOn("#moment");
        // Takes any kind of picker and counts a missing one as not shown, so it works before a
        // picker exists and after it is deleted.
        const auto shown = [](auto* picker) { return picker && picker->isVisible(); };

        QTest::keyClicks(webView(), "hi @");
        QTRY_VERIFY(shown(page()->findChild<FriendSelect*>()));
        // Closing may delete the picker. The guarded pointer then turns null, and shown() answers
        // false instead of touching a deleted object.
        const QPointer<FriendSelect> friends = page()->findChild<FriendSelect*>();
        friends->close();
        QTRY_VERIFY(!shown(friends.data()));

        QTest::keyClicks(webView(), " #");
        QTRY_VERIFY(shown(page()->findChild<NewTopicSelect*>()));
        const QPointer<NewTopicSelect> topics = page()->findChild<NewTopicSelect*>();
        QVERIFY(!topics->isSearchEditVisible());
        // Emptying the input closes the topic picker again.
        QTest::keyClick(webView(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(webView(), Qt::Key_Backspace);
        QTRY_VERIFY(!shown(topics.data()));
        page()->showMask(false);
    }

    // Eight ways of asking, each with the older and the newer request answered first, give sixteen
    // rows. The order is part of the row's name, so a failure tells which case it was.
    void aListAskedForAgainShowsOnlyTheLatestAnswer_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("newerFirst");
        for (const bool newerFirst : {false, true}) {
            const char* const order = newerFirst ? "newer answered first" : "older answered first";
            for (const auto& [name, key, way] : askingAgain())
                QTest::addRow("%s, %s", name, order) << key << way << newerFirst;
        }
    }

    void aListAskedForAgainShowsOnlyTheLatestAnswer()
    {
        QFETCH(QString, key);
        QFETCH(QString, way);
        QFETCH(bool, newerFirst);
        openForAskingAgain(way);
        const bool isDetail = key == detailKey;
        // Makes the two answers tell apart. Lists differ by their ids and length, while a detail
        // is one post either way and differs by its number of comments.
        const auto reply = [&](int firstId, int count) {
            return isDetail ? answer(postWithComments(5, 1, count)) : listOf(key, firstId, count);
        };

        // The first reply is held in both cases, the second only when the older one is to be
        // answered first. Otherwise the newer answer goes out at once and overtakes the first.
        askTwice(key, way, reply(1, 20).held(), newerFirst ? reply(101, 3) : reply(101, 3).held());
        // Both replies are held here, and releasing one lets the older go. After that, in either
        // case, one call is left under way, which is what settle(1) waits for.
        if (!newerFirst)
            m_services.server.release(1);
        settle(1);
        m_services.server.release();
        settle();

        // The answer to the request that was replaced is dropped, whenever it comes.
        if (isDetail) {
            QCOMPARE(evaluate(visibleItems).toInt(), 1);
            // Three comments are those of the newer answer; the older one would have brought
            // twenty.
            QCOMPARE(evaluate(visibleComments).toInt(), 3);
            return;
        }
        QCOMPARE(evaluate(visibleItems).toInt(), 3);
        QCOMPARE(evaluate(firstVisibleItem).toString(), key == noticesKey ? "101" : "box_101");
        if (key == noticesKey)
            return;
        // Paging goes on after the answer that is shown.
        m_services.server.script(key, listOf(key, 104, 2));
        page()->slot_scrollToBottom(true);
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 5);
        // The next lastId is 103, the last post of the newer answer 101 to 103. The hot list asks
        // from 20 although only three posts are shown, so its offset does not follow the number of
        // posts on the page.
        QCOMPARE(sent(key, key == hotKey ? "offset" : "lastId").last(), key == hotKey ? "20" : "103");
    }

    void anOlderFirstPageComingLateIsNotAddedToTheNextPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("way");
        for (const auto& [name, key, way] : askingAgain()) {
            // A detail is left out because its further comments are fetched under a key of their
            // own; aDetailsCommentsAskedForAgainAreListedOnce covers that case.
            if (key != detailKey)
                QTest::addRow("%s", name) << key << way;
        }
    }

    void anOlderFirstPageComingLateIsNotAddedToTheNextPage()
    {
        QFETCH(QString, key);
        QFETCH(QString, way);
        openForAskingAgain(way);
        // A user's or a topic's page was opened by one request already, while the other ways start
        // from none. The later totals are therefore counted from here.
        const int opening = m_services.server.requests(key).size();
        askTwice(key, way, listOf(key, 1, 20).held(), listOf(key, 101, 20));
        // The newer first page is handled, and the older one is the single call still held.
        settle(1);
        QTRY_COMPARE(evaluate(visibleItems).toInt(), 20);

        m_services.server.script(key, listOf(key, 121, 3).held());
        page()->slot_scrollToBottom(true);
        // Three more than at the opening: the first page asked for twice, and the next page once.
        // The next page's reply is held too, so two calls are now waiting.
        QTRY_COMPARE(m_services.server.requests(key).size(), opening + 3);
        // The answer to the first request for the first page comes after the next page was asked for.
        m_services.server.release(1);
        settle(1);
        // The late answer carries twenty posts of its own, so adding it would make 40 and taking
        // it for the next page would end the wait for the real one.
        QCOMPARE(evaluate(visibleItems).toInt(), 20);
        // The next page is still on its way: scrolling again asks for nothing.
        page()->slot_scrollToBottom(true);
        m_services.server.release();
        settle();
        QCOMPARE(evaluate(visibleItems).toInt(), 23);
        QCOMPARE(evaluate(firstVisibleItem).toString(), key == noticesKey ? "101" : "box_101");
        // The scroll made while the next page was under way has sent nothing, so the total is
        // unchanged.
        QCOMPARE(m_services.server.requests(key).size(), opening + 3);
    }

    void aDetailsCommentsAskedForAgainAreListedOnce()
    {
        const QString id = QString::number(publishedWithComments(45));
        page()->enterPage(MomentsKey::detail(id, poster));
        page()->slot_showDynamicDetail(id, poster);
        settle();
        QTRY_COMPARE(evaluate(visibleComments).toInt(), 20);
        // Waits until the services have the request before going on. The next scroll is then
        // surely a further one, and replies are held in the order in which the test scrolled.
        const auto scrollAndWaitFor = [&](int requests) {
            page()->slot_scrollToBottom(true);
            QTRY_COMPARE(m_services.server.requests(commentsKey).size(), requests);
        };

        // Scrolled twice at the bottom; the first answer comes, and the bottom is reached again before the second.
        m_services.server.script(commentsKey, Reply::usual().held(), 3);
        scrollAndWaitFor(1);
        // No answer has come in between, so this request starts after the same comment as the
        // first and its answer brings the same comments again.
        scrollAndWaitFor(2);
        m_services.server.release(1);
        settle(1);
        // The first answer has moved the end of the list, so this request starts further down
        // while the second is still unanswered.
        scrollAndWaitFor(3);
        // The second scroll's answer comes after the third scroll was asked for, and the third's last.
        m_services.server.release(1);
        settle(1);
        m_services.server.release();
        settle();

        // Whatever the answers brought, the next page starts after the last comment shown.
        const QString lastComment = evaluate(lastVisibleComment).toString();
        page()->slot_scrollToBottom(true);
        settle();
        // A late, repeated answer must not set the paging back: the id sent has to be that of the
        // last comment in the document.
        QCOMPARE(m_services.server.requests(commentsKey).last().field("lastId"), lastComment);
        QCOMPARE(evaluate(visibleComments).toInt(), 45);
        // Together with the count above this shows that none of the 45 is missing and none is
        // drawn twice.
        QCOMPARE(evaluate(distinctVisibleComments).toInt(), 45);
    }

private:
    // The key says which of the services' calls is made, and the way says how askFor() makes it.
    // Several ways can lead to one key, as the header and the square tab do.
    struct WayOfAskingAgain
    {
        const char* name;
        QString key;
        QString way;
    };

    // A way is either one of the words that askFor() knows or the object name of a tab. A new page
    // that has to be open before its refresh also needs a branch in openForAskingAgain().
    static QList<WayOfAskingAgain> askingAgain()
    {
        return {
            {"the header's refresh", squareKey, "header"},
            {"square tab", squareKey, "pbtnTimeSort"},
            {"hot tab", hotKey, "pbtnHotSort"},
            {"moments tab", timelineKey, "pbtnMoment"},
            {"notices", noticesKey, "notices"},
            {"user page refreshed", userKey, "user"},
            {"topic page refreshed", topicKey, "topic"},
            {"detail refreshed", detailKey, "detail"},
        };
    }

    static Reply listOf(const QString& key, int firstId, int count)
    {
        return answer(key == noticesKey ? notices(firstId, count) : posts(firstId, count));
    }

    // countComment equals the number of comments sent, so the post has no further ones to fetch.
    static QJsonObject postWithComments(int id, int firstComment, int count)
    {
        QJsonArray comments;
        for (int comment = firstComment; comment < firstComment + count; ++comment)
            comments.append(QJsonObject{
                {"_id", comment}, {"replyUid", "8"}, {"replyNick", "Ann"}, {"replyCMTId", 0}, {"comment", "hm"}});
        QJsonObject detail = post(id, "talked about");
        detail["countComment"] = count;
        detail["comments"] = comments;
        return detail;
    }

    /// A post of the services' own, which they page the comments of as they would any.
    qint64 publishedWithComments(int count)
    {
        // Held until the function returns, because the feed belongs to the running server. The
        // reference to the new post and its id are both used under this lock.
        const auto lock = m_services.server.lock();
        standin::Feed& feed = m_services.feed.state();
        standin::Post draft;
        draft.author = poster;
        draft.time = 1700000000000;
        draft.text = "much discussed";
        standin::Post& post = feed.publish(draft);
        standin::Comment comment;
        comment.author = "10008";
        comment.text = "hm";
        // The same draft is handed in for each comment; the test relies on the feed to give them
        // different ids.
        for (int made = 0; made < count; ++made)
            feed.comment(post, comment);
        return post.id;
    }

    // Someone other than 10001, so the post is not the user's own.
    inline static const QString poster = QStringLiteral("10004");

    /// A page that is refreshed is open first.
    void openForAskingAgain(const QString& way)
    {
        if (way == "user") {
            // Ids from 500 on cannot be mistaken for the answers that follow, which start at 1 and
            // at 101.
            serve(userKey, answer(posts(500, 2)));
            page()->slot_showFriendDynamic("7", "Tom");
        } else if (way == "topic") {
            serve(topicKey, answer(posts(500, 2)));
            page()->slot_showShareTopic("t1", "News");
        } else if (way == "detail") {
            serve(detailKey, answer(postWithComments(5, 1, 1)));
            page()->enterPage(MomentsKey::detail("5", "7"));
            page()->slot_showDynamicDetail("5", "7");
        } else {
            // The tabs, the header and the notices can be asked for from anywhere, so nothing
            // needs to be open and nothing needs waiting for.
            return;
        }
        settle();
        // The opening answer must be on the page before the test asks again, or it would be a
        // third answer in the race.
        QTRY_VERIFY(evaluate(visibleItems).toInt() > 0);
    }

    void askFor(const QString& way)
    {
        // Refreshing acts on the page in front, which is why openForAskingAgain() has to come
        // first for the user, the topic and the detail. What matches no word here is taken as a
        // tab's object name.
        if (way == "header")
            page()->showSquarePage();
        else if (way == "notices")
            page()->slot_showNoticePage();
        else if (way == "user" || way == "topic" || way == "detail")
            page()->refreshPage();
        else
            page()->findChild<CPushButtonIconEx*>(way)->emitClicked();
    }

    /// Asks twice, the second time once the services have the first request, which gets the first reply.
    void askTwice(const QString& key, const QString& way, const Reply& first, const Reply& second)
    {
        const int before = m_services.server.requests(key).size();
        // Both replies are queued before the first request, and the requests use them up in the
        // order they were scripted.
        serve(key, first);
        serve(key, second);
        askFor(way);
        QTRY_COMPARE(m_services.server.requests(key).size(), before + 1);
        askFor(way);
        QTRY_COMPARE(m_services.server.requests(key).size(), before + 2);
    }

    TestServices m_services;
    QTranslator m_words;
};

// Supplies the program's main function for this class. The generated moc file follows because a
// class with Q_OBJECT that is defined in a source file needs its meta-object code included there.
MURMEL_TEST_MAIN(MomentsJourneysTest)

#include "MomentsJourneysTest.moc"
