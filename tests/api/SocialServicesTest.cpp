/*
 * Runs whole stories through the clients against the fixture's seeded services: posting, paging,
 * notices, topics, board moderation, votes and favourites. A test starts a call, lets settle()
 * finish it, and then checks either the logged line or a typed argument taken from it. By default
 * calls are made as one user; as() and publish() switch to another for a single call. The tests
 * rely on seeded ids, names and counts, so a change to the seed data can break them without any
 * change to the clients.
 */
#include "ApiFixture.h"

#include "api/HttpFavorite.h"
#include "api/HttpVote.h"
#include "data/VoteCreateData.h"

#include <QImage>

namespace {

using Post = DynamicResponseData;
using Posts = QList<Post>;

// The user on whose behalf the tests act unless they say otherwise. She administers board 202 but
// not 204, which the moderation test depends on.
constexpr auto self = "10001";
constexpr auto colleague = "10006";
// His ordinary posts do not reach the timeline of the default user, though they do reach the
// square.
constexpr auto stranger = "10024";
constexpr auto ownBoard = "202";
constexpr auto otherBoard = "204";

// Id and author together identify a post in calls such as deleting or praising; tests add the text
// or comment id they need.
DynamicRequestData about(const Post& post)
{
    DynamicRequestData request;
    request.setStatusId(post.getStatusId());
    request.setStatusUid(post.getUid());
    return request;
}

// The page size of 20 must agree with the step that allPages() uses for its offset.
DynamicRequestData listRequest(bool isForum)
{
    DynamicRequestData request;
    request.setCount("20");
    request.setIsForum(isForum);
    return request;
}

} // namespace

// Qt Test runs just the private slots, so the helpers above them are not taken for tests. The
// fixture is a private base and lends its manager, services and log.
class SocialServicesTest : public QObject, ApiFixture
{
    Q_OBJECT

    void actAs(const QString& user) { host.login().setAuthID("standin-" + user); }

    // Finds the first argument of the type, so the order in the signal matters: for
    // getNoticeCountDone(true, 2, 0, …) result<int>() is the count 2, not the type 0. Unless
    // exactly one signal came, it returns a default value.
    template <typename Value>
    Value result()
    {
        settle();
        return log.argument<Value>();
    }

    /// The result of a call that is made as somebody else.
    template <typename Call>
    QString as(const QString& user, Call call)
    {
        // The default user is restored before settle(), so the sender has to be fixed when the
        // call starts, not when its answer arrives.
        actAs(user);
        call();
        actAs(self);
        return settle();
    }

    // An empty board makes it an ordinary post, any other a forum post. The log still holds the
    // answer afterwards, so a caller can read the result code of a refused post from it.
    Post publish(const QString& user, const QString& text, const QString& board = {})
    {
        DynamicRequestData request;
        request.setUid(user);
        request.setContent(text);
        request.setTopicId(board);
        as(user, [&] { manager.publishDynamic(request, 0); });
        return log.argument<Post>();
    }

    Posts timeline()
    {
        manager.getHomeTimeline(listRequest(false), false, 0);
        return result<Posts>();
    }

    // Serves topics and forum boards alike; the flag tells which of the two the id belongs to.
    Posts topicPage(const QString& id, bool isForum)
    {
        DynamicRequestData request = listRequest(isForum);
        request.setReqType(DynamicRequestData::TopicPageType);
        request.setTopicId(id);
        manager.getDynamic(request, 0);
        return result<Posts>();
    }

    Posts notices()
    {
        manager.getNoticeContent(listRequest(false), 0);
        return result<Posts>();
    }

    /// Asks for page after page, as the controllers do, until one is empty.
    Posts allPages(const QString& list, bool isForum)
    {
        // A limit in case the service never returns an empty page; the test then fails on repeated
        // items instead of running forever.
        constexpr int morePagesThanSeeded = 20;
        DynamicRequestData request = listRequest(isForum);
        Posts all;
        for (int page = 0; page < morePagesThanSeeded; ++page) {
            // Both ways of paging are set each time. The hot list goes by the offset, 0, 20, 40
            // and so on, while the others continue after the last id.
            request.setOffset(QString::number(page * 20));
            if (list == "timeline")
                manager.getHomeTimeline(request, false, 0);
            else if (list == "square")
                manager.getSquareList(request, false, 0);
            else if (list == "hot")
                manager.getHotStatus(request, 0);
            else
                manager.getNoticeContent(request, 0);
            const auto items = result<Posts>();
            if (items.isEmpty())
                break;
            all += items;
            // A notice carries the id of the post it is about, and several can share one post, so
            // notices must continue from their own id.
            request.setLastId(list == "notices" ? items.last().getNoticeId() : items.last().getStatusId());
        }
        return all;
    }

private slots:
    // Supplies the rows for the test of the same name, which runs once for each list and flag,
    // eight times in all.
    void everyMainListHasMoreThanTwoPages_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("isForum");
        for (const char* list : {"timeline", "square", "hot", "notices"}) {
            QTest::addRow("moments %s", list) << list << false;
            QTest::addRow("forum %s", list) << list << true;
        }
    }

    void everyMainListHasMoreThanTwoPages()
    {
        QFETCH(QString, list);
        QFETCH(bool, isForum);
        const Posts all = allPages(list, isForum);
        // At 20 items a page, more than 40 means that at least a third page was needed.
        QVERIFY2(all.size() > 40, qPrintable(QString::number(all.size())));
        // An item counted twice means that two pages overlap.
        for (const Post& item : all)
            QCOMPARE(all.count(item), 1);
    }

    // Walks both squares and follows the ids found in the posts to the stored files.
    void everySeededPictureCanBeDownloaded()
    {
        for (const Post& post : allPages("square", false) + allPages("square", true)) {
            QVERIFY2(post.getNick() != post.getUid(), qPrintable(post.getUid()));
            for (int i = 0; i < post.getPictureIds().size(); ++i) {
                const QImage picture = QImage::fromData(services.files.content(post.getPictureIds()[i]));
                QVERIFY2(!picture.isNull(), qPrintable(post.getPictureIds()[i]));
                // The size announced in the post has to equal that of the decoded image at the
                // same index.
                QCOMPARE(post.getPictureRects()[i], picture.size());
            }
            // A post need not have all of these, so empty ids pass. For the rest it is enough that
            // the file has content; it is not decoded.
            for (const QString& id : {post.getLinkShare().getImage(), post.getServiceCard().getImage(),
                                      post.getTopicShare().getPhotoId(), services.company.photoOf(post.getUid())})
                QVERIFY2(id.isEmpty() || !services.files.content(id).isEmpty(), qPrintable(id));
        }
    }

    // Follows one post from publishing to deletion and checks after each step what its author, a
    // colleague and a stranger may see or do.
    void aPostIsPublishedLikedCommentedAndDeleted()
    {
        // Older notices would otherwise add to the count of 2 expected below.
        manager.clearNotice({}, 0);
        settle();
        // The markup names topic 101, which is what puts the post on that topic's page although no
        // board is given.
        const Post post = publish(self, "{{#随手拍#|101}} 新的一天");
        const QString id = post.getStatusId();
        QCOMPARE(timeline().value(0).getContent(), post.getContent());
        QCOMPARE(topicPage("101", false).value(0).getStatusId(), id);

        DynamicRequestData request = about(post);
        request.setContent("好看");
        // The gap after the code is the request key, which was not set. The closing 1 is the new
        // number of likes.
        QCOMPARE(as(colleague, [&] { manager.praiseDynamic(request, 0); }),
                 "praiseDynamicDone(true, 0, , " + id + ", 0, 1, 1)");
        as(colleague, [&] { manager.commentDynamic(request, 0); });
        // Taken from the answer to the comment; the attempts to delete it below need it.
        request.setCmtId(log.argument<Post>().getCommentId());

        const Post shown = timeline().value(0);
        QCOMPARE(shown.getCountPraise(), 1);
        // The like is the colleague's, so it raises the count without marking the post as liked by
        // the default user.
        QVERIFY(!shown.getPraiseFlag());
        QCOMPARE(shown.getCommentDataList().value(0).getReplyNick(), "王一鸣");

        manager.getNoticeCount(0);
        // One like and one comment make 2.
        QCOMPARE(settle(), "getNoticeCountDone(true, 2, 0, avatar10006)");
        // Newest first: the comment came after the like and therefore leads.
        const Posts told = notices();
        QCOMPARE(told.value(0).getComment(), "好看");
        QCOMPARE(told.value(1).getNoticeType(), "1");
        QCOMPARE(told.value(1).getStatusId(), id);
        // Fetching the notices has marked them as read, so the count falls to 0.
        manager.getNoticeCount(0);
        QCOMPARE(result<int>(), 0);

        // The stranger wrote neither the post nor the comment and is refused; the comment's author
        // may delete it.
        QCOMPARE(as(stranger, [&] { manager.deleteComment(request, 0); }), "UserAuthorityError(490)");
        QVERIFY(as(colleague, [&] { manager.deleteComment(request, 0); }).startsWith("deleteCommentDone(true"));
        // The notice outlives its comment and is flagged instead of removed.
        QVERIFY(notices().value(0).getDeleted());
        QCOMPARE(as(colleague, [&] { manager.cancelPraise(request, 0); }),
                 "cancelPraiseDone(true, 0, , " + id + ", 0, 0)");

        QCOMPARE(as(colleague, [&] { manager.deleteDynamic(request, 0); }), "UserAuthorityError(490)");
        manager.deleteDynamic(request, 0);
        QVERIFY(result<bool>());
        QVERIFY(timeline().value(0).getStatusId() != id);
        // Deleting the post itself does remove its notices.
        QVERIFY(notices().value(0).getStatusId() != id);
        // A like for a post that is gone is answered with the code 10002, the first number in the
        // signal.
        manager.praiseDynamic(request, 0);
        QCOMPARE(result<int>(), 10002);
    }

    // A mention notifies the person even though the post stays off her timeline. Its notice type
    // is "2", where a like has "1".
    void aStrangerReachesTheSquareAndThoseHeMentions()
    {
        const Post post = publish(stranger, "{{@10001|林晓}} 你好");
        QVERIFY(!timeline().contains(post));
        QVERIFY(allPages("square", false).contains(post));
        QCOMPARE(notices().value(0).getNoticeType(), "2");
    }

    // With three comments and a page size of 2, the post brings the first two along, and the next
    // request, continuing after the second, returns just the third.
    void commentsComeInPages()
    {
        DynamicRequestData request = about(publish(self, "接龙"));
        for (const char* text : {"一", "二", "三"}) {
            request.setContent(text);
            manager.commentDynamic(request, 0);
            settle();
        }
        request.setCount("2");
        manager.getDynamicById(request, 0);
        const Posts first = result<Post>().getCommentDynamicList();
        QCOMPARE(first.size(), 2);
        request.setLastId(first.last().getCommentId());
        manager.getCommentContent(request, 0);
        const auto rest = result<Posts>();
        QCOMPARE(rest.size(), 1);
        QCOMPARE(rest.first().getComment(), "三");
    }

    // Three topics on page 2 follow a full first page of 20. The same search word finds a topic or
    // a forum board, depending on the forum flag.
    void topicsAreListedAndFound()
    {
        DynamicRequestData request = listRequest(false);
        request.setPage("2");
        manager.getTopicListById(request, "6", 0);
        QCOMPARE(settle(), "getTopicListByIdDone(true, 6, 0, [<121>, <122>, <123>])");
        manager.searchTopic(listRequest(false), "技术", 0);
        QCOMPARE(settle(), "searchTopicDone(true, 0, [<105>])");
        manager.searchTopic(listRequest(true), "技术", 1);
        QCOMPARE(settle(), "searchTopicDone(true, 1, [<202>])");
        // Using topic 113 in a new post moves it to the front of the latest topics.
        publish(self, "{{#羽毛球#|113}}");
        manager.getLatestTopic(0);
        QCOMPARE(result<QList<TopicData>>().value(0).getTopicId(), "113");
    }

    // Covers refusal on a foreign board, then pinning, highlighting and banning on an own one. The
    // steps share one post, so their order matters.
    void administratorsModerateTheirOwnBoards()
    {
        manager.queryForumAdmin();
        QCOMPARE(settle(), "queryForumAdminFinished(true, [202, 203, 206])");
        manager.setForumEssense(publish(stranger, "别处", otherBoard).getStatusId(), 1);
        QVERIFY(!result<bool>());

        const QString id = publish(stranger, "广告", ownBoard).getStatusId();
        // The second argument pins with 1 and unpins with 2, as the checks after each call show.
        manager.setForumTop(id, 1, ownBoard, 3);
        settle();
        QCOMPARE(topicPage(ownBoard, true).value(0).getStatusId(), id);
        // Reads the answer that topicPage() has just fetched, without asking again.
        QVERIFY(log.argument<Posts>().value(0).getIsSticky());
        manager.setForumTop(id, 2, ownBoard, 0);
        settle();
        QVERIFY(topicPage(ownBoard, true).value(0).getStatusId() != id);

        manager.setForumEssense(id, 1);
        settle();
        manager.getForumEssenseStatus(listRequest(true), SendReqType::Forum);
        QVERIFY(settle().contains(u'<' + id + u'>'));

        // Names the person to ban through one of his posts.
        manager.addForumBlackList(id, -1);
        settle();
        // A banned user gets this signal in place of the forum list, and his forum post is refused
        // with 1024. Ordinary posts still work, so the ban is limited to the forum.
        QCOMPARE(as(stranger, [&] { manager.getSquareList(listRequest(true), false, 1); }), "inblack(1)");
        publish(stranger, "再来", ownBoard);
        QCOMPARE(log.argument<int>(), 1024);
        QVERIFY(!publish(stranger, "动态照常").getStatusId().isEmpty());
    }

    // The pinned post must come first although a later one exists, and must not appear a second
    // time among the ordinary posts.
    void aStickyPostHeadsItsAuthorsPage()
    {
        const QString id = publish(colleague, "置顶的帖子", ownBoard).getStatusId();
        const QString later = publish(colleague, "后来的帖子", ownBoard).getStatusId();
        manager.setForumTop(id, 1, ownBoard, 3);
        QVERIFY(result<bool>());

        DynamicRequestData request = listRequest(true);
        request.setReqType(DynamicRequestData::UserPageType);
        request.setStatusUid(colleague);
        manager.getDynamic(request, 1);
        const auto page = result<Posts>();
        // Guards the calls to first() below, which are not allowed on an empty list.
        QVERIFY(!page.isEmpty());
        QCOMPARE(page.first().getStatusId(), id);
        QVERIFY(page.first().getIsSticky());
        QStringList ordinary;
        for (const Post& post : page) {
            if (!post.getIsSticky())
                ordinary << post.getStatusId();
        }
        QCOMPARE(ordinary.value(0), later);
        QVERIFY(!ordinary.contains(id));
    }

    // After the refusal both reading and posting are tried, to show that no ban was recorded in
    // spite of the false result.
    void anAdministratorCannotBlacklistHerself()
    {
        const QString id = publish(self, "自己的帖子", ownBoard).getStatusId();
        manager.addForumBlackList(id, 7);
        QVERIFY(!result<bool>());
        manager.getSquareList(listRequest(true), false, 1);
        QVERIFY(settle().startsWith("getSquareListFinished(true"));
        QVERIFY(!publish(self, "还能发帖", ownBoard).getStatusId().isEmpty());
    }

    // The same option is added twice, so the answer "2" must be matched by position and not by
    // title.
    void aVoteIsCreatedAnsweredAndRemoved()
    {
        VoteOptionData option;
        option.setTitle("好");
        VoteCreateData vote;
        vote.setVoteTitle("午饭");
        vote.setSublist({option, option});
        create<HttpVote>()->createVote(vote);
        const auto id = result<QString>();

        create<HttpVote>()->sendVoteResult(id, {"2"});
        // A single vote was cast, so the second option, at index 1, holds all of it.
        QCOMPARE(result<VoteInfoData>().getSublist().value(1).getTotalPercentage(), "100%");
        create<HttpVote>()->getVoteUser(id, "2");
        QCOMPARE(settle(), "getVoteUserFinished(true, [<10001>], 0)");
        create<HttpVote>()->getVoteList(1, 1, 0);
        QCOMPARE(result<QList<VoteInfoData>>().value(0).getVoteTitle(), "午饭");
        // The status is 2 once the user has voted and 3 after the vote has been removed.
        create<HttpVote>()->getVoteStatus(id);
        QCOMPARE(result<int>(), 2);

        create<HttpVote>()->removeVote(id);
        settle();
        create<HttpVote>()->getVoteStatus(id);
        QCOMPARE(result<int>(), 3);
    }

    // Adding the same post twice succeeds both times but leaves one entry, so a repeat is not
    // reported as an error.
    void aFavouriteIsSavedOnceFoundAndDeleted()
    {
        FavoriteData favorite;
        favorite.setFavoriteType("dynamicMessage");
        favorite.setDynamicRequest(DynamicRequestData::fromStatus(publish(colleague, "值得收藏")));
        for (int time = 0; time < 2; ++time) {
            create<HttpFavorite>()->addFavorite(favorite);
            QVERIFY(result<bool>());
        }

        // A word missing from the post finds nothing, which shows that the match further down is
        // due to the search text.
        create<HttpFavorite>()->getFavoriteList(1, 20, "别的");
        QCOMPARE(settle(), "getFavoriteListFinished(true, 1, 20, 0, [])");
        create<HttpFavorite>()->getFavoriteList(1, 20, "收藏");
        const auto saved = result<QList<FavoriteData>>();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().getDynamicResponse()->getNick(), "王一鸣");

        create<HttpFavorite>()->deleteFavorite(saved.first().getFavoriteCode());
        settle();
        // Without a search text the whole list is asked for, so an empty answer proves the
        // deletion.
        create<HttpFavorite>()->getFavoriteList(1, 20, {});
        QCOMPARE(settle(), "getFavoriteListFinished(true, 1, 20, 0, [])");
    }
};

// The include after it supplies the moc code, which a Q_OBJECT class defined in a .cpp file needs
// behind its definition.
MURMEL_TEST_MAIN(SocialServicesTest)
#include "SocialServicesTest.moc"
