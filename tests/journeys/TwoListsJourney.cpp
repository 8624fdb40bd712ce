// A post that stands in two lists at once on both pages of the loaded plug-in: the list in front, and a list kept
// behind it for the way back, each copy with a comment box of its own. What the client's emoticon picker and the
// friend picker give lands in the box that asked for it, in the view in front, and goes out with its comment.
#include "Forum/ForumKey.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace feedUrls;
using namespace journeyWidgets;

namespace {

constexpr int patience = 30'000;

const QString square = ".feed-main:not(.is-hidden) .post";
const QString inFront = ".feed-view:not(.is-hidden) .post";
// A post's detail is a view of its own, named by the post and its author.
const QString detail = ".feed-space:not(.is-hidden)[data-space*='&'] .post";

// Seeded: the colleague to mention, found in the friend picker by the pinyin of her name; a colleague who posted
// last, and the topics of her post and of the user's newest one.
const QString suWan = QStringLiteral("10004");
const QString suWanName = QStringLiteral("苏婉");
const QString liYutong = QStringLiteral("10008");
const QString forumColleague = QStringLiteral("10013");
const QString snapshotTopic = QStringLiteral("101");
const QString teaTopic = QStringLiteral("112");
constexpr int topicKind = 3;
constexpr int personKind = 0;

/// Which of the pages' views the comment is written in.
enum class View {
    NoticeDetail,
    Topic,
    Colleague,
    Own,
    TopicDetail,
    ForumDetail,
    ForumColleague,
    ForumBoard,
    ForumOwn,
    ForumColleagueDetail,
};

/// How a post's comment box of each page is reached: the box, and its input, tools and send below it.
struct Box
{
    QString box;
    QString input;
    QString emoticon;
    QString mention;
    QString send;
};

const Box momentsBox{" .comment-box", " .comment-box .comment-input", " .comment-box [data-action='emoticon']",
                     " .comment-box [data-action='mention']", " .comment-box [data-action='send-comment']"};
const Box forumBox{" .post-box", " .post-box .comment-input", " .post-box [data-action='emotion']",
                   " .post-box [data-action='mention']", " .post-box [data-action='send']"};

bool isForum(View view)
{
    return view >= View::ForumDetail;
}

} // namespace

Q_DECLARE_METATYPE(View)

class TwoListsJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;

    standin::Server& server() const { return m_journey->services().server; }

    const JourneyPage& pageOf(View view) const { return isForum(view) ? *m_forum : *m_moments; }
    static const Box& boxOf(View view) { return isForum(view) ? forumBox : momentsBox; }

    /// The selector of the first post in front that another list of the page holds too, once there is one.
    QString postInFrontWithACopy(const JourneyPage& page) const
    {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QWebElement& post : page.frame()->findAllElements(inFront)) {
                    const QString id = post.attribute("id");
                    if (page.count(".post[id='" + id + "']") > 1) {
                        found = inFront + "[id='" + id + "']";
                        return true;
                    }
                }
                return false;
            },
            patience);
        return found;
    }

    /// Gives the seeded post of the text more comments than a list shows, so that its list offers its detail.
    void giveItADetail(const QString& text)
    {
        const auto lock = server().lock();
        standin::Feed& feed = m_journey->services().feed.state();
        const auto found = feed.posts([&text](const standin::Post& post) { return post.text.contains(text); });
        QVERIFY(!found.isEmpty());
        standin::Post* const post = feed.findPost(found.first()->id);
        while (post->comments.size() <= 3) {
            standin::Comment comment;
            comment.author = suWan;
            comment.text = QStringLiteral("再来一杯");
            comment.time = post->time + 1;
            feed.comment(*post, comment);
        }
    }

    /// Opens the view from the square as a user would.
    void openView(View view)
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        switch (view) {
        case View::NoticeDetail: {
            // The client's count of unread notices shows its bubble, which opens the notices.
            m_journey->host().tell(HostMessage::UnreadCount, false, 3, 0, QString());
            QWidget* const bubble = m_journey->find("MsgAlertWidget");
            QTRY_VERIFY_WITH_TIMEOUT(isShown(bubble), patience);
            QTest::mouseClick(bubble->findChild<QWidget*>("msgLabel"), Qt::LeftButton);
            // A notice of a post that the square lists.
            const auto ofAListedPost = [this](const QWebElement& notice) {
                return m_moments->count(".post[id='box_" + notice.attribute("data-status-id") + "']") > 0;
            };
            QString notice;
            QTRY_VERIFY_WITH_TIMEOUT(
                !(notice = m_moments->firstWhere(".feed-view:not(.is-hidden) .notice", ofAListedPost)).isEmpty(),
                patience);
            QVERIFY(m_moments->click(notice + " .notice-text"));
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(detail), 1, patience);
            break;
        }
        case View::Topic:
            m_journey->host().showPage(StandInHost::Page::Moments, snapshotTopic, topicKind);
            break;
        case View::Colleague:
            QVERIFY(m_moments->click(square + " .post-head .nick[data-uid='" + liYutong + "']"));
            break;
        case View::Own:
            m_journey->host().showPage(StandInHost::Page::Moments, m_journey->host().company().signedInId(),
                                       personKind);
            break;
        case View::TopicDetail: {
            m_journey->host().showPage(StandInHost::Page::Moments, teaTopic, topicKind);
            const QString withDetail = inFront + " .comment-detail:not(.is-hidden)";
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(withDetail) > 0, patience);
            QVERIFY(m_moments->click(withDetail));
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(detail), 1, patience);
            break;
        }
        default:
            openForumView(view);
            break;
        }
    }

    /// Opens the view from the whole forum as a user would.
    void openForumView(View view)
    {
        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(clickRow(m_journey->window(), ForumKey::all), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(inFront + " .post-title") > 0, patience);
        const QString forumDetail = inFront + "[data-detail='1']";
        const QString colleague = inFront + " .nick[data-uid='" + forumColleague + "']";
        switch (view) {
        case View::ForumDetail:
            QVERIFY(m_forum->click(inFront + " .post-title"));
            break;
        case View::ForumColleague:
        case View::ForumColleagueDetail:
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(colleague) > 0, patience);
            QVERIFY(m_forum->click(colleague));
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count("#userHeader:not(.is-hidden)") == 1, patience);
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(inFront + " .post-title") > 0, patience);
            if (view == View::ForumColleagueDetail)
                QVERIFY(m_forum->click(inFront + " .post-title"));
            break;
        case View::ForumBoard: {
            // The board of the first post that the whole forum lists.
            const QString board = m_forum->attribute(inFront + "[data-board-id]", "data-board-id");
            QVERIFY(!board.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(clickRow(m_journey->window(), board), patience);
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count("#boardHeader:not(.is-hidden)") == 1, patience);
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(inFront + " .post-title") > 0, patience);
            break;
        }
        case View::ForumOwn:
            m_journey->host().showPage(StandInHost::Page::Forum, m_journey->host().company().signedInId(), personKind);
            QTRY_VERIFY_WITH_TIMEOUT(m_forum->count("#userHeader:not(.is-hidden)") == 1, patience);
            break;
        default:
            break;
        }
        if (view == View::ForumDetail || view == View::ForumColleagueDetail)
            QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(forumDetail), 1, patience);
    }

    /// Opens the post's comment box, and which is open in the end.
    static bool openBox(const JourneyPage& page, const QString& post, const Box& box, bool forum)
    {
        const QString open = forum ? post + box.box + ":not([style*='none'])" : post + box.box + ".is-open";
        if (page.count(open) == 0 && !page.click(post + (forum ? " [data-action='comment']" : " .action-comment")))
            return false;
        return QTest::qWaitFor([&] { return page.count(open) == 1; }, patience);
    }

    /// Chooses the first face of the client's emoticon picker, which the tool opened, and gives its shortcut.
    static QString chooseEmoticon()
    {
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, patience))
            return {};
        auto* const face = QApplication::activePopupWidget()->findChild<QToolButton*>();
        if (!face)
            return {};
        const QString shortcut = face->objectName();
        QTest::mouseClick(face, Qt::LeftButton);
        return shortcut;
    }

    /// Finds the colleague in the friend picker by the pinyin of her name and chooses her.
    static bool chooseSuWan()
    {
        if (!QTest::qWaitFor([] { return isShown(shownWindow("FriendSelect")); }, patience))
            return false;
        QWidget* const picker = shownWindow("FriendSelect");
        auto* const search = picker->findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>();
        QTest::keyClicks(search, "suwan");
        auto* const results = picker->findChild<QAbstractItemView*>("searchListView");
        if (!QTest::qWaitFor([results] { return results->isVisible() && results->model()->rowCount() > 0; }, patience))
            return false;
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualRect(results->model()->index(0, 0)).center());
        QTest::mouseClick(picker->findChild<QWidget*>("acceptBtn")->findChild<QAbstractButton*>(), Qt::LeftButton);
        return QTest::qWaitFor([] { return !isShown(shownWindow("FriendSelect")); }, patience);
    }

    /// What the other copies of the post hold in their inputs: nothing, however often the box in front changed.
    static QString otherInputs(const JourneyPage& page, const QString& post, const Box& box)
    {
        const QString id = page.attribute(post, "id");
        QString held;
        for (QWebElement input : page.frame()->findAllElements(".post[id='" + id + "']" + box.input)) {
            if (!input.evaluateJavaScript("!!this.closest('.feed-view:not(.is-hidden)')").toBool())
                held += input.toInnerXml();
        }
        return held;
    }

    /// Writes "see", an emoticon, the colleague and "you" into the post's box by its tools and keys, checks what
    /// the box and the other copies then show, sends it, and gives the comment as the services received it.
    QString writeWithPickers(const JourneyPage& page, const QString& post, const Box& box, const QString& replyTo)
    {
        const QString input = post + box.input;
        if (!replyTo.isEmpty() && !page.click(replyTo + " [data-action='reply']"))
            return "no reply";
        if (!page.click(input))
            return "no input";
        QTest::keyClicks(page.view(), "see ");

        if (!page.click(post + box.emoticon))
            return "no emoticon tool";
        const QString shortcut = chooseEmoticon();
        if (shortcut.isEmpty())
            return "no emoticon picker";
        if (!QTest::qWaitFor([&] { return page.count(input + " img.emotion") == 1; }, patience))
            return "the box in front has no emoticon";
        // Four characters and a picture, in the box that asked.
        if (page.text(post + " .comment-box .input-counter").section('/', 0, 0) != "5")
            return "the counter says " + page.text(post + " .comment-box .input-counter");

        if (!page.click(post + box.mention) || !chooseSuWan())
            return "no friend picker";
        if (!QTest::qWaitFor([&] { return page.count(input + " .mention[jid='" + suWan + "']") == 1; }, patience))
            return "the box in front has no mention";
        // The caret stands after the mention, in the box in front.
        QTest::keyClicks(page.view(), "you");
        if (!otherInputs(page, post, box).isEmpty())
            return "another copy holds " + otherInputs(page, post, box);

        const int sent = server().requests(commentKey).size();
        if (!page.click(post + box.send)
            || !QTest::qWaitFor([&] { return server().requests(commentKey).size() > sent; }, patience))
            return "nothing sent";
        const standin::Request request = server().requests(commentKey).last();
        const QString answered = replyTo.isEmpty() ? QStringLiteral("0") : page.attribute(replyTo, "data-comment-id");
        if (request.field("replyCMTId") != answered)
            return "the comment answers " + request.field("replyCMTId") + ", not " + answered;
        const QString comment = request.field("comment");
        const QStringList order{"see", shortcut, "{{@" + suWan + "|" + suWanName + "}}", "you"};
        int at = 0;
        for (const QString& part : order) {
            at = comment.indexOf(part, at);
            if (at < 0)
                return "the comment went out as " + comment;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        m_faults->watchPages(m_journey->window());
        giveItADetail(QStringLiteral("咖啡已经放在五楼茶水间"));
    }

    void cleanup()
    {
        for (const char* picker : {"FriendSelect", "NewTopicSelect"}) {
            if (QWidget* const shown = shownWindow(picker))
                shown->close();
        }
        m_faults->verifyNone();
    }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void theBoxInFrontTakesWhatThePickersGive_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<bool>("reply");
        QTest::newRow("moments: a detail opened from a notice") << View::NoticeDetail << false;
        QTest::newRow("moments: a reply in a detail opened from a notice") << View::NoticeDetail << true;
        QTest::newRow("moments: a topic's page") << View::Topic << false;
        QTest::newRow("moments: a colleague's page") << View::Colleague << false;
        QTest::newRow("moments: a reply on a colleague's page") << View::Colleague << true;
        QTest::newRow("moments: one's own page") << View::Own << false;
        QTest::newRow("moments: a detail opened from a topic's page") << View::TopicDetail << false;
        QTest::newRow("forum: a post's detail") << View::ForumDetail << false;
        QTest::newRow("forum: a colleague's page") << View::ForumColleague << false;
        QTest::newRow("forum: a board's page") << View::ForumBoard << false;
        QTest::newRow("forum: one's own page") << View::ForumOwn << false;
        QTest::newRow("forum: a detail opened from a colleague's page") << View::ForumColleagueDetail << false;
    }

    void theBoxInFrontTakesWhatThePickersGive()
    {
        QFETCH(View, view);
        QFETCH(bool, reply);
        const bool forum = isForum(view);
        const JourneyPage& page = pageOf(view);
        const Box& box = boxOf(view);
        openView(view);
        QVERIFY(!QTest::currentTestFailed());
        const QString post = postInFrontWithACopy(page);
        QVERIFY2(!post.isEmpty(), "no post in front that another list holds too");
        QVERIFY(openBox(page, post, box, forum));
        const QString replyTo =
            reply ? page.firstWhere(post + " .comment", [](const QWebElement&) { return true; }) : QString();
        QVERIFY(!reply || !replyTo.isEmpty());

        // Earlier rows may have written under the same post.
        QStringList before;
        for (const QWebElement& comment : page.frame()->findAllElements(".comment"))
            before << comment.attribute("id");
        const QString fault = writeWithPickers(page, post, box, replyTo);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The comment shows under the post in front, with its emoticon and its mention, and the box is empty again.
        const auto written = [&page, &post, &before] {
            return page.firstWhere(post + " .comment", [&before](const QWebElement& comment) {
                const QString text = comment.findFirst(".comment-text").toPlainText();
                return !before.contains(comment.attribute("id")) && text.startsWith("see") && text.endsWith("you");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(!written().isEmpty(), patience);
        QCOMPARE(page.count(written() + " .comment-text img"), 1);
        QVERIFY(page.text(written()).contains(suWanName));
        QTRY_COMPARE_WITH_TIMEOUT(page.text(post + box.input), QString(), patience);
        // The lists kept behind show it too, once, so that the way back finds it under their copies.
        const QString comment = "[id='" + page.attribute(written(), "id") + "']";
        const QWebElementCollection copies =
            page.frame()->findAllElements(".post[id='" + page.attribute(post, "id") + "']");
        QVERIFY(copies.count() > 1);
        for (const QWebElement& copy : copies)
            QCOMPARE(copy.findAll(comment).count(), 1);
    }

    /// The topic's input belongs to the topic's page: a post written in it from a detail would go to no topic.
    void aDetailOpenedFromATopicsPageOffersNoTopicInput()
    {
        const QString inlineInput = "#inlineComposer:not(.is-hidden)";
        m_journey->host().showPage(StandInHost::Page::Moments, teaTopic, topicKind);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(inlineInput), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClick(m_moments->view(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(m_moments->view(), "for the tea");
        const QString withDetail = inFront + " .comment-detail:not(.is-hidden)";
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(withDetail) > 0, patience);
        QVERIFY(m_moments->click(withDetail));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(detail), 1, patience);
        QCOMPARE(m_moments->count(inlineInput), 0);

        // Back on the topic's page, its input holds what was typed.
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(detail), 0, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(inlineInput), 1, patience);
        QVERIFY(m_moments->text("#moment").endsWith("for the tea"));
    }

    void selectAllSelectsTheCopyOnTheScreen_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("target");
        QTest::newRow("moments: a post's text") << View::Colleague << " .post-text";
        QTest::newRow("moments: a comment's text") << View::Colleague << " .comment-text";
        QTest::newRow("moments: a comment box") << View::Colleague << momentsBox.input;
        QTest::newRow("forum: a post's text") << View::ForumDetail << " .post-text";
        QTest::newRow("forum: a comment's text") << View::ForumDetail << " .comment-text";
        QTest::newRow("forum: a comment box") << View::ForumDetail << forumBox.input;
    }

    /// The program's menu names what it selects by the id that every copy shares.
    void selectAllSelectsTheCopyOnTheScreen()
    {
        QFETCH(View, view);
        QFETCH(QString, target);
        const bool forum = isForum(view);
        const JourneyPage& page = pageOf(view);
        const Box& box = boxOf(view);
        openView(view);
        QVERIFY(!QTest::currentTestFailed());
        const auto withCommentsShownTwice = [&page](const QWebElement& each) {
            return page.count(".post[id='" + each.attribute("id") + "'] .comment") > each.findAll(".comment").count();
        };
        QString post;
        QTRY_VERIFY2_WITH_TIMEOUT(!(post = page.firstWhere(inFront, withCommentsShownTwice)).isEmpty(),
                                  "no post in front whose comments another list shows too", patience);
        const QString element = post + target;
        if (target == box.input) {
            QVERIFY(openBox(page, post, box, forum));
            QVERIFY(page.click(element));
            QTest::keyClicks(page.view(), "all of it");
        }
        QVERIFY(page.count(element) > 0);
        page.openMenuOn(element);
        QVERIFY(chooseInShownMenu(QObject::tr("selectAll")));
        QWebElement shown = page.frame()->findFirstElement(element);
        const QString selectsIt =
            "(function (element) {"
            "  const selection = window.getSelection();"
            "  if (!selection.rangeCount || selection.isCollapsed) return false;"
            "  const range = selection.getRangeAt(0);"
            "  return element.contains(range.startContainer) && element.contains(range.endContainer);"
            "})(this)";
        QTRY_VERIFY_WITH_TIMEOUT(shown.evaluateJavaScript(selectsIt).toBool(), patience);
    }
};

MURMEL_TEST_MAIN(TwoListsJourney)

#include "TwoListsJourney.moc"
