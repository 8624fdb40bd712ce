// How the forum's controller pages its lists, keeps its boards and drives going back, and how the board panel
// opens the lists, with the real forum page against the stand-in services.
#include "Forum/ForumManager.h"
#include "Forum/ControlListViewDelegate.h"
#include "Forum/ForumControlBtn.h"
#include "Forum/ForumControlPanel.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumListView.h"
#include "Forum/ForumWebView.h"
#include "ForumRequests.h"
#include "ForumSignIn.h"
#include "common/Dpi.h"
#include "data/TopicData.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/page/PersonCardHover.h"
#include "host/HostProtocol.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QWebFrame>
#include <QWebView>

using standin::Reply;

using namespace feedUrls;

namespace {

// In milliseconds, for waits on a page that renders or on replies under way. The plain
// QTRY_COMPARE waits below keep Qt Test's shorter default, as they just watch for a request to
// reach the services.
constexpr int patience = 30'000;

// The tests share this one controller and the one ForumDialog, so pages, history and notice counts
// carry over from test to test unless a test resets them.
ForumManager* forum()
{
    return ForumManager::instance();
}

Reply withData(const QJsonObject& data)
{
    return Reply::json(QJsonObject{{"code", 0}, {"data", data}});
}

/// Far more posts than a page: a reply of this size renders over several turns of the event loop.
constexpr int largeReply = 300;

/// A list of forum posts on a board, with ids from the first one on. Each says it has a comment, so that the
/// controller asks for none.
Reply posts(int first, int count, int board = 202)
{
    // A count of 0 gives a reply with an empty list, which is how the essence test scripts its
    // empty page.
    QJsonArray list;
    for (int id = first; id < first + count; ++id) {
        list.append(QJsonObject{{"_id", id},
                                {"countComment", 1},
                                {"uid", "10007"},
                                {"nick", "Tom"},
                                {"title", "t"},
                                {"content", "text"},
                                {"topics", QJsonArray{board}},
                                {"isForum", true}});
    }
    return withData({{"statuses", list}});
}

// The loop runs over the distance from 500, so that the notice and the post it is about get ids of
// their own. notices(2) gives notices 501 and 502 on posts 901 and 902; notices(20, 9101) starts
// with notice 9101 on post 9501.
Reply notices(int count, int first = 501)
{
    QJsonArray list;
    for (int id = first - 500; id < first - 500 + count; ++id) {
        list.append(QJsonObject{{"_id", 500 + id},
                                {"type", 1},
                                {"from", "10007"},
                                {"fnick", "Tom"},
                                {"uid", "10001"},
                                {"statusId", 900 + id},
                                {"statusUid", "10001"},
                                {"content", "text"}});
    }
    return withData({{"notices", list}});
}

TopicData board(const QString& id, const QString& name, bool recommended = false)
{
    TopicData topic;
    topic.setTopicId(id);
    topic.setName(name);
    topic.setRecommended(recommended);
    return topic;
}

// Header rows are marked with "# ", so that one comparison checks the texts, the order and the
// kind of the rows together.
QStringList rowTexts(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const bool isHeader = index.data(ForumListView::IsHeaderRole).toBool();
        texts << (isHeader ? "# " + index.data(ForumListView::HeaderTextRole).toString()
                           : index.data(ForumListView::TextRole).toString());
    }
    return texts;
}

// Finds a list row by its key or a header by its header key. Without a match the index is invalid,
// and its data() is an empty QVariant that toBool() reads as false.
QModelIndex rowWithKey(const QAbstractItemModel* model, const QString& key)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ForumListView::KeyRole).toString() == key
            || index.data(ForumListView::HeaderKeyRole).toString() == key)
            return index;
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test
// function and each data row. The helpers in the other private section and the _data slots are not
// run as tests of their own.
class ForumManagerTest : public QObject
{
    Q_OBJECT

    QStringList sent(const QString& key, const QByteArray& field) const
    {
        return sentFields(m_services.server, key, field);
    }

    int requestCount(const QString& key) const
    {
        // Settles first, so that a request made just before the call has reached the services when
        // it is counted.
        settle();
        return int(m_services.server.requests(key).size());
    }

    // Found by type, not by name, so this relies on the board list being the first ForumListView
    // in the dialog's tree.
    ForumListView* boardList() const { return ForumDialog::instance()->findChild<ForumListView*>(); }

    QWebFrame* page() const { return ForumDialog::instance()->findChild<QWebView*>("webView")->page()->mainFrame(); }

    /// The ids of the posts in the main list, in the page's order.
    /// The posts on the screen, in their order: not those of a list that a refresh replaced, which may still be
    /// leaving the page, hidden, a few at a time.
    QStringList shownPosts() const
    {
        // The ids come back as one string joined by spaces. SkipEmptyParts matters for a page
        // without posts: splitting the empty string would otherwise give a list with one empty id,
        // and the size would be 1 instead of 0.
        return page()
            ->evaluateJavaScript("Array.prototype.filter.call(document.querySelectorAll('.feed-main .post'),"
                                 "  (post) => !post.closest('.is-hidden')).map((post) => post.id).join(' ')")
            .toString()
            .split(' ', Qt::SkipEmptyParts);
    }

    /// The posts or notices of the view in front, in the page's order: a post's id, a notice's own id.
    QStringList shownItems() const { return shownIds(".feed-item"); }

    /// The ids of what the selector finds on the screen, in the page's order; a notice's is its own.
    QStringList shownIds(const QString& selector) const
    {
        // An element that is not laid out, such as one inside a hidden view, has no client
        // rectangles and is left out. The selector is put between single quotes in the script, so
        // it must not contain any itself.
        return page()
            ->evaluateJavaScript("Array.prototype.filter.call(document.querySelectorAll('" + selector
                                 + "'), (item) => item.getClientRects().length > 0)"
                                   ".map((item) => item.dataset.noticeId || item.id).join(' ')")
            .toString()
            .split(' ', Qt::SkipEmptyParts);
    }

    /// Waits until no more than the held requests are under way, and what the others brought is shown.
    static void settleHolding(int held) { settleReplies(forum(), held, patience); }

    // Calls the slot directly, so a test needs no page long enough to scroll in order to ask for
    // the next page.
    static void scrollToBottom() { ForumDialog::instance()->findChild<ForumWebView*>()->slot_scrollToBottom(true); }

    bool isLoading() const { return page()->evaluateJavaScript("isLoadDynamic()").toBool(); }

    // The ids as the page reports them, as strings: ids(9001, 3) is "9001", "9002", "9003", and a
    // count of 0 gives an empty list.
    static QStringList ids(int first, int count)
    {
        QStringList ids;
        for (int id = first; id < first + count; ++id)
            ids << QString::number(id);
        return ids;
    }

private slots:
    void initTestCase()
    {
        // Comes before the first use of ForumDialog::instance() in these tests, so the dialog is
        // used with a user signed in and the built pages in place.
        QVERIFY(signInWithBuiltPages());
        // The dialog needs a real size and has to be shown, as later tests read the layout: client
        // rectangles in the page, the rectangles of board rows and the width of the panel.
        ForumDialog::instance()->resize(900, 700);
        ForumDialog::instance()->show();
        settle();
    }

    void init()
    {
        // Replies of the test before must have arrived before the reset. Otherwise a late one
        // could change the page, or a late request would be counted, in the test about to start.
        settle();
        m_services.server.reset();
        TestHost::instance().setOnline(true);
    }

    void aTopicCardShowsItsPictureOnceItArrives()
    {
        // Removes the folder where the pictures are kept, so that the card cannot find its picture
        // there from an earlier run. A folder that does not exist counts as removed.
        QVERIFY(QDir(CommonFun::userInfo()->getUserDataPath() + "/dynamic").removeRecursively());
        // The seed's topic card lies on this board.
        ForumDialog::instance()->showTopicPage("203");
        settle();
        // The property is pasted into the script, so the same lookup serves "src" and
        // "dataset.photoName". Cards whose own style hides them are passed over, and the values of
        // several cards are joined by spaces.
        const auto card = [this](const QString& property) {
            return page()
                ->evaluateJavaScript("Array.prototype.filter.call(document.querySelectorAll('.topic-card'),"
                                     "  (card) => card.style.display !== 'none')"
                                     ".map((card) => card.querySelector('.card-picture')."
                                     + property + ").join(' ')")
                .toString();
        };
        const auto cardPicture = [&card] { return card("src"); };
        // It was rendered without its picture.
        QVERIFY(!card("dataset.photoName").isEmpty());
        // The source changes to a path below the folder emptied above, which shows that the
        // picture was fetched during this test.
        QTRY_VERIFY2_WITH_TIMEOUT(cardPicture().contains("/dynamic/"), qPrintable(cardPicture()), patience);
    }

    void aListGoesOnAfterItsLastPostUnlessRefreshed()
    {
        // Posts 9001 to 9003. The first request names no last post, the next one goes on after
        // 9003, and the refresh, with true as its first argument, starts at the top again with an
        // empty lastId.
        m_services.server.script(squareKey, posts(9001, 3));
        ForumDialog::instance()->showAllPage();
        settle();
        forum()->requestSquareList(false, 20, false);
        settle();
        forum()->requestSquareList(true, 20, false);
        QCOMPARE(sent(squareKey, "lastId"), QStringList({"", "9003", ""}));

        // The check for new posts asks for one, and leaves the view in front as it is.
        forum()->setCurrentPage(ForumKey::timeline);
        forum()->requestSquareList(true, 1, true);
        QCOMPARE(forum()->getCurrentPage(), ForumKey::timeline);
        QCOMPARE(sent(squareKey, "autoFresh").last(), "true");
    }

    void aLargeReplyShowsEveryPostInOrder()
    {
        m_services.server.script(squareKey, posts(20001, largeReply));
        int shownAtArrival = -1;
        // The context object of the connection. The lambda refers to locals of this test, so the
        // connection has to end with them, and it does when this object is destroyed at the end of
        // the function.
        QObject arrival;
        connect(HttpMgr::instance(), &HttpMgr::signal_getSquareListFinished, &arrival,
                [&] { shownAtArrival = int(shownPosts().size()); });
        ForumDialog::instance()->showAllPage();
        QTRY_COMPARE_WITH_TIMEOUT(shownPosts().size(), largeReply, patience);

        // The event loop had its turns while the posts went in.
        QVERIFY2(shownAtArrival < largeReply, qPrintable(QString::number(shownAtArrival)));
        // The size alone would not show posts that were put in the wrong place between two turns
        // of the event loop, so the order is compared as well, from 20001 to 20300.
        QCOMPARE(shownPosts(), ids(20001, largeReply));
        // Paging goes on after the last post of the whole reply, 20300, and not after the last
        // post of its first portion.
        forum()->requestSquareList(false, 20, false);
        QCOMPARE(sent(squareKey, "lastId").last(), QString::number(20000 + largeReply));
    }

    void theRestOfALargeReplyIsDroppedWhenItsViewIsLeft()
    {
        // The square's ids start at 30001 and the timeline's at 40001, so the two lists can be
        // told apart in the page.
        m_services.server.script(squareKey, posts(30001, largeReply));
        m_services.server.script(timelineKey, posts(40001, 2));
        QObject arrival;
        // The user moves on as soon as the first posts are shown.
        connect(HttpMgr::instance(), &HttpMgr::signal_getSquareListFinished, &arrival,
                [] { forum()->requestHomeTimeline(true, 20, false); });
        ForumDialog::instance()->showAllPage();
        settle();

        const QStringList shown = shownPosts();
        // The timeline's two posts come last. What stands before them is the part of the square's
        // reply that was put in before the view was left.
        QCOMPARE(shown.mid(shown.size() - 2), ids(40001, 2));
        const QStringList square = shown.mid(0, shown.size() - 2);
        QVERIFY(square.size() < largeReply);
        // Posts are dropped from the end of the reply and not from its middle: with 25 shown, for
        // example, they must be 30001 to 30025.
        QCOMPARE(square, ids(30001, int(square.size())));
    }

    void theEssenceListIsPagedByOffset()
    {
        // Both full pages hold the same ids, so the offset of 40 that is expected after them
        // follows from what was received, not from how many different posts there are.
        m_services.server.script(essenceListKey, posts(9101, 20), 2);
        m_services.server.script(essenceListKey, posts(0, 0));
        forum()->requestEssenseStatus(true);
        for (int page = 0; page < 3; ++page) {
            // Each answer has to arrive before the next request, as the offset moves on with the
            // answer. Four requests go out: at 0, at 20 and 40 after the full pages, and at 40
            // again after the empty one.
            settle();
            forum()->requestEssenseStatus(false);
        }
        // An empty page is no page: the next request asks for the same offset again.
        QCOMPARE(sent(essenceListKey, "offset"), QStringList({"0", "20", "40", "40"}));
        forum()->requestEssenseStatus(true);
        QCOMPARE(sent(essenceListKey, "offset").last(), "0");
    }

    void theEssenceListClickedTwiceGoesOnAtItsSecondPage()
    {
        // The services answer both clicks alike; a page counted twice would skip the second page.
        m_services.server.script(essenceListKey, posts(9101, 20).held(), 2);
        ForumDialog::instance()->showEssencePage();
        // Waits until the services have the first request; without this the second click could
        // come before the first request was sent.
        QTRY_COMPARE(m_services.server.requests(essenceListKey).size(), 1);
        ForumDialog::instance()->showEssencePage();
        QTRY_COMPARE(m_services.server.requests(essenceListKey).size(), 2);
        m_services.server.release();
        settle();
        QCOMPARE(shownItems(), ids(9101, 20));
        m_services.server.script(essenceListKey, posts(9121, 20));
        scrollToBottom();
        // Two answers with the same first page move the offset by 20 and not by 40, so the third
        // request asks for posts 9121 to 9140.
        QCOMPARE(sent(essenceListKey, "offset"), QStringList({"0", "0", "20"}));
        QCOMPARE(shownItems(), ids(9101, 40));
    }

    void noticesGoOnOnlyAfterAFullPage_data()
    {
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("a short page is the last") << 7 << false;
        QTest::newRow("a full page may have more") << 20 << true;
    }

    void noticesGoOnOnlyAfterAFullPage()
    {
        QFETCH(int, firstPage);
        QFETCH(bool, asksAgain);
        // Both data rows use the same controller, so what it has noted about the notices of the
        // row before has to go first.
        forum()->resetPageData();
        m_services.server.script(noticesKey, notices(firstPage));
        ForumDialog::instance()->showNoticePage();
        settle();
        forum()->requestNoticeContent(false);

        // The comma expression settles before the requests are read, which lets the list be const
        // and still include the request made just above.
        const QList<standin::Request> requests = (settle(), m_services.server.requests(noticesKey));
        QCOMPARE(requests.size(), asksAgain ? 2 : 1);
        QCOMPARE(requests.first().field("count"), "20");
        QVERIFY(requests.first().field("lastId").isEmpty());
        if (asksAgain) {
            // The next page follows the last notice shown, and its size is the service's.
            QCOMPARE(requests.last().field("lastId"), QString::number(500 + firstPage));
            QVERIFY(!requests.last().body.contains("count="));
        }
    }

    void aBoardSearchGoesOnOnlyAfterAFullPage()
    {
        // One at a time, so that they arrive in order.
        for (const auto& [keys, received] : {std::pair("a", 0), {"a", 35}, {"a", 40}, {"b", 40}}) {
            // The second value is how many boards have been received. 0 asks for page 1; 35 is no
            // multiple of 20, so the last page was short and nothing is asked; 40 makes two full
            // pages and asks for page 3. New keys start at page 1 whatever the number, so "b" with
            // 40 does too.
            forum()->requestSearchTopic(keys, received);
            settle();
        }
        QCOMPARE(sent(searchKey, "keys"), QStringList({"a", "a", "b"}));
        QCOMPARE(sent(searchKey, "page"), QStringList({"1", "3", "1"}));
    }

    void theFirstTwoBoardClassesAreAskedForUntilTheyAreHeld()
    {
        const QJsonObject held{{"_id", 301}, {"name", "Held"}};
        // The answer for class 2 brings one board, which is enough for the class to count as held:
        // the second request for it is not sent.
        m_services.server.script(classTopicsKey, withData({{"topics", QJsonArray{held}}}));
        forum()->requestTopicListById("2");
        settle();
        forum()->requestTopicListById("2");
        // Nothing settles between the two requests for class 3, so the first has no answer yet
        // when the second is made, and both go out.
        forum()->requestTopicListById("3");
        forum()->requestTopicListById("3");
        QCOMPARE(sent(classTopicsKey, "classifyId"), QStringList({"2", "3", "3"}));

        // The forum's own boards again, for the tests that follow.
        forum()->requestTopicListById(ForumManager::allBoards);
        settle();
    }

    void aFailedBoardListKeepsTheBoards()
    {
        const QString name = forum()->getTopicData("202").getTopicName();
        // Without a name to begin with, the comparison after the failure would hold for a board
        // that was never loaded.
        QVERIFY(!name.isEmpty());
        const int rows = boardList()->model()->rowCount();
        m_services.server.script(classTopicsKey, Reply(500));
        ForumDialog::instance()->refresh();
        // Besides counting, this settles, so the failed reply has been handled by the time the
        // name and the rows are compared.
        QCOMPARE(requestCount(classTopicsKey), 1);
        QCOMPARE(forum()->getTopicData("202").getTopicName(), name);
        QCOMPARE(boardList()->model()->rowCount(), rows);
    }

    void aResultForABoardWhoseIdBeginsTheShownOneStaysOff()
    {
        // Board 2's posts come after board 202 was opened.
        m_services.server.script(topicKey, posts(9201, 1, 2).held());
        // Asked of the controller directly, while the dialog is only then told to open board 202.
        // Since "202" begins with "2", a check by prefix would take this late answer for the open
        // board's.
        forum()->requestDynamic(true, "2", DynamicRequestData::TopicPageType);
        QTRY_COMPARE(m_services.server.requests(topicKey).size(), 1);
        ForumDialog::instance()->showTopicPage("202");
        QTRY_COMPARE(m_services.server.requests(topicKey).size(), 2);
        m_services.server.release();
        QCOMPARE(sent(topicKey, "topicId"), QStringList({"2", "202"}));
        // The id is matched as an attribute because a CSS id selector may not start with a digit.
        QVERIFY(!page()->evaluateJavaScript("document.querySelector('[id=\"9201\"]') !== null").toBool());
        // Board 202 must have posts of its own on the page; on an empty page the check above would
        // hold for no reason.
        QVERIFY(page()->evaluateJavaScript("document.querySelectorAll('.post').length").toInt() > 0);
    }

    void aBoardThatCannotBeShownGivesWayToTheViewBelow()
    {
        ForumDialog* const forumPage = ForumDialog::instance();
        // The name of the stacked widget's front page tells whether the lists or the notice for a
        // missing board are shown.
        const auto front = [forumPage] {
            return forumPage->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName();
        };
        forumPage->showAllPage();
        // The forum holds no board 999, so the dialog shows its empty page with the message
        // instead of a list.
        forumPage->showTopicPage("999");
        QCOMPARE(front(), "emptyPage");
        QCOMPARE(forumPage->findChild<QLabel*>("failLabel")->text(), QObject::tr("panelnotexist"));
        forumPage->goBack();
        QCOMPARE(front(), "listPage");
        QCOMPARE(forum()->getCurrentPage(), ForumKey::all);

        // Any other view leaves it as well, and it is nothing to go back to.
        forumPage->showTopicPage("999");
        forumPage->showEssencePage();
        QCOMPARE(front(), "listPage");
        // The history names the list of all posts, which was open before board 999. Had the
        // missing board been entered, going back from the essence list would lead to it.
        QCOMPARE(forum()->previousPageKey(), ForumKey::all);
    }

    void aResetForgetsTheLikesUnderWay()
    {
        forum()->requestPraise("9001", "9001", "10007", "Tom");
        // Nothing settles after the like is sent, so its answer is still to come and the like
        // counts as under way.
        QVERIFY(forum()->isPraisePending("9001"));
        forum()->resetPageData();
        QVERIFY(!forum()->isPraisePending("9001"));
        QVERIFY(!forum()->isPraisePending("never liked"));
    }

    void backWithoutHistoryLoadsAllPostsOnceAndThenReshowsThem()
    {
        forum()->clearPageHistory();
        // An update that adds no page leaves the history empty, and an empty history gives an
        // empty key.
        forum()->updatePageHistory(false, {});
        QCOMPARE(forum()->previousPageKey(), QString());
        forum()->updatePageHistory(true, ForumKey::all);
        // The same page entered twice in a row counts once. With two entries the previous page
        // would be the list of all posts instead of nothing.
        forum()->updatePageHistory(true, ForumKey::all);
        QCOMPARE(forum()->previousPageKey(), QString());

        ForumDialog::instance()->goBack();
        QCOMPARE(requestCount(squareKey), 1);
        QCOMPARE(forum()->getCurrentPage(), ForumKey::all);
        // The list is in front already, so going back once more sends no second request: the count
        // stays at 1.
        ForumDialog::instance()->goBack();
        QCOMPARE(requestCount(squareKey), 1);
        QCOMPARE(forum()->getCurrentPage(), ForumKey::all);
    }

    void thePersonCardOpensBesideThePointer()
    {
        TestHost::instance().clearRequests();
        QCursor::setPos(300, 200);
        ForumDialog::instance()->schedulePersonInfo("10007");
        // The card does not open at once but when a timer of the PersonCardHover runs out, so the
        // test has that timer hurried instead of waiting for it. If none is running, the test ends
        // here.
        QVERIFY(hurryNextTimer(ForumDialog::instance()->findChild<PersonCardHover*>()));
        QTRY_COMPARE(TestHost::instance().requests(HostRequest::ShowPersonInfo).size(), 1);

        const QByteArray card = TestHost::instance().requests(HostRequest::ShowPersonInfo).first().payload;
        // The types must stand in the order in which the payload was written, as the values are
        // read one after the other. The two flags are read to complete the list and are not
        // compared.
        const auto [jid, x, y, offset, flagA, flagB] = readPayload<QString, int, int, int, bool, bool>(card);
        QCOMPARE(jid, CommonFun::toJid("10007"));
        // The pointer is read again instead of expecting 300 and 200, so the comparison also holds
        // on a platform that did not move it there. The distance of 95 is scaled with the display,
        // like the offset of 60.
        QCOMPARE(x, QCursor::pos().x() + dpiScale(95));
        QCOMPARE(y, QCursor::pos().y());
        QCOMPARE(offset, dpiScale(60));
        ForumDialog::instance()->hidePersonInfo("10007");
    }

    void theBoardListShowsTheListsThenTheBoards()
    {
        ForumListView list;
        const auto* const model = list.model();
        QCOMPARE(rowTexts(model), QStringList({"# " + QObject::tr("classify"), QObject::tr("all"),
                                               QObject::tr("contactperson"), QObject::tr("essensestatus")}));

        // The list has to sort out what it is given. The second board 7 is dropped and the first
        // one's name stays, and a board whose id is the key of a fixed list gets no row, so five
        // boards give three rows.
        list.setTopicList({board("7", "Seven"), board("8", "Eight", true), board("7", "Again"),
                           board(ForumKey::all, "Not a list"), board("9", "Nine")});
        QCOMPARE(rowTexts(model),
                 QStringList({"# " + QObject::tr("classify"), QObject::tr("all"), QObject::tr("contactperson"),
                              QObject::tr("essensestatus"), "# " + QObject::tr("panels"), "Seven", "Eight", "Nine"}));
        QVERIFY(rowWithKey(model, "8").data(ForumListView::IsRecommendedRole).toBool());
        QVERIFY(!rowWithKey(model, "7").data(ForumListView::IsRecommendedRole).toBool());

        // A description is broken into lines of 40 units, a Chinese character taking two.
        TopicData described = board("10", "Ten");
        // 30 characters of two units each make 60 units. The first line takes 40 of them, which is
        // 20 characters, and the other 10 go on the second line.
        described.setTopicDesc(QString(30, QChar(0x8BBA)));
        list.setTopicList({described});
        QCOMPARE(rowWithKey(model, "10").data(Qt::ToolTipRole).toString(),
                 QString(20, QChar(0x8BBA)) + '\n' + QString(10, QChar(0x8BBA)));
        // Each call replaces the boards of the one before, so after the described board, 7 and 8
        // have to be set again for the checks on the current row.
        list.setTopicList({board("7", "Seven"), board("8", "Eight", true)});

        list.setCurrentPage("8");
        QVERIFY(rowWithKey(model, "8").data(ForumListView::IsCurrentRole).toBool());
        // An empty key matches no row and so takes the mark off row 8 without setting another.
        list.setCurrentPage({});
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(!model->index(row, 0).data(ForumListView::IsCurrentRole).toBool());
    }

    void aRowOpensItsListAndAHeaderNothing()
    {
        ForumListView* const list = boardList();
        // Headers are in the same model as the rows that can be opened, so the slot itself has to
        // tell them apart when it is given one.
        list->slot_selectTopic(rowWithKey(list->model(), "id_classify"));
        QCOMPARE(m_services.server.requests().size(), 0);

        list->slot_selectTopic(rowWithKey(list->model(), ForumKey::all));
        QCOMPARE(requestCount(squareKey), 1);
        QVERIFY(rowWithKey(list->model(), ForumKey::all).data(ForumListView::IsCurrentRole).toBool());

        list->slot_selectTopic(rowWithKey(list->model(), "202"));
        QCOMPARE(sent(topicKey, "topicId"), QStringList("202"));
        QVERIFY(rowWithKey(list->model(), "202").data(ForumListView::IsCurrentRole).toBool());
        // The mark moves: opening board 202 takes it off the list of all posts.
        QVERIFY(!rowWithKey(list->model(), ForumKey::all).data(ForumListView::IsCurrentRole).toBool());
    }

    void onlyARowThatOpensAPageShowsTheHand()
    {
        ForumListView* const list = boardList();
        const auto cursorOver = [list](const QString& key) {
            // visualRect() is in the viewport's coordinates, which is why the event goes to the
            // viewport and not to the list itself.
            const QPoint point = list->visualRect(rowWithKey(list->model(), key)).center();
            QMouseEvent move(QEvent::MouseMove, point, list->viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
            // sendEvent() delivers the event before it returns, so the cursor can be read at once.
            QApplication::sendEvent(list->viewport(), &move);
            return list->cursor().shape();
        };
        // The keys alternate between rows and headers, so that each check needs the cursor to
        // change from the one before: hand, arrow, hand, arrow.
        QCOMPARE(cursorOver("202"), Qt::PointingHandCursor);
        QCOMPARE(cursorOver("id_classify"), Qt::ArrowCursor);
        QCOMPARE(cursorOver(ForumKey::all), Qt::PointingHandCursor);
        QCOMPARE(cursorOver("id_panel"), Qt::ArrowCursor);
    }

    void thePanelCollapsesWhenLeftAndItsTabOpensIt()
    {
        auto* const panel = ForumDialog::instance()->findChild<ForumControlPanel*>();
        auto* const tab = ForumDialog::instance()->findChild<ForumControlBtn*>();
        auto* const arrow = tab->findChild<QPushButton*>("pbnIcon");
        // Read while the panel is open, as collapsing sets the width to 1 and opening has to bring
        // back exactly this width.
        const int openWidth = panel->width();
        QVERIFY(openWidth > 1);
        // Set up before the panel is left, so that it records both changes: false for collapsing,
        // then true for opening.
        QSignalSpy shown(panel, &ForumControlPanel::signal_ControlPanelShow);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(panel, &leave);
        QCOMPARE(panel->width(), 1);
        QCOMPARE(arrow->text(), QString(QChar(0xE719)));

        QTest::mouseClick(tab->findChild<QPushButton*>("pbtnShowOrHide"), Qt::LeftButton);
        QCOMPARE(panel->width(), openWidth);
        QCOMPARE(arrow->text(), QString(QChar(0xE71A)));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).toBool(), false);
        QCOMPARE(shown.at(1).at(0).toBool(), true);
    }

    void theDelegatePaintsNothingForAForeignModel()
    {
        QStringListModel foreign({"row"});
        QImage canvas(100, 30, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.rect = canvas.rect();
        // With the pointer over the row, a delegate that did not check the model first would have
        // a hover background to paint, and that would show in the pixel below.
        option.state |= QStyle::State_MouseOver;
        ControlListViewDelegate().paint(&painter, option, foreign.index(0));
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        QCOMPARE(canvas.pixel(50, 15), QColor(Qt::transparent).rgba());
    }

    void aListAskedForAgainShowsAndPagesOnFromItsLatestAnswer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("newerFirst");
        // Eight ways in two orders give 16 rows. The order matters because the older answer can
        // come either before the newer one or after it.
        for (const bool newerFirst : {false, true}) {
            for (const QString& way : waysOfAskingAgain())
                QTest::addRow("%s, %s", qPrintable(way), newerFirst ? "newer answered first" : "older answered first")
                    << way << newerFirst;
        }
    }

    void aListAskedForAgainShowsAndPagesOnFromItsLatestAnswer()
    {
        QFETCH(QString, way);
        QFETCH(bool, newerFirst);
        const QString key = openForAskingAgain(way);
        const Reply newer = listOf(key, 9101, 20);
        askTwice(way, key, listOf(key, 9001, 20).held(), newerFirst ? newer : newer.held());
        // In both orders one reply is still held after this step. With the newer first, only the
        // older was held. With the older first, both were, and releasing one lets go of the older,
        // which was asked for first.
        if (!newerFirst)
            m_services.server.release(1);
        settleHolding(1);
        m_services.server.release();
        settle();

        // The answer to the request that the second one replaced is dropped, whenever it comes.
        QCOMPARE(shownItems(), ids(9101, 20));
        QVERIFY(!isLoading());
        m_services.server.script(key, listOf(key, 9121, 2));
        scrollToBottom();
        settle();
        // Two more posts follow the twenty of the newer answer, so the list runs from 9101 to
        // 9122. None of the older answer's posts, 9001 to 9020, may be among them.
        QCOMPARE(shownItems(), ids(9101, 22));
        // The essence list goes on at offset 20, the others after 9120. A counted older answer
        // would give 40, or 9020 as the last id.
        QCOMPARE(nextPageField(key).last(), key == essenceListKey ? "20" : "9120");
    }

    void anOlderFirstPageComingLateLeavesTheNextPageOnItsWay_data()
    {
        QTest::addColumn<QString>("way");
        for (const QString& way : waysOfAskingAgain())
            QTest::newRow(qPrintable(way)) << way;
    }

    void anOlderFirstPageComingLateLeavesTheNextPageOnItsWay()
    {
        QFETCH(QString, way);
        const QString key = openForAskingAgain(way);
        // The requests are counted from here on: two first pages and one next page make three.
        const int opening = int(m_services.server.requests(key).size());
        // Only the older answer is held, so the newer first page is shown while the older one is
        // still to come.
        askTwice(way, key, listOf(key, 9001, 20).held(), listOf(key, 9101, 20));
        settleHolding(1);
        QCOMPARE(shownItems(), ids(9101, 20));

        m_services.server.script(key, listOf(key, 9121, 20).held());
        scrollToBottom();
        QTRY_COMPARE(m_services.server.requests(key).size(), opening + 3);
        // The first page that was asked for first comes while the next page is on its way.
        m_services.server.release(1);
        settleHolding(1);
        QCOMPARE(shownItems(), ids(9101, 20));
        // The dropped answer must not end the loading state, which belongs to the next page. If it
        // did, the scroll below would ask for the same page a second time.
        QVERIFY(isLoading());
        // Scrolling again asks for nothing while the next page is still on its way.
        scrollToBottom();
        m_services.server.release();
        settle();
        QCOMPARE(m_services.server.requests(key).size(), opening + 3);
        QCOMPARE(shownItems(), ids(9101, 40));

        m_services.server.script(key, listOf(key, 9141, 2));
        scrollToBottom();
        settle();
        // Two pages have been counted, not three: offset 40 for the essence list and post 9140 for
        // the others.
        QCOMPARE(nextPageField(key).last(), key == essenceListKey ? "40" : "9140");
        QCOMPARE(shownItems(), ids(9101, 42));
    }

    void eachFeedReadsOnlyItsOwnNotices()
    {
        // Both feeds' answers come over the same signals, each with the ticket of the feed that asked.
        DynamicManager::instance()->setNoticeCount(3, "m");
        forum()->setNoticeCount(4, "f");
        m_services.server.script(noticesKey, notices(2));
        ForumDialog::instance()->showNoticePage();
        settle();
        QCOMPARE(forum()->getNoticeCount(), 0);
        QCOMPARE(DynamicManager::instance()->noticeCount(), 3);

        // The same the other way round, so that neither feed clears the other's count.
        forum()->setNoticeCount(4, "f");
        DynamicManager::instance()->requestNotices(true);
        settle();
        QCOMPARE(DynamicManager::instance()->noticeCount(), 0);
        QCOMPARE(forum()->getNoticeCount(), 4);
        // The controller outlives this test, so the count of 4 is taken back for the tests that
        // follow.
        forum()->setNoticeCount(0, {});
    }

    void aPostsDetailRefreshedTwiceShowsTheLatestAnswer()
    {
        const QString post = "9302";
        m_services.server.script(detailKey, withData(postWithComments(post, 1, 2, 2)));
        ForumDialog::instance()->findChild<ForumWebView*>()->slot_beginShowDynamicDetail(post, "10007");
        settle();
        QCOMPARE(shownComments(), commentIds(post, 1, 2));

        // The older answer holds comments that were deleted before the newer one was asked for.
        m_services.server.script(detailKey, withData(postWithComments(post, 1, 20, 20)).held());
        m_services.server.script(detailKey, withData(postWithComments(post, 101, 3, 3)));
        ForumDialog::instance()->refresh();
        QTRY_COMPARE(m_services.server.requests(detailKey).size(), 2);
        ForumDialog::instance()->refresh();
        QTRY_COMPARE(m_services.server.requests(detailKey).size(), 3);
        // By now the newer answer is shown and only the older is outstanding, so releasing it
        // makes it come last.
        settleHolding(1);
        m_services.server.release();
        settle();
        QCOMPARE(shownItems(), QStringList(post));
        QCOMPARE(shownComments(), commentIds(post, 101, 3));
        // Leaves the post's page, so that the next test does not start on top of it.
        ForumDialog::instance()->goBack();
        settle();
    }

    void aPostsCommentsAskedForAgainAreEachShownOnce()
    {
        const QString post = "9301";
        // The post says it has 45 comments but brings 20, so there are more to ask for.
        m_services.server.script(detailKey, withData(postWithComments(post, 1, 20, 45)));
        ForumWebView* const view = ForumDialog::instance()->findChild<ForumWebView*>();
        view->slot_beginShowDynamicDetail(post, "10007");
        settle();
        QCOMPARE(shownComments(), commentIds(post, 1, 20));

        // The link to more comments is clicked again while its answer is on its way.
        const QUrl moreComments("dynamic://morecomment//" + post + '|' + post + "|10007");
        // Both clicks get the same page, comments 21 to 40. Shown as they come, these would stand
        // on the page twice.
        m_services.server.script(commentsKey, withData({{"comments", comments(21, 20)}}).held(), 2);
        view->slot_openLink(moreComments);
        QTRY_COMPARE(m_services.server.requests(commentsKey).size(), 1);
        view->slot_openLink(moreComments);
        QTRY_COMPARE(m_services.server.requests(commentsKey).size(), 2);
        m_services.server.release();
        settle();
        QCOMPARE(shownComments(), commentIds(post, 1, 40));

        // The next page follows the last comment shown, and the post shows each of its comments once.
        m_services.server.script(commentsKey, withData({{"comments", comments(41, 5)}}));
        view->slot_openLink(moreComments);
        settle();
        // The id of the last comment shown, which the second copy of the page must not have
        // changed.
        QCOMPARE(sent(commentsKey, "lastId").last(), "40");
        QCOMPARE(shownComments(), commentIds(post, 1, 45));
        ForumDialog::instance()->goBack();
        settle();
    }

private:
    // openForAskingAgain() and askFor() compare these names as text, so a new way has to be added
    // in both. A name that neither knows would refresh the page in front and look for the square's
    // requests.
    static QStringList waysOfAskingAgain()
    {
        return {"all", "all refreshed", "friends", "essence", "board", "board refreshed", "user refreshed", "notices"};
    }

    /// Opens the page that is refreshed, and tells the services' key of the list.
    QString openForAskingAgain(const QString& way)
    {
        ForumDialog* const forumPage = ForumDialog::instance();
        // Holds for "all" and "all refreshed". Only the ways that refresh open their page here;
        // the others leave that to askFor(), where opening the list is the request itself.
        QString key = squareKey;
        if (way == "all refreshed") {
            forumPage->showAllPage();
        } else if (way == "friends") {
            key = timelineKey;
        } else if (way == "essence") {
            key = essenceListKey;
        } else if (way == "notices") {
            key = noticesKey;
        } else if (way.startsWith("board")) {
            key = topicKey;
            if (way == "board refreshed")
                forumPage->showTopicPage("202");
        } else if (way == "user refreshed") {
            key = userKey;
            forumPage->showUserPageOf("10007", 0, {});
        }
        settle();
        // The requests for opening the page must not count, nor may its scripted replies be left
        // over. This comes after settling, so none is still on its way.
        m_services.server.reset();
        return key;
    }

    static void askFor(const QString& way)
    {
        // The three ways that refresh fall through to the last branch, which refreshes whatever
        // page openForAskingAgain() has put in front.
        ForumDialog* const forumPage = ForumDialog::instance();
        if (way == "all")
            forumPage->showAllPage();
        else if (way == "friends")
            forumPage->showMomentPage();
        else if (way == "essence")
            forumPage->showEssencePage();
        else if (way == "notices")
            forumPage->showNoticePage();
        else if (way == "board")
            forumPage->showTopicPage("202");
        else
            forumPage->refresh();
    }

    /// Asks twice, the second time once the services have the first request, which gets the first reply.
    void askTwice(const QString& way, const QString& key, const Reply& first, const Reply& second)
    {
        // Counted before asking, so that the waits below also work if the list has been asked for
        // already.
        const int before = int(m_services.server.requests(key).size());
        m_services.server.script(key, first);
        m_services.server.script(key, second);
        askFor(way);
        QTRY_COMPARE(m_services.server.requests(key).size(), before + 1);
        askFor(way);
        QTRY_COMPARE(m_services.server.requests(key).size(), before + 2);
    }

    static Reply listOf(const QString& key, int first, int count)
    {
        // The two helpers take their arguments in opposite order, the count first for notices and
        // the first id first for posts.
        return key == noticesKey ? notices(count, first) : posts(first, count);
    }

    /// What each request for the list asked to go on after.
    QStringList nextPageField(const QString& key) const
    {
        // The essence list is paged by offset, while the other lists name the last item received.
        return sent(key, key == essenceListKey ? "offset" : "lastId");
    }

    static QJsonArray comments(int first, int count)
    {
        QJsonArray list;
        for (int id = first; id < first + count; ++id)
            list.append(
                QJsonObject{{"_id", id}, {"uid", "10008"}, {"nick", "Ann"}, {"replyCMTId", 0}, {"comment", "hm"}});
        return list;
    }

    // The total may be larger than the count. The page is given both, so it can tell that there
    // are comments it has not received.
    static QJsonObject postWithComments(const QString& id, int first, int count, int total)
    {
        return {{"_id", id.toInt()},
                {"uid", "10007"},
                {"nick", "Tom"},
                {"content", "talked about"},
                {"topics", QJsonArray{202}},
                {"isForum", true},
                {"countComment", total},
                {"comments", comments(first, count)}};
    }

    // The page's id of a comment is the post's id followed directly by the comment's own: comment
    // 21 of post 9301 is "930121".
    static QStringList commentIds(const QString& post, int first, int count)
    {
        QStringList list;
        for (const QString& id : ids(first, count))
            list << post + id;
        return list;
    }

    /// The comments on the screen, in their order.
    QStringList shownComments() const { return shownIds(".comment"); }

    // One set of services for all tests, as the controller and the dialog keep talking to it;
    // init() resets its server instead of making a new one.
    TestServices m_services;
};

// The .moc file is included below because a class with Q_OBJECT that is defined in a source file
// needs its generated code in the same translation unit.
MURMEL_TEST_MAIN(ForumManagerTest)
#include "ForumManagerTest.moc"
