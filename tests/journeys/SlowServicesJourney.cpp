// A user's quick second clicks on both pages of the loaded plug-in, while the stand-in services' answer to the first
// is still on its way.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace feedUrls;

namespace {

constexpr int patience = 30'000;

/// How a user sends what a comment box holds.
enum class Send { Button, Keys };

/// Where the comment is written: under the post itself, or as a reply to one of its comments.
enum class Box { Post, Reply };

/// One page's way of commenting, by the selectors of its shipped page.
struct CommentPage
{
    QString posts;    ///< The posts of the list in front.
    QString open;     ///< Opens a post's own box.
    QString reply;    ///< Opens the reply to a comment.
    QString postBox;  ///< The post's own box, inside it.
    QString replyBox; ///< The box of a reply, inside the post.
    QString send;     ///< A box's send control, inside the box.
    QString comment;  ///< A comment's text, inside its post.
};

/// The client's window of that title that is shown, or null.
QWidget* clientWindow(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

// The moments page has one box under each post, for a comment or a reply; the forum opens a box for a reply.
const CommentPage moments{".feed-main:not(.is-hidden) .post",
                          ".action-comment",
                          ".comment [data-action='reply']",
                          ".comment-box",
                          ".comment-box",
                          "[data-action='send-comment']",
                          ".comment-text"};
// Only an approved forum post takes comments.
const CommentPage forum{".feed-view:not(.is-hidden) .post:not([data-audit='display'])",
                        ".comment-button",
                        ".comment [data-action='reply']",
                        ".post-box",
                        ".reply-box",
                        "[data-action='send']",
                        ".comment-text"};

} // namespace

Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Box)

class SlowServicesJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;

    standin::Server& server() { return m_journey->services().server; }

    /// The comments that the services were sent for the post.
    int commentsSentOn(const JourneyPage& page, const QString& post)
    {
        const QString statusId = statusOf(page, post);
        int count = 0;
        for (const standin::Request& request : server().requests(commentKey))
            count += request.field("statusId") == statusId ? 1 : 0;
        return count;
    }

    static QString statusOf(const JourneyPage& page, const QString& post)
    {
        return page.attribute(post, "data-status-id");
    }

    /// The selectors of the first posts of the list in front that have the element. A forum post's id is a number,
    /// which no "#" selector takes.
    static QStringList postsWith(const JourneyPage& page, const CommentPage& comments, const QString& inside, int count)
    {
        QStringList found;
        for (const QWebElement& post : page.frame()->findAllElements(comments.posts)) {
            if (found.size() < count && !post.findFirst(inside).isNull() && !post.attribute("id").isEmpty())
                found << comments.posts + "[id='" + post.attribute("id") + "']";
        }
        return found;
    }

    /// How many of the post's comments read the text, as the page shows them.
    static int shownComments(const JourneyPage& page, const CommentPage& comments, const QString& post,
                             const QString& text)
    {
        int count = 0;
        for (const QWebElement& comment : page.frame()->findAllElements(post + " " + comments.comment))
            count += comment.toPlainText().contains(text) ? 1 : 0;
        return count;
    }

    static int commentCount(const JourneyPage& page, const QString& post)
    {
        return page.text(post + " .comment-count").trimmed().toInt();
    }

    /// Opens the box, types the text into it and sends it as often as told, without waiting between the sends.
    static bool writeAndSend(const JourneyPage& page, const CommentPage& comments, const QString& post, Box box,
                             Send send, const QString& text, int times)
    {
        if (!page.click(post + " " + (box == Box::Post ? comments.open : comments.reply)))
            return false;
        const QString inBox = post + " " + (box == Box::Post ? comments.postBox : comments.replyBox);
        if (!page.click(inBox + " .comment-input"))
            return false;
        QTest::keyClicks(page.view(), text);
        for (int i = 0; i < times; ++i) {
            if (send == Send::Keys)
                QTest::keyClick(page.view(), Qt::Key_Return, Qt::ControlModifier);
            else if (!page.click(inBox + " " + comments.send))
                return false;
        }
        return true;
    }

    /// The forum in front, with posts to comment on.
    bool showForum()
    {
        if (m_journey->pageInFront() != QLatin1String("ForumDialog") && !m_journey->show(StandInHost::Page::Forum))
            return false;
        return QTest::qWaitFor([this] { return m_forum->count(forum.posts) > 1; }, patience);
    }

    void sendsOnce_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<Box>("box");
        QTest::newRow("by its button") << Send::Button << Box::Post;
        QTest::newRow("by Ctrl+Enter") << Send::Keys << Box::Post;
        QTest::newRow("a reply") << Send::Button << Box::Reply;
    }

    /// Three quick sends from one box while the services hold their answer, and one from another post's box
    /// after them, which tells that the sends before it have left.
    void sendsOnce(const JourneyPage& page, const CommentPage& comments)
    {
        QFETCH(Send, send);
        QFETCH(Box, box);
        const QStringList posts = postsWith(page, comments, box == Box::Post ? comments.open : comments.reply, 2);
        QCOMPARE(posts.size(), 2);
        const QString post = posts.first();
        const QString other = posts.last();
        const int shown = commentCount(page, post);
        const int sent = commentsSentOn(page, post);
        const int otherSent = commentsSentOn(page, other);
        const QString text = QStringLiteral("once please %1").arg(QTest::currentDataTag());
        const QString otherText = QStringLiteral("meanwhile %1").arg(QTest::currentDataTag());

        server().script(commentKey, standin::Reply::usual().held(), standin::Server::always);
        QVERIFY(writeAndSend(page, comments, post, box, send, text, 3));
        QVERIFY(writeAndSend(page, comments, other, Box::Post, Send::Button, otherText, 1));
        QTRY_COMPARE_WITH_TIMEOUT(commentsSentOn(page, other), otherSent + 1, patience);
        QCOMPARE(commentsSentOn(page, post), sent + 1);

        server().release();
        QTRY_COMPARE_WITH_TIMEOUT(shownComments(page, comments, post, text), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(commentCount(page, post), shown + 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(shownComments(page, comments, other, otherText), 1, patience);
        QCOMPARE(commentsSentOn(page, post), sent + 1);
        QCOMPARE(shownComments(page, comments, post, text), 1);
    }

    /// A box whose comment failed keeps it, and sends it again, once, at the next click.
    void sendsAgainAfterAFailure(const JourneyPage& page, const CommentPage& comments)
    {
        const QStringList posts = postsWith(page, comments, comments.open, 2);
        QCOMPARE(posts.size(), 2);
        const QString post = posts.first();
        const int shown = commentCount(page, post);
        const int sent = commentsSentOn(page, post);
        const int otherSent = commentsSentOn(page, posts.last());
        const QString text = QStringLiteral("second try");
        const auto before = journeyWidgets::noticesNow();

        server().script(commentKey, standin::Reply(standin::Status::Unavailable).held());
        QVERIFY(writeAndSend(page, comments, post, Box::Post, Send::Button, text, 3));
        QVERIFY(writeAndSend(page, comments, posts.last(), Box::Post, Send::Button, "meanwhile too", 1));
        QTRY_COMPARE_WITH_TIMEOUT(commentsSentOn(page, posts.last()), otherSent + 1, patience);
        QCOMPARE(commentsSentOn(page, post), sent + 1);

        server().release();
        QTRY_VERIFY_WITH_TIMEOUT(journeyWidgets::newNotices(before).contains(QObject::tr("operationFailed")), patience);
        const QString box = post + " " + comments.postBox;
        QVERIFY(page.frame()->findFirstElement(box + " .comment-input").toPlainText().contains(text));
        QCOMPARE(shownComments(page, comments, post, text), 0);

        QVERIFY(page.click(box + " " + comments.send));
        QTRY_COMPARE_WITH_TIMEOUT(shownComments(page, comments, post, text), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(commentCount(page, post), shown + 1, patience);
        QCOMPARE(commentsSentOn(page, post), sent + 2);
    }

    /// A box left with its comment unanswered takes a comment again once the list is loaded anew.
    void sendsAfterTheListIsLoadedAgain(const JourneyPage& page, const CommentPage& comments,
                                        const std::function<void()>& reload)
    {
        QString post = postsWith(page, comments, comments.open, 1).value(0);
        QVERIFY(!post.isEmpty());
        const QString statusId = statusOf(page, post);
        const int sent = commentsSentOn(page, post);

        server().script(commentKey, standin::Reply::silence());
        QVERIFY(writeAndSend(page, comments, post, Box::Post, Send::Button, "lost on the way", 1));
        QTRY_COMPARE_WITH_TIMEOUT(commentsSentOn(page, post), sent + 1, patience);

        reload();
        post = comments.posts + "[data-status-id='" + statusId + "']";
        QTRY_VERIFY_WITH_TIMEOUT(page.count(post) > 0, patience);
        QVERIFY(writeAndSend(page, comments, post, Box::Post, Send::Button, "after the reload", 1));
        QTRY_COMPARE_WITH_TIMEOUT(shownComments(page, comments, post, "after the reload"), 1, patience);
        QCOMPARE(commentsSentOn(page, post), sent + 2);
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(moments.posts) > 0, patience);
        m_faults->watchPages(m_journey->window());
    }

    void cleanup()
    {
        server().reset();
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void aMomentsCommentSentThreeTimesOnItsWayIsPostedOnce_data() { sendsOnce_data(); }
    void aMomentsCommentSentThreeTimesOnItsWayIsPostedOnce() { sendsOnce(*m_moments, moments); }

    void aMomentsCommentThatFailedIsSentAgainOnce() { sendsAgainAfterAFailure(*m_moments, moments); }

    void aMomentsBoxLeftUnansweredSendsAfterTheListIsLoadedAgain()
    {
        sendsAfterTheListIsLoadedAgain(*m_moments, moments, [this] { m_journey->click("pbtnSquare"); });
    }

    /// The card stays until the services have removed its vote, and a second click on its close button meanwhile
    /// asks for nothing that would fail and say so.
    void aVoteCardClosedTwiceWhileItsRemovalIsOnItsWayIsRemovedOnce()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#composerLayer:not(.is-hidden)"), 1, patience);
        QVERIFY(m_moments->click("#voteTool"));
        QWidget* votePage = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(votePage = clientWindow("Votes"), patience);
        QTest::mouseClick(votePage->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(journeyWidgets::shownWindow("VoteWidget"), patience);
        QWidget* const card = journeyWidgets::shownWindow("VoteWidget");
        const int removals = server().requests(removeVoteKey).size();
        const auto before = journeyWidgets::noticesNow();

        // The second removal, had it gone, would be answered at once: the vote is gone with the first.
        server().script(removeVoteKey, standin::Reply::usual().held());
        auto* const close = card->findChild<QWidget*>("btnClose")->findChild<QPushButton*>();
        QTest::mouseClick(close, Qt::LeftButton);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(server().requests(removeVoteKey).size() > removals, patience);
        QVERIFY(card->isVisible());

        server().release();
        QTRY_VERIFY_WITH_TIMEOUT(!journeyWidgets::shownWindow("VoteWidget"), patience);
        QCOMPARE(server().requests(removeVoteKey).size(), removals + 1);
        QCOMPARE(journeyWidgets::newNotices(before), QStringList());
        QCOMPARE(m_moments->count("#voteTool.is-disabled"), 0);
    }

    void aForumCommentSentThreeTimesOnItsWayIsPostedOnce_data() { sendsOnce_data(); }
    void aForumCommentSentThreeTimesOnItsWayIsPostedOnce()
    {
        QVERIFY(showForum());
        sendsOnce(*m_forum, forum);
    }

    void aForumCommentThatFailedIsSentAgainOnce()
    {
        QVERIFY(showForum());
        sendsAgainAfterAFailure(*m_forum, forum);
    }

    void aForumBoxLeftUnansweredSendsAfterTheListIsLoadedAgain()
    {
        QVERIFY(showForum());
        sendsAfterTheListIsLoadedAgain(*m_forum, forum, [this] { m_journey->click("pbtnForumRefresh"); });
    }
};

MURMEL_TEST_MAIN(SlowServicesJourney)
#include "SlowServicesJourney.moc"
