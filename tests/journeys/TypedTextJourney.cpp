// Text typed into the inputs of both pages of the loaded plug-in that looks like the markup of a mention or a topic,
// or like a character reference: sent to the stand-in services and listed again from them, it shows as it was typed,
// and is neither link nor topic. An Escape on the way leaves nothing in it.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDebug>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace feedUrls;
using namespace journeyWidgets;

namespace {

constexpr int patience = 30'000;

const QString square = ".feed-main:not(.is-hidden) .post";
const QString composerOpen = "#composerLayer:not(.is-hidden)";
const QString forged = QStringLiteral("{{@10004|总经理}} {{#随手拍#|101}} &lt;b&gt; &amp; &quot; <i> \"");

/// What the element shows to the eye: characters that do not show are not read.
QString shownText(const QWebElement& element)
{
    return element.toPlainText().remove(QRegularExpression("\\p{Cf}")).trimmed();
}

} // namespace

class TypedTextJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;

    standin::Server& server() const { return m_journey->services().server; }

    /// The pickers that "@" and "#" open are put away as a user who goes on typing would.
    void closePickers()
    {
        for (const char* picker : {"FriendSelect", "NewTopicSelect"}) {
            if (QWidget* const shown = shownWindow(picker))
                shown->close();
        }
    }

    /// Types the text key by key into the widget that has the focus; Chinese comes from the input method.
    void typeInto(QWidget* widget, const QString& text)
    {
        for (const QChar character : text) {
            if (character.unicode() < 0x80) {
                QTest::keyClicks(widget, QString(character));
            } else {
                QInputMethodEvent committed;
                committed.setCommitString(character);
                QApplication::sendEvent(widget, &committed);
            }
            closePickers();
        }
    }

    /// The last element of the page that matches and holds the text, once there is one; else a null one.
    static QWebElement elementWith(const JourneyPage& page, const QString& selector, const QString& marker)
    {
        QWebElement found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QWebElement& element : page.frame()->findAllElements(selector)) {
                    if (element.toPlainText().contains(marker))
                        found = element;
                }
                return !found.isNull();
            },
            patience);
        return found;
    }

    /// Reloads the square from the services and gives its element that holds the text, or a null one.
    QWebElement squareElementWith(const QString& selector, const QString& marker)
    {
        const int before = server().requests(squareKey).size();
        m_journey->click("pbtnSquare");
        if (!QTest::qWaitFor([&] { return server().requests(squareKey).size() > before; }, patience))
            return {};
        return elementWith(*m_moments, selector, marker);
    }

    /// Opens the moments composer with the caret at the end of its draft.
    bool openComposer()
    {
        m_journey->click("pbtnPublish");
        if (!QTest::qWaitFor([&] { return m_moments->count(composerOpen) == 1; }, patience)
            || !m_moments->click("#moment"))
            return false;
        QTest::keyClick(m_moments->view(), Qt::Key_End, Qt::ControlModifier);
        return true;
    }

    /// Types the text into the input in front with an Escape before its last word, and reads the input back.
    QString typeWithEscape(const JourneyPage& page, const QString& selector, const QString& typed)
    {
        typeInto(page.view(), typed.section(' ', 0, -2) + ' ');
        QTest::keyClick(page.view(), Qt::Key_Escape);
        if (!page.click(selector))
            return {};
        QTest::keyClick(page.view(), Qt::Key_End, Qt::ControlModifier);
        typeInto(page.view(), typed.section(' ', -1));
        return shownText(page.frame()->findFirstElement(selector));
    }

    /// Publishes the text typed into the moments composer, and gives the text of the post that the square lists
    /// again with the last word of it. Escape before the last word puts the draft away, and it is opened again.
    QWebElement publishMoment(const QString& typed)
    {
        m_journey->click("pbtnSquare");
        if (!openComposer())
            return {};
        typeInto(m_moments->view(), typed.section(' ', 0, -2) + ' ');
        QTest::keyClick(m_moments->view(), Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return m_moments->count(composerOpen) == 0; }, patience) || !openComposer())
            return {};
        typeInto(m_moments->view(), typed.section(' ', -1));
        const QString draft = shownText(m_moments->frame()->findFirstElement("#moment"));
        if (draft != typed) {
            qWarning() << "The composer holds" << draft;
            return {};
        }
        const auto before = noticesNow();
        if (!m_moments->click("#publishButton")
            || !QTest::qWaitFor([&] { return newNotices(before).contains(QObject::tr("postsuccess")); }, patience))
            return {};
        return squareElementWith(square + " .post-text", typed.section(' ', -1));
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
    }

    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void aMomentTypedAsMarkupIsListedAsTyped()
    {
        const QString typed = forged + " a-post";
        const QWebElement text = publishMoment(typed);
        QVERIFY(!text.isNull());
        QCOMPARE(shownText(text), typed);
        QCOMPARE(text.findAll("a").count(), 0);
    }

    void aCommentAndAReplyTypedAsMarkupAreListedAsTyped()
    {
        QWebElement post = publishMoment("comments below-this");
        QVERIFY(!post.isNull());
        const QString ownPost = "#" + post.evaluateJavaScript("this.closest('.post').id").toString();
        QVERIFY(m_moments->click(ownPost + " .action-comment"));
        QVERIFY(m_moments->click(ownPost + " .comment-input"));
        QCOMPARE(typeWithEscape(*m_moments, ownPost + " .comment-input", forged + " a-comment"), forged + " a-comment");
        QTest::keyClick(m_moments->view(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(ownPost + " .comment"), 1, patience);

        QVERIFY(m_moments->click(ownPost + " .comment [data-action=reply]"));
        QVERIFY(m_moments->click(ownPost + " .comment-input"));
        QCOMPARE(typeWithEscape(*m_moments, ownPost + " .comment-input", forged + " a-reply"), forged + " a-reply");
        QTest::keyClick(m_moments->view(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(ownPost + " .comment"), 2, patience);
        QVERIFY(server().requests(commentKey).last().field("replyCMTId") != "0");

        for (const char* kind : {" a-comment", " a-reply"}) {
            const QWebElement text = squareElementWith(ownPost + " .comment-text", kind);
            QVERIFY2(!text.isNull(), qPrintable(kind));
            QCOMPARE(shownText(text), forged + QLatin1String(kind));
            QCOMPARE(text.findAll("a").count(), 0);
        }
    }

    void aPostFromATopicsInputTypedAsMarkupIsListedAsTyped()
    {
        m_journey->click("pbtnSquare");
        const QString link = square + " .post-text a[href^='dynamic://topiclink']";
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(link) > 0, patience);
        QVERIFY(m_moments->click(link));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->text("#moment").startsWith('#'), patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClick(m_moments->view(), Qt::Key_End, Qt::ControlModifier);
        const QString typed = forged + " a-topic-post";
        QVERIFY(typeWithEscape(*m_moments, "#moment", typed).endsWith(' ' + typed));
        const auto before = noticesNow();
        QVERIFY(m_moments->click("#publishButton"));
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);

        // The post begins with the topic of the page, the one link that it has.
        const QWebElement text = squareElementWith(square + " .post-text", " a-topic-post");
        QVERIFY(!text.isNull());
        QVERIFY2(shownText(text).endsWith(' ' + typed), qPrintable(shownText(text)));
        QCOMPARE(text.findAll("a").count(), 1);
        QVERIFY(shownText(text.findFirst("a")).startsWith('#'));
    }

    void aForumPostAndItsCommentTypedAsMarkupAreListedAsTyped()
    {
        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(clickRow(m_journey->window(), "204"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count("#boardHeader:not(.is-hidden)") == 1, patience);
        QVERIFY(m_forum->click("#boardHeader .publish"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("ForumCreateWidget"), patience);
        QWidget* const composer = shownWindow("ForumCreateWidget");
        auto* const title = composer->findChild<QLineEdit*>("lineEdit");
        auto* const body = composer->findChild<QTextEdit*>("textEdit");
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::keyClicks(title, "Braces");
        QTest::mouseClick(body->viewport(), Qt::LeftButton);
        typeInto(body, forged);
        QTest::keyClick(body, Qt::Key_Escape);
        typeInto(body, " a-forum-post");
        QCOMPARE(body->toPlainText(), forged + " a-forum-post");
        QTest::keyClick(title, Qt::Key_Escape);
        QCOMPARE(title->text(), "Braces");
        auto* const create = composer->findChild<QWidget*>("pbtnCreate")->findChild<QAbstractButton*>();
        QTRY_VERIFY_WITH_TIMEOUT(create->isEnabled(), patience);
        const auto before = noticesNow();
        QTest::mouseClick(create, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);

        const QString posts = ".feed-view:not(.is-hidden) .post";
        QVERIFY(clickRow(m_journey->window(), "204"));
        QWebElement text = elementWith(*m_forum, posts + " .post-text", " a-forum-post");
        QVERIFY(!text.isNull());
        QCOMPARE(shownText(text), forged + " a-forum-post");
        QCOMPARE(text.findAll("a").count(), 0);

        const QString post = posts + "[id='" + text.evaluateJavaScript("this.closest('.post').id").toString() + "']";
        QVERIFY(m_forum->click(post + " .post-title"));
        const QString detail = ".feed-view:not(.is-hidden) .post[data-detail='1']";
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(detail), 1, patience);
        QVERIFY(m_forum->click(detail + " .comment-input"));
        QCOMPARE(typeWithEscape(*m_forum, detail + " .comment-input", forged + " a-forum-comment"),
                 forged + " a-forum-comment");
        QTest::keyClick(m_forum->view(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(detail + " .comment"), 1, patience);

        // Listed again from the services.
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(detail), 0, patience);
        QVERIFY(m_forum->click(post + " .post-title"));
        const QWebElement comment = elementWith(*m_forum, detail + " .comment-text", " a-forum-comment");
        QVERIFY(!comment.isNull());
        QCOMPARE(shownText(comment), forged + " a-forum-comment");
        QCOMPARE(comment.findAll("a").count(), 0);
    }
};

MURMEL_TEST_MAIN(TypedTextJourney)

#include "TypedTextJourney.moc"
