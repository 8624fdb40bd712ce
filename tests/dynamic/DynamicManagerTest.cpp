// The controller between the real request manager and the real page object, whose web view holds a page that only
// records what it is told.
#include "dynamic/DynamicManager.h"
#include "MomentsFixture.h"
#include "api/HttpMgr.h"
#include "dynamic/DynamicDialog.h"
#include "feed/FeedFiles.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>

using namespace moments;
using namespace feedUrls;
using standin::Reply;

namespace {

// The functions the recording page is built with. The expected strings in the tests repeat these
// names letter for letter, so a name changed here has to change there too, odd spellings included.
const QStringList pageFunctions{
    "addCommentCount",   "appendComment",     "appendMessage",  "appendNoticeFinished", "closeCommentComment",
    "deleteCommentHtml", "deleteDynamicHtml", "prependMessage", "refreshPic",           "showDynamicDetailBtn",
    "showInfo",          "showServiceInfo",   "updatePhoto",    "updatePraise",         "updateVedioImg"};

/// Posts, comments, notices or topics with consecutive ids.
QJsonArray items(int firstId, int count, QJsonObject item = {})
{
    // The item is a private copy whose _id is overwritten on each round, and the array stores its
    // own copy each time. items(5, 2) therefore gives ids 5 and 6, with all other fields alike; a
    // count of 0 gives an empty array.
    QJsonArray array;
    for (int id = firstId; id < firstId + count; ++id) {
        item["_id"] = id;
        array.append(item);
    }
    return array;
}

QJsonObject posts(int firstId, int count, const QJsonObject& post = {})
{
    return {{"statuses", items(firstId, count, post)}};
}

/// Far more posts than a page: a reply of this size renders over several turns of the event loop.
constexpr int largeReply = 2'000;

/// "appendMessage(first) … appendMessage(last)".
QString appended(int first, int last)
{
    // Both ends are included, and the calls are joined by single spaces because told() returns
    // them in that form: appended(1, 2) is "appendMessage(1) appendMessage(2)".
    QStringList calls;
    for (int id = first; id <= last; ++id)
        calls << QStringLiteral("appendMessage(%1)").arg(id);
    return calls.join(' ');
}

// Reads the length of the page's record without emptying it, so it can be polled while posts are
// still going in. told() starts the record afresh, and later counts begin from there.
int callCount()
{
    return evaluate("calls.length").toInt();
}

DynamicManager* manager()
{
    return DynamicManager::instance();
}

// Looks through all labels below the page dialog for an exact text, hidden ones included. A notice
// from an earlier step can still be found, so a test that waits for a new one should first check
// that it is absent.
bool showsNotice(const QString& text)
{
    const auto labels = DynamicDialog::instance()->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text() == text; });
}

} // namespace

// The manager, the dialog and its page are shared by all tests and outlive each of them. What a
// test leaves behind is undone in init(), and Qt Test runs the slots in the order of their
// declaration, which the last test relies on.
class DynamicManagerTest : public QObject
{
    Q_OBJECT

    void serve(const QString& key, const Reply& reply) { m_services.server.script(key, reply); }
    // Wraps plain data as a successful answer; a refusal or a bare HTTP status has to go through
    // the overload that takes a Reply.
    void serve(const QString& key, const QJsonObject& data) { serve(key, answer(data)); }

    // One entry per request to this address, in order of sending, with an empty string where the
    // field was empty or absent. The size of the list therefore also tells how many requests were
    // made since the server was last reset.
    QStringList sent(const QString& key, const QByteArray& field) const { return sentFields(m_services, key, field); }

    /// Opens a view in the order in which the page does.
    static void enter(const QString& key)
    {
        // The history entry comes before the clearing: the earlier view's posts and paging
        // position have to survive for a later return, as goingBackResumesTheEarlierView checks.
        manager()->pushPageHistory(true, key);
        manager()->clearCache();
    }

    // Puts post 1 with the given fields on the square. The closing told() uses up the calls this
    // causes, so the test that follows sees only its own.
    void showOnSquare(const QJsonObject& post)
    {
        enter("SQUARE");
        serve(squareKey, posts(1, 1, post));
        manager()->requestSquare(true, 20, false);
        told();
    }

    // Makes a topic known to the manager through a hot topics reply that holds just this one. It
    // ends with settle() and not told(), so page calls caused by a topic picture stay on record
    // for the caller.
    void learnTopic(int id, const QString& name, const QString& photoId = {})
    {
        serve("/dynamic/getHotTopics",
              {{"topics", items(id, 1, {{"name", name}, {"photoid", photoId}, {"partakeNum", 3}})}});
        manager()->requestHotTopics(5);
        settle();
    }

private slots:
    // Runs once. The recording page has to be written before loadPage() reads it, and if the final
    // check fails Qt Test runs none of the tests.
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().answer(HostRequest::IsFriend, true);
        useSmallTemplates();
        writePage(recordingPage(pageFunctions));
        DynamicDialog::instance()->loadPage();
        QVERIFY(DynamicDialog::instance()->isLoaded());
    }

    // Runs before every test and every data row. After the server and the manager are emptied,
    // told() discards whatever page calls are left over, and the host's recorded requests go last
    // so that counts of them start at zero.
    void init()
    {
        m_services.server.reset();
        manager()->clearData();
        told();
        TestHost::instance().clearRequests();
    }

    // The lists that continue by the id of their last post. Hot posts are not among them because
    // they continue by offset, which has its own test.
    void listsPageOnAfterTheirLastPost_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : {timelineKey, squareKey, userKey, topicKey})
            QTest::newRow(qPrintable(key)) << key;
    }

    void listsPageOnAfterTheirLastPost()
    {
        QFETCH(QString, key);
        // Scripts one reply, asks for the next page of the list under test and returns what the
        // page was told. A user's and a topic's posts share one method and differ in its second
        // argument, 0 or 2.
        const auto load = [&](const Reply& reply) {
            serve(key, reply);
            if (key == timelineKey)
                manager()->requestTimeline(false, 20, false);
            else if (key == squareKey)
                manager()->requestSquare(false, 20, false);
            else
                manager()->requestPageDynamics("7", key == topicKey ? 2 : 0);
            return told();
        };

        // While nothing is shown, a failure and an empty reply both put a message on the page.
        // Once posts 1 and 2 are there, the same two replies change nothing.
        QVERIFY(load(Reply(500)).startsWith("showInfo("));
        QVERIFY(load(answer({})).startsWith("showInfo("));
        QCOMPARE(load(answer(posts(1, 2))), "appendMessage(1) appendMessage(2)");
        QCOMPARE(load(Reply(500)), "");
        QCOMPARE(load(answer({})), "");
        manager()->clearCache();
        load(answer({}));
        // The first three requests have no post to continue from. The next two both continue after
        // post 2, since neither the failure nor the empty reply moves the position, and
        // clearCache() makes the last one start over.
        QCOMPARE(sent(key, "lastId"), QStringList({"", "", "", "2", "2", ""}));
    }

    void hotPostsPageByOffset()
    {
        // Five requests, of which the third fails because two are already on record when it is
        // prepared. The true at the end asks for the first page again.
        for (const bool first : {true, false, false, false, true}) {
            const bool fails = m_services.server.requests(hotKey).size() == 2;
            serve(hotKey, fails ? Reply(500) : answer(posts(1, 1)));
            manager()->requestHotDynamics(first);
            QCOMPARE(told(), fails ? "" : "appendMessage(1)");
        }
        // The offset grows by 20 for each successful page, even though each reply here holds a
        // single post. The failed request at 40 is repeated at 40, and a first page goes back to
        // 0.
        QCOMPARE(sent(hotKey, "offset"), QStringList({"0", "20", "40", "40", "0"}));
    }

    void theSquareNotesItsLatestPostAndOpensAWaitingShare()
    {
        // The card is handed over before the square is loaded, so it has to wait; it opens only
        // after the posts have been appended.
        ServiceCardData card;
        card.setTitle("Title");
        manager()->shareServiceCard(card);
        serve(squareKey, {{"stickyStatuses", items(9, 1)}, {"statuses", items(5, 2)}});
        manager()->requestSquare(true, 20, false);

        QVERIFY(told().startsWith("appendMessage(9) appendMessage(5) appendMessage(6) showServiceInfo(Title,"));
        const QSettings settings(CommonFun::userInfo()->getUserIniPath(), QSettings::IniFormat);
        // Post 9 is sticky and shown first, but the id noted is 5, that of the first ordinary
        // post.
        QCOMPARE(settings.value("/dynamic/latestStatusId").toInt(), 5);
    }

    void lateResultsAreDropped()
    {
        // One reply that fits every address below: it carries a post, a notice and a comment, and
        // is itself a post through its _id. Any result that is not dropped would thus show up as a
        // call.
        const QJsonObject list{
            {"_id", 1}, {"statuses", items(1, 1)}, {"notices", items(1, 1)}, {"comments", items(1, 1)}};
        for (const QString& key : {timelineKey, squareKey, hotKey, userKey, detailKey, noticesKey, commentsKey})
            serve(key, list);
        // The topic's post has id 2, so it can be told apart from the late results, which all
        // carry id 1.
        serve(topicKey, posts(2, 1));

        manager()->requestTimeline(true, 20, false);
        manager()->requestSquare(true, 20, false);
        manager()->requestHotDynamics(true);
        manager()->requestDynamicById("1", "7", 20);
        manager()->requestNotices(true);
        manager()->requestPageDynamics("7", 0);
        manager()->requestComments("1", "1", "7", "1");
        enter("TOPIC@7");
        manager()->requestPageDynamics("7", 2);
        manager()->setPageKey("TOPIC@7"); // As the page does before it asks for comments.
        QCOMPARE(told(), "appendMessage(2)");
    }

    void aLargeReplyShowsEveryPostInOrderAndThenWhatFollowsIt()
    {
        ServiceCardData card;
        card.setTitle("Title");
        manager()->shareServiceCard(card);
        serve(squareKey, posts(1, largeReply));
        int shownAtArrival = -1;
        QObject arrival;
        // The connection is tied to the local object, so it ends with this test. That object is
        // declared after the counter the lambda writes to and is destroyed before it.
        connect(HttpMgr::instance(), &HttpMgr::signal_getSquareListFinished, &arrival,
                [&] { shownAtArrival = callCount(); });
        manager()->requestSquare(true, 20, false);
        // One call for each of the 2000 posts and one for the waiting card, which must not open
        // before the last post is in.
        QTRY_COMPARE_WITH_TIMEOUT(callCount(), largeReply + 1, patience);

        // The event loop had its turns while the posts went in.
        QVERIFY2(shownAtArrival < largeReply, qPrintable(QString::number(shownAtArrival)));
        const QString calls = told();
        QVERIFY2(calls.startsWith(appended(1, largeReply) + " showServiceInfo(Title,"), qPrintable(calls.left(300)));
        // The next page has to continue after post 2000, the last of the whole reply and not the
        // last of the first batch shown.
        serve(squareKey, posts(largeReply + 1, 1));
        manager()->requestSquare(false, 20, false);
        QCOMPARE(sent(squareKey, "lastId").last(), QString::number(largeReply));
    }

    void theRestOfALargeReplyIsDroppedWhenItsViewIsLeft()
    {
        serve(squareKey, posts(1, largeReply));
        serve(timelineKey, posts(5001, 2));
        QObject arrival;
        // The user moves on as soon as the square's first posts are shown.
        connect(HttpMgr::instance(), &HttpMgr::signal_getSquareListFinished, &arrival,
                [] { manager()->requestTimeline(true, 20, false); });
        manager()->requestSquare(true, 20, false);
        const QStringList calls = told().split(' ');

        // The timeline's two posts must be the very last calls: any square post after them would
        // belong to a view the user has left.
        QCOMPARE(calls.mid(calls.size() - 2), QStringList({"appendMessage(5001)", "appendMessage(5002)"}));
        const QStringList squarePosts = calls.mid(0, calls.size() - 2);
        // How many square posts got in depends on timing, so only two things are checked: that
        // some are missing, and that those shown are an unbroken run from post 1.
        QVERIFY(squarePosts.size() < largeReply);
        QCOMPARE(squarePosts.join(' '), appended(1, int(squarePosts.size())));
    }

    void theRestOfALargeReplyWaitsWhileAViewInFrontOfItIsShown()
    {
        enter("SQUARE");
        serve(squareKey, posts(1, largeReply));
        serve(userKey, posts(5001, 1));
        QObject arrival;
        // Unlike the move to the timeline in the previous test, this opens the user's page through
        // the history, so the square stays behind it and can be returned to.
        connect(HttpMgr::instance(), &HttpMgr::signal_getSquareListFinished, &arrival, [] {
            enter("UID@7");
            manager()->requestPageDynamics("7", 0);
        });
        manager()->requestSquare(true, 20, false);
        const QStringList calls = told().split(' ');
        QCOMPARE(calls.last(), "appendMessage(5001)");
        // All calls but the last belong to the square. If 100 of its posts were in by then, the
        // remaining 1900 have to follow after the return, beginning with post 101; told() has
        // already emptied the record.
        const int shownBefore = int(calls.size()) - 1;
        QCOMPARE(calls.mid(0, shownBefore).join(' '), appended(1, shownBefore));

        manager()->pushPageHistory(false, {});
        QTRY_COMPARE_WITH_TIMEOUT(callCount(), largeReply - shownBefore, patience);
        QCOMPARE(told(), appended(shownBefore + 1, largeReply));
    }

    void theForumsResultsAreIgnored()
    {
        // The square is the current view, so a forum result taken for the manager's own would show
        // on the page. The refusal 1024 would even replace it with a message, as the last test
        // shows.
        showOnSquare({});
        serve(squareKey, posts(2, 1));
        serve(publishKey, {{"statusId", 3}});
        serve(hotKey, refusal(1024));
        HttpMgr::instance()->getSquareList({}, false, SendReqType::Forum);
        HttpMgr::instance()->publishDynamic({}, SendReqType::Forum);
        HttpMgr::instance()->getHotStatus({}, SendReqType::Forum);
        QCOMPARE(told(), "");
    }

    void goingBackResumesTheEarlierView()
    {
        showOnSquare({{"praiseFlag", 1}});
        enter("UID@7");
        serve(userKey, posts(5, 1));
        manager()->requestPageDynamics("7", 0);
        QCOMPARE(told(), "appendMessage(5)");
        QCOMPARE(manager()->getHistoryBackKey(), "SQUARE");

        // On the way back the cache is cleared before the history moves, the reverse of enter().
        // Clearing afterwards would empty the square that has just been restored.
        manager()->clearCache();
        manager()->pushPageHistory(false, {});
        QCOMPARE(manager()->getHistoryBackKey(), "");
        QCOMPARE(manager()->pageKey(), "SQUARE");
        // The praise state of post 1 and the paging position are both back: the next page is asked
        // for after post 1, although post 5 was the last one shown.
        QVERIFY(manager()->isPraisedBySelf("1"));
        serve(squareKey, posts(2, 1));
        manager()->requestSquare(false, 20, false);
        QCOMPARE(sent(squareKey, "lastId"), QStringList({"", "1"}));
    }

    void thePeriodicCheckOnlyMarksTheTab()
    {
        // Runs one check for a given newest post and returns the number of badge requests so far.
        // The number accumulates, so an unchanged value means that this check added no mark.
        const auto marksAfterCheck = [this](int newestId) {
            serve(timelineKey, posts(newestId, 1));
            manager()->requestTimeline(true, 1, true);
            settle(1);
            return TestHost::instance().requests(HostRequest::SetNewContentBadge).size();
        };
        // The ordinary timeline request is kept unanswered while the checks run, to prove that
        // they neither replace it nor make its result count as late.
        serve(timelineKey, answer(posts(1, 2)).held());
        manager()->requestTimeline(true, 20, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(timelineKey).size(), 1, patience);

        // Post 10 marks nothing, neither at first sight nor on the repeat; only the newer post 11
        // does. After the release, the held reply still shows posts 1 and 2.
        QCOMPARE(marksAfterCheck(10), 0);
        QCOMPARE(marksAfterCheck(10), 0);
        QCOMPARE(marksAfterCheck(11), 1);
        m_services.server.release();
        QCOMPARE(told(), "appendMessage(1) appendMessage(2)");

        // The user's own post gets id 12. When the next check finds 12 as the newest, the badge
        // count stays at 1, so one's own post is not announced as new.
        serve(publishKey, {{"statusId", 12}});
        manager()->publishDynamic("mine", {}, {}, {}, {}, false);
        settle();
        serve(timelineKey, posts(12, 1));
        manager()->requestTimeline(true, 1, true);
        QCOMPARE(told(), "prependMessage()");
        QCOMPARE(TestHost::instance().requests(HostRequest::SetNewContentBadge).size(), 1);
    }

    void noticesEndAfterAShortPage()
    {
        manager()->setNoticeCount(3, "avatar");
        serve(noticesKey, {{"notices", items(1, 20, {{"statusId", 9}})}});
        manager()->requestNotices(true);
        // The id 209 is notice 20 followed by its post 9. Loading the first page also sets the
        // unread count to 0 and reports it to the host once.
        QVERIFY(told().endsWith("appendMessage(209) appendNoticeFinished(true)"));
        QCOMPARE(manager()->noticeCount(), 0);
        QCOMPARE(TestHost::instance().requests(HostRequest::SendUnreadCount).size(), 1);

        // Only 17 notices arrive instead of 20, so the list counts as complete and the following
        // request is never sent. Asking for the first page starts over, which is why the last
        // lastId is empty again.
        serve(noticesKey, {{"notices", items(21, 17)}});
        manager()->requestNotices(false);
        told();
        manager()->requestNotices(false);
        QCOMPARE(told(), "");

        serve(noticesKey, QJsonObject());
        manager()->requestNotices(true);
        QVERIFY(told().startsWith("showInfo("));
        QCOMPARE(sent(noticesKey, "lastId"), QStringList({"", "20", ""}));
    }

    void theHostsUnreadCountIsKeptUnlessItIsZero()
    {
        manager()->clearNotice();
        TestHost::instance().answer(HostRequest::QueryUnreadAvatarId, QString("avatar"));
        // The host answers 4 and then 0; the 0 must not wipe out the count already known.
        for (const int count : {4, 0}) {
            TestHost::instance().answer(HostRequest::QueryUnreadCount, count);
            manager()->getNoticeCount();
            QCOMPARE(manager()->noticeCount(), 4);
            QCOMPARE(manager()->noticeAvatarId(), "avatar");
        }
        manager()->clearNotice();
        // clearNotice() is called twice in this test, yet just one request reaches the service.
        QCOMPARE(sent("/dynamic/clearnotice", "").size(), 1);
    }

    void aListShowsThreeCommentsAndOffersTheRest()
    {
        // Four of twelve comments arrive and three are shown. Their page ids join post and
        // comment, so comment 3 of post 1 is 13.
        serve(squareKey, posts(1, 1, {{"countComment", 12}, {"comments", items(1, 4)}}));
        manager()->requestSquare(true, 20, false);
        QCOMPARE(told(), "appendMessage(1) showDynamicDetailBtn(1,1) appendComment(1,0,11,0) appendComment(1,0,12,0) "
                         "appendComment(1,0,13,0)");

        serve(commentsKey, {{"comments", items(4, 4)}});
        manager()->requestComments("1", "1", "7", {});
        QVERIFY(told().startsWith("showDynamicDetailBtn(1,1) appendComment(1,0,14,0)"));
        // Without a given position the next page continues after comment 3, the last one shown,
        // and not after comment 4, which had arrived but was left out. Comment 4 therefore comes
        // again and appears as 14.
        QCOMPARE(sent(commentsKey, "lastId"), QStringList{"3"});
    }

    void theDetailPagesItsCommentsUpToTheirTotal()
    {
        serve(detailKey, {{"_id", 1}, {"countComment", 22}, {"comments", items(1, 20)}});
        manager()->requestDynamicById("1", "7", 20);
        QVERIFY(told().endsWith("appendComment(1,0,120,1) showDynamicDetailBtn(1,0)"));

        // Scrolling asks again before the first answer is there.
        for (int request = 0; request < 2; ++request) {
            serve(commentsKey, {{"comments", items(21, 5)}});
            manager()->requestComments("1", "1", "7", "20");
        }
        // Both answers hold comments 21 to 25, but the total of 22 leaves room for only two after
        // the first twenty. The second answer finds the list full and adds nothing.
        QCOMPARE(told(), "showDynamicDetailBtn(1,0) appendComment(1,0,121,1) appendComment(1,0,122,1)");
        QCOMPARE(sent(commentsKey, "lastId"), QStringList({"20", "20"}));

        serve(detailKey, refusal(10002));
        manager()->requestDynamicById("2", "7", 20);
        QVERIFY(told().startsWith("showInfo("));
    }

    void aPostCarriesItsTopicOnce()
    {
        learnTopic(5, "News");
        for (const auto& [html, topicId] : {std::pair("a &amp;lt;", "5"), {"a #News#", "5"}, {"a", "SQUARE"}}) {
            serve(publishKey, refusal(1));
            manager()->publishDynamic(html, topicId, {}, {}, {}, false);
            QCOMPARE(told(), "");
        }
        // A missing topic is put in front, and one already in the text is marked where it stands.
        // Entities are decoded once only, so &amp;lt; becomes &lt; and not a bare sign. SQUARE is
        // a page key and no known topic, so nothing is added.
        QCOMPARE(sent(publishKey, "content"), QStringList({"{{#News#|5}}a &lt;", "a {{#News#|5}}", "a"}));
    }

    void aPostCarriesTheCardItIsGiven()
    {
        m_services.files.put("cover", pngOfSize(8, 8));
        QSignalSpy avatar(manager(), &DynamicManager::signal_downTopicAvatarDone);
        learnTopic(6, "Art", "cover");
        QTRY_COMPARE_WITH_TIMEOUT(avatar.size(), 1, patience);
        const QString path = FeedFiles::pictureFolder() + "cover.jpg";
        QCOMPARE(avatar.first(), QVariantList({true, "6", path}));
        // After the download the topic's photo id has been replaced by the local path, while the
        // card sent further down must still carry the original id.
        QCOMPARE(manager()->getTopicData("6").getPhotoId(), path);
        QCOMPARE(told(), "updatePhoto(cover.jpg," + FeedFiles::pageUrl(path) + ')');

        // One card to a post: the composers hand a topic's card or a vote, never both.
        VoteShareData vote;
        vote.setVoteId("v1");
        manager()->setVoteCard(vote);
        for (const bool withVote : {false, true}) {
            serve(publishKey, refusal(1));
            manager()->publishShareDynamic("a", {}, {}, {}, withVote ? QString() : "6", false, withVote, false);
            settle();
        }
        // The vote card is set before both posts, but the first goes out with the topic's card as
        // type 1; only the one that asks for the vote is type 4.
        QCOMPARE(sent(publishKey, "type"), QStringList({"1", "4"}));
        const QStringList cards = sent(publishKey, "info");
        // The quotes belong to the search: "cover" in quotes matches the bare photo id but not a
        // local path ending in cover.jpg.
        QVERIFY2(cards.first().contains("\"cover\"") && cards.last().contains("\"v1\""), qPrintable(cards.join(' ')));
    }

    void aCommentIsShownOrExplained()
    {
        const auto comment = [this](const Reply& reply) {
            serve(commentKey, reply);
            manager()->commentDynamic("1", "1", "7", "8", "Ann", "4", "a&nbsp;&lt;b&gt;");
            return told();
        };
        // The new comment 5 of post 1 appears as 15, and the reply box of comment 4, which was
        // being answered, closes as 14.
        QCOMPARE(comment(answer({{"cmtId", 5}})), "appendComment(1,0,15,0) addCommentCount(1) closeCommentComment(14)");
        QVERIFY(evaluate("html").toString().contains("a &lt;b>"));
        QVERIFY(showsNotice("comCommentSuccesed"));

        for (const auto& [code, text] : {std::pair(10002, "newIsDeleted"),
                                         {10003, "commentIsTooLong"},
                                         {10007, "commentIsDeleted"},
                                         {10008, "operationFailed"}}) {
            // Notices stay findable, so the text has to be absent beforehand for the check after
            // the refusal to mean anything.
            QVERIFY(!showsNotice(text));
            QCOMPARE(comment(refusal(code)), "");
            QVERIFY2(showsNotice(text), text);
        }
    }

    void aPraiseShowsWithOrWithoutFreshCounts_data()
    {
        QTest::addColumn<bool>("countsArrive");
        QTest::addColumn<QString>("afterPraise");
        QTest::addColumn<QString>("afterCancel");
        QTest::newRow("counts") << true << "updatePraise(1,1,30)"
                                << "updatePraise(0,1,30)";
        // Without fresh counts the number comes from the names known, not from the post's own
        // count of 30: Ann and the user make 2, and after the cancel Ann alone makes 1.
        QTest::newRow("no counts") << false << "updatePraise(1,1,2)"
                                   << "updatePraise(0,1,1)";
    }

    void aPraiseShowsWithOrWithoutFreshCounts()
    {
        QFETCH(bool, countsArrive);
        const QJsonObject post{{"countPraise", 30}, {"praises", items(1, 1, {{"uid", "8"}, {"nick", "Ann"}})}};
        showOnSquare(post);
        // The reply is scripted for two uses, since the praise and its cancelling each ask for
        // fresh counts.
        m_services.server.script(countsKey, countsArrive ? answer(posts(1, 1, post)) : Reply(500), 2);
        serve(praiseKey, QJsonObject());
        serve(cancelKey, QJsonObject());

        manager()->praiseDynamic("1", "1", "7", "Tom");
        QTEST(told(), "afterPraise");
        QVERIFY(evaluate("html").toString().contains(">Ann</a>"));
        QVERIFY(manager()->isPraisedBySelf("1"));
        // The arguments are ordered differently from praiseDynamic(): here the author's id 7
        // stands in the middle.
        manager()->cancelPraise("1", "7", "1");
        QTEST(told(), "afterCancel");
        QVERIFY(!manager()->isPraisedBySelf("1"));
        QCOMPARE(sent(countsKey, "statusIds"), QStringList({"1:7", "1:7"}));
    }

    void onlyWhatTheServiceDeletedLeavesThePage()
    {
        // Code 1 is a refusal and must leave the page alone. Code 0 means success, so only then
        // are the comment and the post removed.
        for (const int code : {1, 0}) {
            serve("/dynamic/deletecomment", refusal(code));
            manager()->deleteComment("15", "1", "7", "5");
            QCOMPARE(told(), code == 0 ? "deleteCommentHtml(15)" : "");
            serve("/dynamic/deletedynamic", refusal(code));
            manager()->deleteDynamic("1");
            QCOMPARE(told(), code == 0 ? "deleteDynamicHtml(1)" : "");
        }
        QCOMPARE(sent("/dynamic/deletedynamic", "statusUid"), QStringList({"10001", "10001"}));
    }

    void aShownPostBecomesAFavourite()
    {
        // The post has to be shown first: collectDynamic() gets nothing but an id, and the text it
        // saves comes from the post the manager holds.
        showOnSquare({{"content", "worth keeping"}});
        serve("/favorite/addUrl", refusal(0));
        manager()->collectDynamic("1");
        QTRY_VERIFY_WITH_TIMEOUT(showsNotice("favoriteSaveSucess"), patience);
        QVERIFY(sent("/favorite/addUrl", "favoriteJson").first().contains("worth keeping"));
    }

    void topicListsStopAfterAShortPage()
    {
        for (const int count : {20, 20, 1, 1}) {
            // The first id moves on with the number of topics held, 100, then 120, then 140, so no
            // id comes twice and the total can be checked as 20 + 20 + 1 = 41.
            serve(classTopicsKey, {{"topics", items(100 + manager()->getTopicDataList("3").size(), count)}});
            manager()->requestTopicListById("3");
            settle();
        }
        QCOMPARE(manager()->getTopicDataList("3").size(), 41);
        manager()->clearTopicList("3");
        QVERIFY(!manager()->isCachedTopicList("3"));
        manager()->requestTopicListById("3");
        // The one topic on page 3 ended the list, so the fourth call sent nothing. Clearing the
        // list allows page 1 to be asked for again.
        QCOMPARE(sent(classTopicsKey, "page"), QStringList({"1", "2", "3", "1"}));

        m_services.server.reset();
        // A full page is served, so a short list cannot be what stops the second call, which
        // follows without settling in between and must add no request.
        serve(classTopicsKey, {{"topics", items(200, 20)}});
        for (int request = 0; request < 2; ++request) {
            manager()->requestTopicListById("1");
            QCOMPARE(sent(classTopicsKey, "classifyId"), QStringList{"1"});
        }
    }

    void aSearchPagesOnlyForTheSameKeyword()
    {
        for (const auto& [keyword, loaded] : {std::pair("a", 19), {"a", 19}, {"a", 20}, {"b", 20}}) {
            serve(searchKey, {{"topics", items(300, 1, {{"name", "Found"}})}});
            manager()->requestSearchTopic(keyword, loaded);
            settle();
        }
        // Four calls make three requests. The second call reports 19 topics loaded, less than a
        // full page, and sends nothing; 20 asks for page 2, and the new keyword starts again at
        // page 1.
        QCOMPARE(sent(searchKey, "page"), QStringList({"1", "2", "1"}));
        QCOMPARE(manager()->findTopicByName("Found").getTopicId(), "300");
    }

    void topicClassesAreAskedForUntilKnown()
    {
        serve("/dynamic/getclasslist", {{"classifyList", items(8, 2)}});
        QSignalSpy done(manager(), &DynamicManager::signal_getTopicClassDone);
        // The first call returns an empty list and starts the request; the spy is set up
        // beforehand so the signal cannot be missed. Once the classes are known, asking again
        // sends nothing more.
        QVERIFY(manager()->getTopicClassList().isEmpty());
        QVERIFY(done.wait(patience));
        QCOMPARE(manager()->getTopicClassList().size(), 2);
        QCOMPARE(sent("/dynamic/getclasslist", "needTopic"), QStringList{"false"});
    }

    void aPictureOfAnUnknownTopicMakesNoRecord()
    {
        // The picture is already on disk when topic 40 is still unknown. The name that arrives
        // afterwards must be found under that id, so the picture alone may not leave a nameless
        // record in its place.
        writeFile(FeedFiles::pictureFolder() + "known.jpg", pngOfSize(8, 8));
        manager()->downTopicAvatar("40", "known");
        serve("/dynamic/latesttopic", {{"topics", items(40, 1, {{"name", "Late"}})}});
        manager()->requestLatestTopic();
        settle();
        QCOMPARE(manager()->getTopicData("40").getTopicName(), "Late");
    }

    void downloadedFilesReachThePage()
    {
        m_services.files.put("small", pngOfSize(40, 40));
        const QString thumbnail = FeedFiles::thumbnailPath("small");
        manager()->downPic("small", true);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(thumbnail), patience);
        QCOMPARE(told(), "refreshPic(small," + FeedFiles::pageUrl(thumbnail) + ')');

        manager()->downOriginalPic("small");
        // Fetching the original removes the thumbnail, and the page is pointed to the full picture
        // instead of a file that no longer exists.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(thumbnail), patience);
        QCOMPARE(told(), "refreshPic(small," + FeedFiles::pageUrl(FeedFiles::picturePath("small")) + ')');

        const QString preview = FeedFiles::videoFolder() + "still.png";
        manager()->downloadFile("small", preview);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(preview), patience);
        QCOMPARE(told(), "updateVedioImg(small," + FeedFiles::pageUrl(preview) + ')');
    }

    /// Last, because the page does not recover from it.
    void aBlockedUserIsToldSo()
    {
        serve(squareKey, refusal(1024));
        manager()->requestSquare(true, 20, false);
        QCOMPARE(told(), "showInfo(1,noAccessOfDynamic)");
    }

private:
    // Created with the test object, so the same server and file store serve all tests; init()
    // resets the server only.
    TestServices m_services;
};

MURMEL_TEST_MAIN(DynamicManagerTest)

#include "DynamicManagerTest.moc"
