// Draws each view of the forum page, filled by the forum's own renderers, into the folder given as the argument.
// A tool for looking at the page, not a test.

#include "ForumPageHarness.h"

#include "feed/NoticeValues.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QTranslator>

namespace {

// Accent, button and name colour, in the order that take() passes them to changSkin. The green
// ones equal those in Renderer's context.
const QStringList greenSkin{"#33af56", "#2c9a4b", "#3b6fb6"};
const QStringList blueSkin{"#2d8cf0", "#1f6fc5", "#8e44ad"};

// Gives a time as text in milliseconds since the epoch. The LL suffix keeps the product in 64
// bits: 5 hours are 18,000,000 ms, but from 597 hours on a 32-bit product would overflow.
QString hoursAgo(int hours)
{
    return QString::number(QDateTime::currentMSecsSinceEpoch() - hours * 3'600'000LL);
}

// Puts thumbnails on disk under names built from the picture ids "p1" to "p5", which the posts and
// one notice below refer to. It must run before those are rendered.
void writePictures()
{
    const QStringList colours{"#4a90d9", "#e67e22", "#27ae60", "#8e44ad", "#c0392b"};
    for (int i = 1; i <= colours.size(); ++i) {
        // The fourth picture is four times as high as wide, in the same proportion as the 300 by
        // 1200 that feed() states for "p4".
        QImage image(i == 4 ? 64 : 256, i == 4 ? 256 : 192, QImage::Format_RGB32);
        image.fill(QColor(colours[i - 1]));
        QBuffer buffer;
        image.save(&buffer, "JPG");
        writeFile(userFile(QString("dynamic/p%1.jpg.256x256_100.jpg").arg(i)), buffer.data());
    }
}

// Takes the views one after another on a single page, so each method starts from what the one
// before left. feed() expects the fresh page; the later ones first leave the view in front or
// reset the page.
class Snapshots
{
public:
    explicit Snapshots(const QString& folder)
        : m_folder(folder)
    {
    }

    bool load() { return m_forum.load({760, 1400}); }

    // Saves the current view once per skin, so "feed" gives feed-green.png and feed-blue.png. The
    // page is left in the blue skin afterwards.
    void take(const QString& name)
    {
        for (const QStringList& skin : {greenSkin, blueSkin}) {
            m_forum.call("changSkin", skin[0], skin[1], skin[2]);
            // Runs the event loop for a while, so that layout, picture loading and painting can
            // catch up before the view is grabbed.
            QTest::qWait(300);
            const QString file = name + (skin == greenSkin ? "-green" : "-blue") + ".png";
            m_forum.view().grab().save(QDir(m_folder).filePath(file));
        }
        // Taking the messages out empties the list, so each is printed once, under the first view
        // taken after it was reported.
        for (const QString& message : std::exchange(m_forum.scripts().messages, {}))
            qWarning().noquote() << name << message;
    }

    void feed()
    {
        // A first argument of 0 hides a header; neither the user's nor the board's belongs to the
        // plain feed.
        m_forum.js("init(); setHeaderSpaceDisplay(0, '', '', ''); setTopicalHeaderSpaceDisplay(0, '', '', '', '', '')");
        DynamicResponseData route = boardPost("s1");
        route.setCreateTime(hoursAgo(1));
        route.setTitle("周末骑行路线推荐 & 装备清单");
        route.setContent("这周六早上七点在东门集合，路线大约 60 公里，沿江骑到湿地公园再返回。\n"
                         "欢迎新朋友加入！{{@8@murmel.invalid|Ann}} 记得带头盔。/:smile:/:grin:");
        route.setStickDisplay(true);
        route.setIsSticky(true);
        route.setEssense(true);
        route.setPictureIds({"p1", "p2", "p3", "p4"});
        route.setPictureRects({QSize(800, 600), QSize(600, 800), QSize(800, 800), QSize(300, 1200)});
        route.setPraiseList({makePraise("8", "Ann"), makePraise("9", "Bob")});
        route.setCountPraise(2);
        route.setCountComment(2);
        AddressData where;
        where.setLatitude(31.2);
        where.setLongitude(121.4);
        where.setAddress("上海市 黄浦区 外滩");
        route.setAddress(where);
        m_forum.append(m_forum.render.post(route, true), "s1");
        DynamicResponseData answer = commentBy("c1", "8", "Ann");
        answer.setComment("我一定到！/:smile:");
        answer.setCreateTime(hoursAgo(1));
        m_forum.appendComment("s1", m_forum.render.comment(answer, "s1"), "s1c1");
        DynamicResponseData reply = commentBy("c2", "10001", "Me");
        reply.setComment("带上备用内胎");
        // The three reply fields name the comment answered and its writer, here c1 by Ann, so the
        // fragment shows who is being replied to.
        reply.setReplyCMTId("c1");
        reply.setReplyUid("8");
        reply.setReplyNick("Ann");
        reply.setCreateTime(hoursAgo(1));
        m_forum.appendComment("s1", m_forum.render.comment(reply, "s1"), "s1c2");

        DynamicResponseData question = boardPost("s2");
        question.setUid("10001");
        question.setNick("Me");
        // Together with the signed-in user's uid this shows a post of one's own that still waits
        // for approval.
        question.setAudited(0);
        question.setCreateTime(hoursAgo(5));
        question.setTitle("求推荐一款入门公路车");
        question.setContent("预算五千左右，主要通勤和周末短途。");
        question.setPictureIds({"p5"});
        question.setPictureRects({QSize(1024, 512)});
        VoteShareData vote;
        vote.setVoteId("v1");
        vote.setTitle("你更喜欢哪个品牌？");
        vote.setCreatorId("10001");
        question.setVoteShare(vote);
        question.setCardKind(CardKind::Vote);
        m_forum.append(m_forum.render.post(question), "s2");

        DynamicResponseData link = boardPost("s3");
        link.setCreateTime(hoursAgo(5));
        link.setTitle("骑行地图分享");
        // Fourteen copies of a 23-character sentence add 322 characters, which makes this post far
        // longer than the others.
        link.setContent("上周的山路下坡，风景很美 www.example.com/ride\n"
                        + QString("沿着盘山公路一路向下，两边是成片的竹林和茶园。").repeated(14));
        LinkShareData card;
        card.setTitle("骑行地图");
        card.setLink("http://example.com/map");
        link.setLinkShare(card);
        link.setCardKind(CardKind::Link);
        link.setReadCount(0);
        m_forum.append(m_forum.render.post(link), "s3");
        take("feed");

        // Clicks go through the page's own handlers: a comment box opens under s3 and a reply box
        // at the first comment of s1. They come after the first picture so that "feed" shows the
        // boxes closed.
        m_forum.js("document.querySelector('#s3 .comment-button').click();"
                   "document.querySelector('#s1 [data-action=reply]').click()");
        take("feed-comment-boxes");
    }

    void board()
    {
        // Leaves the feed for a space of its own, keyed by "12", the topic that boardPost() gives
        // its posts.
        m_forum.js("getScroll(); refreash(); showLoading('1'); appendSpace('12')");
        const QString admin = "<span style=\"cursor:pointer;font-size:12px; font:'微软雅黑'; color:green;\" id=\"%1\" "
                              "onclick=\"javascript:showVcard(this);\">%2</span>";
        // The page reads the list through strAdminListLine, so it must be set before
        // addTopicalAdminNameListHtml() is called below.
        m_forum.bridge.admins = admin.arg("8", "Ann、") + admin.arg("9", "Bob");
        m_forum.js("setHeaderSpaceDisplay(0, '', '', '')");
        m_forum.call("setTopicalHeaderSpaceDisplay", ScriptLiteral::One, "骑行爱好者", "128", "",
                     "城市骑行、长途旅行和装备交流的地方，欢迎分享路线与经验。", "12");
        m_forum.js("addTopicalAdminNameListHtml(); showLoading('0')");
        DynamicResponseData post = boardPost("s4");
        post.setTitle("新人报到");
        post.setContent("大家好，刚入坑！");
        m_forum.append(m_forum.render.post(post, true), "s4");
        take("board");
    }

    void emptyUserPage()
    {
        // The space for user "8" gets no post, so the picture shows the header, the notice button
        // and the message set by showInfo().
        m_forum.js("getScroll(); refreash(); showLoading('1'); appendSpace('8');"
                   "setTopicalHeaderSpaceDisplay('0', '', '', '', '', ''); showAboutMeBtn('1'); setNoticeCount('3');"
                   "showInputBox('0'); showLoading('0')");
        m_forum.call("setHeaderSpaceDisplay", true, "", "Ann", "骑车的人最快乐");
        m_forum.call("showInfo", true, QObject::tr("yourfriendout"));
        take("user-empty");
    }

    void detail()
    {
        // A detail space is keyed by the post's id and its poster's uid joined with "&": "s5" by
        // "7" is 's5&7'.
        m_forum.js("getScroll(); refreash(); showLoading('1'); appendSpace('s5&7');"
                   "setHeaderSpaceDisplay(0, '', '', ''); setTopicalHeaderSpaceDisplay(0, '', '', '', '', '');"
                   "showLoading('0')");
        DynamicResponseData post = boardPost("s5");
        post.setTitle("详情页的帖子");
        post.setContent("还没有人评论的帖子");
        m_forum.append(m_forum.render.post(post, false, true), "s5");
        take("detail");
    }

    void notices()
    {
        m_forum.js("init(); showLoading('1')");
        // The loading state has to be caught between the two showLoading() calls, before any
        // notice arrives.
        take("loading");
        m_forum.js("showLoading('0')");
        DynamicResponseData comment;
        comment.setStatusId("s1");
        comment.setStatusUid("7");
        comment.setNoticeId("n1");
        comment.setUid("8");
        comment.setNick("Ann");
        comment.setNoticeType("3");
        comment.setComment("说得好，周六见！");
        comment.setContent("这周六早上七点在东门集合");
        comment.setCreateTime(hoursAgo(2));
        m_forum.append(m_forum.render.notice(comment), noticeElementId(comment));
        // The copy keeps the post, its text and the time of the first notice. It needs a notice id
        // of its own, as the notices stand in one list.
        DynamicResponseData like = comment;
        like.setNoticeId("n2");
        like.setNoticeType("1");
        like.setNick("Bob");
        like.setUid("9");
        like.setPictureIds({"p1"});
        m_forum.append(m_forum.render.notice(like), noticeElementId(like));
        DynamicResponseData mention = comment;
        mention.setNoticeId("n3");
        mention.setNoticeType("2");
        mention.setNick("Cai");
        mention.setUid("11");
        m_forum.append(m_forum.render.notice(mention), noticeElementId(mention));
        take("notices");
    }

private:
    QString m_folder;
    ForumPage m_forum;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared first and therefore destroyed last, after the application and everything that uses
    // it.
    const Sandbox sandbox;
    QApplication application(argc, argv);
    // The exit code is 2 without a folder, 1 when the page did not load and 0 once all views were
    // taken.
    if (argc < 2) {
        qWarning("usage: ForumPageSnapshots FOLDER");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    QTranslator words;
    // If the file cannot be loaded the pictures are still made, with the untranslated source
    // strings in them.
    if (words.load("translations/murmel_zh_CN.qm"))
        QCoreApplication::installTranslator(&words);
    introduceSelf();
    writePictures();

    // The absolute path keeps the target folder the same even if the working directory should
    // change later.
    Snapshots snapshots(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!snapshots.load())
        return 1;
    snapshots.feed();
    snapshots.board();
    snapshots.emptyUserPage();
    snapshots.detail();
    snapshots.notices();
    return 0;
}
