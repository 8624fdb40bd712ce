// When the forum's composer lets a post go (a title, a body within its limit, a board, no upload under way, not the
// same post again), and that a vote it did not send is removed.
#include "Forum/ForumCreateWidget.h"
#include "ForumRequests.h"
#include "ForumSignIn.h"
#include "api/HttpVote.h"
#include "composer/ImageUpload.h"
#include "composer/VoteWidget.h"
#include "controls/CIconButtonEx.h"
#include "controls/CPushButtonIconEx.h"
#include "controls/PushButtonEx.h"
#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"
#include "data/VoteShareData.h"
#include "dynamic/DynamicWarnDialog.h"
#include "support/FeedRecords.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>

using namespace feedUrls;

namespace {

// Sets just the id and the name, by which the tests choose a board and tell it from the others.
TopicData board(const QString& id, const QString& name)
{
    TopicData topic;
    topic.setTopicId(id);
    topic.setName(name);
    return topic;
}

// The boards offered to the composer. A test that needs an unknown board must use an id outside
// this list, such as 999.
const QList<TopicData> boards{board("201", "One"), board("202", "Two"), board("206", "Six")};

} // namespace

// Each test gets a new composer from init, while the services and their record of requests are
// shared and are reset between tests. The helpers reach the composer's parts by object name, so
// renaming one of those widgets breaks them at run time and not at compile time.
class ForumCreateWidgetTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    // Held by pointer because a widget must not be built before the application exists, and
    // because each test replaces it.
    std::unique_ptr<ForumCreateWidget> m_composer;

    QLineEdit* title() const { return m_composer->findChild<QLineEdit*>("lineEdit"); }
    QTextEdit* body() const { return m_composer->findChild<QTextEdit*>("textEdit"); }
    QString counter() const { return m_composer->findChild<QLabel*>("lblCount")->text(); }
    bool canPublish() const { return m_composer->findChild<PushButtonEx*>("pbtnCreate")->isButtonEnabled(); }
    bool voteToolFree() const { return m_composer->findChild<CPushButtonIconEx*>("pbtnVote")->isButtonEnabled(); }

    // Calls the slot by name, which works even if it is not public. This bypasses the button, so a
    // disabled button does not hold the call back and the composer's own checks have to.
    void publish() const
    {
        QVERIFY(QMetaObject::invokeMethod(m_composer.get(), "slot_createNewPost"));
        settle();
    }

    int sentCount(const QString& key) const { return int(sentFields(m_services.server, key, "").size()); }

    // Fills in all that a post needs: a board from the list, a title and a body.
    void writeAPost() const
    {
        m_composer->setTopicList(boards, "202");
        QTest::keyClicks(title(), "Title");
        QTest::keyClicks(body(), "Text");
    }

    // Attaches a vote as one made in the composer, in contrast to setVoteShare, which attaches a
    // shared one.
    void attachVote(const QString& voteId) const
    {
        VoteShareData vote;
        vote.setVoteId(voteId);
        vote.setTitle("Lunch?");
        m_composer->addVote(&vote);
    }

private slots:
    void initTestCase() { QVERIFY(signInWithBuiltPages()); }

    void init()
    {
        // Comes before the reset, so that requests still under way from the previous test are
        // wiped with the rest and do not count in this one.
        settle();
        m_services.server.reset();
        TestHost::instance().setOnline(true);
        m_composer = std::make_unique<ForumCreateWidget>();
        // Shown because several tests check visibility, and a child of a hidden window is never
        // visible.
        m_composer->show();
    }

    // Destroyed here and not just replaced in init, so that the settling there also covers what
    // its end has set going.
    void cleanup() { m_composer.reset(); }

    void publishingWaitsForATitleABodyABoardAndTheUploads_data()
    {
        QTest::addColumn<QString>("titleText");
        QTest::addColumn<QString>("boardId");
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<bool>("enabled");
        // The one row in which nothing is lacking. Each of the others spoils a single condition,
        // so a failure points to that condition.
        QTest::newRow("all there") << "Title"
                                   << "202" << false << true;
        // A title of blanks counts as no title.
        QTest::newRow("a title of blanks") << "   "
                                           << "202" << false << false;
        QTest::newRow("no board chosen") << "Title"
                                         << "" << false << false;
        // An id is given, but it is not among the boards offered, so it must not count as a
        // choice.
        QTest::newRow("a board not offered") << "Title"
                                             << "999" << false << false;
        QTest::newRow("pictures uploading") << "Title"
                                            << "202" << true << false;
    }

    void publishingWaitsForATitleABodyABoardAndTheUploads()
    {
        QFETCH(QString, titleText);
        QFETCH(QString, boardId);
        QFETCH(bool, uploading);
        QFETCH(bool, enabled);

        m_composer->setTopicList(boards, boardId);
        QTest::keyClicks(title(), titleText);
        QTest::keyClicks(body(), "Text");
        // Opens the picture widget first, so that there is an ImageUpload to find and to emit
        // from.
        QVERIFY(QMetaObject::invokeMethod(m_composer.get(), "slot_showImageWidget"));
        auto* const pictures = m_composer->findChild<ImageUpload*>();
        QVERIFY(pictures);
        // The signal carries true when the composer is free and false while an upload runs, hence
        // the negation.
        emit pictures->signal_beginUpLoadImg(!uploading);
        QCOMPARE(canPublish(), enabled);

        // The uploads' end lets the post go again.
        emit pictures->signal_beginUpLoadImg(true);
        // The row that was uploading lacked nothing else and is now enabled. The rows with a bad
        // title or board stay disabled, so the end of an upload must not enable the button
        // regardless of the rest.
        QCOMPARE(canPublish(), enabled || uploading);
    }

    void theBodyMayHoldAThousandCharacters_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("enabled");
        // The limit itself is still allowed. One character more shows -1 in the counter and
        // disables the button, but the text is not cut.
        QTest::newRow("a thousand") << 1000 << 0 << true;
        QTest::newRow("one more") << 1001 << -1 << false;
    }

    void theBodyMayHoldAThousandCharacters()
    {
        QFETCH(int, length);
        QFETCH(int, left);
        QFETCH(bool, enabled);
        m_composer->setTopicList(boards, "201");
        QTest::keyClicks(title(), "Title");
        // The title has already been typed, so a full 1000 shows that it does not use up the
        // body's allowance.
        QCOMPARE(counter(), QObject::tr("editnumberrest").replace("%1", "1000"));
        // Blanks around the text do not count.
        body()->setPlainText("  " + QString(length, 'x') + "\n");
        // For the first row the editor holds 1003 characters, two blanks, a thousand letters and a
        // line break, and yet 0 are left and not -3.
        QCOMPARE(counter(), QObject::tr("editnumberrest").replace("%1", QString::number(left)));
        QCOMPARE(canPublish(), enabled);
    }

    void theSamePostWaitsTenMinutesUnlessItFailed()
    {
        writeAPost();
        publish();
        // Repeated at once with nothing changed, so it must lead to a tip and not to a second
        // request.
        publish();
        QCOMPARE(sentCount(publishKey), 1);
        const auto tips = m_composer->findChildren<DynamicWarnDialog*>();
        QCOMPARE(tips.size(), 1);
        QVERIFY(tips.first()->findChild<QLabel*>("text_label")->text().contains(QObject::tr("tenminpostagain")));

        // Reports the first attempt as failed, which lifts the wait, so the unchanged post may go
        // out again straight away.
        m_composer->publishFinished(false);
        publish();
        QCOMPARE(sentCount(publishKey), 2);
    }

    void closingRemovesAVoteThatWasNotSent()
    {
        attachVote("77");
        QVERIFY(QMetaObject::invokeMethod(m_composer.get(), "slot_close"));
        // The request goes out after the slot has returned, so the test waits for it. It also
        // checks the id, since removing another vote would be worse than removing none.
        QTRY_COMPARE(m_services.server.requests(removeVoteKey).size(), 1);
        QCOMPARE(m_services.server.requests(removeVoteKey).first().field("voteId"), "77");

        // A vote that went out with the post stays.
        m_composer->show();
        writeAPost();
        // A new id, so that a removal of this vote could not be confused with that of the first.
        attachVote("78");
        publish();
        QCOMPARE(sentCount(publishKey), 1);
        // Tells the composer that the post was published, which closes it. This closing must not
        // remove the vote, unlike the one above.
        m_composer->publishFinished(true);
        settle();
        QVERIFY(!m_composer->isVisible());
        // Its removal would have been asked for on the way.
        QTRY_VERIFY(m_composer->findChildren<HttpVote*>().isEmpty());
        // The one request is still that for vote 77.
        QCOMPARE(m_services.server.requests(removeVoteKey).size(), 1);
    }

    void aClosedDraftLeavesTheVoteToolFree_data()
    {
        // Names the way in which the draft gets its attachment; the test turns each name into the
        // matching call.
        QTest::addColumn<QString>("attachment");
        QTest::newRow("service card") << "service";
        QTest::newRow("link card") << "link";
        QTest::newRow("shared vote") << "shared vote";
        QTest::newRow("vote made here") << "vote";
    }

    void aClosedDraftLeavesTheVoteToolFree()
    {
        QFETCH(QString, attachment);
        if (attachment == "service") {
            ServiceCardData card;
            card.setTitle("Service");
            m_composer->setServiceCard(card);
        } else if (attachment == "link") {
            LinkShareData link;
            link.setTitle("Link");
            m_composer->setLinkShare(link);
        } else if (attachment == "shared vote") {
            VoteShareData vote;
            vote.setVoteId("55");
            vote.setTitle("Shared?");
            m_composer->setVoteShare(vote);
        } else {
            // The last row lands here, as would any misspelt name in the data.
            attachVote("56");
        }
        // Makes sure that the attachment does occupy the vote tool; otherwise the final check
        // would hold without proving anything.
        QVERIFY(!voteToolFree());

        // Goes through the close button's signal and so also covers its connection to the
        // composer.
        emit m_composer->findChild<CIconButtonEx*>("btnClose")->clicked();
        QVERIFY(!m_composer->isVisible());
        m_composer->show();
        // isHidden tells that the widget itself was hidden, while isVisible would also be false
        // because of a hidden parent. The same composer is reopened, so a card left from the old
        // draft would show.
        QVERIFY(m_composer->findChild<QWidget*>("shareWidget")->isHidden());
        // A vote made here goes once the services have been asked to remove it.
        QTRY_VERIFY(voteToolFree());
    }

    void theVoteCardAndThePicturePopUpStayOnScreen()
    {
        // The composer at the screen's foot, so that the card below its vote button would leave the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Puts the composer's lower edge about 20 pixels below the usable screen, which leaves no
        // room for a card under the button.
        m_composer->move(screen.left() + 10, screen.bottom() - m_composer->height() + 20);
        attachVote("v9");
        auto* const card = m_composer->findChild<VoteWidget*>();
        QVERIFY(card && card->isVisible());
        // The frame counts too, not just the content. On failure the message gives the card's
        // lower edge.
        QVERIFY2(screen.contains(card->frameGeometry()), qPrintable(QString::number(card->frameGeometry().bottom())));

        // At the screen's top the picture pop-up, which opens above its tool, comes below it.
        const QWidget* const tool = m_composer->findChild<QWidget*>("pbtnImage");
        // Subtracts the tool's place within the composer, so the tool itself lands 10 pixels below
        // the screen's top. With the tool at 500 and the screen's top at 0, the composer moves to
        // -490.
        m_composer->move(screen.left(), screen.top() + 10 - tool->mapTo(m_composer.get(), QPoint()).y());
        QVERIFY(QMetaObject::invokeMethod(m_composer.get(), "slot_showImageWidget"));
        auto* const pictures = m_composer->findChild<ImageUpload*>();
        QVERIFY(pictures && pictures->isVisible());
        QVERIFY(screen.contains(pictures->frameGeometry()));
        // Closed here so that the pop-up does not stay open into the next test.
        pictures->close();
    }

    void overAWindowLowerThanThePanelThePanelKeepsItsToolsInside()
    {
        // As the window's dimming layer does, which the window's size sets.
        const QSize full = m_composer->size();
        // Three quarters of the height, so 800 would become 600; the width stays, so only the
        // height can push the tools out.
        m_composer->setFixedSize(full.width(), full.height() * 3 / 4);
        const QRect shown = m_composer->rect();
        for (const char* part : {"backWidget", "pbtnCreate", "pbtnVote"}) {
            auto* const widget = m_composer->findChild<QWidget*>(part);
            // A widget's own position is relative to its parent, which need not be the composer,
            // so it is mapped before the comparison.
            const QRect placed(widget->mapTo(m_composer.get(), QPoint()), widget->size());
            QVERIFY2(shown.contains(placed), part);
        }
        // Back at its size, the panel has its whole height again.
        m_composer->setFixedSize(full);
        // Checks that the panel also grows back, since one that only shrinks would pass the loop
        // above.
        QCOMPARE(m_composer->findChild<QWidget*>("backWidget")->height(), 528);
    }

    void theTitleTakesFiftyCharacters()
    {
        // Typed key by key, as a user would: the fifty-first is dropped and the fifty before it
        // stay.
        QTest::keyClicks(title(), QString(51, 't'));
        QCOMPARE(title()->text(), QString(50, 't'));
    }
};

MURMEL_TEST_MAIN(ForumCreateWidgetTest)
#include "ForumCreateWidgetTest.moc"
