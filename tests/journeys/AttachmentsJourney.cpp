// Both composers of the loaded plug-in with pictures and a vote attached: through the client's vote page, the close
// button, the client's pages, a post under way and a second vote, the draft keeps what it holds, and nothing of it
// outlives the draft.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "JourneyWidgets.h"
#include "PluginJourney.h"
#include "common/Dpi.h"
#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"
#include "data/VoteShareData.h"
#include "host/HostProtocol.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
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
const QString voteToolOff = "#voteTool.is-disabled";
/// The posts of the square's first page.
constexpr int squarePage = 20;

} // namespace

class AttachmentsJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;
    QTemporaryDir m_folder;
    QString m_picture;
    /// The client keeps the records that it shares; the plug-in copies them while it handles the message.
    ServiceCardData m_handedCard;
    LinkShareData m_handedLink;

    standin::Server& server() const { return m_journey->services().server; }
    int requestCount(const QString& key) const { return server().requests(key).size(); }

    void openMomentsComposer()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
    }

    /// Opens the moments composer's picture pop-up and adds the picture; the pop-up, once it holds the picture.
    QWidget* attachMomentsPicture(int alreadyThere = 0)
    {
        if (!m_moments->click("#pictureTool"))
            return nullptr;
        if (!QTest::qWaitFor([] { return shownWindow("ImageUpload"); }, patience))
            return nullptr;
        QWidget* const pictures = shownWindow("ImageUpload");
        pickPicture(pictures, m_picture);
        const bool uploaded = QTest::qWaitFor([&] { return uploadedPictures(pictures) == alreadyThere + 1; }, patience);
        return uploaded ? pictures : nullptr;
    }

    /// Writes the words into the open moments composer, adds the picture and makes the vote; the picture pop-up, or
    /// null.
    QWidget* writeMomentsDraft(const QString& words, const QString& vote)
    {
        if (!m_moments->click("#moment"))
            return nullptr;
        QTest::keyClicks(m_moments->view(), words);
        QWidget* const pictures = attachMomentsPicture();
        if (!pictures || !m_moments->click("#voteTool"))
            return nullptr;
        makeVote(vote);
        return QTest::currentTestFailed() ? nullptr : pictures;
    }

    /// The open moments composer holds the draft as it was written, with its picture and vote, over the dimmed page.
    void verifyMomentsDraft(const QString& text, const QPointer<QWidget>& pictures, const QString& vote)
    {
        QCOMPARE(m_moments->count(composerOpen), 1);
        QCOMPARE(m_moments->text("#moment"), text);
        QTRY_VERIFY_WITH_TIMEOUT(pictures && pictures->isVisible(), patience);
        QCOMPARE(uploadedPictures(pictures), 1);
        QVERIFY(voteCard());
        QCOMPARE(voteCard()->findChild<QLabel*>("voteTitle")->text(), vote);
        QVERIFY(mask()->isVisible());
    }

    static QAbstractButton* toolOf(const QWidget* composer, const char* name)
    {
        return composer->findChild<QWidget*>(name)->findChild<QAbstractButton*>();
    }

    /// Opens the forum composer on a board, writes the draft and adds the picture; the composer, once the picture
    /// is in, or null.
    QWidget* openForumDraft(const QString& title, const QString& body)
    {
        m_journey->host().showPage(StandInHost::Page::Forum);
        if (!QTest::qWaitFor([this] { return clickRow(m_journey->window(), "204"); }, patience)
            || !QTest::qWaitFor([this] { return m_forum->count("#boardHeader:not(.is-hidden)") == 1; }, patience)
            || !m_forum->click("#boardHeader .publish")
            || !QTest::qWaitFor([] { return shownWindow("ForumCreateWidget"); }, patience))
            return nullptr;
        QWidget* const composer = shownWindow("ForumCreateWidget");
        auto* const titleInput = composer->findChild<QLineEdit*>("lineEdit");
        auto* const bodyInput = composer->findChild<QTextEdit*>("textEdit");
        QTest::mouseClick(titleInput, Qt::LeftButton);
        QTest::keyClicks(titleInput, title);
        QTest::mouseClick(bodyInput->viewport(), Qt::LeftButton);
        QTest::keyClicks(bodyInput, body);
        QTest::mouseClick(toolOf(composer, "pbtnImage"), Qt::LeftButton);
        if (!QTest::qWaitFor([] { return shownWindow("ImageUpload"); }, patience))
            return nullptr;
        QWidget* const pictures = shownWindow("ImageUpload");
        pickPicture(pictures, m_picture);
        return QTest::qWaitFor([&] { return uploadedPictures(pictures) == 1; }, patience) ? composer : nullptr;
    }

    /// The seeded company's service card, which stays the client's as a shared record does.
    static const ServiceCardData* serviceCard()
    {
        static const ServiceCardData card = [] {
            ServiceCardData made;
            made.setServiceCode("10001");
            made.setTitle(QStringLiteral("云杉科技服务号"));
            return made;
        }();
        return &card;
    }

    /// Shares a link or a service card as a chat does, which opens the moments composer with it.
    void shareFromTheClient(bool isLink)
    {
        static LinkShareData link;
        link.setTitle(QStringLiteral("云杉科技官网"));
        link.setLink("https://yunshan.example/");
        const int linkKind = 2;
        m_journey->host().showPage(StandInHost::Page::Moments, {}, isLink ? linkKind : 0,
                                   StandInHost::attachmentOf(isLink ? static_cast<const void*>(&link) : serviceCard()));
    }

    /// Hands the moments composer a card as the client does, and asks for the square list that brings it into the
    /// composer: the client's share asks for it, a service card waits for the user's refresh.
    void handOverCard(const QString& share, const QString& title, const QString& id)
    {
        const int voteKind = 1;
        const int linkKind = 2;
        StandInHost& host = m_journey->host();
        if (share == "service card") {
            m_handedCard.setServiceCode(id);
            m_handedCard.setTitle(title);
            host.tell(HostMessage::ShareServiceCard, addressOf(&m_handedCard));
            m_journey->click("pbtnSquare");
        } else if (share == "link") {
            m_handedLink.setLink(id);
            m_handedLink.setTitle(title);
            host.showPage(StandInHost::Page::Moments, {}, linkKind, StandInHost::attachmentOf(&m_handedLink));
        } else {
            auto* const vote = new VoteShareData;
            vote->setVoteId(id);
            vote->setTitle(title);
            vote->setShareMode(true);
            host.showPage(StandInHost::Page::Moments, {}, voteKind, StandInHost::attachmentOf(vote));
        }
    }

    /// Publishes what the moments composer holds and waits for the notice that tells how it went.
    /// Shares a vote of a square's post to friends through its menu, which opens the composer with its card.
    void shareAVoteFromTheSquare()
    {
        const QString shareable = square + " .card-vote[data-vote-share='1']";
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(shareable) > 0, patience);
        QVERIFY(m_moments->click(shareable + " .card-more"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("QMenu"), patience);
        auto* const menu = qobject_cast<QMenu*>(shownWindow("QMenu"));
        QVERIFY(menu);
        QAction* share = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QObject::tr("shareToFriends"))
                share = action;
        }
        QVERIFY(share && share->isVisible());
        menu->close();
        share->trigger();
    }

    QString publishMoment() { return noticesAfterClick(*m_moments, "#publishButton"); }

    /// The moments page, its dimming mask and its topic browser.
    QWidget* momentsPage() const { return m_journey->find("DynamicDialog"); }
    QWidget* mask() const { return momentsPage()->findChild<QWidget*>("dimmingMask"); }
    QWidget* topicBrowser() const { return momentsPage()->findChild<QWidget*>("topiclistPage"); }

    /// The rectangle of the page's element on the screen.
    QRect onScreen(const QString& selector) const
    {
        const QVariantList box =
            m_moments->frame()
                ->evaluateJavaScript(QString("(function () { const b = document.querySelector(\"%1\")"
                                             ".getBoundingClientRect(); return [b.left, b.top, "
                                             "b.width, b.height]; })()")
                                         .arg(selector))
                .toList();
        if (box.size() != 4)
            return {};
        const QRect inView(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()), qRound(box.at(2).toDouble()),
                           qRound(box.at(3).toDouble()));
        return inView.translated(m_moments->view()->mapToGlobal(QPoint()));
    }

    /// Where a pop-up of the composer's tool opens from: the tool's middle, as a click there, or the input's lower
    /// left corner where the folded composer shows no tools.
    QPoint anchorOf(const QString& tool) const
    {
        const QRect shown = onScreen(tool);
        if (!shown.isEmpty())
            return shown.center();
        const QRect input = onScreen("#moment");
        return {input.left(), input.bottom() + 1};
    }

    /// Where the picture pop-up opens for a click at the point: 20 to the left of it and 25 below, or above it where
    /// the screen has no room below.
    static QPoint pictureOpening(const QWidget* popup, const QPoint& at)
    {
        const int below = at.y() + dpiScale(25);
        const bool room = below + popup->height() + dpiScale(25) <= QApplication::desktop()->height();
        return {at.x() - dpiScale(20), room ? below : at.y() - popup->height()};
    }

    /// Where the vote card opens for the click at the point that opened the client's vote page: 20 below it, or as
    /// far above it where the screen has no room below.
    static QPoint voteCardOpening(const QWidget* card, const QPoint& at)
    {
        const int below = at.y() + dpiScale(20);
        const bool room = below + card->height() <= QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
        return {at.x(), room ? below : at.y() - dpiScale(20) - card->height()};
    }

    /// The window stands where it was meant to, give or take the fractions of a pixel of the page's boxes.
    static bool placedAt(const QWidget* window, const QPoint& wanted)
    {
        if (!window)
            return false;
        const bool same = (window->pos() - wanted).manhattanLength() <= 2;
        if (!same)
            qWarning() << window->metaObject()->className() << "at" << window->pos() << "instead of" << wanted;
        return same;
    }

    /// Whether a click at the middle of the widget would reach it, and not a widget that lies over it.
    static bool takesClicks(QWidget* widget)
    {
        QWidget* const window = widget->window();
        QWidget* const hit = window->childAt(widget->mapTo(window, widget->rect().center()));
        const bool takes = hit == widget || widget->isAncestorOf(hit);
        if (!takes)
            qWarning() << widget->objectName() << "lies under" << hit;
        return takes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_picture = writePicture(m_folder.path(), "harbour.jpg");
        QVERIFY(!m_picture.isEmpty());

        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_moments = std::make_unique<JourneyPage>(m_journey->window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(m_journey->window(), "forumIndex.html");
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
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

    void aMomentsDraftKeepsItsPicturesAndVoteThroughTheVotePageAndTheCloseButton()
    {
        openMomentsComposer();
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "harbour walk");
        QWidget* const pictures = attachMomentsPicture();
        QVERIFY(pictures);

        // The client's vote page comes and goes; the pictures stay, and there is no room for a second vote.
        QVERIFY(m_moments->click("#voteTool"));
        makeVote("Which pier?");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(uploadedPictures(shownWindow("ImageUpload")), 1);
        QCOMPARE(m_moments->count(voteToolOff), 1);

        // Closed, the composer takes its card, pictures and an open picker out of sight and asks for nothing.
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), " @");
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("FriendSelect"), patience);
        QTest::keyClick(m_moments->view(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        QTRY_VERIFY(!voteCard());
        QVERIFY(!shownWindow("FriendSelect"));
        QVERIFY(!shownWindow("ImageUpload"));
        QTest::qWait(200);
        QCOMPARE(requestCount(removeVoteKey), 0);

        // Opened again, it is the draft as it was, and goes out whole.
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        // The Escape that closed it is no character of the draft.
        QCOMPARE(m_moments->text("#moment"), QString("harbour walk @"));
        QTRY_COMPARE_WITH_TIMEOUT(uploadedPictures(shownWindow("ImageUpload")), 1, patience);
        QVERIFY(voteCard());
        QCOMPARE(voteCard()->findChild<QLabel*>("voteTitle")->text(), QString("Which pier?"));
        QCOMPARE(m_moments->count(voteToolOff), 1);

        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QCOMPARE(sent.field("type"), QString("4"));
        QTRY_VERIFY(!voteCard());
        QTRY_VERIFY(!shownWindow("ImageUpload"));
        QCOMPARE(m_moments->count(voteToolOff), 0);
        QCOMPARE(requestCount(removeVoteKey), 0);
    }

    void aPostOnItsWayKeepsItsPicturesApartFromTheNextDraft()
    {
        openMomentsComposer();
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "first of two");
        QVERIFY(attachMomentsPicture());

        server().script(publishKey, standin::Reply::usual().held());
        QVERIFY(m_moments->click("#publishButton"));
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(publishKey), 1, patience);
        QTRY_VERIFY(!shownWindow("ImageUpload"));

        // Meanwhile a new picture starts a pop-up of its own, which the first post's success leaves alone.
        QWidget* const next = attachMomentsPicture();
        QVERIFY2(next, "the new draft's pop-up should start empty and take one picture");
        const auto before = noticesNow();
        server().release();
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);
        QCOMPARE(server().requests(publishKey).last().field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);

        // The shared post closed the composer; the next draft's picture comes back with it, and goes out alone.
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTRY_COMPARE(shownWindow("ImageUpload"), next);
        QCOMPARE(uploadedPictures(next), 1);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "second of two");
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QTRY_VERIFY(!shownWindow("ImageUpload"));
    }

    void aSharedVoteLeavesNoRoomForAnother()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        shareAVoteFromTheSquare();
        if (QTest::currentTestFailed())
            return;

        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QVERIFY(m_moments->click("#voteTool"));
        QTest::qWait(200);
        QVERIFY(!clientWindow("Votes"));

        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "have your say");
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("type"), QString("4"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);
    }

    void aMomentsPostCarriesOneCard_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("kind");
        QTest::newRow("service card") << "service card"
                                      << "2";
        QTest::newRow("link") << "link"
                              << "5";
        QTest::newRow("topic card") << "topic card"
                                    << "1";
    }

    void aMomentsPostCarriesOneCard()
    {
        QFETCH(QString, card);
        QFETCH(QString, kind);
        const QString cardShown = "#shareCard:not(.is-hidden)";
        const auto attachCard = [&] {
            if (card == "topic card")
                m_journey->click("btnTopicShare");
            else
                shareFromTheClient(card == "link");
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(cardShown), 1, patience);
        };
        // A topic's card is shared from the topic's page, whose input is the composer's own.
        const auto openPage = [&] {
            m_journey->host().showPage(StandInHost::Page::Moments);
            m_journey->click("pbtnSquare");
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
            if (card != "topic card")
                return;
            const QString link = square + " .post-text a[href^='dynamic://topiclink']";
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(link) > 0, patience);
            QVERIFY(m_moments->click(link));
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
        };

        // The card leaves no room for a vote: the vote tool is off and opens no vote page.
        openPage();
        attachCard();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QVERIFY(m_moments->click("#voteTool"));
        QTest::qWait(200);
        QVERIFY(!clientWindow("Votes"));
        QVERIFY(!voteCard());
        // Closed unsent, the card is given up, and the tool is free again, also on a topic's input.
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);

        // Shared again, it goes out alone, and the tool comes back with the post.
        attachCard();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "the card alone: " + card);
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("type"), kind);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);

        // The other order: a vote in the draft, then the card. The post says why it does not go, and loses neither.
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "a vote first, then the " + card);
        QVERIFY(m_moments->click("#voteTool"));
        makeVote("Which one?");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        attachCard();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(voteCard(), patience);
        QCOMPARE(m_moments->count(voteToolOff), 1);
        const int posts = requestCount(publishKey);
        QCOMPARE(publishMoment(), QObject::tr("onecardperpost"));
        QTest::qWait(200);
        QCOMPARE(requestCount(publishKey), posts);
        QVERIFY(voteCard());
        QCOMPARE(m_moments->count(cardShown), 1);
        QVERIFY(m_moments->text("#moment").endsWith("a vote first, then the " + card));

        // The user lets the vote go; the card goes out alone.
        const int removals = requestCount(removeVoteKey);
        QTest::mouseClick(voteCard()->findChild<QWidget*>("btnClose")->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!voteCard(), patience);
        QCOMPARE(requestCount(removeVoteKey), removals + 1);
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("type"), kind);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);
        if (card == "topic card") {
            m_journey->click("backBtn");
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);
        }
    }

    void aShareFromTheClientShowsTheSquareOnce_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("link") << true;
        QTest::newRow("service card") << false;
    }

    void aShareFromTheClientShowsTheSquareOnce()
    {
        QFETCH(bool, link);
        m_journey->host().showPage(StandInHost::Page::Moments);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(square), squarePage, patience);

        const int asked = requestCount(squareKey);
        shareFromTheClient(link);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(squareKey) > asked, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(square), squarePage, patience);
        // A second reply of the same page would follow the first one's posts: nothing more may come.
        QTest::qWait(500);
        QCOMPARE(requestCount(squareKey), asked + 1);
        QSet<QString> shown;
        for (const QWebElement& post : m_moments->frame()->findAllElements(square))
            shown << post.attribute("id");
        QCOMPARE(shown.size(), squarePage);
        QCOMPARE(m_moments->count(square), squarePage);

        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
    }

    void aCardSharedToTheForumShowsItsPostsOnce()
    {
        const QString forumPosts = ".feed-view:not(.is-hidden) .post";
        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(forumPosts) > 0, patience);

        const int asked = requestCount(squareKey);
        m_journey->host().showPage(StandInHost::Page::Forum, {}, 0, StandInHost::attachmentOf(serviceCard()));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("ForumCreateWidget"), patience);
        // The forum asks for its list twice here, and still shows each post once.
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(squareKey) >= asked + 2, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_forum->count(forumPosts), m_journey->postsAnswered(squareKey), patience);
        QSet<QString> shown;
        for (const QWebElement& post : m_forum->frame()->findAllElements(forumPosts))
            shown << post.attribute("id");
        QCOMPARE(shown.size(), m_forum->count(forumPosts));

        QTest::mouseClick(toolOf(shownWindow("ForumCreateWidget"), "btnClose"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindow("ForumCreateWidget"), patience);
    }

    void thePencilOpensNoShareThatWasPutAway_data()
    {
        QTest::addColumn<QString>("share");
        QTest::newRow("link") << "link";
        QTest::newRow("service card") << "service card";
        QTest::newRow("vote") << "vote";
    }

    void thePencilOpensNoShareThatWasPutAway()
    {
        QFETCH(QString, share);
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        if (share == "vote")
            shareAVoteFromTheSquare();
        else
            shareFromTheClient(share == "link");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);

        // Closed unsent, the share is given up: the pencil opens a plain composer, and its post carries no card.
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QCOMPARE(m_moments->count("#shareCard:not(.is-hidden)"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);
        QVERIFY(m_moments->click("#moment"));
        // A text of its own each time: the same post again would wait ten minutes.
        QTest::keyClicks(m_moments->view(), "plain words on a " + share);
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("type"), QString());
        QCOMPARE(sent.field("info"), QString());
    }

    void aViewThatTheClientOpensOverTheComposerComesInFrontAndThePencilBringsTheDraftBack_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("header");
        const int person = 0;
        const int topic = 3;
        // 10004 is a seeded colleague and 101 a seeded topic; an empty target opens the moments' own lists.
        QTest::newRow("a colleague's posts") << "10004" << person << "userinfopage";
        QTest::newRow("the user's own posts") << "self" << person << QString();
        QTest::newRow("a topic") << "101" << topic << "topicinfopage";
        QTest::newRow("the moments") << QString() << person << QString();
        QTest::newRow("a topic from the topic list") << "topic list" << topic << "topicinfopage";
    }

    void aViewThatTheClientOpensOverTheComposerComesInFrontAndThePencilBringsTheDraftBack()
    {
        QFETCH(QString, target);
        QFETCH(int, kind);
        QFETCH(QString, header);
        if (target == "self")
            target = m_journey->host().company().signedInId();
        m_journey->host().showPage(StandInHost::Page::Moments);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        openMomentsComposer();
        const QString vote = "Which page next?";
        const QPointer<QWidget> pictures =
            writeMomentsDraft(QString("written before %1").arg(QTest::currentDataTag()), vote);
        QVERIFY(pictures);
        const QString text = m_moments->text("#moment");
        // The card joins the draft's vote; the post will have to carry one of them.
        shareFromTheClient(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);

        // The client's page is in front, with nothing of the composer over it, and takes the first click.
        if (target == "topic list") {
            m_journey->host().tell(HostMessage::ShowTopicList, true);
            auto* const topics = topicBrowser()->findChild<QAbstractItemView*>("listView");
            QTRY_VERIFY_WITH_TIMEOUT(topics->isVisible() && topics->model()->rowCount() > 0, patience);
            const QRect first = topics->visualRect(topics->model()->index(0, 0));
            QTest::mouseClick(topics->viewport(), Qt::LeftButton, {}, first.center());
        } else {
            m_journey->host().showPage(StandInHost::Page::Moments, target, kind);
        }
        if (!header.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(m_journey->find(header)->isVisible(), patience);
        const QString posts = ".feed-view:not(.is-hidden) .post";
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(posts + " .action-comment") > 0, patience);
        QCOMPARE(m_moments->count(composerOpen), 0);
        QVERIFY(!mask()->isVisible());
        QVERIFY(!pictures->isVisible());
        QVERIFY(!voteCard());
        QVERIFY(m_moments->click(posts + " .action-comment"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(posts + " .comment-box.is-open"), 1, patience);
        QCOMPARE(m_moments->count(composerOpen), 0);

        // Back where the pencil is, past the topic list that a topic was chosen in, it brings the draft back whole.
        const int backs = header.isEmpty() ? 0 : target == "topic list" ? 2 : 1;
        for (int back = 1; back <= backs; ++back) {
            m_journey->click("backBtn");
            if (back < backs)
                QTRY_VERIFY_WITH_TIMEOUT(topicBrowser()->isVisible(), patience);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("pbtnPublish")->isVisible(), patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        verifyMomentsDraft(text, pictures, vote);
        QCOMPARE(m_moments->count("#shareCard:not(.is-hidden)"), 1);
        QCOMPARE(m_moments->text("#shareCardTitle"), serviceCard()->getTitle());
        QCOMPARE(m_moments->count(voteToolOff), 1);

        publishOneOfTwoCards("2");
    }

    /// The open composer holds a card and a vote: the post says why it does not go, and once the user has let the
    /// vote go, the card goes out with the draft's picture.
    void publishOneOfTwoCards(const QString& cardType)
    {
        QCOMPARE(publishMoment(), QObject::tr("onecardperpost"));
        QVERIFY(voteCard());
        QTest::mouseClick(voteCard()->findChild<QWidget*>("btnClose")->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!voteCard(), patience);
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("type"), cardType);
        QCOMPARE(sent.field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QTRY_VERIFY(!shownWindow("ImageUpload"));
    }

    void aShareFromTheClientJoinsTheDraftThatIsOpen()
    {
        openMomentsComposer();
        const QString vote = "Which link?";
        const QPointer<QWidget> pictures = writeMomentsDraft("written before the link came", vote);
        QVERIFY(pictures);
        const QString text = m_moments->text("#moment");

        // The composer opens on the square with the link, and with all that the draft held.
        shareFromTheClient(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->text("#shareCardTitle"), QStringLiteral("云杉科技官网"), patience);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(square), squarePage, patience);
        QCOMPARE(m_moments->count("#shareCard:not(.is-hidden)"), 1);
        verifyMomentsDraft(text, pictures, vote);
        QCOMPARE(m_moments->count(voteToolOff), 1);
        // The card moved the composer's tools down, and the draft's pop-ups went with them.
        QVERIFY(placedAt(pictures, pictureOpening(pictures, anchorOf("#pictureTool"))));
        QVERIFY(placedAt(voteCard(), voteCardOpening(voteCard(), anchorOf("#voteTool"))));

        publishOneOfTwoCards("5");
    }

    void aCardPutAwayWithItsDraftOutlivesAPostFromATopicsInput()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        shareFromTheClient(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "words for the topic");

        // The client's topic puts the draft away; its input holds the text, which goes out as the topic's post.
        m_journey->host().showPage(StandInHost::Page::Moments, "101", 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->text("#moment").endsWith("words for the topic"), patience);
        QVERIFY(m_moments->click("#moment"));
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("type"), QString());

        // The card did not go with it, and the pencil still has it.
        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("pbtnPublish")->isVisible(), patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QCOMPARE(m_moments->count("#shareCard:not(.is-hidden)"), 1);
        QCOMPARE(m_moments->text("#shareCardTitle"), serviceCard()->getTitle());
        QCOMPARE(m_moments->count(voteToolOff), 1);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "now the card");
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("type"), QString("2"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(voteToolOff), 0, patience);
    }

    void aPostCarriesTheCardThatItsComposerShowsWhileAnotherWaits_data()
    {
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("idKey");
        QTest::newRow("service card") << "service card"
                                      << "2"
                                      << "title"
                                      << "iServiceCode";
        QTest::newRow("link") << "link"
                              << "5"
                              << "t"
                              << "hlk";
        QTest::newRow("vote") << "vote"
                              << "4"
                              << "t"
                              << "vid";
    }

    void aPostCarriesTheCardThatItsComposerShowsWhileAnotherWaits()
    {
        QFETCH(QString, share);
        QFETCH(QString, type);
        QFETCH(QString, titleKey);
        QFETCH(QString, idKey);
        const QStringList titles{"the first " + share, "the second " + share};
        const QStringList ids = share == "link"
                                    ? QStringList{"https://yunshan.example/first", "https://yunshan.example/second"}
                                    : QStringList{"31", "32"};
        const QString stillPage = "body.no-scroll";
        const auto handed = [&](int card) { return QStringList{type, titles.at(card), ids.at(card)}; };
        const auto sentCard = [&] {
            const standin::Request sent = server().requests(publishKey).last();
            const QJsonObject card = QJsonDocument::fromJson(sent.field("info").toUtf8()).object();
            return QStringList{sent.field("type"), card.value(titleKey).toString(), card.value(idKey).toString()};
        };
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);

        // The first card opens the composer with the square list; a colleague's posts put the draft away with it.
        handOverCard(share, titles.at(0), ids.at(0));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->text("#shareCardTitle"), titles.at(0), patience);
        QCOMPARE(m_moments->count(composerOpen), 1);
        // A moment after a square list brings a card, the page under the composer stops scrolling; a draft put
        // away or sent before that would leave it stopped.
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(stillPage), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "with " + titles.at(0));
        m_journey->host().showPage(StandInHost::Page::Moments, "10004", 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("userinfopage")->isVisible(), patience);
        QCOMPARE(m_moments->count(composerOpen), 0);
        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_journey->find("pbtnPublish")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);

        // The second card waits for its square list, still on its way when the pencil brings the draft back: the
        // post carries the card that the draft shows.
        server().script(squareKey, standin::Reply::usual().held());
        const int asked = requestCount(squareKey);
        handOverCard(share, titles.at(1), ids.at(1));
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(squareKey), asked + 1, patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QCOMPARE(m_moments->count("#shareCard:not(.is-hidden)"), 1);
        QCOMPARE(m_moments->text("#shareCardTitle"), titles.at(0));
        QVERIFY(m_moments->text("#moment").endsWith("with " + titles.at(0)));
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(sentCard(), handed(0));

        // The square list brings the second card into the composer, and the next post carries that one.
        server().release();
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->text("#shareCardTitle"), titles.at(1), patience);
        QCOMPARE(m_moments->count(composerOpen), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(stillPage), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "with " + titles.at(1));
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(sentCard(), handed(1));
        QCOMPARE(m_moments->count(stillPage), 0);
    }

    void aMomentsPostOverTheLimitIsRefusedAsTooLong()
    {
        openMomentsComposer();
        QVERIFY(m_moments->click("#moment"));
        // Typed at once: the page takes the text as a paste would.
        m_moments->frame()->evaluateJavaScript(
            QString("document.getElementById('moment').textContent = '%1'; Feed.inputs.changed("
                    "document.getElementById('moment'));")
                .arg(QString(1001, 'w')));
        QCOMPARE(publishMoment(), QObject::tr("contenttoolong"));
        QCOMPARE(m_moments->text("#moment").size(), 1001);
        QCOMPARE(m_moments->count(composerOpen), 1);
        m_moments->frame()->evaluateJavaScript("Feed.inputs.clear(document.getElementById('moment'))");
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
    }

    void eachTopicsComposerOffersItsOwnTopicAlone()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
        // Two links to two topics, by the selectors that reach them and the tags that they show. The posts that
        // the journeys before this one wrote may push the seeded ones to a later page of the square.
        QStringList links;
        QStringList tags;
        for (int page = 0; links.size() < 2 && page < 4; ++page) {
            if (page > 0) {
                const int shown = m_moments->count(square);
                m_moments->scrollToEnd();
                QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > shown, patience);
            }
            for (const QWebElement& link :
                 m_moments->frame()->findAllElements(square + " a[href^='dynamic://topiclink']")) {
                const QString id = link.attribute("href").section("//", 2).section('|', 0, 0);
                QWebElement inPage = link;
                const QString post = inPage.evaluateJavaScript("this.closest('.post').id").toString();
                const QString tag = link.toPlainText().trimmed();
                if (!tags.contains(tag) && !post.isEmpty()) {
                    links << QString("#%1 a[href^='dynamic://topiclink//%2|']").arg(post, id);
                    tags << tag;
                }
            }
        }
        QVERIFY2(links.size() >= 2, qPrintable(tags.join(',')));
        const auto openTopic = [&](int which) {
            QVERIFY(m_moments->click(links.at(which)));
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->text("#moment").startsWith(tags.at(which)), patience);
        };

        openTopic(0);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), " from the first topic");
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->text("#moment").trimmed(), tags.at(0), patience);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);

        openTopic(1);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!m_moments->text("#moment").contains(tags.at(0)), qPrintable(m_moments->text("#moment")));
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);

        // The general composer has no topic of its own.
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QVERIFY2(!m_moments->text("#moment").contains('#'), qPrintable(m_moments->text("#moment")));
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
    }

    void aDraftsPicturesAndVoteShowAndGoWithItsTextOnATopicsInput()
    {
        openMomentsComposer();
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "on the topic after all");
        const QPointer<QWidget> pictures = attachMomentsPicture();
        QVERIFY(pictures);
        QVERIFY(m_moments->click("#voteTool"));
        makeVote("Which topic?");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_VERIFY(!shownWindow("ImageUpload"));
        QTRY_VERIFY(!voteCard());
        const int removals = requestCount(removeVoteKey);

        // The topic's input holds the draft's text. Folded, it has no tools, and what the draft holds stays out of
        // the way of the page; unfolded by a click, it shows it under its tools.
        const QString link = square + " .post-text a[href^='dynamic://topiclink']";
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(link) > 0, patience);
        QVERIFY(m_moments->click(link));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)") == 1, patience);
        QVERIFY(m_moments->text("#moment").endsWith("on the topic after all"));
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#composer.is-collapsed"), 1, patience);
        QTest::qWait(200);
        QVERIFY(pictures && !pictures->isVisible());
        QVERIFY(!voteCard());
        QVERIFY(m_moments->click("#moment"));
        QTRY_VERIFY_WITH_TIMEOUT(!onScreen("#pictureTool").isEmpty(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(pictures && pictures->isVisible(), patience);
        QCOMPARE(uploadedPictures(pictures), 1);
        QVERIFY(voteCard());
        QVERIFY(placedAt(pictures, pictureOpening(pictures, anchorOf("#pictureTool"))));
        QVERIFY(placedAt(voteCard(), voteCardOpening(voteCard(), anchorOf("#voteTool"))));

        // What the post shows goes out with it; nothing of the draft is removed unsent.
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QCOMPARE(sent.field("type"), QString("4"));
        QTRY_VERIFY(!shownWindow("ImageUpload"));
        QTRY_VERIFY(!voteCard());
        QCOMPARE(requestCount(removeVoteKey), removals);
        m_journey->click("backBtn");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#inlineComposer:not(.is-hidden)"), 0, patience);

        // The draft went out whole: the composer opens empty.
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTest::qWait(200);
        QVERIFY(!shownWindow("ImageUpload"));
        QVERIFY(!voteCard());
        QCOMPARE(m_moments->count(voteToolOff), 0);
        QCOMPARE(m_moments->text("#moment").trimmed(), QString());
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
    }

    void theMaskAndTheDraftsPopUpsShowOnlyWithTheFeed_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("the pencil's composer, with a vote") << false;
        QTest::newRow("a shared card's composer") << true;
    }

    void theMaskAndTheDraftsPopUpsShowOnlyWithTheFeed()
    {
        QFETCH(bool, shared);
        if (shared) {
            m_journey->host().showPage(StandInHost::Page::Moments);
            QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0, patience);
            shareFromTheClient(false);
            QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#shareCard:not(.is-hidden)"), 1, patience);
        } else {
            openMomentsComposer();
        }
        QTRY_VERIFY(mask()->isVisible());
        const QPointer<QWidget> pictures = attachMomentsPicture();
        QVERIFY(pictures);
        if (!shared) {
            QVERIFY(m_moments->click("#voteTool"));
            makeVote("Which shelf?");
            QVERIFY(!QTest::currentTestFailed());
        }

        // Over the topic browser nothing of the composer shows, and the browser's own controls take the clicks.
        m_journey->host().tell(HostMessage::ShowTopicList, true);
        QTRY_VERIFY_WITH_TIMEOUT(topicBrowser()->isVisible(), patience);
        QVERIFY(!mask()->isVisible());
        QVERIFY(!pictures->isVisible());
        QVERIFY(!voteCard());
        QVERIFY(takesClicks(topicBrowser()->findChild<QWidget*>("searchlineEdit")));
        QVERIFY(takesClicks(topicBrowser()->findChild<QWidget*>("classlistWidget")));

        // A smaller window meanwhile moves the tools; back on the feed, the draft's pop-ups open under them again.
        QWidget* const window = m_journey->window();
        const QSize size = window->size();
        window->resize(size.width() - 120, size.height() - 60);
        m_journey->click("backBtn");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->view()->isVisible(), patience);
        QCOMPARE(m_moments->count(composerOpen), 1);
        QTRY_VERIFY(mask()->isVisible());
        QTRY_VERIFY(pictures->isVisible());
        QVERIFY(placedAt(pictures, pictureOpening(pictures, anchorOf("#pictureTool"))));
        if (!shared) {
            QVERIFY(voteCard());
            QVERIFY(placedAt(voteCard(), voteCardOpening(voteCard(), anchorOf("#voteTool"))));
        }
        window->resize(size);

        // It all goes out with the post.
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), shared ? "shared over the topics" : "voted over the topics");
        QCOMPARE(publishMoment(), QObject::tr("postsuccess"));
        QCOMPARE(server().requests(publishKey).last().field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QTRY_VERIFY(!shownWindow("ImageUpload"));
        QTRY_VERIFY(!voteCard());
        QTRY_VERIFY(!mask()->isVisible());
    }

    void thePencilBringsItsComposerIntoSightFromAViewWithoutTheFeed_data()
    {
        QTest::addColumn<bool>("notices");
        QTest::newRow("topic browser") << false;
        QTest::newRow("failed notices") << true;
    }

    void thePencilBringsItsComposerIntoSightFromAViewWithoutTheFeed()
    {
        QFETCH(bool, notices);
        // The square in front, drawn: the notices' answer is then theirs alone.
        const int squares = requestCount(squareKey);
        m_journey->host().showPage(StandInHost::Page::Moments);
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(squareKey) > squares, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square) > 0
                                     && !momentsPage()->findChild<QWidget*>("loadingWidget_2")->isVisible(),
                                 patience);
        if (notices) {
            server().script(noticesKey, standin::Reply(500, "<html>Internal Server Error</html>"),
                            standin::Server::always);
            const int asked = requestCount(noticesKey);
            m_journey->click("altWithMeBtn");
            QTRY_VERIFY_WITH_TIMEOUT(requestCount(noticesKey) > asked, patience);
            QTRY_VERIFY_WITH_TIMEOUT(momentsPage()->findChild<QWidget*>("reloadbtn")->isVisible(), patience);
        } else {
            m_journey->host().tell(HostMessage::ShowTopicList, true);
            QTRY_VERIFY_WITH_TIMEOUT(topicBrowser()->isVisible(), patience);
        }
        QVERIFY(!m_moments->view()->isVisible());

        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->view()->isVisible(), patience);
        QVERIFY(mask()->isVisible());
        // The composer in sight, its picture pop-up shows with it.
        QWidget* const pictures = attachMomentsPicture();
        QVERIFY(pictures);
        QTest::keyClick(pictures, Qt::Key_Escape);
        QTRY_VERIFY(!shownWindow("ImageUpload"));
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_VERIFY(!mask()->isVisible());
    }

    void theComposersFriendPickerOpensInOnePlaceWhateverWasTypedElsewhere()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        m_journey->click("pbtnSquare");
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(square + " .action-comment") > 0, patience);
        QVERIFY(m_moments->click(square + " .action-comment"));
        QVERIFY(m_moments->click(square + " .comment-input"));
        QTest::keyClicks(m_moments->view(), "see you");

        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QList<QPoint> places;
        for (int time = 0; time < 2; ++time) {
            QVERIFY(m_moments->click("#composer [data-action='mention']"));
            QTRY_VERIFY_WITH_TIMEOUT(shownWindow("FriendSelect"), patience);
            QWidget* const picker = shownWindow("FriendSelect");
            places << picker->pos();
            QTest::mouseClick(picker->findChild<QWidget*>("cancelBtn")->findChild<QAbstractButton*>(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!shownWindow("FriendSelect"), patience);
        }
        QCOMPARE(places.at(0), places.at(1));
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
    }

    void aForumDraftKeepsItsPicturesThroughTheVotePageAndItsVoteGoesWithItsClose()
    {
        const int published = requestCount(publishKey);
        QWidget* const composer = openForumDraft("Boat trip", "who comes along?");
        QVERIFY(composer);
        const auto tool = [composer](const char* name) { return toolOf(composer, name); };

        QTest::mouseClick(tool("pbtnVote"), Qt::LeftButton);
        makeVote("Morning or evening?");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(uploadedPictures(shownWindow("ImageUpload")), 1);
        QVERIFY(!tool("pbtnVote")->isEnabled());

        // Published, the post carries both.
        QTRY_VERIFY_WITH_TIMEOUT(tool("pbtnCreate")->isEnabled(), patience);
        const auto before = noticesNow();
        // The notice of the moments post before may still be up: on a slow machine it closes while this post is on
        // its way, and the post's own notice may then be made where it was.
        server().script(publishKey, standin::Reply::usual().held());
        QTest::mouseClick(tool("pbtnCreate"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(publishKey), published + 1, patience);
        for (const auto& notice : before) {
            if (notice)
                hurryNextTimer(notice);
        }
        QTRY_VERIFY_WITH_TIMEOUT(noticesNow().isEmpty(), patience);
        server().release();
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("postsuccess")), patience);
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);
        QCOMPARE(sent.field("type"), QString("4"));
        QTRY_VERIFY(!composer->isVisible());
        QTRY_VERIFY(!voteCard());
        QCOMPARE(requestCount(removeVoteKey), 0);

        // A vote of a draft that is closed unsent is removed from the services, and its card goes.
        QVERIFY(m_forum->click("#boardHeader .publish"));
        QTRY_VERIFY_WITH_TIMEOUT(composer->isVisible(), patience);
        QTest::mouseClick(tool("pbtnVote"), Qt::LeftButton);
        makeVote("Bring lunch?");
        QVERIFY(!QTest::currentTestFailed());
        QTest::mouseClick(composer->findChild<QWidget*>("btnClose")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!composer->isVisible());
        QVERIFY(!voteCard());
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(removeVoteKey), 1, patience);
    }

    void aForumDraftWithAVoteSaysWhyItTakesNoCardBesideIt()
    {
        QWidget* const composer = openForumDraft("Ferry times", "the card has them");
        QVERIFY(composer);
        const auto tool = [composer](const char* name) { return toolOf(composer, name); };
        QTest::mouseClick(tool("pbtnVote"), Qt::LeftButton);
        makeVote("Early or late ferry?");
        QVERIFY(!QTest::currentTestFailed());

        // The client's card comes to the draft, beside its vote.
        auto* const boardShown = composer->findChild<QWidget*>("comboBox")->findChild<QLineEdit*>("lineEdit");
        const QString board = boardShown->text();
        m_journey->host().showPage(StandInHost::Page::Forum, {}, 0, StandInHost::attachmentOf(serviceCard()));
        QTRY_VERIFY_WITH_TIMEOUT(composer->findChild<QWidget*>("shareWidget")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(voteCard(), patience);
        QVERIFY(!tool("pbtnVote")->isEnabled());
        // The card opens the composer without a board: the user picks the draft's again.
        QTest::mouseClick(boardShown, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QListView*>(shownWindow("ListV")), patience);
        auto* const boards = qobject_cast<QListView*>(shownWindow("ListV"));
        const QModelIndexList rows =
            boards->model()->match(boards->model()->index(0, 0), Qt::UserRole + 17, board, 1, Qt::MatchExactly);
        QVERIFY2(!rows.isEmpty(), qPrintable(board));
        QTest::mouseClick(boards->viewport(), Qt::LeftButton, {}, boards->visualRect(rows.first()).center());
        QTRY_COMPARE_WITH_TIMEOUT(boardShown->text(), board, patience);
        QTRY_VERIFY_WITH_TIMEOUT(tool("pbtnCreate")->isEnabled(), patience);

        // The post says why it does not go, and keeps both.
        const int posts = requestCount(publishKey);
        auto before = noticesNow();
        QTest::mouseClick(tool("pbtnCreate"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(newNotices(before).contains(QObject::tr("onecardperpost")), patience);
        QTest::qWait(200);
        QCOMPARE(requestCount(publishKey), posts);
        QVERIFY(composer->isVisible());
        QVERIFY(voteCard());
        QVERIFY(composer->findChild<QWidget*>("shareWidget")->isVisible());
        QCOMPARE(uploadedPictures(shownWindow("ImageUpload")), 1);

        // The user lets the vote go; the card goes out alone, with the pictures.
        const int removals = requestCount(removeVoteKey);
        QTest::mouseClick(voteCard()->findChild<QWidget*>("btnClose")->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!voteCard(), patience);
        QCOMPARE(requestCount(removeVoteKey), removals + 1);
        QVERIFY(!tool("pbtnVote")->isEnabled());
        QTest::mouseClick(tool("pbtnCreate"), Qt::LeftButton);
        // The composer closes once the post is in.
        QTRY_VERIFY_WITH_TIMEOUT(!composer->isVisible(), patience);
        QCOMPARE(requestCount(publishKey), posts + 1);
        const standin::Request sent = server().requests(publishKey).last();
        QCOMPARE(sent.field("type"), QString("2"));
        QVERIFY2(sent.field("info").contains("10001"), qPrintable(sent.field("info")));
        QCOMPARE(sent.field("picUrls").split(',', Qt::SkipEmptyParts).size(), 1);

        // The card went with the post, and the next draft has room for a vote.
        QVERIFY(tool("pbtnVote")->isEnabled());
        QCOMPARE(requestCount(removeVoteKey), removals + 1);
    }

    void aMomentsDraftsPicturesGoBehindTheForumAndComeBackWithItsComposer()
    {
        openMomentsComposer();
        const QPointer<QWidget> pictures = attachMomentsPicture();
        QVERIFY(pictures);

        m_journey->host().showPage(StandInHost::Page::Forum);
        QCOMPARE(m_journey->pageInFront(), QStringLiteral("ForumDialog"));
        QVERIFY(!pictures->isVisible());

        // The moments' command opens their list, which puts the composer away with its draft.
        m_journey->host().showPage(StandInHost::Page::Moments);
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 0, patience);
        QTRY_VERIFY_WITH_TIMEOUT(!pictures->isVisible(), patience);
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count(composerOpen), 1, patience);
        QTRY_VERIFY_WITH_TIMEOUT(pictures->isVisible(), patience);
        QCOMPARE(uploadedPictures(pictures), 1);
        QVERIFY(m_moments->click("#composer [data-action='close-composer']"));
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindow("ImageUpload"), patience);
    }

    void aForumDraftGoesBehindTheMomentsPageWithItsPopUpsAndComesBackAsItWas()
    {
        QWidget* const composer = openForumDraft("Lost keys", "found by the lifts");
        QVERIFY(composer);
        auto* const title = composer->findChild<QLineEdit*>("lineEdit");
        auto* const body = composer->findChild<QTextEdit*>("textEdit");
        const auto tool = [composer](const char* name) { return toolOf(composer, name); };
        QWidget* const pictures = shownWindow("ImageUpload");
        QTest::mouseClick(tool("pbtnVote"), Qt::LeftButton);
        makeVote("Whose are they?");
        QVERIFY(!QTest::currentTestFailed());
        QTest::mouseClick(tool("pbtnMetion"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow("FriendSelect"), patience);
        QWidget* const picker = shownWindow("FriendSelect");
        const QList<QWidget*> popUps{pictures, voteCard(), picker};

        // Nothing of the forum stays over the moments page.
        m_journey->host().showPage(StandInHost::Page::Moments);
        QCOMPARE(m_journey->pageInFront(), QStringLiteral("DynamicDialog"));
        QVERIFY(!composer->isVisible());
        for (const QWidget* popUp : popUps)
            QVERIFY2(!popUp->isVisible(), popUp->metaObject()->className());

        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(composer->isVisible(), patience);
        QCOMPARE(title->text(), QStringLiteral("Lost keys"));
        QCOMPARE(body->toPlainText(), QStringLiteral("found by the lifts"));
        for (const QWidget* popUp : popUps)
            QVERIFY2(popUp->isVisible(), popUp->metaObject()->className());
        QCOMPARE(uploadedPictures(pictures), 1);
        QCOMPARE(voteCard()->findChild<QLabel*>("voteTitle")->text(), QStringLiteral("Whose are they?"));
        QVERIFY(!tool("pbtnVote")->isEnabled());

        QTest::mouseClick(picker->findChild<QWidget*>("cancelBtn")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QTest::mouseClick(composer->findChild<QWidget*>("btnClose")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!composer->isVisible());
        QTRY_VERIFY(!voteCard());
    }
};

MURMEL_TEST_MAIN(AttachmentsJourney)

#include "AttachmentsJourney.moc"
