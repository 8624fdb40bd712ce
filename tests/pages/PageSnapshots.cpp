// Draws each view of the moments page, filled by the real renderers, into the folder given as the argument.
// A tool for looking at the page, not a test.

#include "PageHarness.h"

#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QTranslator>

namespace {

// Resolves against the current user's data folder at the time of the call, so the user information
// must be in place before pictures are written.
QString userFile(const QString& relativePath)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + relativePath;
}

QString systemAvatar(int number)
{
    // The avatars are read relative to the working directory, which therefore has to be the one
    // that holds Resources.
    return QDir::current().absoluteFilePath(QString("Resources/SystemAvatar/%1.jpg").arg(number));
}

QByteArray photo(int width, int height, const QColor& colour)
{
    // Paints a diagonal gradient so that cropping and scaling can be seen. The factor for
    // lighter() runs from 100, the plain colour, at the top left to just under 160: for 256 by 192
    // the last pixel gets 100 + 446 * 60 / 448 = 159.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colour.lighter(100 + (x + y) * 60 / (width + height)));
    QBuffer buffer;
    // The buffer is not opened here, because the image writer opens a closed device itself.
    image.save(&buffer, "JPG");
    return buffer.data();
}

/// A picture whose thumbnail is on disk.
QString picture(const QString& id, int width, int height, const QColor& colour)
{
    // The longer side is brought down to 256 and the ratio kept: 800 by 600 gives 256 by 192, and
    // 1000 by 500 gives 256 by 128. A picture already within 256 keeps its size, since the scale
    // is then 256.
    const int scale = std::max(width, height) > 256 ? std::max(width, height) : 256;
    writeFile(userFile("dynamic/" + id + ".jpg.256x256_100.jpg"),
              photo(width * 256 / scale, height * 256 / scale, colour));
    return id;
}

void introducePeople()
{
    TestHost& host = TestHost::instance();
    // Static because the host is handed the address of this record, which must stay valid after
    // the function returns.
    static ContactData self = makeContact("10001", "Me");
    VcardInfo card = self.getVcardInfo();
    card.setAvatarPath(systemAvatar(3));
    self.setVcardInfo(card);
    host.answer(HostRequest::GetSelfInfo, addressOf(&self));
    host.answer(HostRequest::IsFriend, true);
    QMap<QString, FriendData> contacts;
    const QList<std::pair<QString, QString>> people = {{"7", "汤姆"}, {"8", "Ann Lee"}, {"9", "王小明"}};
    // Counts up through the list, so the three contacts get system avatars 5, 6 and 7, apart from
    // number 3 of the user.
    int avatar = 5;
    for (const auto& [id, nick] : people) {
        FriendData contact = makeContact(id, nick);
        VcardInfo vcard = contact.getVcardInfo();
        vcard.setAvatarPath(systemAvatar(avatar++));
        contact.setVcardInfo(vcard);
        // The map is keyed by the full jid of the contact, not by the short id in the list above.
        contacts.insert(contact.getUserJid(), contact);
    }
    host.context().setContactMap(contacts);
}

QString minutesAgo(int minutes)
{
    // The suffix makes the product 64 bits wide; as an int it would overflow beyond 35,791
    // minutes. Five minutes become 300,000 ms before now.
    return QString::number(QDateTime::currentMSecsSinceEpoch() - minutes * 60'000LL);
}

// Takes the post by value and returns the changed copy, so that it can wrap makePost() in one
// expression.
DynamicResponseData author(DynamicResponseData post, const QString& uid, const QString& nick)
{
    post.setUid(uid);
    post.setNick(nick);
    return post;
}

// Builds a comment on the post itself, with "0" as the id of the comment replied to; comments()
// overwrites that field to turn one into a reply.
DynamicResponseData comment(const QString& id, const QString& uid, const QString& nick, const QString& text)
{
    DynamicResponseData data;
    data.setCommentId(id);
    data.setUid(uid);
    data.setNick(nick);
    data.setComment(text);
    data.setReplyCMTId("0");
    data.setCreateTime(minutesAgo(5));
    return data;
}

/// The comments of the first post.
QList<DynamicResponseData> comments()
{
    // The second comment answers the first: it names c1 and repeats that author's id and nick,
    // which must agree with the entry for c1 below.
    DynamicResponseData reply = comment("c2", "8", "Ann Lee", "下次一起去");
    reply.setReplyCMTId("c1");
    reply.setReplyUid("7");
    reply.setReplyNick("汤姆");
    return {comment("c1", "7", "汤姆", "风景真美 /:)"), reply};
}

// Builds the posts afresh at each call, which also rewrites the picture files and moves the times.
// take() calls it repeatedly and relies on the order: s1 comes first and s2 is at index 1.
QList<DynamicResponseData> feed()
{
    QList<DynamicResponseData> posts;

    // One text with a mention of user 9, a topic with id t1 and a bare link, so each kind of
    // inline markup is drawn.
    DynamicResponseData first = author(makePost("s1", "周末去爬山了，天气很好！{{@9|王小明}} 一起看看 "
                                                      "{{#春天#|t1}} http://example.invalid/trip"),
                                       "8", "Ann Lee");
    first.setCreateTime(minutesAgo(12));
    first.setPictureIds({picture("a1", 800, 600, QColor(70, 130, 90)), picture("a2", 600, 800, QColor(60, 90, 160)),
                         picture("a3", 640, 640, QColor(170, 120, 60))});
    first.setPraiseList({makePraise("7", "汤姆"), makePraise("9", "王小明")});
    // The counts are separate from the lists and must be kept in step by hand: two praises above,
    // two entries in comments(). A comment count above 1 also brings up the detail button in
    // take().
    first.setCountPraise(2);
    first.setCountComment(2);
    first.setReadCount(128);
    posts.append(first);

    // Nine characters repeated 40 times give 360, a text long enough to show how the page treats
    // long posts.
    DynamicResponseData second = author(makePost("s2", QString("今天读完了一本书。").repeated(40)), "7", "汤姆");
    second.setCreateTime(minutesAgo(90));
    second.setPictureIds({picture("b1", 1000, 500, QColor(40, 110, 140))});
    second.setPictureRects({QSize(1000, 500)});
    second.setPraiseFlag(true);
    second.setCountPraise(1);
    AddressData address;
    address.setLatitude(39.9042);
    address.setLongitude(116.4074);
    address.setAddress("北京市东城区");
    second.setAddress(address);
    posts.append(second);

    DynamicResponseData third = author(makePost("s3", "大家选一下年会的地点"), "10001", "Me");
    // The ages of the later posts are 26, 50 and 80 hours, so their times fall more than one, two
    // and three days back.
    third.setCreateTime(minutesAgo(60 * 26));
    VoteShareData vote;
    vote.setVoteId("v1");
    vote.setTitle("年会去哪里？");
    vote.setCreatorId("10001");
    third.setVoteShare(vote);
    // The card kind is set besides the vote record; the link post below does the same with its own
    // kind.
    third.setCardKind(CardKind::Vote);
    posts.append(third);

    DynamicResponseData fourth = author(makePost("s4", "分享一篇文章"), "9", "王小明");
    fourth.setCreateTime(minutesAgo(60 * 50));
    LinkShareData link;
    link.setTitle("如何写出好的代码");
    link.setImage("cover");
    link.setLink("http://example.invalid/article");
    // The link names its picture by the bare id "cover", and the file has to exist under picRec
    // before the post is rendered.
    writeFile(userFile("picRec/cover.png"), photo(96, 96, QColor(200, 80, 70)));
    fourth.setLinkShare(link);
    fourth.setCardKind(CardKind::Link);
    posts.append(fourth);

    DynamicResponseData fifth = author(makePost("s5", "九张图"), "8", "Ann Lee");
    QStringList nine;
    for (int index = 1; index <= 4; ++index)
        nine.append(picture("n" + QString::number(index), 640, 480, QColor::fromHsv(index * 40, 120, 180)));
    fifth.setPictureIds(nine);
    fifth.setCreateTime(minutesAgo(60 * 80));
    posts.append(fifth);
    return posts;
}

// Takes the pictures for one skin after another. The folder travels through an environment
// variable, set in the constructor and so before take() creates its first PageHarness; take()
// itself passes just the file names.
class Snapshots
{
public:
    explicit Snapshots(const QString& folder)
        : m_folder(folder)
    {
        qputenv("MURMEL_PAGE_SNAPSHOTS", QFile::encodeName(folder));
    }

    // Leads one page through its views in turn and saves each as the skin's name plus a suffix.
    // State carries over from view to view, so moving a block changes what the later pictures
    // show.
    void take(const QString& skin, const QString& accent, const QString& hover)
    {
        PageHarness page;
        page.view().resize(900, 1000);
        page.call("changSkin", accent, hover);

        page.call("init");
        page.call("showLoading", true);
        settle();
        page.snapshot(skin + "-loading");

        page.call("showLoading", false);
        for (const DynamicResponseData& post : feed()) {
            page.callWithHtml(page.post(post), "appendMessage", post.getStatusId());
            page.call("showMoreCommentBtn", post.getStatusId(), false);
            page.call("showDynamicDetailBtn", post.getStatusId(), post.getCountComment() > 1);
            showComments(page, post, false);
        }
        // The first post is sent once more under an id that the page already holds, so the square
        // is drawn after a repeated append.
        page.callWithHtml(page.post(feed().first()), "appendMessage", QString("s1"));
        settle();
        page.snapshot(skin + "-square");
        // The view is 1000 pixels high, so this scrolls past the first screenful before the
        // comment action of the third post is clicked.
        page.run("window.scrollTo(0, 1100)");
        page.click("#box_s3 [data-action=comment]");
        settle();
        page.snapshot(skin + "-square-lower");

        // Leaving the square keeps one order, repeated before the topic view: getScroll first,
        // then refreash, and after that the new content.
        page.call("getScroll");
        page.call("showLoading", true);
        page.call("refreash");
        // The argument joins the post's id and its author's id with an ampersand; clearUidContent
        // gets the same pair when the detail view is left.
        page.call("appendSpace", QString("s1&8"));
        DynamicResponseData detail = feed().first();
        page.callWithHtml(page.post(detail, true), "appendMessage", QString("s1"));
        showComments(page, detail, true);
        page.call("showLoading", false);
        page.click("#box_s1 .comment-input");
        settle();
        page.snapshot(skin + "-detail");

        page.call("clearUidContent", QString("s1&8"));
        page.call("refreash");
        page.call("showMoments");
        page.call("showMomentInput", QString("4"));
        page.call("showVoteInfo", QString("年会去哪里？"), QString("我 发起"));
        page.call("hideScrollBar");
        QTest::keyClicks(&page.view(), "Vote");
        settle();
        page.snapshot(skin + "-composer");
        page.call("clearDynamicInput", true);

        page.call("getScroll");
        page.call("refreash");
        page.call("appendSpace", QString("t1"));
        page.call("showAboutMeBtn", true);
        page.call("setNoticeCount", 3);
        page.call("showInputBox", true);
        page.call("setTitleNew", QString("#春天#"), QString(""), systemAvatar(3));
        // The input box is opened, closed and opened again, so the picture shows it in its
        // reopened state.
        page.call("closeInput");
        page.call("showInputBox", true);
        page.callWithHtml(page.post(feed().at(1)), "appendMessage", QString("s2"));
        settle();
        page.snapshot(skin + "-topic");

        page.call("init");
        page.call("showInputBox", false);
        page.call("showAboutMeBtn", false);
        page.call("showInfo", true, QString("你的好友还没有发表过状态"));
        settle();
        page.snapshot(skin + "-empty");

        page.call("init");
        DynamicResponseData notice = author(makePost("s1", "周末去爬山了"), "7", "汤姆");
        notice.setNoticeId("n1");
        notice.setStatusUid("10001");
        notice.setComment("{{@10001|Me}} 看起来不错");
        notice.setCreateTime(minutesAgo(3));
        page.callWithHtml(page.notice(notice), "appendMessage", QString("n1s1"));
        // The same record is altered and rendered again for each notice, which works because each
        // rendering is passed to the page before the next change. The element ids join notice and
        // post: n2 and s1 give n2s1.
        notice.setNoticeId("n2");
        notice.setPictureIds({"a1"});
        notice.setDeleted(true);
        page.callWithHtml(page.notice(notice), "appendMessage", QString("n2s1"));
        notice.setNoticeId("n3");
        // Takes back the picture and the deleted mark of the second notice, which the reused
        // record would otherwise carry into the third.
        notice.setPictureIds({});
        notice.setDeleted(false);
        notice.setComment("投了一票");
        VoteShareData vote;
        vote.setTitle("年会去哪里？");
        notice.setVoteShare(vote);
        notice.setCardKind(CardKind::Vote);
        page.callWithHtml(page.notice(notice), "appendMessage", QString("n3s1"));
        page.call("appendNoticeFinished", ScriptLiteral::True);
        settle();
        page.snapshot(skin + "-notices");

        // Script errors are printed as warnings and do not change the exit code.
        for (const QString& error : page.scriptErrors())
            qWarning("%s", qPrintable(error));
    }

private:
    // Does nothing for posts other than s1, the one that comments() belongs to. Element ids join
    // post and comment, such as s1c1; the detail flag is handed through to the page.
    static void showComments(PageHarness& page, const DynamicResponseData& post, bool detail)
    {
        if (post.getStatusId() != "s1")
            return;
        for (const DynamicResponseData& item : comments())
            page.callWithHtml(page.comment(item, "s1", post.getUid()), "appendComment", QString("s1"), false,
                              "s1" + item.getCommentId(), detail);
    }

    // Waits with the event loop running, so that timers, loading and painting on the page can
    // proceed before a picture is taken.
    static void settle() { QTest::qWait(300); }

    QString m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, so the sandbox is in place when Qt starts and is taken down
    // after the application is gone.
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    if (argc < 2) {
        qWarning("Name a folder for the pictures.");
        return 1;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    // The host supplies the wording; here the program's own catalogue stands in for it.
    QTranslator wording;
    // Without the catalogue the tool carries on and the texts stay untranslated.
    if (wording.load(QDir::current().absoluteFilePath("translations/murmel_zh_CN.qm")))
        QCoreApplication::installTranslator(&wording);
    // Must come before the first snapshot, since the renderers draw names and avatars from these
    // records.
    introducePeople();
    Snapshots snapshots(folder);
    snapshots.take("green", "#33af56", "#2c9a4b");
    snapshots.take("blue", "#2d8cf0", "#2b7ad6");
    return 0;
}
