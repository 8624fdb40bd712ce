#include "feed/CommentValues.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/HtmlTemplate.h"
#include "feed/NoticeValues.h"
#include "feed/PictureList.h"
#include "feed/PostValues.h"
#include "feed/PraiseLine.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

namespace {

const QString downloadKey = "/ImFile/downloadPointUrl";
// Milliseconds. It is the upper bound for waits on real transfers, which normally end much sooner.
constexpr int patience = 30'000;

QString userFile(const QString& relativePath)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + relativePath;
}

QString urlOf(const QString& path)
{
    return CommonFun::toEncodedFileUrl(path);
}

/// One feed's share of the code under test.
struct Feed
{
    // The context is built from downloads, so downloads must be declared, and thereby constructed,
    // before it. Swapping the two members would hand over an object that does not exist yet.
    explicit Feed(const FeedOptions& options)
        : downloads(options)
        , context{options, {.accent = "#111111", .button = "#222222", .name = "#333333"}, downloads}
    {
    }

    QString post(const DynamicResponseData& post, const QString& markup, TextForm form = TextForm::Shortened) const
    {
        // The template file is written once, at the first call, and then shared by all feeds in
        // the process.
        static const HtmlTemplate box(writeFile(QDir::home().filePath("box.html"), "@ID@:@IMG_LIST@"));
        return postValues(post, post.getPraiseList(), form, box, context).fillIn(markup).toString();
    }

    QString comment(const DynamicResponseData& comment, const QString& markup) const
    {
        return commentValues(comment, "element", "status", "owner", context).fillIn(markup).toString();
    }

    QString notice(const DynamicResponseData& notice, const QString& markup) const
    {
        return noticeValues(notice, context).fillIn(markup).toString();
    }

    /// Lets a second pass for the queues. False when none of them runs.
    bool tick() const
    {
        // A queue's timer is recognised by its parent and its interval of one second; other timers
        // among the children are left alone. Whether a queue runs is judged before its timeout is
        // delivered, so a tick that finds the queue empty and stops it still returns true.
        bool running = false;
        for (QTimer* timer : downloads.findChildren<QTimer*>()) {
            if (qobject_cast<PacedQueue*>(timer->parent()) && timer->isActive() && timer->interval() == 1000)
                running = QMetaObject::invokeMethod(timer, "timeout");
        }
        return running;
    }

    // Whatever child is not a queue is taken for a running transfer. Giving FeedDownloads a child
    // of another kind would shift this count.
    int transferCount() const { return downloads.children().size() - downloads.findChildren<PacedQueue*>().size(); }

    FeedDownloads downloads;
    RenderContext context;
};

/// A post with every card, all naming their files so. The kind picks the one that is shown.
DynamicResponseData postWithCard(CardKind kind, const QString& fileName)
{
    // All cards are filled in, so a test can tell that the kind, and not the presence of data,
    // decides what is shown. The ids of the video and its preview carry suffixes, which the
    // expected requests do not have.
    TopicShareData topic;
    topic.setTopicId("t1");
    topic.setTopicName("<News>");
    topic.setPartakeNum("5");
    topic.setPhotoId(fileName);
    ServiceCardData service;
    service.setContent("content");
    service.setPlink("http://p");
    service.setImage(fileName);
    VideoShareData video;
    video.setVideoId("clip.mp4");
    video.setVideoName(fileName + ".mp4");
    video.setPreviewId("still.jpg");
    video.setPreviewName(fileName + ".jpg");
    VoteShareData vote;
    vote.setTitle("<b>");
    vote.setCreatorId("10001");
    vote.setShareMode(true);
    LinkShareData link;
    link.setImage(fileName);

    DynamicResponseData post = makePost("1");
    post.setCardKind(kind);
    post.setTopicShare(topic);
    post.setServiceCard(service);
    post.setVideoShare(video);
    post.setVoteShare(vote);
    post.setLinkShare(link);
    return post;
}

} // namespace

class FeedRenderingTest : public QObject
{
    Q_OBJECT

    /// Each download that was asked for, as its object id with "*" for a thumbnail.
    QStringList fetched() const
    {
        // Ids come in the order of the requests. A post that needs thumbnail and picture of "a"
        // gives "a*" and "a".
        QStringList ids;
        for (const standin::Request& request : m_services.server.requests(downloadKey))
            ids.append(request.field("objectId") + (request.field("isThumbnail") == "true" ? "*" : ""));
        return ids;
    }

private slots:
    void initTestCase()
    {
        introduceSelf();
        // This contact is the one person whose name can be looked up when a record has "null" as
        // its nick.
        FriendData known = makeContact("8", "Known");
        TestHost::instance().context().setContactMap({{known.getUserJid(), known}});
    }

    void init()
    {
        // Events still pending from the test before are handled first, so that they cannot add
        // requests after the logs are cleared.
        QCoreApplication::processEvents();
        m_services.server.reset();
        TestHost::instance().clearRequests();
        // With everyone a friend, rendering asks for no strangers' cards unless a test changes
        // this answer.
        TestHost::instance().answer(HostRequest::IsFriend, true);
        // A picture left on disk would be shown at once and not fetched, which would change the
        // outcome of the next test.
        for (const char* folder : {"dynamic", "picRec", "VideoMsgRec"})
            QDir(userFile(folder)).removeRecursively();
    }

    void aPostShowsItsAuthorAsText()
    {
        const Feed feed(momentsOptions);
        const QString markup = "@NICKNAME@|@CHAT_DISPLAY@|@DELETE_DIPLAY@|@COMMNET_NICKNAME@";
        DynamicResponseData post = makePost("1");
        // The nick looks like a placeholder, a format argument and a tag in one. It must come out
        // as text, with neither @DYNAMIC_CONTENT@ nor %1 filled in a second time.
        post.setNick("@DYNAMIC_CONTENT@ '<%1>");
        QCOMPARE(feed.post(post, markup), "@DYNAMIC_CONTENT@ &#39;&lt;%1&gt;|block|none|Me");
        // The server's "null" stands for a missing nick, so the name comes from the contact with
        // id 8.
        post.setUid("8");
        post.setNick("null");
        QCOMPARE(feed.post(post, markup), "Known|block|none|Me");
        // This is the user's own id: one's own post offers deletion instead of a chat.
        post.setUid("10001");
        QCOMPARE(feed.post(post, "@CHAT_DISPLAY@|@DELETE_DIPLAY@"), "none|block");
    }

    void aLongTextIsShortenedExceptInDetail()
    {
        const Feed feed(momentsOptions);
        const QString markup = "@HREF_DISPLAY@|@TEXTAREA_DISPLAY@|@DYNAMIC_CONTENT@|@DYNAMIC_CONTENT2@";
        const QString text(300, 'a');
        // The first text is itself a placeholder and must survive. @DYNAMIC_CONTENT2@ stays
        // unfilled here because just a shortened text sets it.
        QCOMPARE(feed.post(makePost("1", "@ID@"), markup), "none|none|@ID@|@DYNAMIC_CONTENT2@");
        // Of the 300 characters, 274 are kept and six dots follow; the whole text goes into the
        // second placeholder.
        QCOMPARE(feed.post(makePost("1", text), markup), "dispaly|none|" + text.left(274) + "......|" + text);
        QCOMPARE(feed.post(makePost("1", text), markup, TextForm::Whole),
                 "none|@TEXTAREA_DISPLAY@|" + text + "|@DYNAMIC_CONTENT2@");
        QCOMPARE(feed.post(makePost("1", QString(6, '\n')), "@HREF_DISPLAY@"), "none");
    }

    void countsAreShownAsEachFeedWants_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("moments");
        QTest::addColumn<QString>("forum");

        // Three comments are shown without being asked for, so the link for more counts the rest:
        // 4 gives 1 and 12 gives 9. Nought appears as empty text, except in the read count of the
        // moments feed.
        QTest::newRow("0") << 0 << "|||none|520px"
                           << "20|0dynamicRead"
                           << "170|";
        QTest::newRow("3") << 3 << "3|3|||520px"
                           << "26|3dynamicRead"
                           << "162|3";
        QTest::newRow("4") << 4 << "4|4|withmore1commentnumclick||670px"
                           << "26|4dynamicRead"
                           << "162|4";
        // The count is also the number of pictures, and it sets the width of their box: nine take
        // 520px like three, while 4 and 12 take 670px.
        QTest::newRow("9") << 9 << "9|9|withmore6commentnumclick||520px"
                           << "26|9dynamicRead"
                           << "162|9";
        // The arrow moves with the number of digits: from one digit to two it goes from 26 to 32
        // in moments and from 162 to 164 in the forum.
        QTest::newRow("12") << 12 << "12|12|withmore9commentnumclick||670px"
                            << "32|12dynamicRead"
                            << "164|12";
        QTest::newRow("10000") << 10000 << "10000|10000|withmore9997commentnumclick||670px"
                               << "44|10000dynamicRead"
                               << "168|10000";
    }

    void countsAreShownAsEachFeedWants()
    {
        QFETCH(int, count);
        DynamicResponseData post = makePost("1");
        post.setCountComment(count);
        post.setCountPraise(count);
        post.setReadCount(count);
        // The ids are empty strings. They are enough for the box width, which depends on the
        // count, and name no picture to fetch.
        post.setPictureIds(QVector<QString>(count).toList());
        QTEST(Feed(momentsOptions).post(post, "@P_COUNT@|@C_COUNT@|@Comment_Count@|@ARROW_DISPLAY@|@IMGBOX_WIDTH@"),
              "common");
        QTEST(Feed(momentsOptions).post(post, "@ARROW_COUNT@|@READ_COUNT@"), "moments");
        QTEST(Feed(forumOptions).post(post, "@ARROW_COUNT@|@READ_COUNT@"), "forum");
    }

    void aLocationLinksToTheMap()
    {
        DynamicResponseData post = makePost("1");
        QCOMPARE(Feed(momentsOptions).post(post, "@ADDRESS_DISPLAY@"), "none");

        AddressData place;
        place.setLatitude(32.0615367);
        place.setLongitude(118.791562);
        place.setAddress("A&B #1");
        post.setAddress(place);
        // Values in the address are percent-encoded, so & becomes %26 and # becomes %23 and
        // neither ends its parameter. The separators themselves are escaped once more as &amp;
        // because the address sits in HTML.
        const QString rest = "&amp;title=Tom%E7%9A%84%E4%BD%8D%E7%BD%AE&amp;content=A%26B%20%231&amp;output=html";
        // The moments feed gives the coordinates in single precision: the float nearest to
        // 32.0615367 prints as 32.061535, and 118.791562 becomes 118.791565. The forum keeps the
        // double and rounds to 32.061537.
        QCOMPARE(Feed(momentsOptions).post(post, "@ADDRESS_DISPLAY@|@LOCATION@|@ADDRESS_HREF@"),
                 "block|A&amp;B #1|http://map.murmel.invalid/marker?location=32.061535,118.791565" + rest);
        QVERIFY(Feed(forumOptions).post(post, "@ADDRESS_HREF@").endsWith("=32.061537,118.791562" + rest));
    }

    void thePraiseLineNamesTwentyPeople()
    {
        const Feed moments(momentsOptions);
        const Feed forum(forumOptions);
        QVERIFY(praiseNamesHtml({}, 3, moments.context).isEmpty());
        // The name appears both in the link and as its text. In both places the quote is escaped,
        // while %2 and @UID@ pass through without being taken for arguments or placeholders.
        QCOMPARE(praiseNamesHtml({makePraise("7", "'%2@UID@")}, 1, forum.context).toString(),
                 "<span style='color:#111111;width: 20px;height: 30px;font-family:\"korvelimiconfont\";font-size:14px;"
                 "line-height: 30px;text-align:center' class='uniteColor'>&#xe601; </span>"
                 "<a id='7' onfocus='this.blur()' name='nickname_7' href='dynamic://firendlink//7|&#39;%2@UID@' "
                 "class='uniteColor' style='color:#333333;font-size:14px;'>&#39;%2@UID@</a>");

        const QList<PraiseData> many = QVector<PraiseData>(25, makePraise("7", "Tom")).toList();
        const QString line = praiseNamesHtml(many, 25, moments.context).toString();
        // Twenty of the 25 people are named, which makes 19 separators; a closing word then stands
        // for the rest.
        QCOMPARE(line.count("</a>、<wbr><a "), 19);
        QVERIFY(line.endsWith("</a><span class='uniteColor' style='color:#111111;font-size:14px'>等</span>"));
        QVERIFY(praiseNamesHtml(many, 25, forum.context).toString().endsWith(">andSoOn</span>"));
        // Exactly twenty names fit, so the line ends with the last link and has no closing word.
        QVERIFY(praiseNamesHtml(many.mid(0, 20), 20, moments.context).toString().endsWith("</a>"));

        QVERIFY(praiseNamesHtml({makePraise("8", "null")}, 1, moments.context).toString().endsWith(">Known</a>"));
        QTRY_COMPARE(TestHost::instance().requests(HostRequest::RequestHeadImages).size(), 1);
    }

    void aCommentNamesWhomItAnswers()
    {
        const Feed feed(momentsOptions);
        const QString markup = "@NICKNAME@|@DELETECOMMENT_DISPLAY@|@COMMENT_DISPLAY@|@REPLAYNICK@|@COMMENT_CONTENT@";
        DynamicResponseData comment = makePost({});
        comment.setComment("<script>");
        comment.setNick("@COMMENT_CONTENT@");
        comment.setReplyCMTId("0");
        // A reply id of "0" means that nobody is answered, so the reply part stays empty. In the
        // content just the opening bracket is escaped, unlike in a nick, where the closing one is
        // too.
        QCOMPARE(feed.comment(comment, markup), "@COMMENT_CONTENT@|none|inline-block||&lt;script>");

        // The user's own comment can be deleted but not answered. The nick is "null" and this id
        // is not among the contacts, so the id itself is shown.
        comment.setUid("10001");
        comment.setNick("null");
        comment.setReplyCMTId("5");
        comment.setReplyUid("9");
        comment.setReplyNick("A'");
        QCOMPARE(feed.comment(comment, markup),
                 "10001|inline-block|none|response<a onfocus='this.blur()' name='nickname_9' class='uniteColor' "
                 "href='dynamic://firendlink//9|A&#39;' style='color:#333333;'>A&#39;</a>|&lt;script>");

        // The time goes in as milliseconds since the epoch, built from local time so that the
        // expected text holds in any time zone. The forum shows the age in years instead.
        comment.setCreateTime(QString::number(QDateTime(QDate(2001, 2, 3), QTime(4, 5)).toMSecsSinceEpoch()));
        QCOMPARE(feed.comment(comment, "@COMMENT_TIME@"), "2001-02-03 04:05");
        QVERIFY(Feed(forumOptions).comment(comment, "@COMMENT_TIME@").endsWith("年前"));
    }

    void theFirstThreeCommentsAreShownUnderTheirAuthors()
    {
        CommentData embedded;
        // In comments embedded in a post, the two nicks are the other way round: the reply nick is
        // the author's. firstComments swaps them, so its results can be rendered like any other
        // comment.
        embedded.setReplyNick("Author");
        embedded.setNick("Addressee");
        embedded.setReplyCMTId("5");
        DynamicResponseData post = makePost("1");
        post.setCommentDataList({embedded, embedded, embedded, embedded});

        const QList<DynamicResponseData> comments = firstComments(post);
        QCOMPARE(comments.size(), 3);
        QCOMPARE(comments.first().getNick(), "Author");
        QCOMPARE(comments.first().getReplyNick(), "Addressee");
    }

    void aNoticeSumsUpItsPost()
    {
        const Feed feed(momentsOptions);
        const QString markup = "@VEDIO_NOTICE@|@VOTEIMG_DISPLAY@|@DYNAMIC_CONTENT@";
        QCOMPARE(feed.notice(postWithCard(CardKind::Topic, "a"), markup), "none|none|shareTopictopic:&lt;News&gt;");
        // The service card's content is not part of the summary; the text ends after the label.
        QCOMPARE(feed.notice(postWithCard(CardKind::Service, "a"), markup), "none|none|shareTopicarticle:");
        QCOMPARE(feed.notice(postWithCard(CardKind::Link, "a"), markup), "none|none|shareTopicnetworkLink:");
        QCOMPARE(feed.notice(postWithCard(CardKind::Vote, "a"), markup).remove('\n'), "none||&lt;b&gt;");
        // A notice needs just the preview of a video, so "still" is fetched and the clip is not.
        // The preview's image stays hidden while it is not on disk.
        QCOMPARE(feed.notice(postWithCard(CardKind::Video, "a"), markup + "@VEDIO_PID@|@VEDIOIMG_DISPLAY@"),
                 "|none|still|none");
        QTRY_COMPARE_WITH_TIMEOUT(fetched(), QStringList{"still"}, patience);

        DynamicResponseData notice = makePost("1", "abc\ndef");
        notice.setNoticeId("n");
        notice.setComment("www.a.cn");
        // The id joins the notice's own id and that of the post, "n" and "1". The content ends at
        // the first line break, with dots for the rest.
        QCOMPARE(feed.notice(notice, "@ID@|@DYNAMIC_CONTENT@"), "n1|abc......");
        QVERIFY(feed.notice(notice, "@COMMENT_CONTENT@").startsWith("<a unusehref="));
        notice.setDeleted(true);
        notice.setPictureIds({"p", "q"});
        // Of the two pictures the first alone stands for the post, and the deletion note replaces
        // the comment's text.
        QCOMPARE(feed.notice(notice, "@DYNAMIC_CONTENT@|@COMMENT_CONTENT@"),
                 "<img style='margin-top:5px;margin-right:5px;' id ='p' name ='p' src='./images/loading.gif' "
                 "onload=\"javascript:loadNoticePic(this);\"/>|"
                 "<span style='background-color:rgb(194,194,194);'>commentdelete</span>");
    }

    void aLoadingPictureHasItsFinalSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("isLong");

        // Pictures are scaled so that the longer side is 256: 1000 by 500 gives 128 for the
        // height, and 600 by 900 gives 256 * 600 / 900 = 170.667 for the width.
        QTest::newRow("wide") << QSize(1000, 500) << "width:256px;height:128px" << false;
        QTest::newRow("tall") << QSize(600, 900) << "width:170.667px;height:256px" << false;
        // A size below the minimum is raised to 36 by 50, each side for itself, so the ratio may
        // change.
        QTest::newRow("tiny") << QSize(20, 30) << "width:36px;height:50px" << false;
        // A picture counts as long from four times its width: 1200 / 300 is 4, while 1199 falls
        // just short.
        QTest::newRow("long") << QSize(300, 1200) << "width:64px;height:256px" << true;
        QTest::newRow("nearly long") << QSize(300, 1199) << "width:64.0534px;height:256px" << false;
        // Without a size to go by, the loading tile still has one, however small.
        QTest::newRow("no width") << QSize(0, 1000) << "width:36px;height:50px" << false;
    }

    void aLoadingPictureHasItsFinalSize()
    {
        QFETCH(QSize, size);
        QFETCH(QString, style);
        QFETCH(bool, isLong);
        Feed feed(momentsOptions);
        // The last argument also closes the style attribute and the tag, so the label for long
        // pictures can be the text of the same element.
        QCOMPARE(pictureItemsHtml({"p"}, {size}, feed.downloads).toString(),
                 QString("<div id = 'p' name = 'p' class='single' style='background-image:url(./images/loading.gif);%1'"
                         " trueWidth='%2' trueHeight='%3' onclick=\"showThisPic(this)\" "
                         "oncontextmenu=\"showThisMenu(this)\"><i class='iconTag' style='display:%4</i></div>")
                     .arg(style, QString::number(size.width()), QString::number(size.height()),
                          isLong ? "inline-block'>longpic" : "none'>"));
    }

    void aTileHasASizeAndNoPlaceholderWhateverIsOnDisk_data()
    {
        QTest::addColumn<bool>("forum");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QString>("shown");
        // A thumbnail that failed and a full picture that came on the second try.
        QTest::newRow("moments, full picture only")
            << false << "full" << QList<QSize>{{600, 300}} << "width:256px;height:128px";
        // No size is passed in this row, so the expected 256 by 128 has to come from the 600 by
        // 300 picture on disk.
        QTest::newRow("forum, full picture only") << true << "full" << QList<QSize>{} << "width:256px;height:128px";
        QTest::newRow("moments, loading without a size") << false << "" << QList<QSize>{} << "width:36px;height:50px";
        QTest::newRow("forum, loading without a size") << true << "" << QList<QSize>{} << "width:36px;height:50px";
    }

    void aTileHasASizeAndNoPlaceholderWhateverIsOnDisk()
    {
        QFETCH(bool, forum);
        QFETCH(QString, onDisk);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QString, shown);
        Feed feed(forum ? forumOptions : momentsOptions);
        if (onDisk == "full")
            writeFile(userFile("dynamic/p.jpg"), pngOfSize(600, 300));
        const QString single = pictureItemsHtml({"p"}, sizes, feed.downloads).toString();
        QVERIFY2(single.contains(shown), qPrintable(single));
        // A placeholder still in the markup means that some path through the rendering forgot to
        // fill it.
        QVERIFY2(!single.contains(QRegularExpression("@[A-Za-z_][A-Za-z0-9_]*@")), qPrintable(single));
        // Two pictures take the other layout, the box, which has markup of its own to check.
        const QString box = pictureItemsHtml({"p", "q"}, sizes, feed.downloads).toString();
        QVERIFY2(!box.contains(QRegularExpression("@[A-Za-z_][A-Za-z0-9_]*@")), qPrintable(box));
        const QString notice = noticePictureHtml("p", feed.downloads).toString();
        QVERIFY2(!notice.contains('@'), qPrintable(notice));
    }

    void picturesOnDiskAreShownAtOnce()
    {
        Feed feed(momentsOptions);
        // A thumbnail is named after its picture, with the size and the suffix appended. The id
        // has no suffix and gets .jpg.
        const QString thumbnail = writeFile(userFile("dynamic/a b').jpg.256x256_100.jpg"), pngOfSize(100, 40));
        const QString full = writeFile(userFile("dynamic/c.png"), pngOfSize(10, 10));
        QCOMPARE(FeedFiles::picturePathOfThumbnail(thumbnail), userFile("dynamic/a b').jpg"));
        QCOMPARE(FeedFiles::picturePathOfThumbnail(full), "");

        const QString single = pictureItemsHtml({"a b')"}, {}, feed.downloads).toString();
        // Space, quote and bracket are percent-encoded, since the last two could end the url() or
        // the style around it. The height of 40 is raised to the minimum of 50.
        QVERIFY(single.contains("/a%20b%27%29.jpg.256x256_100.jpg);width:100px;height:50px'"));

        const QString box =
            pictureItemsHtml({"", ".png", "../x", "c.png"}, {{1, 1}, {2, 2}, {3, 3}, {4, 5}}, feed.downloads)
                .toString();
        QCOMPARE(box.count("<div"), 1);
        QVERIFY(box.contains("class='box' style='background-image:url(" + urlOf(full) + ")' trueWidth='4'"));
        // Nothing was missing on disk, so nothing may have been queued.
        QVERIFY(!feed.tick());
    }

    void missingPicturesAreFetchedOneATick()
    {
        m_services.files.put("a", pngOfSize(600, 300));
        m_services.files.put("b", pngOfSize(600, 300));
        Feed feed(momentsOptions);
        QSignalSpy ready(&feed.downloads, &FeedDownloads::signal_pictureReady);
        // The id "a" occurs twice but must be queued once.
        pictureItemsHtml({"a", "b.png", "a"}, {}, feed.downloads);
        // Nothing starts before the first tick, and then each tick starts one transfer. The third
        // finds the queue empty and stops it, so a fourth one reports that nothing runs.
        for (const int started : {0, 1, 2}) {
            QCOMPARE(feed.transferCount(), started);
            QVERIFY(feed.tick());
        }
        QVERIFY(!feed.tick());

        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, patience);
        QVERIFY(fetched().contains("a*") && fetched().contains("b*") && fetched().size() == 2);
        QCOMPARE(FeedFiles::pictureSize(userFile("dynamic/a.jpg.256x256_100.jpg")), QSize(256, 128));
        // The signal repeats the id as it was asked for, with its suffix, although the server is
        // asked for plain "b".
        QVERIFY(ready.contains({"b.png", userFile("dynamic/b.png.256x256_100.png")}));
    }

    void theForumFetchesTheFullPictureToo()
    {
        m_services.files.put("a.tmp", pngOfSize(600, 300));
        Feed feed(forumOptions);
        QSignalSpy original(&feed.downloads, &FeedDownloads::signal_originalPictureReady);
        // Just the last suffix is cut off, so the server is asked for "a.tmp".
        feed.downloads.downPic("a.tmp.png", true);
        QVERIFY(original.wait(patience));
        QCOMPARE(fetched(), QStringList({"a.tmp*", "a.tmp"}));
        QCOMPARE(FeedFiles::pictureSize(userFile("dynamic/a.tmp.png")), QSize(600, 300));
    }

    void aFailedThumbnailGetsOneSecondTry()
    {
        m_services.files.put("a", pngOfSize(600, 300));
        Feed feed(momentsOptions);
        QSignalSpy ready(&feed.downloads, &FeedDownloads::signal_pictureReady);
        const auto failure = standin::Reply::redirect(m_services.server.url("/no/such"));
        // The script makes the first request fail by sending it to a page that does not exist; the
        // second is answered normally.
        m_services.server.script(downloadKey, failure);
        feed.downloads.downPic("a", true);
        QVERIFY(ready.wait(patience));
        // The second try asks for the full picture, so the path that is reported is not that of a
        // thumbnail.
        QCOMPARE(ready.first().last(), userFile("dynamic/a.jpg"));

        feed.downloads.downPic("absent", true);
        // Waiting until no transfer is left makes sure that a third attempt would have shown up in
        // the list below.
        QTRY_VERIFY_WITH_TIMEOUT(fetched().contains("absent") && feed.transferCount() == 0, patience);
        QCOMPARE(fetched(), QStringList({"a*", "a", "absent*", "absent"}));
    }

    void onlyThePostsOwnCardIsShown()
    {
        const Feed feed(momentsOptions);
        const QString sections = "@TOPIC_DIPLAY@|@SERVICE_DIPLAY@|@VEDIO_DIPLAY@|@VOTE_DIPLAY@|@LINKSHARE_DIPLAY@";
        QCOMPARE(feed.post(postWithCard(CardKind::None, "a"), sections), "none|none|none|none|none");
        // The vote's creator is the user, hence "me" instead of a name. The shown section has an
        // empty display value, the hidden ones "none".
        QCOMPARE(
            feed.post(postWithCard(CardKind::Vote, "a"), sections + "|@VOTE_NAME@|@VOTE_DESCRIBE@|@VOTE_SHAREMODE@"),
            "none|none|none||none|&lt;b&gt;|me|1");
    }

    void cardPicturesAreFetchedOnceAndThenShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("after");

        // Until a card's own picture is there, a picture shipped with the application takes its
        // place.
        const QString images = QCoreApplication::applicationDirPath() + "/Resources/images/";
        const QString topicDefault = urlOf(images + "Dynamic/head_icon_hot_topic.png");
        const QString cardDefault = urlOf(images + "favorite/serviceMsgPicFailed.png");
        QTest::newRow("topic") << 1 << "@TOPIC_NAME@|@TOPIC_COUNT@|@TOPIC_HEAD_NAME@|@TOPIC_HEAD@"
                               << "#&lt;News&gt;#|5讨论|a|" + topicDefault << QStringList{"a"}
                               << QStringList{"dynamic/a.jpg"} << "@TOPIC_HEAD_NAME@|";
        QTest::newRow("service") << 2 << "@SERVICE_CONTENT@|@SERVICE_LINK@|@SERVICE_HEAD_NAME@|@SERVICE_HEAD@"
                                 << "content|http://p|a|" + cardDefault << QStringList{"a"}
                                 << QStringList{"picRec/a.png"} << "@SERVICE_HEAD_NAME@|";
        // The preview comes first among the files because the last check looks for the first one.
        // A video has no default picture, so @VEDIO_HEAD@ stays unfilled while the preview is
        // missing.
        QTest::newRow("video") << 3 << "@VEDIO_ID@|@VEDIO_PID@|@VEDIO_PATH@|@VEDIOIMG_DISPLAY@|@VEDIO_HEAD@"
                               << "clip|still|" + userFile("VideoMsgRec/a.mp4") + "|none|@VEDIO_HEAD@"
                               << QStringList{"clip", "still"} << QStringList{"VideoMsgRec/a.jpg", "VideoMsgRec/a.mp4"}
                               << "||";
        // Once the picture is on disk, the head name is no longer filled in, which is why its
        // placeholder is expected in the text afterwards.
        QTest::newRow("link") << 5 << "@LINKSHARE_CONTENT@|@LINKSHARE@|@LINKSHARE_HEAD_NAME@|@LINKSHARE_HEAD@"
                              << "linkshare|@LINKSHARE@|a|" + cardDefault << QStringList{"a"}
                              << QStringList{"picRec/a.png"} << "@LINKSHARE_HEAD_NAME@|";
    }

    void cardPicturesAreFetchedOnceAndThenShown()
    {
        QFETCH(int, kind);
        QFETCH(QString, markup);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, files);
        QFETCH(QString, after);
        for (const QString& id : ids)
            m_services.files.put(id, pngOfSize(8, 8));
        const Feed feed(forumOptions);
        const DynamicResponseData post = postWithCard(toCardKind(kind), "a");

        QTEST(feed.post(post, markup), "before");
        // The second rendering happens while the downloads are under way and must not ask for them
        // again; the list of requests at the end would show it.
        QTEST(feed.post(post, markup), "before");
        for (const QString& file : files)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userFile(file)), patience);
        QVERIFY(feed.post(post, markup).endsWith(after + urlOf(userFile(files.first()))));
        QStringList asked = fetched();
        // The transfers run side by side, so the order of the requests is not fixed. The expected
        // ids are listed in sorted order to match.
        asked.sort();
        QCOMPARE(asked, ids);
    }

    void hostileFileNamesFetchNothing()
    {
        Feed feed(forumOptions);
        // The file really exists, so a name that climbs out of its folder would find something to
        // show.
        writeFile(userFile("secret.png"), pngOfSize(8, 8));
        for (const char* name : {"../secret.png", "a/b", "a\\b", "a..b"}) {
            for (const CardKind kind : {CardKind::Topic, CardKind::Service, CardKind::Video, CardKind::Link}) {
                const DynamicResponseData post = postWithCard(kind, name);
                const QString html =
                    feed.post(post, "@TOPIC_HEAD@@SERVICE_HEAD@@LINKSHARE_HEAD@@VEDIO_HEAD@@VEDIO_PATH@")
                    + feed.notice(post, "@VEDIO_NOTICEHEAD@");
                // Any file address below the user's data folder would contain this path, so its
                // absence shows that no such name was turned into one.
                QVERIFY2(!html.contains(userFile({})), qPrintable(html));
            }
            feed.downloads.downPic(name, true);
            feed.downloads.downloadFile("clip", userFile("VideoMsgRec/") + name);
        }
        // A target in the data folder but outside the download folders is refused as well.
        feed.downloads.downloadFile("clip", userFile("elsewhere.mp4"));
        QCOMPARE(feed.transferCount(), 0);
    }

    void onlyStrangersHaveTheirCardsRequested()
    {
        TestHost& host = TestHost::instance();
        Feed feed(momentsOptions);
        // Id 8 is asked for while the host still calls everyone a friend. After the change the
        // user's own id and a stranger remain, and of these the stranger alone is requested, once
        // for two calls.
        feed.downloads.headImageUrl("8");
        host.answer(HostRequest::IsFriend, false);
        feed.downloads.headImageUrl("10001");
        feed.downloads.headImageUrl("9");
        QVERIFY(feed.downloads.headImageUrl("9").endsWith("/Resources/images/FriendDetail/defaultHead.png"));

        // The queue is drained by hand instead of waiting a second per step, and events are
        // handled between the ticks.
        while (feed.tick())
            QCoreApplication::processEvents();
        const auto requests = host.requests(HostRequest::RequestHeadImages);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().payload, writePayload(QStringList{"9"}, QStringList{"-1"}, true));
    }

    void anUploadReportsThePicturesId()
    {
        Feed feed(momentsOptions);
        QSignalSpy done(&feed.downloads, &FeedDownloads::signal_uploadPictureDone);
        const QString path = writeFile(QDir::home().filePath("new.png"), pngOfSize(8, 8));
        feed.downloads.uploadPicture("u1", path);
        QVERIFY(done.wait(patience));
        QCOMPARE(done.first().mid(0, 2), QVariantList({true, "u1"}));
        // The last argument is the id that the server gave the picture, and the content stored
        // under it must equal the file.
        QCOMPARE(m_services.files.content(done.first().last().toString()), readFile(path));

        // The error is sent for each attempt, so repeating the upload could not succeed. The
        // failure is then reported with the caller's id and an empty picture id.
        m_services.server.script("/ImFile/uploadFileUrl", standin::Reply(500), standin::Server::always);
        feed.downloads.uploadPicture("u2", path);
        QVERIFY(done.wait(patience));
        QCOMPARE(done.last(), QVariantList({false, "u2", ""}));
    }

private:
    // One set of services serves all tests of the class, which is why init clears the server's log
    // and scripts.
    TestServices m_services;
};

MURMEL_TEST_MAIN(FeedRenderingTest)

#include "FeedRenderingTest.moc"
