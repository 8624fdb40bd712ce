// A user's walk through the forum page of the loaded plug-in, against the stand-in services' seeded company.
#include "Forum/ForumKey.h"
#include "Forum/ForumListView.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "services/social/Protocol.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QListView>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Milliseconds that a QTRY wait may last at most. A wait ends as soon as its condition holds, so a
// long limit costs time only where a test fails.
constexpr int patience = 30'000;

/// Whether the post stands on the board that the request asks for.
bool isOnTheBoard(const standin::Post& post, const standin::Request& request)
{
    // Given to postsAnswered() as a filter, so that a board's expected count takes in just the
    // posts that carry the topicId of the request.
    return post.topics.contains(standin::numberIn(request, "topicId"));
}

// Hidden views can stay in the page with their posts, so a selector without the is-hidden test
// would count those as well.
const QString shown = ".feed-view:not(.is-hidden) .post";

/// A seeded colleague.
const QString suWan = "10004";
/// A seeded board with a post that carries a topic's card.
const QString topicCardBoard = "203";
// Matches on the text of the style attribute: a card whose inline style has "none" in it is left
// out, and one without a style attribute is kept.
const QString topicCard = shown + " .topic-card:not([style*='none'])";
const QString notices = ".feed-view:not(.is-hidden) .notice";

/// A way that a user takes to a page.
using Way = std::function<void()>;

/// Whether the widget, as drawn now, shows the green of the skin anywhere: a tool in front has that colour.
bool isLit(QWidget* widget)
{
    // grab() draws the widget afresh, so the answer does not depend on what has been painted on
    // the screen so far.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour must match exactly, and one such pixel is enough. Edge pixels that are
            // blended with the background do not count, but they do no harm either.
            if (image.pixelColor(x, y) == QColor("#33af56"))
                return true;
        }
    }
    return false;
}

} // namespace

// QFETCH and addColumn carry a Way inside a QVariant, which needs the type declared to the
// meta-type system. The macro specialises a Qt template and so has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Way)

class ForumJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    // Declared before the page, which is made from this journey's window: members are destroyed in
    // reverse order, so the page goes first even without cleanupTestCase().
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_page;

    /// The forum's list of pages and boards at the window's side.
    QListView* boardList() const
    {
        // The list is recognised by its class name through the meta-object. The helpers below use
        // the result without a null check, which initTestCase() covers by verifying it once.
        for (auto* list : m_journey->window()->findChildren<QListView*>()) {
            if (list->inherits("ForumListView"))
                return list;
        }
        return nullptr;
    }

    /// The first row of the list for which the test holds, or an invalid index.
    QModelIndex row(const std::function<bool(const QModelIndex&)>& test) const
    {
        const QAbstractItemModel* const model = boardList()->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            // Rows are tried from the top and the search stops at the first match, so the order of
            // the model decides which row is found.
            if (const QModelIndex index = model->index(i, 0); test(index))
                return index;
        }
        return {};
    }

    // Works like a user's click, through the viewport and not through the model, so the list's own
    // mouse handling is tested too.
    void clickRow(const QModelIndex& index)
    {
        QListView* const list = boardList();
        // Must come before visualRect(): a row that is scrolled out of sight has its rectangle
        // outside the viewport, and the click would miss it.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    QModelIndex rowOf(const QString& key) const
    {
        // Capturing the key by reference is fine, since row() calls the lambda only before it
        // returns.
        return row([&key](const QModelIndex& index) { return index.data(ForumListView::KeyRole).toString() == key; });
    }

    QModelIndex firstBoard() const
    {
        // A board is a row that is no heading and whose key has no PAGE in it. A key such as "203"
        // passes.
        return row([](const QModelIndex& index) {
            return !index.data(ForumListView::IsHeaderRole).toBool()
                   && !index.data(ForumListView::KeyRole).toString().contains("PAGE");
        });
    }

    /// How many posts the services hold in the essence, all of which its first page shows.
    int essencePosts() const
    {
        // Held until the count is returned, so that the feed's state is not read while the server
        // is at work on it.
        const auto lock = m_journey->services().server.lock();
        return int(m_journey->services()
                       .feed.state()
                       .posts([](const standin::Post& post) { return post.isForum() && post.isEssence; })
                       .size());
    }

    /// The posts of the list in front, by their ids, in page order.
    QStringList shownPosts() const
    {
        QStringList ids;
        for (const QWebElement& post : m_page->frame()->findAllElements(shown))
            ids << post.attribute("id");
        return ids;
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_page = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        // The first posts are waited for here, so that the tests start from a forum page that is
        // loaded and has drawn something.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);
        m_faults->watchPages(m_journey->window());
        QVERIFY(boardList());
    }

    // Runs after each test and also after each row of a data-driven one, so a fault is reported
    // close to the step that raised it.
    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        // The page object was made from the journey's window and must not outlive it.
        m_page.reset();
        m_journey.reset();
    }

    // Leaves a board in front, which the next test takes as its starting point.
    void allPostsThenABoard()
    {
        const QModelIndex all = row(
            [](const QModelIndex& index) { return index.data(ForumListView::KeyRole).toString() == ForumKey::all; });
        QVERIFY(all.isValid());
        clickRow(all);
        // Drawn whole: a slow machine draws the reply in slices, and each post must stand once in all of it.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        const QStringList everything = shownPosts();
        QVERIFY(everything.size() > 1);
        // removeDuplicates() returns how many entries it took out, so 0 means that no id occurs
        // twice. It changes the list it works on, hence the copy.
        QCOMPARE(QStringList(everything).removeDuplicates(), 0);

        // Boards follow the pages, each under its id.
        const auto isBoard = [](const QModelIndex& index) {
            return !index.data(ForumListView::IsHeaderRole).toBool()
                   && !index.data(ForumListView::KeyRole).toString().contains("PAGE");
        };
        // The whole forum can be drawn before the boards are in the list, so the first board's row
        // is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(row(isBoard).isValid(), patience);
        const QModelIndex board = row(isBoard);
        const QString boardId = board.data(ForumListView::KeyRole).toString();
        clickRow(board);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count("#boardHeader:not(.is-hidden)") == 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text("#boardHeader .header-name"),
                                  board.data(ForumListView::TextRole).toString(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);
        // A header alone would not prove the change of list: the posts must differ from the whole
        // forum's, and below each must name the clicked board.
        QVERIFY(shownPosts() != everything);
        for (const QWebElement& post : m_page->frame()->findAllElements(shown))
            QCOMPARE(post.findFirst(".board").attribute("data-board-id"), boardId);
    }

    // Does not choose a list itself: it goes on from the board that allPostsThenABoard() left
    // open, so the two must stay in this order.
    void aPostsDetailIsCommentedAndLikedAndBackKeepsTheList()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::topicKey, isOnTheBoard),
                                  patience);
        const QStringList list = shownPosts();
        QVERIFY(!list.isEmpty());
        const QString first = list.first();
        QVERIFY(m_page->click(shown + " .post-title"));
        const QString detail = ".feed-view:not(.is-hidden) .post[data-detail='1']";
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail), 1, patience);
        // The detail keeps the id that the post has in the list, which shows that the clicked post
        // was opened and not another one.
        QCOMPARE(m_page->attribute(detail, "id"), first);

        // Counted before writing, because the seeded post may have comments already: with 2
        // before, the wait below is for 3.
        const int comments = m_page->count(detail + " .comment");
        QVERIFY(m_page->click(detail + " .comment-input"));
        m_page->typeAndSend("count me in");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail + " .comment"), comments + 1, patience);
        QVERIFY(
            m_page->frame()->findAllElements(detail + " .comment-text").last().toPlainText().contains("count me in"));

        const QString likes = m_page->text(detail + " .praise-count");
        QVERIFY(m_page->click(detail + " .praise"));
        // Any change of the count will do, so the step holds whether the click likes the post or
        // takes a like back.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->text(detail + " .praise-count") != likes, patience);

        // Back shows the board as it was: each post once.
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(shownPosts(), list, patience);
        QCOMPARE(m_page->count(detail), 0);
    }

    // A comment written and then deleted in a post's detail is counted, on the way back, by the post in the list,
    // also in the line of the comments that the list leaves out.
    void theListCountsTheCommentsWrittenAndDeletedInADetail()
    {
        clickRow(rowOf(ForumKey::all));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        // Looks for a post whose list copy leaves comments out, as its view-detail line is not
        // switched off. The inline style is read, so only what is set on the element itself
        // counts. The result is a selector for that post, or empty if there is none.
        const QString post = m_page->firstWhere(shown, [](const QWebElement& listed) {
            return listed.findFirst(".view-detail").styleProperty("display", QWebElement::InlineStyle) != "none";
        });
        QVERIFY(!post.isEmpty());
        const QString statusId = m_page->attribute(post, "data-status-id");
        const int comments = m_journey->commentsKept(statusId);
        const QString detail = ".feed-view:not(.is-hidden) .post[data-detail='1']";
        // The forum keeps the line behind its more-comments control, which its lists do not show.
        const auto line = [this, &post] {
            // textContent also gives the text of elements that are not displayed, which is the
            // case for this control in a list.
            return m_page->frame()
                ->findFirstElement(post + " .more-comments")
                .evaluateJavaScript("this.textContent")
                .toString();
        };
        // A comment written in the detail joins the list's copy of the post too, which then leaves out no more.
        const auto lineFor = [this, &post](int count) {
            // Built from the comments kept and those drawn in the list. With 5 kept and 3 drawn it
            // is made from 5 and 3; after one more is written in the detail it is made from 6 and
            // 4, so 2 stay left out both times.
            return unseenCommentsLine(count, m_page->count(post + " .comment")) + ' ' + QObject::tr("checkMoreComment");
        };
        QCOMPARE(line(), lineFor(comments));

        QVERIFY(m_page->click(post + " .post-title"));
        // The detail shows the comments in full, so their number must equal what the services
        // keep, not what the list drew.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail + " .comment"), comments, patience);
        QVERIFY(m_page->click(detail + " .comment-input"));
        m_page->typeAndSend("count me in");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail + " .comment"), comments + 1, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail), 0, patience);
        // Three places must agree after the way back: the services, the number on the post in the
        // list, and the line of the comments left out.
        QCOMPARE(m_journey->commentsKept(statusId), comments + 1);
        QCOMPARE(m_page->text(post + " .comment-count"), QString::number(comments + 1));
        QCOMPARE(line(), lineFor(comments + 1));

        QVERIFY(m_page->click(post + " .post-title"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail + " .comment"), comments + 1, patience);
        // Finds the comment by its text within the detail, as the ids of new comments are not
        // known to the test. An empty selector means that it is not there.
        const QString own = m_page->commentReading(detail, "count me in");
        QVERIFY(!own.isEmpty());
        // Set up before the click that brings the question up, so that its OK button is pressed
        // when the dialog appears.
        journeyWidgets::pressWhenShown("DeleteComment", "pbtnOK");
        QVERIFY(m_page->click(own + " [data-action=deleteComment]"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail + " .comment"), comments, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(detail), 0, patience);
        QCOMPARE(m_journey->commentsKept(statusId), comments);
        QCOMPARE(m_page->text(post + " .comment-count"), QString::number(comments));
        QCOMPARE(line(), lineFor(comments));
    }

    void theOwnPageAndBackKeepTheWholeForum()
    {
        clickRow(row(
            [](const QModelIndex& index) { return index.data(ForumListView::KeyRole).toString() == ForumKey::all; }));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        const QStringList everything = shownPosts();
        QVERIFY(everything.size() > 1);

        m_journey->click("pbtnMyDynamic");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#userHeader:not(.is-hidden)"), 1, patience);
        // The own posts are waited for as well as the header, so that back starts from a page that
        // has really taken the forum's place.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(shownPosts(), everything, patience);
    }

    void backFromABoardFindsTheEssenceListWhereItWasLeft()
    {
        clickRow(rowOf(ForumKey::essence));
        // A slow machine draws the reply in slices, and the rest of it comes after back: the list is left whole.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), essencePosts(), patience);
        const QStringList essence = shownPosts();
        QVERIFY(essence.size() > 3);
        // A scroll position is cut to what the contents allow. At 900 there must still be a full
        // window's height below, so the page has to be tall enough first.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->frame()->contentsSize().height() > 2000, patience);
        m_page->frame()->setScrollPosition({0, 900});
        const int left = m_page->frame()->scrollPosition().y();
        QCOMPARE(left, 900);

        clickRow(firstBoard());
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#boardHeader:not(.is-hidden)"), 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(shownPosts(), essence, patience);
        // Not waited for: once the list is back in front, it must already be at the old position,
        // without a visible jump.
        QCOMPARE(m_page->frame()->scrollPosition().y(), left);
    }

    void aListReachedAgainByBackGoesOnWhereItEnded()
    {
        clickRow(rowOf(ForumKey::all));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        const int firstBatch = m_page->count(shown);
        QVERIFY(firstBatch > 1);
        m_page->scrollToEnd();
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > firstBatch, patience);
        // The first batch stays and the next reply is added to it: with 20 posts first and 15 in
        // the second reply, 35 must stand in the list. The wait for growth above lets the second
        // reply arrive before it is counted.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), firstBatch + m_journey->postsAnswered(feedUrls::squareKey),
                                  patience);
        const QStringList twoBatches = shownPosts();

        clickRow(firstBoard());
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#boardHeader:not(.is-hidden)"), 1, patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(shownPosts(), twoBatches, patience);
        m_page->scrollToEnd();
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > twoBatches.size(), patience);
        // The further posts must come after the two batches already shown. A list that had lost
        // its place would fetch from the start and change or repeat this first part.
        QCOMPARE(shownPosts().mid(0, twoBatches.size()), twoBatches);
    }

    void theBellIsLitWhileTheNoticesAreInFront()
    {
        QWidget* const bell = m_journey->find("altWithMeBtn");
        const QString notices = ".feed-view:not(.is-hidden) .notice";
        m_journey->click("altWithMeBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(notices) > 0, patience);
        QVERIFY(isLit(bell));

        clickRow(rowOf(ForumKey::all));
        // The wait for posts comes before the look at the bell, as the bell is judged at one
        // moment and would otherwise still belong to the notices.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 1, patience);
        QVERIFY(!isLit(bell));

        // The own page's way to the notices.
        m_journey->click("pbtnMyDynamic");
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#userHeader:not(.is-hidden)"), 1, patience);
        QVERIFY(m_page->click("#userHeader .about-me"));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(notices) > 0, patience);
        QVERIFY(isLit(bell));
        clickRow(rowOf(ForumKey::essence));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 1, patience);
        QVERIFY(!isLit(bell));
    }

    void theRowClickedInTheReopenedPanelIsTheListShown()
    {
        m_journey->click("altWithMeBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(".feed-view:not(.is-hidden) .notice") > 0, patience);
        // The pointer leaves the panel, which folds away; its tab opens it again.
        QWidget* const panel = boardList()->parentWidget();
        QEvent leave(QEvent::Leave);
        // sendEvent() delivers the event before it returns, so the folded panel can be checked at
        // once and no real pointer is needed.
        QCoreApplication::sendEvent(panel, &leave);
        QVERIFY(boardList()->isHidden());
        m_journey->click("pbtnShowOrHide");
        QVERIFY(boardList()->isVisible());

        const QModelIndex all = rowOf(ForumKey::all);
        // Clicked without clickRow(), whose scrollTo() would move the list first. The row must be
        // hit where the reopened panel has drawn it.
        QTest::mouseClick(boardList()->viewport(), Qt::LeftButton, {}, boardList()->visualRect(all).center());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 1, patience);
        QVERIFY(rowOf(ForumKey::all).data(ForumListView::IsCurrentRole).toBool());
        // The mark has to move as well as appear: the essence was the last list chosen before the
        // notices, and its row must not stay marked.
        QVERIFY(!rowOf(ForumKey::essence).data(ForumListView::IsCurrentRole).toBool());
        QCOMPARE(m_page->count(".feed-view:not(.is-hidden) .notice"), 0);
    }

    void theComposerDimsTheWholePageAlsoWhenTheWindowGrows()
    {
        // The foot of the board list is bare white while nothing lies over it.
        const auto isPanelDimmed = [this] {
            QListView* const list = boardList();
            // A point in the middle of the list, 3 pixels above its lower edge: for a list of 200
            // by 600 it is (100, 597), then mapped to the window.
            const QPoint foot = list->mapTo(m_journey->window(), QPoint(list->width() / 2, list->height() - 3));
            // The whole window is grabbed, since a grab of the list alone would leave out a
            // composer that lies over it.
            return m_journey->window()->grab().toImage().pixelColor(foot) != QColor(Qt::white);
        };
        // The check before the composer opens proves that the point is white at first; without it
        // the later checks could pass for another reason.
        QVERIFY(!isPanelDimmed());
        m_journey->click("pbtnPublish");
        auto* const composer = m_journey->find("ForumCreateWidget");
        QTRY_VERIFY_WITH_TIMEOUT(composer && composer->isVisible(), patience);
        QVERIFY(isPanelDimmed());

        m_journey->window()->resize(1240, 900);
        QTRY_COMPARE_WITH_TIMEOUT(composer->parentWidget()->width(), 1240, patience);
        // The geometry is relative to the parent, so equality with its rect() means that the
        // composer starts at the corner and fills the parent after the resize.
        QTRY_COMPARE_WITH_TIMEOUT(composer->geometry(), composer->parentWidget()->rect(), patience);
        QVERIFY(isPanelDimmed());

        // btnClose is a widget that holds the real button, so the click goes to the button inside
        // it.
        auto* const close = composer->findChild<QWidget*>("btnClose")->findChild<QAbstractButton*>();
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), patience);
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
    }

    // The line after a like or an unlike names the likers as the services list them, which is also how the whole
    // forum shows them once it is fetched again; the services put a new like last.
    void theLikersLineAfterALikeIsTheServicesList()
    {
        clickRow(rowOf(ForumKey::all));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        const QString liked = " .praise-glyph";
        // Wants a post that is not yet liked by the user and has 1 to 18 likers, so that there is
        // an order to compare and the new like makes 19 at most. The selector's leading space
        // joins it to a post's selector and is trimmed for a search inside the element.
        const QString post = m_page->firstWhere(shown, [&liked](const QWebElement& one) {
            const int likers = one.findAll(".praise-list a").count();
            return one.findFirst(liked.trimmed()).toPlainText() == QChar(0xe601) && likers > 0 && likers < 19;
        });
        QVERIFY(!post.isEmpty());
        const QString statusId = m_page->attribute(post, "data-status-id");
        const QStringList before = m_journey->likersListed(statusId);
        QCOMPARE(m_page->likersShown(post), before);

        QVERIFY(m_page->click(post + " .praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(post + liked), QString(QChar(0xf601)), patience);
        // The glyph on the page can change before the services have the like, so their list is
        // waited for before it is taken as the expected one.
        QTRY_COMPARE_WITH_TIMEOUT(m_journey->likersListed(statusId).size(), before.size() + 1, patience);
        const QStringList likers = m_journey->likersListed(statusId);
        QCOMPARE(likers.mid(0, before.size()), before);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), likers, patience);

        // Counted before the refresh: the old list already satisfies the checks below, so without
        // a new request to wait for they could pass before anything was fetched.
        const int requests = m_journey->services().server.requests(feedUrls::squareKey).size();
        m_journey->click("pbtnForumRefresh");
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->services().server.requests(feedUrls::squareKey).size() > requests,
                                 patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->count(shown), m_journey->postsAnswered(feedUrls::squareKey), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), likers, patience);

        QVERIFY(m_page->click(post + " .praise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->text(post + liked), QString(QChar(0xe601)), patience);
        // Taking the like back must restore the names and their order, and not just the count.
        QTRY_COMPARE_WITH_TIMEOUT(m_page->likersShown(post), before, patience);
    }

    // The rows hold functions that run later, after this method has returned. Helper lambdas are
    // therefore captured by value; a reference to one would dangle by then.
    void everyWayToAPageBringsItsOwnStrip_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("strip");
        const QString momentsStrip = "DynamicDialog: moments tab with the square";
        const QString forumStrip = "ForumDialog: forum tab with the forum's refresh";
        const QString behindTheBar = ", behind the back bar";
        const auto backToTheList = [this] {
            m_journey->click("backBtn");
            // The strip's buttons come back when the back bar goes, so their being visible marks
            // the end of the way back.
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topBtnWidget")->isVisible(), patience);
        };
        const auto intoTheBoard = [this] {
            m_journey->host().showPage(StandInHost::Page::Forum, topicCardBoard, 3);
            QTRY_VERIFY_WITH_TIMEOUT(m_page->count(topicCard) > 0, patience);
        };
        const auto throughTheTopicCard = [this, intoTheBoard] {
            intoTheBoard();
            QVERIFY(m_page->click(topicCard));
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("topicinfopage")->isVisible(), patience);
        };

        QTest::newRow("the client's topic list, then back") << Way([this, backToTheList] {
            m_journey->host().tell(HostMessage::ShowTopicList, true);
            backToTheList();
        }) << momentsStrip;
        QTest::newRow("the client's unread mark of the moments")
            << Way([this] { m_journey->host().tell(HostMessage::ShowUnreadMark, 0); }) << momentsStrip;
        QTest::newRow("the client's unread mark of the moments over a forum board") << Way([this, intoTheBoard] {
            intoTheBoard();
            m_journey->host().tell(HostMessage::ShowUnreadMark, 0);
        }) << momentsStrip;
        // Unlike the row before, the moments were left on a person's posts. The unread mark brings
        // them up as they were, so the back bar is expected.
        QTest::newRow("the client's unread mark of the moments over a person's posts") << Way([this] {
            m_journey->host().showPage(StandInHost::Page::Moments, suWan);
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("userinfopage")->isVisible(), patience);
            QVERIFY(m_journey->show(StandInHost::Page::Forum));
            m_journey->host().tell(HostMessage::ShowUnreadMark, 0);
        }) << momentsStrip + behindTheBar;
        QTest::newRow("a topic card in a forum post") << Way(throughTheTopicCard) << momentsStrip + behindTheBar;
        QTest::newRow("a topic card in a forum post, then back") << Way([throughTheTopicCard, backToTheList] {
            throughTheTopicCard();
            backToTheList();
        }) << momentsStrip;
        QTest::newRow("a person's name in a forum post") << Way([this, intoTheBoard] {
            intoTheBoard();
            QVERIFY(m_page->click(shown + " .nick[data-action=user]"));
            QTRY_COMPARE_WITH_TIMEOUT(m_page->count("#userHeader:not(.is-hidden)"), 1, patience);
        }) << forumStrip + behindTheBar;
    }

    void everyWayToAPageBringsItsOwnStrip()
    {
        QFETCH(Way, way);
        const JourneyPage moments(m_journey->window(), "dynamicIndex.html");
        // The moments have a list to come back to.
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(moments.count(".feed-main:not(.is-hidden) .post") > 0, patience);
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->count(shown) > 0, patience);

        way();
        // A failed check inside a way returns from that lambda alone, so the test has to ask for
        // the failure and stop here itself.
        if (QTest::currentTestFailed())
            return;
        QTEST(m_journey->stripState(), "strip");

        // The bell in the strip opens the notices of the page whose tab it shows, and the other page's view stays.
        if (m_journey->find("topBtnWidget")->isVisible()) {
            const bool inMoments = m_journey->pageInFront() == "DynamicDialog";
            const JourneyPage& front = inMoments ? moments : *m_page;
            const JourneyPage& behind = inMoments ? *m_page : moments;
            // Earlier rows may have left notices in the page behind, so the number is compared
            // with the one before the click and not with 0.
            const int behindNotices = behind.count(notices);
            m_journey->click("altWithMeBtn");
            QTRY_VERIFY_WITH_TIMEOUT(front.count(notices) > 0, patience);
            QCOMPARE(behind.count(notices), behindNotices);
        }
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
    }
};

MURMEL_TEST_MAIN(ForumJourney)

#include "ForumJourney.moc"
