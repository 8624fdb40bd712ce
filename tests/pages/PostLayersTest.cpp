#include "PageHarness.h"

#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/PageLayers.h"
#include "support/TestMain.h"

#include <QTest>
#include <QWebElement>
#include <QWebFrame>

namespace {

DynamicResponseData commentOn(const QString& commentId)
{
    DynamicResponseData comment;
    comment.setCommentId(commentId);
    comment.setUid("8");
    comment.setNick("Ann");
    comment.setComment("Nice");
    comment.setReplyCMTId("0");
    return comment;
}

/// A post with its praise line and comments, and the pictures named by their sizes.
DynamicResponseData postWithPictures(const QString& statusId, const QStringList& pictureIds, const QList<QSize>& sizes)
{
    DynamicResponseData post = makePost(statusId);
    post.setPictureIds(pictureIds);
    post.setPictureRects(sizes);
    post.setPraiseList({makePraise("8", "Ann")});
    post.setCountPraise(1);
    post.setCountComment(2);
    return post;
}

} // namespace

/// Every post that a page holds is walked by each later layout and paint for each layer that it makes; in their
/// usual state posts, their pictures and their comments make none, and look as before.
class PostLayersTest : public QObject
{
    Q_OBJECT

    FreshPage m_page;

    PageHarness& page() { return *m_page; }

    QStringList layered() { return page().run(layeredBoxesScript(".feed-item")).toStringList(); }

    QRect box(const QString& selector)
    {
        return page().view().page()->mainFrame()->findFirstElement(selector).geometry();
    }

    /// Moves the pointer over the middle of the element; false when something else is under it then.
    bool pointAt(const QString& id)
    {
        page().call("(function (id) { document.getElementById(id).scrollIntoView(false); })", id);
        const QPoint middle = box('#' + id).center() - page().view().page()->mainFrame()->scrollPosition();
        QTest::mouseMove(&page().view(), middle);
        return page()
            .call("(function (id, x, y) { return document.elementFromPoint(x, y).id === id; })", id, middle.x(),
                  middle.y())
            .toBool();
    }

    bool saveMarkShown(const QString& id)
    {
        return page()
                   .call("(function (id) { return getComputedStyle(document.querySelector('#' + id + ' "
                         ".picture-save')).display; })",
                         id)
                   .toString()
               == "block";
    }

    void show(const DynamicResponseData& post)
    {
        page().callWithHtml(page().post(post), "appendMessage", post.getStatusId());
        for (const QString& id : {QString("c1"), QString("c2")}) {
            page().callWithHtml(page().comment(commentOn(id), post.getStatusId(), "7"), "appendComment",
                                post.getStatusId(), false, post.getStatusId() + id, false);
        }
    }

private slots:
    void initTestCase() { introduceSelf(); }

    void init() { m_page.open(); }

    void cleanup()
    {
        const QStringList errors = m_page.close();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    void postsPicturesAndCommentsMakeNoLayers()
    {
        DynamicResponseData pinned = postWithPictures("s1", {"p1"}, {QSize(800, 600)});
        pinned.setIsSticky(true);
        show(pinned);
        // The middle one is a long picture, which carries a tag.
        show(postWithPictures("s2", {"p2", "p3", "p4"}, {QSize(800, 600), QSize(300, 1200), QSize(800, 600)}));
        const QString picture = CommonFun::toFileUrl(writeFile(QDir::home().filePath("p.png"), pngOfSize(64, 64)));
        for (const QString& id : {QString("p1"), QString("p2"), QString("p3")})
            page().call("refreshPic", id, picture);

        // What the test is about is shown.
        QCOMPARE(page().count(".post-pin:not([style*=none])"), 1);
        QCOMPARE(page().count(".iconTag:not([style*=none])"), 1);
        QCOMPARE(page().count(".feedback-arrow:not([style*=none])"), 2);
        QCOMPARE(page().count(".comment"), 4);
        QCOMPARE(page().count(".picture-save"), 3);
        QCOMPARE(layered(), QStringList());

        // The arrow stands on the comment box and takes no room in it.
        const QRect feedback = box("#box_s2 .post-feedback");
        QCOMPARE(box("#box_s2 .feedback-arrow").bottom() + 1, feedback.top());
        QCOMPARE(box("#box_s2 .praise-list").top(), feedback.top());
        // The tag sits in its tile's corner, the pin in its post's.
        QCOMPARE(box("#p3 .iconTag").bottom(), box("#p3").bottom() - 4);
        QCOMPARE(box("#p3 .iconTag").right(), box("#p3").right() - 4);
        QCOMPARE(box("#box_s1 .post-pin").right(), box("#box_s1").right() - 12);

        // Under the pointer a tile shows its save mark, in its top corner, still without a layer.
        // The single picture takes its file's size when that has loaded, which moves the tiles below it.
        QTRY_VERIFY(pointAt("p3") && saveMarkShown("p3"));
        QCOMPARE(box("#p3 .picture-save").top(), box("#p3").top() + 4);
        QCOMPARE(box("#p3 .iconTag").bottom(), box("#p3").bottom() - 4);
        QCOMPARE(layered(), QStringList());
    }
};

MURMEL_TEST_MAIN(PostLayersTest)
#include "PostLayersTest.moc"
