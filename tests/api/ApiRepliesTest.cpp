/*
 * Checks how the JSON answers of the services become records, down to single fields, defaults and
 * odd values. Each test passes a JSON text to answer(), answerData() or listed(), which script it,
 * run the call and wait for its end; the records are then taken from the arguments of the logged
 * signals. The log keeps only the signals of the latest wait, so a record has to be read before
 * the next answer is played. Helpers join the fields of a record with "|", so that one comparison
 * covers many of them.
 */
#include "ApiFixture.h"
#include "Operations.h"

#include "data/FavoriteData.h"
#include "data/VoteInfoData.h"
#include "data/VoteOptionSelectInfo.h"

using Post = DynamicResponseData;
using Posts = QList<Post>;
using Topics = QList<TopicData>;

// Declared ahead of the JSON texts, because moc loses its way in raw string literals of several lines.
class ApiRepliesTest : public QObject, ApiFixture
{
    Q_OBJECT

    QString answer(const QString& name, const QString& body);
    QString answerData(const QString& name, const QString& data);
    Post listed(const QString& status, const QString& name = "homeTimeline");

private slots:
    void readsEveryKeyOfAPost();
    void missingAndOddValuesHaveTheirDefaults();
    void aBadCardOrAddressSpoilsNothingElse_data();
    void aBadCardOrAddressSpoilsNothingElse();
    void theTypeChoosesTheCard();
    void eachListReadsItsOwnKeys_data();
    void eachListReadsItsOwnKeys();
    void commentsAsRecordsNameTheirAuthors();
    void onlyATopicsPageHasAHeader();
    void topicsCarryTheClassOfTheirList();
    void readsNotices();
    void completesWhatWasSent();
    void readsVotes();
    void listsTheFavouritesThatHaveAType();
};

namespace {

// A post with every value that needs care: an id beyond 32 bits, a NUL inside the content, a time
// with a fraction, a size given as a string, pictures without a usable width or height, and a
// comment with a negative time. It has no "audited" key, which matters for the "approved" entry
// below. Several tests share it, so a change here shifts their expected lines.
constexpr auto fullStatus = R"({
    "_id": 5000000001, "uid": "u1", "nick": "张三", "content": "kept\u0000cut", "title": "T", "create": 1700000000123.9,
    "countComment": 2, "readCount": 30, "countPraise": 4, "isForum": true, "essense": true, "praiseFlag": 1,
    "topicName": "N", "topics": [12, 34], "type": 5, "info": "{\"t\":\"link\"}",
    "lat": 30.5, "lng": 120.25, "address": "{\"district\":\"D\",\"province\":\"P\",\"city\":\"C\"}",
    "pictures": [{"photoid": "a", "size": 10, "width": 3}, {"photoid": "b", "size": "20", "width": 0, "height": 4},
                 {"photoid": "c", "size": 30, "width": 5, "height": 6}],
    "praises": [{"uid": "u2", "nick": "B"}],
    "comments": [{"_id": 7, "replyUid": "w", "replyNick": "W", "uid": "u1", "nick": "A", "comment": "x", "create": 5},
                 {"_id": 8, "replyUid": "v", "replyNick": "V", "uid": "w", "nick": "W", "replyCMTId": 7, "create": -5}]
})";

/// The fields of a record in one line.
template <typename... Fields>
QString line(const Fields&... fields)
{
    // QVariant gives booleans as "true" and "false". An empty field still leaves its separators,
    // so "a||b" has an empty middle field.
    return QStringList{QVariant(fields).toString()...}.join(u'|');
}

/// Which of the keys that not all lists read have reached the record.
QString optionalKeysOf(const Post& post)
{
    // The names keep this fixed order in the result, so the expected strings must follow it.
    // "approved" does not show a key that was read, since fullStatus has none: it shows that the
    // list sets the audit state to 1 by default. "topic" wants "12", the first of the two topics.
    const QList<QPair<const char*, bool>> keys{{"sticky", post.getIsSticky() && post.getStickDisplay()},
                                               {"body", !post.getUid().isEmpty() && !post.getPictureIds().isEmpty()},
                                               {"title", !post.getTitle().isEmpty()},
                                               {"isForum", post.getIsForum()},
                                               {"essense", post.getEssense()},
                                               {"topic", post.getTopics() == "12" && post.getTopicName() == "N"},
                                               {"comments", !post.getCommentDataList().isEmpty()},
                                               {"approved", post.getAudited() == 1}};
    QStringList present;
    for (const auto& [key, isPresent] : keys) {
        if (isPresent)
            present << key;
    }
    return present.join(u' ');
}

QString commentLine(const Post& comment)
{
    // Order: comment id, author and nick, text, time, then the comment replied to with its author
    // and nick.
    return line(comment.getCommentId(), comment.getUid(), comment.getNick(), comment.getComment(),
                comment.getCreateTime(), comment.getReplyCMTId(), comment.getReplyUid(), comment.getReplyNick());
}

QString topicLine(const TopicData& topic)
{
    QStringList admins;
    // Each administrator appears as id=nick, so one without a nick ends in "=", as in "a=A,b=".
    for (const AdminData& admin : topic.getAdmins())
        admins << admin.getUserId() + u'=' + admin.getNickName();
    return line(topic.getTopicId(), topic.getTopicName(), topic.getTopicDesc(), topic.getPhotoId(),
                topic.getHeadPhotoId(), topic.getPartakeNum(), topic.getClassifyId(), topic.getRecommended(),
                admins.join(u','));
}

} // namespace

QString ApiRepliesTest::answer(const QString& name, const QString& body)
{
    const Operation call = operation(name);
    // The returned text names the signals; their arguments stay in the log until the next call of
    // this or of settle().
    server.script(call.key, Reply::ok(body.toUtf8()));
    call.start(*this);
    return settle();
}

QString ApiRepliesTest::answerData(const QString& name, const QString& data)
{
    // For calls that read their content from "data"; the code 0 marks the answer as a success.
    // Calls that read from the top level need answer() instead.
    return answer(name, R"({"code":0,"data":)" + data + '}');
}

Post ApiRepliesTest::listed(const QString& status, const QString& name)
{
    answerData(name, R"({"statuses":[)" + status + "]}");
    // value(0) gives a default Post if the list is empty, so a status that was dropped shows up as
    // a failed comparison and not as an access out of range.
    return log.argument<Posts>().value(0);
}

void ApiRepliesTest::readsEveryKeyOfAPost()
{
    const Post post = listed(fullStatus);
    // The content ends at the NUL, so "cut" is gone, and the time loses its fraction without
    // rounding: 1700000000123.9 becomes 1700000000123.
    QCOMPARE(line(post.getStatusId(), post.getUid(), post.getNick(), post.getContent(), post.getCreateTime()),
             "5000000001|u1|张三|kept|1700000000123");
    QCOMPARE(line(post.getCountComment(), post.getReadCount(), post.getCountPraise(), post.getPraiseFlag()),
             "2|30|4|true");
    QCOMPARE(line(post.getInfoType(), post.getLinkShare().getTitle()), "5|link");
    // The address text runs from province through city to district, whatever the order of the keys
    // in the JSON.
    QCOMPARE(line(post.getAddress().getLatitude(), post.getAddress().getLongitude(), post.getAddress().getAddress(),
                  post.getAreaName()),
             "30.5|120.25|PCD|P;C;D");
    QCOMPARE(post.getPictureIds(), QStringList({"a", "b", "c"}));
    QCOMPARE(post.getPictureSizes(), QStringList({"10", "20", "30"}));
    // A picture has a size in pixels only if both width and height are given and not zero. The
    // others get an invalid QSize, so that the three picture lists keep equal length and matching
    // positions.
    QCOMPARE(post.getPictureRects(), QList<QSize>({QSize(), QSize(), QSize(5, 6)}));
    QCOMPARE(line(post.getPraiseList().value(0).getUid(), post.getPraiseList().value(0).getNick()), "u2|B");

    // CommentData takes uid and replyUid over just as the JSON names them; comments read as Post
    // records do not.
    const CommentData first = post.getCommentDataList().value(0);
    QCOMPARE(line(first.getId(), first.getUid(), first.getNick(), first.getReplyCMTId(), first.getReplyUid(),
                  first.getReplyNick(), first.getComment(), first.getCreate()),
             "7|u1|A|0|w|W|x|5");
    QCOMPARE(post.getCommentDataList().value(1).getCreate(), "0");
}

void ApiRepliesTest::missingAndOddValuesHaveTheirDefaults()
{
    // A null in the list still yields a post made of defaults.
    const Post blank = listed("null");
    QCOMPARE(line(blank.getStatusId(), blank.getCreateTime(), blank.getInfoType(), blank.getTopics()), "0|0|0|");
    // An empty topic list gives "-1", while a missing one, as in the null post, gives an empty
    // string.
    QCOMPARE(listed(R"({"topics":[]})").getTopics(), "-1");
    QCOMPARE(listed(R"({"create":-1})").getCreateTime(), "0");
    QCOMPARE(listed(R"({"audited":-1})").getAudited(), -1);
    QVERIFY(listed(R"({"praiseFlag":true})").getPraiseFlag());
    // The flag 2 counts as unset in the timeline but as set in the answer of updatecommentcount.
    QVERIFY(!listed(R"({"praiseFlag":2})").getPraiseFlag());
    QVERIFY(listed(R"({"praiseFlag":2})", "updatecommentcount").getPraiseFlag());
}

void ApiRepliesTest::aBadCardOrAddressSpoilsNothingElse_data()
{
    QTest::addColumn<QString>("value");
    // In turn: plain text, an array inside a string, an object inside a string whose members have
    // the wrong types, an object where a string is expected, and a number.
    for (const char* value : {R"("12 Main St")", R"("[1]")", R"("{\"t\":{},\"city\":[]}")", R"({"t":"x"})", "7"})
        QTest::newRow(value) << value;
}

void ApiRepliesTest::aBadCardOrAddressSpoilsNothingElse()
{
    QFETCH(QString, value);
    // arg() fills both places marked %1, so card and address are bad at once. The id and the
    // latitude around them must still arrive.
    const Post post = listed(QString(R"({"_id":3,"lat":1.5,"type":5,"info":%1,"address":%1})").arg(value));
    QCOMPARE(line(post.getStatusId(), post.getAddress().getLatitude(), post.getAddress().getAddress(),
                  post.getLinkShare().getTitle()),
             "3|1.5||");
}

void ApiRepliesTest::theTypeChoosesTheCard()
{
    // The same info holds a title key for each of the cards, so only the type decides which one is
    // filled. The result has one place per card: type 3 gives "||x||", and type 6, which has no
    // card, leaves all five empty.
    const auto titles = [this](int type) {
        const Post post = listed(
            QString(R"({"type":%1,"info":"{\"name\":\"x\",\"title\":\"x\",\"n\":\"x\",\"t\":\"x\"}"})").arg(type));
        return line(post.getTopicShare().getTopicName(), post.getServiceCard().getTitle(),
                    post.getVideoShare().getVideoName(), post.getVoteShare().getTitle(),
                    post.getLinkShare().getTitle());
    };
    QCOMPARE(QStringList({titles(1), titles(2), titles(3), titles(4), titles(5), titles(6)}),
             QStringList({"x||||", "|x|||", "||x||", "|||x|", "||||x", "||||"}));
}

void ApiRepliesTest::eachListReadsItsOwnKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stickyKey");
    QTest::addColumn<QStringList>("expected");
    // Sticky posts do not report isForum although the text sets it. Where both kinds are read, the
    // sticky posts come first.
    const QString sticky = "sticky body title essense topic comments approved";
    const QString ordinary = "body title isForum essense topic comments approved";

    // The timeline does not read the sticky list at all, so one post comes out of the two in the
    // answer.
    QTest::newRow("timeline") << "homeTimeline"
                              << "stickyStatuses" << QStringList{ordinary};
    QTest::newRow("square") << "getSquareList"
                            << "stickyStatuses" << QStringList{sticky, ordinary};
    // The key of the sticky list differs between calls: here and for the hot list it is the
    // singular form.
    QTest::newRow("essence") << "getForumEssenseStatus"
                             << "stickyStatus" << QStringList{sticky, ordinary};
    QTest::newRow("page") << "getdynamic"
                          << "stickyStatuses" << QStringList{sticky, "body title isForum essense topic comments"};
    QTest::newRow("hot") << "getHotStatus"
                         << "stickyStatus"
                         << QStringList{"sticky body comments approved",
                                        "body isForum essense topic comments approved"};
    QTest::newRow("counts") << "updatecommentcount"
                            << "stickyStatuses" << QStringList{"isForum essense topic comments"};
}

void ApiRepliesTest::eachListReadsItsOwnKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, stickyKey);
    // The same status stands in both lists, so any difference in the result comes from how the
    // list is read. The two texts are passed to one arg() call, which replaces both markers in a
    // single pass.
    answerData(name, QString(R"({"statuses":[%1],"%2":[%1]})").arg(fullStatus, stickyKey));
    QStringList keys;
    for (const Post& post : log.argument<Posts>())
        keys << optionalKeysOf(post);
    QTEST(keys, "expected");
}

void ApiRepliesTest::commentsAsRecordsNameTheirAuthors()
{
    // In these records replyUid is the author and uid the person answered, the reverse of what the
    // names suggest. Comment 8 is therefore by v and answers w. Comment 7 has no replyCMTId, so
    // its last two fields stay empty although the JSON has a uid.
    const QStringList expected{"7|w|W|x|5|0||", "8|v|V||0|7|w|W"};
    const auto lines = [](const Posts& comments) {
        return QStringList{commentLine(comments.value(0)), commentLine(comments.value(1))};
    };

    QCOMPARE(answerData("showbyid", fullStatus), "getDynamicByIdDone(true, 1, <5000000001>, 0)");
    // No "comments" here, because this call puts them into the list of comment records and not
    // into the CommentData list.
    QCOMPARE(optionalKeysOf(log.argument<Post>()), "body title essense topic");
    QCOMPARE(lines(log.argument<Post>().getCommentDynamicList()), expected);

    QCOMPARE(answerData("getcommentcontent", fullStatus), "getCommentContentDone(true, key, 55, 1, owner, [<>, <>])");
    QCOMPARE(lines(log.argument<Posts>()), expected);
}

void ApiRepliesTest::onlyATopicsPageHasAHeader()
{
    const QString data = R"({"_id":1,"name":"N","desc":"D","photoid":"p","topicPic":6,"partakeNum":-3,
        "admin":[{"userId":"a","nickName":"A"}],"statuses":[{"_id":2},{"_id":3}],"stickyStatuses":[{"_id":3}]})";
    // Post 3 is sticky and also in the ordinary list; it is reported twice, as nothing removes
    // duplicates. The topic is 9 and not the _id 1 of the answer.
    QCOMPARE(answerData("gettopicdynamic", data), "getDynamicDone(true, 9, 2, 1, [<3>, <2>, <3>], <9>, 0)");
    // The negative number of participants becomes 0, and the one photo serves as both photo and
    // head photo.
    QCOMPARE(topicLine(log.argument<TopicData>()), "9|N|D|p|p|0|none|false|a=A");
    QCOMPARE(log.argument<TopicData>().getTopicPic(), "6");

    answerData("getdynamic", data);
    // The same data leaves the header at its defaults when the answer belongs to a plain page.
    QCOMPARE(topicLine(log.argument<TopicData>()), "|||||0|none|false|");
}

void ApiRepliesTest::topicsCarryTheClassOfTheirList()
{
    const QString topic = R"({"_id":4,"name":"N","desc":"D","photoid":"p","partakeNum":12,"recommended":1,
        "admin":[{"userId":"a","nickName":"A"},{"userId":"b"}]})";
    const auto read = [&](const char* name) {
        answerData(name, R"({"topics":[)" + topic + "]}");
        return topicLine(log.argument<Topics>().value(0));
    };
    // Only this list reads the recommendation and the administrators. The class differs as well:
    // "-1" here, "none" for search and hot topics, and empty for the latest ones.
    QCOMPARE(read("gettopiclistbyid"), "4|N|D|p|p|12|-1|true|a=A,b=");
    QCOMPARE(read("searchtopic"), "4|N|D|p|p|12|none|false|");
    QCOMPARE(read("getHotTopics"), "4|N|D|p|p|12|none|false|");
    QCOMPARE(read("latesttopic"), "4|N|D|p|p|12||false|");

    const QString classes =
        R"({"classifyList":[{"_id":1,"name":"C","topicList":[%1]},{"_id":2},{"_id":3,"topicList":[%1]}]})";
    // The topics of all classes arrive as one flat list beside the list of classes. Class 2 has no
    // topics but is still reported.
    QCOMPARE(answerData("getclasslist", classes.arg(topic)), "getTopicClassDone(true, 1, [<1>, <2>, <3>], [<4>, <4>])");
    QCOMPARE(log.argument<QList<TopicClassData>>().value(0).getClassName(), "C");
    // The second topic in the flat list comes from class 3, and carries that id because it would
    // otherwise not show where it belongs.
    QCOMPARE(topicLine(log.argument<Topics>().value(1)), "4|N|D|p|p|12|3|false|");
}

void ApiRepliesTest::readsNotices()
{
    answerData("getnoticecontent", R"({"notices":[
        {"_id":1,"statusId":2,"statusUid":"o","cmtId":3,"type":4,"from":"f","fnick":"F","uid":"u","nick":"U",
         "content":"post","comment":"said","create":9,"deleted":true,"statusType":"4","info":"{\"vid\":\"17\"}",
         "picture":{"photoid":"p"}},
        {"statusType":"vote","info":"{\"vid\":\"17\"}","picture":{}},
        {"statusType":2}]})");
    const Posts notices = log.argument<Posts>();
    // A failed size check leaves the function here, which the plain indexing below depends on.
    QCOMPARE(notices.size(), 3);
    // The author is taken from "from" and "fnick", while uid and nick go to the person answered.
    QCOMPARE(commentLine(notices[0]), "3|f|F|said|9||u|U");
    const auto rest = [](const Post& notice) {
        return line(notice.getNoticeId(), notice.getStatusId(), notice.getStatusUid(), notice.getNoticeType(),
                    notice.getContent(), notice.getDeleted(), notice.getInfoType(), notice.getVoteShare().getVoteId(),
                    notice.getPictureIds().size(), notice.getPictureIds().value(0));
    };
    QCOMPARE(rest(notices[0]), "1|2|o|4|post|true|4|17|1|p");
    // A type that is not a number becomes 0, so the vote card is not read even though its text is
    // there. An empty picture object still counts as one picture, with an empty id.
    QCOMPARE(rest(notices[1]), "0|0||0||false|0||1|");
    QCOMPARE(rest(notices[2]), "0|0||0||false|2||0|");
}

void ApiRepliesTest::completesWhatWasSent()
{
    // The answer holds only the new id and the time; all other fields of the record come from the
    // request that was sent. The fraction of the time is dropped again, 12.5 giving 12.
    QCOMPARE(answerData("publishdynamic", R"({"statusId":81,"createTime":12.5})"),
             "publishDynamicDone(true, 0, 1, <81>)");
    const Post post = log.argument<Post>();
    QCOMPARE(line(post.getUid(), post.getNick(), post.getTitle(), post.getContent(), post.getTopics(),
                  post.getCreateTime(), post.getInfoType(), post.getVoteShare().getVoteId()),
             "me|我|T 1|a&b 中|9|12|4|17");
    QCOMPARE(post.getPictureIds() + post.getPictureSizes(), QStringList({"a", "b", "1", "2"}));
    QCOMPARE(post.getPictureRects(), fullRequest().getPicRects());
    QCOMPARE(post.getAudited(), 1);

    QCOMPARE(answerData("commentdynamic", R"({"cmtId":99,"createTime":13})"),
             "commentDynamicDone(true, 0, 1, key, 55, <>)");
    // Id and time are those of the answer; the text, the author and the comment replied to are
    // those sent.
    QCOMPARE(commentLine(log.argument<Post>()), "99|me|我|a&b 中|13|66|you|你");
    QCOMPARE(log.argument<Post>().getStatusUid(), "owner");

    answerData("getLatestStatusId", R"({"statusId":5000000812})");
    QCOMPARE(log.argument<Post>().getLatestStatusId(), 5000000812);
}

void ApiRepliesTest::readsVotes()
{
    // The code 1024 inside a vote is a plain field of the record, not a refusal of the call.
    const QString json = R"({"id":"v","code":1024,"voteTitle":"T","userId":7,"userName":"U","partakeNum":3,
        "createTime":1700000000000,"endTime":1800000000000,"voteType":4,"sharingMode":true,"voteResType":5,
        "voteSubType":6,"voteStatus":2,"voteNum":8,"anonYmous":true,"userSubStatus":true,"companyCode":"C",
        "sublist":[{"optionId":1,"title":"O","objectId":"p","selectNum":9,"totalPercentage":"50","optionSelect":1}]})";
    const auto voteLine = [](const VoteInfoData& vote) {
        const VoteOptionData option = vote.getSublist().value(0);
        return line(vote.getVoteTitle(), vote.getUserId(), vote.getUserName(), vote.getPartakeNum(),
                    vote.getCreateTime(), vote.getEndTime(), vote.getVoteType(), vote.getSharingMode(),
                    vote.getVoteResType() + 0, vote.getVoteSubType() + 0, vote.getVoteStatus(), vote.getVoteNum(),
                    vote.getAnonYmous(), vote.getUserSubStatus(), vote.getCompanyCode(), option.getOptionId(),
                    option.getTitle(), option.getObjectId(), option.getSelectNum(), option.getTotalPercentage(),
                    option.getOptionSelect());
    };
    const QString expected = "T|7|U|3|1700000000000|1800000000000|4|true|5|6|2|8|true|true|C|1|O|p|9|50|true";

    QCOMPARE(answer("getVotelist", R"({"count":31,"result":[)" + json + "]}"),
             "getVoteListFinished(true, 3, 2, 10, 31, [<v>])");
    QCOMPARE(voteLine(log.argument<QList<VoteInfoData>>().value(0)), expected);
    QCOMPARE(log.argument<QList<VoteInfoData>>().value(0).getCode(), 1024);

    for (const char* name : {"getVoteInfo", "sendVoteResult"}) {
        // The two calls have differently named signals, so only the common end is compared. The id
        // is 17 and not the "v" of the answer, which the vote list does report.
        QVERIFY(answerData(name, json).endsWith("Finished(true, 17, <17>)"));
        QCOMPARE(voteLine(log.argument<VoteInfoData>()), expected);
        QVERIFY(answer(name, R"({"code":1})").endsWith("Finished(false, 17, <17>)"));
        // Even a refused call hands over a vote, with its status set to 3.
        QCOMPARE(log.argument<VoteInfoData>().getVoteStatus(), 3);
    }

    answer("queryVoteUser", R"({"result":[{"userId":"u","objectId":"p","userName":"U","subTime":1700000000000}]})");
    const auto voter = log.argument<QList<VoteOptionSelectInfo>>().value(0);
    QCOMPARE(line(voter.getUserId(), voter.getObjectId(), voter.getUserName(), voter.getSubTime()),
             "u|p|U|1700000000000");
}

void ApiRepliesTest::listsTheFavouritesThatHaveAType()
{
    // An entry without a favoriteType is left out, so code 2 is missing. An unknown type is kept,
    // and so is an entry whose pictures have the wrong form. The total of 40 is the service's
    // figure, not the number of entries listed.
    QCOMPARE(answer("getlisturl", R"({"totalCount":40,"favoriteList":[
                 {"favoriteCode":1,"favoriteType":"webMessage","content":{"t":"中"}}, {"favoriteCode":2},
                 {"favoriteCode":3,"favoriteType":"new"},
                 {"favoriteCode":4,"favoriteType":"dynamicMessage","content":{"pictures":"odd"}}]})"),
             "getFavoriteListFinished(true, 1, 20, 40, [<1>, <3>, <4>])");
    QCOMPARE(log.argument<QList<FavoriteData>>().value(0).getWebLink().getTitle(), "中");
}

MURMEL_TEST_MAIN(ApiRepliesTest)
#include "ApiRepliesTest.moc"
