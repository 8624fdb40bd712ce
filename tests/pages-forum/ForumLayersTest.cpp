#include "ForumPageHarness.h"

#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/PageLayers.h"
#include "support/TestMain.h"

#include <QWebElement>
#include <QWebFrame>

/// Every post that the page holds is walked by each later layout and paint for each layer that it makes; in their
/// usual state posts, their pictures and their comments make none, and look as before.
class ForumLayersTest : public QObject
{
    Q_OBJECT

    ForumPage m_forum;

    QRect box(const QString& selector) const { return m_forum.frame()->findFirstElement(selector).geometry(); }

    void show(DynamicResponseData post)
    {
        post.setPraiseList({makePraise("8", "Ann")});
        post.setCountPraise(1);
        post.setCountComment(2);
        m_forum.append(m_forum.render.post(post), post.getStatusId());
        for (const QString& id : {QString("c1"), QString("c2")})
            m_forum.appendComment(post.getStatusId(),
                                  m_forum.render.comment(commentBy(id, "8", "Ann"), post.getStatusId()),
                                  post.getStatusId() + id);
    }

private slots:
    void initTestCase()
    {
        introduceSelf();
        QVERIFY(m_forum.load({760, 900}));
        m_forum.js("init()");
    }

    void postsPicturesAndCommentsMakeNoLayers()
    {
        DynamicResponseData pinned = boardPost("s1");
        pinned.setIsSticky(true);
        pinned.setStickDisplay(true);
        pinned.setPictureIds({"p1"});
        pinned.setPictureRects({QSize(800, 600)});
        show(pinned);
        // The middle one is a long picture, which carries a tag.
        DynamicResponseData tiled = boardPost("s2");
        tiled.setPictureIds({"p2", "p3", "p4"});
        tiled.setPictureRects({QSize(800, 600), QSize(300, 1200), QSize(800, 600)});
        show(tiled);
        const QString picture = CommonFun::toFileUrl(writeFile(userFile("p.png"), pngOfSize(64, 64)));
        for (const QString& id : {QString("p1"), QString("p2"), QString("p3")})
            m_forum.call("refreshPic", id, picture);

        // What the test is about is shown.
        QCOMPARE(m_forum.js("document.querySelectorAll('.pinned:not([style*=none])').length").toInt(), 1);
        QCOMPARE(m_forum.js("document.querySelectorAll('.iconTag:not([style*=none])').length").toInt(), 1);
        QCOMPARE(m_forum.js("document.querySelectorAll('.bubble-arrow:not([style*=none])').length").toInt(), 2);
        QCOMPARE(m_forum.js("document.querySelectorAll('.comment').length").toInt(), 4);
        QCOMPARE(m_forum.js(layeredBoxesScript(".post")).toStringList(), QStringList());

        // The arrow stands on the bubble and takes no room in it; the tag sits in its tile's corner.
        const QRect bubble = box("#s2 .bubble");
        QCOMPARE(box("#s2 .bubble-arrow").bottom() + 1, bubble.top());
        QCOMPARE(box("#s2 .praise-list").top(), box("#s2 .bubble").top() + 6);
        QCOMPARE(box("#p3 .iconTag").bottom(), box("#p3").bottom());
        QCOMPARE(box("#p3 .iconTag").right(), box("#p3").right());
        QVERIFY(m_forum.scripts().messages.isEmpty());
    }

    // A poster's line clips for its ellipsis only when it may not fit; a shorter one fits or wraps, and never runs
    // over the board or out of its post, also in a narrow window.
    void onlyAPostersLineThatMayNotFitClips()
    {
        const QString longName(9, QChar(0x6797));
        const QString longBoard(16, QChar(0x677f));
        const struct
        {
            QString id, nick, board;
            bool clips;
        } lines[] = {{"w1", "Tom", "Cycling", false},
                     {"w2", QString(8, QChar(0x6797)), "Run", false},
                     {"w3", longName, "Cycling", true},
                     {"w4", "Tom", longBoard, true},
                     {"w5", "Christopher Lee", "Cycling", false}};
        for (const auto& line : lines) {
            DynamicResponseData post = boardPost(line.id);
            post.setNick(line.nick);
            post.setTopicName(line.board);
            show(post);
        }
        const QSize wide = m_forum.view().size();
        for (const int width : {wide.width(), 520}) {
            m_forum.view().resize(width, wide.height());
            m_forum.js("document.body.offsetHeight");
            for (const auto& line : lines) {
                const QString post = "#" + line.id;
                const QStringList clipping = m_forum.js(layeredBoxesScript(post)).toStringList();
                QCOMPARE(clipping.size(), line.clips ? 2 : 0);
                const QRect name = box(post + " .name");
                const QRect board = box(post + " .board");
                QVERIFY2(name.right() < board.left() || name.bottom() < board.top(), qPrintable(post));
                QVERIFY2(board.right() <= box(post + " .post-who").right() + 1, qPrintable(post));
                if (line.clips)
                    QCOMPARE(m_forum.js("getComputedStyle(document.querySelector('" + post + " .name')).textOverflow")
                                 .toString(),
                             "ellipsis");
            }
        }
        m_forum.view().resize(wide);
        // A name that arrives later is fitted again, both ways; every post here is by the same poster.
        for (const QString& nick : {longName, QString("Tom")}) {
            m_forum.call("refreshFriendName", QString("7"), nick);
            for (const auto& line : lines) {
                const bool clips = nick == longName || line.board == longBoard;
                QCOMPARE(m_forum.js(layeredBoxesScript("#" + line.id)).toStringList().size(), clips ? 2 : 0);
            }
        }
        QVERIFY(m_forum.scripts().messages.isEmpty());
    }
};

MURMEL_TEST_MAIN(ForumLayersTest)
#include "ForumLayersTest.moc"
