// The forum page as the program shows it: the real forum dialog, controller and web view, the shipped page, the
// stand-in services behind them, and a user's mouse and keys.
#include "Forum/ForumDialog.h"
#include "Forum/ForumManager.h"
#include "support/FeedRecords.h"
#include "support/PageClicks.h"
#include "support/Settle.h"
#include "support/ShippedPages.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;

QWebView* webView()
{
    return ForumDialog::instance()->findChild<QWebView*>("webView");
}

QWebFrame* frame()
{
    return webView()->page()->mainFrame();
}

int count(const QString& selector)
{
    return frame()->findAllElements(selector).count();
}

QString text(const QString& selector)
{
    return frame()->findFirstElement(selector).toPlainText();
}

void settle()
{
    settleReplies(ForumManager::instance(), 0, patience);
}

} // namespace

class ForumJourneyTest : public QObject
{
    Q_OBJECT

    TestServices m_services;

    void click(const QString& selector) { clickElement(webView(), selector); }

    /// The posts of the list in front, by their ids, in page order.
    QStringList shownPosts() const
    {
        QStringList ids;
        for (const QWebElement& post : frame()->findAllElements(".feed-view:not(.is-hidden) .post"))
            ids << post.attribute("id");
        return ids;
    }

private slots:
    void initTestCase()
    {
        introduceSelf();
        TestHost::instance().answer(HostRequest::IsFriend, true);
        QVERIFY(linkShippedPages());
        ForumDialog::instance()->resize(960, 720);
        ForumDialog::instance()->show();
        QVERIFY(webView());
    }

    void theForumThenAUserThenBackKeepsTheList()
    {
        ForumDialog::instance()->showAllPage();
        QTRY_VERIFY_WITH_TIMEOUT(count(".feed-main .post") > 1, patience);
        settle();
        const QStringList forum = shownPosts();
        QCOMPARE(QStringList(forum).removeDuplicates(), 0);

        // A click on an author opens that user's page, with only that user's posts.
        const QString author = frame()->findFirstElement(".feed-main .post").attribute("data-uid");
        click(".feed-main .post .post-head .name");
        QTRY_VERIFY_WITH_TIMEOUT(count(".feed-space:not(.is-hidden) .post") > 0, patience);
        settle();
        for (const QWebElement& post : frame()->findAllElements(".feed-space:not(.is-hidden) .post"))
            QCOMPARE(post.attribute("data-uid"), author);

        // Back shows the forum as it was: each post once.
        ForumDialog::instance()->goBack();
        QCOMPARE(shownPosts(), forum);
        QCOMPARE(count(".feed-space"), 0);
    }

    void aPostIsLikedAndCommentedByMouseAndKeys()
    {
        // Status ids begin with a digit, which an id selector does not take.
        const QString post = ".feed-main .post[data-status-id='" + shownPosts().value(0) + "']";
        const QString likes = text(post + " .praise-count");
        click(post + " .praise");
        QTRY_VERIFY_WITH_TIMEOUT(text(post + " .praise-count") != likes, patience);
        settle();

        const int comments = count(post + " .comment");
        click(post + " .comment-button");
        click(post + " .post-box .comment-input");
        QTest::keyClicks(webView(), "well said");
        QTest::keyClick(webView(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(count(post + " .comment"), comments + 1, patience);
        settle();
        QVERIFY(frame()->findAllElements(post + " .comment-text").last().toPlainText().contains("well said"));
    }
};

MURMEL_TEST_MAIN(ForumJourneyTest)
#include "ForumJourneyTest.moc"
