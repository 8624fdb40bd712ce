// A post written with every pop-up of the moments page's composer, from the first click to the feed.
#include "Fixtures.h"
#include "MomentsPage.h"
#include "PictureFiles.h"
#include "common/CommonFun.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/ImageWidget.h"
#include "composer/NewTopicSelect.h"
#include "composer/SearchListView.h"
#include "composer/SingleTopic.h"
#include "data/FriendData.h"
#include "data/VoteShareData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "host/DynamicSignalSender.h"
#include "host/HostProtocol.h"
#include "support/FeedUrlKeys.h"
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

using namespace pictureFiles;

using namespace feedUrls;

namespace {

// Takes one post through the composer and checks it in the publish request, on the file server and
// in the feed. initTestCase plays the host's groups and contacts and opens the page; the test then
// opens pop-ups through the page's slots and works them with clicks and keys. Helpers reach the
// web document by script and find the visible pop-up. Pictures come first, because publishing
// stays disabled while an upload runs. The ids read from the request are later looked for in the
// feed.
const QString composerInput = "moment";

DynamicDialog* page()
{
    return DynamicDialog::instance();
}

QWebView* webView()
{
    return page()->findChild<QWebView*>();
}

QVariant evaluate(const QString& script)
{
    return webView()->page()->mainFrame()->evaluateJavaScript(script);
}

/// Clicks the page's element in its middle, as the user does.
void clickElement(const QString& id)
{
    // The rectangle is relative to the viewport, so its middle serves as a widget position: left
    // 100 and width 60 give x = 130.
    const QVariantList box =
        evaluate(QString("(function(){const r=document.getElementById('%1').getBoundingClientRect();"
                         "return [r.left+r.width/2,r.top+r.height/2];})()")
                     .arg(id))
            .toList();
    // An unknown id makes the script throw, which leaves an empty list; this check returns before
    // the list is indexed.
    QVERIFY2(box.size() == 2, qPrintable(id));
    QTest::mouseClick(webView(), Qt::LeftButton, {}, QPoint(box.at(0).toInt(), box.at(1).toInt()));
}

FriendData person(const QString& userId, const QString& nick)
{
    VcardInfo card;
    card.setNickName(nick);
    FriendData record;
    record.setUserJid(userId + '@' + TestHost::domain);
    record.setUserId(userId);
    record.setVcardInfo(card);
    return record;
}

// Hidden pop-ups of the same type may still be children of the page, so visibility decides. Null
// when none is shown, which the callers check first.
template <typename Popup>
Popup* popup()
{
    Popup* shown = nullptr;
    const auto all = page()->findChildren<Popup*>();
    for (Popup* one : all) {
        if (one->isVisible())
            shown = one;
    }
    return shown;
}

} // namespace

class ComposerJourneyTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    QTemporaryDir m_folder;
    // The host is given this list's address, so the list must outlive the requests; a local in
    // initTestCase would not.
    const QStringList m_groups{QStringLiteral("研发")};

    // The click that opens the dialog blocks in the dialog's own event loop, so this has to be
    // queued before that click. It looks again every 10 ms until a file dialog is the active modal
    // widget.
    void answerFileDialog(const QStringList& names)
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, this, [this, names] { answerFileDialog(names); });
            return;
        }
        // Several files go into the name field as quoted names with a space between: "one.jpg"
        // "two.jpg" "three.png".
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText('"' + names.join("\" \"") + '"');
        // QFileDialog::accept is protected, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    }

    // Finished and failed tiles both count as settled, and so does having no tile at all.
    static bool uploading(const ImageUpload* pictures)
    {
        const auto tiles = pictures->findChildren<ImageWidget*>();
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const ImageWidget* tile) { return tile->page() == ImageWidget::UploadingPage; });
    }

private slots:
    void initTestCase()
    {
        TestHost& host = TestHost::instance();
        QVERIFY(installChineseTexts());

        host.answer(HostRequest::GetGroupList, addressOf(&m_groups));
        host.answer(HostRequest::GetGroupMemberIds,
                    QStringList{CommonFun::toJid("10009"), CommonFun::toJid("10004"), CommonFun::selfJid()});
        host.answer(HostRequest::GetFriendData, qint64(0));
        CommonFun::setContactMap({{CommonFun::toJid("10009"), person("10009", QStringLiteral("张浩然"))},
                                  {CommonFun::toJid("10004"), person("10004", QStringLiteral("苏婉"))}});

        QVERIFY(openMomentsPage());
        page()->showPublishInput();
    }

    void aPostWithEverythingArrivesWhole()
    {
        writeFile(m_folder.filePath("one.jpg"), pictureBytes({30, 20}, "JPG"));
        writeFile(m_folder.filePath("two.jpg"), pictureBytes({40, 50}, "PNG")); // named as what it is not
        writeFile(m_folder.filePath("three.png"), pictureBytes({60, 10}, "PNG"));
        // These bytes are compared twice: with what the server stored, and with the user's file
        // after publishing.
        const QByteArray png = readFile(m_folder.filePath("two.jpg"));
        const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);
        CommonFun::setSavePicPath(m_folder.path());

        // Pictures: one upload fails and is retried; publishing waits for it.
        page()->slot_selectImage();
        ImageUpload* pictures = popup<ImageUpload>();
        QVERIFY(pictures);
        // One refusal is scripted for three pictures. Which upload meets it is not fixed, so the
        // failed tile is searched for by its state below.
        m_services.server.script(permitKey, standin::Reply(standin::Status::Unavailable));
        QTimer::singleShot(0, this, [this] { answerFileDialog({"one.jpg", "two.jpg", "three.png"}); });
        QTest::mouseClick(pictures->findChild<QPushButton*>("addBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!uploading(pictures), patience);
        const auto tiles = pictures->findChildren<ImageWidget*>();
        const auto failed = std::find_if(tiles.begin(), tiles.end(), [](const ImageWidget* tile) {
            return tile->page() == ImageWidget::FailedPage;
        });
        QVERIFY(failed != tiles.end());
        QTest::mouseClick((*failed)->findChild<QPushButton*>("retryBtn"), Qt::LeftButton);
        // There is no waiting here: the retry click itself must have disabled the button, or a
        // post could go out without the picture.
        QCOMPARE(evaluate("document.getElementById('publishButton').classList.contains('is-disabled')").toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(!uploading(pictures), patience);
        QCOMPARE(evaluate("document.getElementById('publishButton').classList.contains('is-disabled')").toBool(),
                 false);

        // Two friends, one found by the pinyin of the name.
        page()->slot_selectFriend(composerInput);
        FriendSelect* friends = popup<FriendSelect>();
        QVERIFY(friends);
        auto* search = friends->findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>();
        auto* results = friends->findChild<SearchListView*>("searchListView");
        // Choosing a result empties the search field, so the second name is not typed behind the
        // first. The pinyin "su" finds 苏婉.
        for (const QString& text : {QStringLiteral("zhang"), QStringLiteral("su")}) {
            QTest::keyClicks(search, text);
            QCOMPARE(results->model()->rowCount(), 1);
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->visualRect(results->model()->index(0, 0)).center());
        }
        QTest::mouseClick(friends->findChild<QWidget*>("acceptBtn")->findChild<QPushButton*>(), Qt::LeftButton);

        // A topic from the recommended section.
        page()->slot_selectTopic(composerInput);
        NewTopicSelect* topics = popup<NewTopicSelect>();
        QVERIFY(topics);
        SingleTopic* bookClub = nullptr;
        // The macro evaluates the whole expression again on each try, so the rows are searched
        // afresh until topic 104 has arrived. The assignment keeps the row that ended the wait.
        QTRY_VERIFY_WITH_TIMEOUT(
            bookClub = [topics]() -> SingleTopic* {
                const auto rows = topics->findChildren<SingleTopic*>();
                for (SingleTopic* row : rows) {
                    if (row->getTopicData().getTopicId() == "104")
                        return row;
                }
                return nullptr;
            }(),
            patience);
        QTest::mouseClick(bookClub, Qt::LeftButton);

        // An emoticon, as the host hands it over, and a vote.
        const QString smile = Sandbox::builtAppFolder() + "/Resources/Emotion/smile.png";
        emit DynamicSignalSender::instance()->signal_selectEmoticon(composerInput, "/:smile:", smile);
        VoteShareData vote;
        vote.setVoteId("1");
        vote.setTitle(QStringLiteral("今年团建去哪里？"));
        page()->addVote(&vote);

        clickElement("publishButton");
        // Publishing is asynchronous; the request is read once the server has recorded exactly
        // one.
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(publishKey).size(), 1, patience);
        const standin::Request sent = m_services.server.requests(publishKey).first();

        const QStringList ids = sent.field("picUrls").split(',');
        QCOMPARE(ids.size(), 3);
        // The suffix of an id follows the picture's content: two.jpg holds a PNG, so its id ends
        // in png. The order is the order of choosing.
        QCOMPARE(QFileInfo(ids.at(0)).suffix(), "jpg");
        QCOMPARE(QFileInfo(ids.at(1)).suffix(), "png");
        QCOMPARE(QFileInfo(ids.at(2)).suffix(), "png");
        QCOMPARE(m_services.files.content(QFileInfo(ids.at(1)).completeBaseName()), png);
        const QStringList sizes{QString::number(QFileInfo(m_folder.filePath("one.jpg")).size()),
                                QString::number(png.size()),
                                QString::number(QFileInfo(m_folder.filePath("three.png")).size())};
        QCOMPARE(sent.field("picSizes"), sizes.join(','));
        // Width and height follow each other for each picture: 30 x 20, 40 x 50, 60 x 10.
        QCOMPARE(sent.field("picRects"), "30,20,40,50,60,10");

        const QString text = sent.field("content");
        // A mention carries the id before the name, while a topic carries its name before the id.
        QVERIFY2(text.contains(QStringLiteral("{{@10009|张浩然}}")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("{{@10004|苏婉}}")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("{{#读书会#|104}}")), qPrintable(text));
        QVERIFY2(text.contains("/:smile:"), qPrintable(text));
        QCOMPARE(sent.field("type"), "4");
        // The vote travels as JSON text inside a form field: vid is its id and t its title.
        const QJsonObject card = QJsonDocument::fromJson(sent.field("info").toUtf8()).object();
        QCOMPARE(card.value("vid").toString(), "1");
        QCOMPARE(card.value("t").toString(), QStringLiteral("今年团建去哪里？"));

        // The user's files are as they were.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
        QCOMPARE(readFile(m_folder.filePath("two.jpg")), png);

        // And the post is in the feed, with its pictures.
        page()->slot_showMoments();
        const QString firstPicture = QFileInfo(ids.first()).completeBaseName();
        // The feed fills in later, so the wait is for the first picture; one snapshot of the
        // document is then searched for each id.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate("document.body.innerHTML").toString().contains(firstPicture), patience);
        const QString feed = evaluate("document.body.innerHTML").toString();
        for (const QString& id : ids)
            QVERIFY2(feed.contains(QFileInfo(id).completeBaseName()), qPrintable(id));
    }
};

MURMEL_TEST_MAIN(ComposerJourneyTest)
#include "ComposerJourneyTest.moc"
