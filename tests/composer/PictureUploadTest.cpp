// The picture pop-up and its tiles, driven through the file dialog against the stand-in file service.
#include "Fixtures.h"
#include "PictureFiles.h"
#include "common/CommonFun.h"
#include "composer/ImageUpload.h"
#include "composer/ImageWidget.h"
#include "controls/BaseDialogEx.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using standin::Reply;

using namespace pictureFiles;

namespace {

// 6 × 1024 × 1024 bytes, the last size that is still accepted.
constexpr qint64 largestFile = 6'291'456;

/// A PNG padded to the size, which readers take for the picture it starts with.
QByteArray paddedPicture(qint64 size)
{
    // The zero bytes follow the end of the PNG data. The size must not be below that of the small
    // PNG itself, or the result would be longer than asked.
    QByteArray bytes = pictureBytes({8, 8}, "PNG");
    return bytes + QByteArray(size - bytes.size(), '\0');
}

// Tiles come in the order of the layout's items, with the add tile last. A hidden tile is still an
// item of the layout, so the add tile is in this list even when nine pictures have pushed it out
// of sight.
QList<ImageWidget*> tilesInGrid(const ImageUpload& popup)
{
    const auto* grid = popup.findChild<QGridLayout*>("imageGridLayout");
    QList<ImageWidget*> tiles;
    for (int index = 0; index < grid->count(); ++index)
        tiles << qobject_cast<ImageWidget*>(grid->itemAt(index)->widget());
    return tiles;
}

// Drops the add tile, which relies on the pop-up keeping it as the last item whatever is added or
// deleted. The list is therefore empty, not invalid, for a pop-up without pictures.
QList<ImageWidget*> pictureTiles(const ImageUpload& popup)
{
    QList<ImageWidget*> tiles = tilesInGrid(popup);
    tiles.removeLast();
    return tiles;
}

// False also for a pop-up without pictures, so waiting on it returns at once when all chosen files
// were refused.
bool isUploading(const ImageUpload& popup)
{
    const QList<ImageWidget*> tiles = pictureTiles(popup);
    return std::any_of(tiles.begin(), tiles.end(),
                       [](const ImageWidget* tile) { return tile->page() == ImageWidget::UploadingPage; });
}

QPushButton* button(const QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(name);
}

QString noticeOf(const ImageUpload& popup)
{
    return popup.findChild<QLabel*>("noticeLabel")->text();
}

} // namespace

class PictureUploadTest : public QObject
{
    Q_OBJECT

    /// Clicks the add tile and answers the file dialog with the names, as the user types them. The prompt that
    /// may follow is closed with the keyboard, and its text is kept.
    void choose(ImageUpload& popup, const QStringList& names)
    {
        m_prompt.clear();
        // Queued before the click, because the modal dialog runs its own event loop inside the
        // click: code after the click would not run until the dialog is closed.
        QTimer::singleShot(0, this, [this, names] { answerFileDialog(names); });
        QTest::mouseClick(button(tilesInGrid(popup).last(), "addBtn"), Qt::LeftButton);
    }

    void answerFileDialog(const QStringList& names)
    {
        // The timer may fire before the dialog is up. In that case the method queues itself again
        // every 10 ms until the active modal widget is a file dialog.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, this, [this, names] { answerFileDialog(names); });
            return;
        }
        // Read before the dialog is answered, since it may be gone afterwards.
        m_dialogFolder = dialog->directory().absolutePath();
        auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
        // Queued ahead of the answer, as a refusal opens a modal prompt that would block in the
        // same way. If no prompt comes, the cast in closePrompt() gives null and nothing happens.
        QTimer::singleShot(0, this, &PictureUploadTest::closePrompt);
        if (names.isEmpty()) {
            QTest::keyClick(nameEdit, Qt::Key_Escape);
            return;
        }
        // Typed, the names would open the completer's pop-up, which takes the keyboard and waits for the files.
        nameEdit->setText('"' + names.join("\" \"") + '"');
        // accept() is a protected slot of QFileDialog, so it is reached by name. The names are
        // quoted and separated by spaces, as in "a.png" "b.png", and are resolved against the
        // folder that the dialog shows.
        QMetaObject::invokeMethod(dialog, "accept");
    }

    void closePrompt()
    {
        if (auto* prompt = qobject_cast<BaseDialogEx*>(QApplication::activeModalWidget())) {
            // Takes the text of every label, so a test filters for the message it expects. The
            // Escape that follows ends the prompt's event loop and lets choose() return.
            const auto labels = prompt->findChildren<QLabel*>();
            for (const QLabel* label : labels)
                m_prompt << label->text();
            QTest::keyClick(prompt, Qt::Key_Escape);
        }
    }

    QString writePicture(const QString& name, const QByteArray& bytes)
    {
        return writeFile(m_folder.filePath(name), bytes);
    }

    // Waits for an end, not for success: a tile on the failed page no longer counts as uploading,
    // so tests that need success check the pages or the lists themselves.
    void waitForUploads(const ImageUpload& popup) { QTRY_VERIFY_WITH_TIMEOUT(!isUploading(popup), patience); }

    TestServices m_services;
    // One folder for the whole class: files written by one test are still there in the next, so a
    // test that lists the folder compares it with its own earlier listing.
    QTemporaryDir m_folder;
    QStringList m_prompt;
    QString m_dialogFolder;

private slots:
    void initTestCase()
    {
        TestHost::instance();
        // The notices are compared as Chinese text, such as "6张", so the tests cannot go on
        // without the translation.
        QVERIFY(installChineseTexts());
    }

    // Runs before each test. The tests count permit requests exactly and script their order, so
    // the server starts afresh. The remembered folder is set back because a choice changes it, and
    // the bare names given to choose() are looked up there.
    void init()
    {
        m_services.server.reset();
        CommonFun::setSavePicPath(m_folder.path());
    }

    void picturesUploadWithAlignedNamesSizesAndRectangles()
    {
        // Three different formats and rectangles, so a name, file size or rectangle that slipped
        // to another picture's place shows up in the comparisons.
        const QByteArray png = pictureBytes({40, 50}, "PNG");
        const QByteArray jpg = pictureBytes({30, 20}, "JPG");
        const QByteArray bmp = pictureBytes({60, 10}, "BMP");
        writePicture("one.jpg", jpg);
        writePicture("two.jpg", png); // named as what it is not
        writePicture("three.bmp", bmp);
        const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);

        ImageUpload popup;
        popup.show();
        // Watches from before the choice, as the first signal comes when the uploads begin.
        QSignalSpy canPublish(&popup, &ImageUpload::signal_beginUpLoadImg);
        m_services.server.script(permitKey, Reply(standin::Status::Unavailable));
        choose(popup, {"one.jpg", "two.jpg", "three.bmp"});
        QCOMPARE(m_dialogFolder, m_folder.path());
        // The notice gives the places left: 9 − 3 = 6. Tiles count from the moment they are
        // chosen, before their uploads end.
        QCOMPARE(noticeOf(popup), "6张");
        waitForUploads(popup);

        // One permit was refused, so one tile failed; retrying it succeeds.
        const QList<ImageWidget*> tiles = pictureTiles(popup);
        QCOMPARE(tiles.size(), 3);
        // The refusal goes to whichever permit request arrives first, so the failed tile is found
        // by its page and not by its position.
        const auto failed = std::find_if(tiles.begin(), tiles.end(), [](const ImageWidget* tile) {
            return tile->page() == ImageWidget::FailedPage;
        });
        QVERIFY(failed != tiles.end());
        // A failed tile appears in none of the three lists, which keeps them equally long and lets
        // an index mean the same picture in each.
        QCOMPARE(popup.pictureNames().size(), 2);
        QCOMPARE(popup.pictureFileSizes().size(), 2);
        QCOMPARE(popup.pictureSizes().size(), 2);
        QCOMPARE(canPublish.size(), 2);

        const QString uploadId = (*failed)->uploadId();
        QTest::mouseClick(button(*failed, "retryBtn"), Qt::LeftButton);
        // A retry goes on under the same upload id.
        QCOMPARE((*failed)->uploadId(), uploadId);
        waitForUploads(popup);
        QVERIFY(std::none_of(tiles.begin(), tiles.end(),
                             [](const ImageWidget* tile) { return tile->page() != ImageWidget::ThumbnailPage; }));

        // The order is that of the choice, although one picture finished later than the rest. The
        // suffix follows the content: two.jpg holds a PNG and is named as png. The base name is
        // the key under which the file service keeps the bytes.
        const QStringList names = popup.pictureNames();
        QCOMPARE(names.size(), 3);
        QCOMPARE(QFileInfo(names.at(0)).suffix(), "jpg");
        QCOMPARE(QFileInfo(names.at(1)).suffix(), "png");
        QCOMPARE(QFileInfo(names.at(2)).suffix(), "bmp");
        QCOMPARE(m_services.files.content(QFileInfo(names.at(0)).completeBaseName()), jpg);
        QCOMPARE(m_services.files.content(QFileInfo(names.at(1)).completeBaseName()), png);
        QCOMPARE(m_services.files.content(QFileInfo(names.at(2)).completeBaseName()), bmp);
        QCOMPARE(popup.pictureFileSizes(),
                 (QStringList{QString::number(jpg.size()), QString::number(png.size()), QString::number(bmp.size())}));
        QCOMPARE(popup.pictureSizes(), (QList<QSize>{{30, 20}, {40, 50}, {60, 10}}));

        // Publishing was off exactly while a tile uploaded: the batch, then the retry.
        QCOMPARE(canPublish.size(), 4);
        QCOMPARE(canPublish.at(0).at(0).toBool(), false);
        QCOMPARE(canPublish.at(1).at(0).toBool(), true);
        QCOMPARE(canPublish.at(2).at(0).toBool(), false);
        QCOMPARE(canPublish.at(3).at(0).toBool(), true);

        // The user's files are as they were.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
        QCOMPARE(readFile(m_folder.filePath("two.jpg")), png);
    }

    void largestFileUploadsAndOneByteMoreIsRefused()
    {
        // Both files are valid pictures that differ by a single byte, so the size alone decides.
        writePicture("largest.png", paddedPicture(largestFile));
        writePicture("toolarge.png", paddedPicture(largestFile + 1));

        ImageUpload popup;
        popup.show();
        choose(popup, {"toolarge.png"});
        QCOMPARE(m_prompt.filter(QObject::tr("imgcannotoversix")).size(), 1);
        QCOMPARE(pictureTiles(popup).size(), 0);
        QCOMPARE(noticeOf(popup), "9张");

        choose(popup, {"largest.png"});
        QVERIFY(m_prompt.isEmpty());
        waitForUploads(popup);
        QCOMPARE(popup.pictureFileSizes(), QStringList{QString::number(largestFile)});
        // One request for both choices: the file that is too large is refused before a permit is
        // asked for.
        QCOMPARE(m_services.server.requests(permitKey).size(), 1);
    }

    void aFileThatIsNoPictureIsRefusedWithAMessageInThePopup()
    {
        // A picture's suffix on plain text, so the name alone would let it through. The real
        // picture chosen with it must still upload, with the only permit request.
        writePicture("notes.jpg", "shopping: milk, bread\n");
        writePicture("real.png", pictureBytes({8, 8}, "PNG"));

        ImageUpload popup;
        popup.show();
        choose(popup, {"notes.jpg", "real.png"});
        waitForUploads(popup);
        QCOMPARE(pictureTiles(popup).size(), 1);
        QCOMPARE(popup.pictureNames().size(), 1);
        QCOMPARE(m_services.server.requests(permitKey).size(), 1);
        const QLabel* const refusal = popup.findChild<QLabel*>("refusalLabel");
        QVERIFY(refusal->isVisible());
        QCOMPARE(refusal->text(), QObject::tr("notapicture"));
        QVERIFY(!popup.findChild<QLabel*>("noticeLabel")->isVisible());

        // The next choice takes the message away again.
        choose(popup, {"real.png"});
        waitForUploads(popup);
        QVERIFY(!refusal->isVisible());
        QVERIFY(popup.findChild<QLabel*>("noticeLabel")->isVisible());
        // 9 − 2 = 7: the same file chosen twice takes two places.
        QCOMPARE(noticeOf(popup), "7张");
    }

    void publishingWaitsForEveryTileWhateverHappensToTheOthers()
    {
        writePicture("a.png", pictureBytes({10, 10}, "PNG"));
        writePicture("b.png", pictureBytes({10, 10}, "PNG"));
        // The replies are used in order: the first permit, for a.png, is refused, and the next
        // two, for b.png and the retry of a.png, are held back, so both uploads stay open while
        // the test acts on them.
        m_services.server.script(permitKey, Reply(standin::Status::Unavailable));
        m_services.server.script(permitKey, Reply::usual().held(), 2);

        // On the heap, because the pop-up deletes itself when it is closed, which the guarded
        // pointer below confirms.
        auto* popup = new ImageUpload;
        popup->show();
        QSignalSpy canPublish(popup, &ImageUpload::signal_beginUpLoadImg);
        choose(*popup, {"a.png"});
        waitForUploads(*popup);
        ImageWidget* first = pictureTiles(*popup).first();
        QCOMPARE(first->page(), ImageWidget::FailedPage);

        choose(*popup, {"b.png"}); // a second batch
        choose(*popup, {});        // and a dialog left without a choice
        QTest::mouseMove(first);
        QTRY_VERIFY(button(first, "btnClose")->isVisible());
        QTest::mouseClick(button(first, "retryBtn"), Qt::LeftButton);
        QTRY_COMPARE(m_services.server.requests(permitKey).size(), 3);
        QCOMPARE(first->page(), ImageWidget::UploadingPage);

        // The close button stays while the mouse does, so the retried tile can go while it uploads.
        QTest::mouseClick(button(first, "btnClose"), Qt::LeftButton);
        QCOMPARE(pictureTiles(*popup).size(), 1);
        QVERIFY(isUploading(*popup));
        // False and true for the failed a.png, then false for b.png. The retry and its deletion
        // add no signal, since b.png keeps publishing off throughout.
        QCOMPARE(canPublish.size(), 3);

        // Closing the pop-up while the other still uploads gives publishing back.
        const QPointer<ImageUpload> watched(popup);
        popup->close();
        QTRY_VERIFY(!watched);
        QCOMPARE(canPublish.size(), 4);
        const QList<bool> states{false, true, false, true};
        for (int index = 0; index < states.size(); ++index)
            QCOMPARE(canPublish.at(index).at(0).toBool(), states.at(index));
        m_services.server.release();
    }

    void deletingTheOnlyUploadGivesPublishingBack()
    {
        writePicture("a.png", pictureBytes({10, 10}, "PNG"));
        m_services.server.script(permitKey, Reply(standin::Status::Unavailable));
        m_services.server.script(permitKey, Reply::usual().held());

        ImageUpload popup;
        popup.show();
        QSignalSpy canPublish(&popup, &ImageUpload::signal_beginUpLoadImg);
        choose(popup, {"a.png"});
        waitForUploads(popup);
        ImageWidget* tile = pictureTiles(popup).first();
        // Starts from the pop-up's corner, so that the next move goes onto the tile, whose close
        // button shows only for the mouse.
        QTest::mouseMove(&popup, {1, 1});
        QTest::mouseMove(tile);
        QTRY_VERIFY(button(tile, "btnClose")->isVisible());
        QTest::mouseClick(button(tile, "retryBtn"), Qt::LeftButton);
        QTRY_COMPARE(m_services.server.requests(permitKey).size(), 2);

        QTest::mouseClick(button(tile, "btnClose"), Qt::LeftButton);
        QCOMPARE(pictureTiles(popup).size(), 0);
        // The first attempt starts and fails, the retry starts, and deleting the tile in
        // mid-upload must give the last true.
        const QList<bool> states{false, true, false, true};
        QCOMPARE(canPublish.size(), states.size());
        for (int index = 0; index < states.size(); ++index)
            QCOMPARE(canPublish.at(index).at(0).toBool(), states.at(index));
        m_services.server.release();
    }

    void ninePicturesAtMostAndTheAddTileGoes()
    {
        QStringList names;
        for (int index = 0; index < 11; ++index)
            names << QFileInfo(writePicture(QString("many%1.png").arg(index), pictureBytes({4, 4}, "PNG"))).fileName();

        ImageUpload popup;
        popup.show();
        // Seven, then four more: the second choice has room for two, and the other two are
        // dropped.
        choose(popup, names.mid(0, 7));
        choose(popup, names.mid(7));
        QCOMPARE(pictureTiles(popup).size(), 9);
        QVERIFY(!tilesInGrid(popup).last()->isVisibleTo(&popup));
        QCOMPARE(noticeOf(popup), "0张");

        // Three to a row, from the top left.
        const auto* grid = popup.findChild<QGridLayout*>("imageGridLayout");
        // Rows and columns count from 0, so row 2, column 2 is index 2 × 3 + 2 = 8, the ninth
        // picture.
        QCOMPARE(grid->itemAtPosition(2, 2)->widget(), tilesInGrid(popup).at(8));
        waitForUploads(popup);

        ImageWidget* tile = pictureTiles(popup).at(4);
        // The tile may lie outside the visible part of the scroll area, where the mouse could not
        // reach it.
        popup.findChild<QScrollArea*>("scrollArea")->ensureWidgetVisible(tile);
        QTest::mouseMove(tile);
        QTRY_VERIFY(button(tile, "btnClose")->isVisible());
        QTest::mouseClick(button(tile, "btnClose"), Qt::LeftButton);
        QCOMPARE(pictureTiles(popup).size(), 8);
        QCOMPARE(noticeOf(popup), "1张");
        QVERIFY(tilesInGrid(popup).last()->isVisibleTo(&popup));
        // Deleting the fifth picture moves the later ones up by one, and the add tile returns in
        // the ninth cell.
        QCOMPARE(grid->itemAtPosition(2, 2)->widget(), tilesInGrid(popup).last());
    }

    void languageChangeKeepsTheCountAndEscapeDropsThePictures()
    {
        writePicture("kept.png", pictureBytes({4, 4}, "PNG"));
        auto* popup = new ImageUpload;
        popup->show();
        choose(*popup, {"kept.png"});
        waitForUploads(*popup);

        // Sent directly, so the texts are renewed before the next line. The notice must be built
        // again with the count, 9 − 1 = 8, and not fall back to that of an empty pop-up.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(popup, &change);
        QCOMPARE(noticeOf(*popup), "8张");

        const QPointer<ImageUpload> watched(popup);
        QSignalSpy closed(popup, &ImageUpload::signal_close);
        QTest::keyClick(popup, Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(!watched);
    }

    void rememberedFolderIsThatOfTheFile()
    {
        const QString inner = m_folder.filePath("inner");
        writeFile(inner + "/deep.png", pictureBytes({4, 4}, "PNG"));
        writeFile(inner + "/again.png", pictureBytes({4, 4}, "PNG"));

        ImageUpload popup;
        popup.show();
        // The dialog opens in m_folder, but the chosen file lies one folder deeper, so the
        // remembered folder must come from the file's path and not from the dialog.
        choose(popup, {"inner/deep.png"});
        QCOMPARE(CommonFun::getSavePicPath(), inner);
        // The bare name exists in the inner folder alone, so the second tile also shows that the
        // dialog opened there.
        choose(popup, {"again.png"}); // opens where the last file was
        QCOMPARE(m_dialogFolder, inner);
        QCOMPARE(pictureTiles(popup).size(), 2);
    }
};

MURMEL_TEST_MAIN(PictureUploadTest)
#include "PictureUploadTest.moc"
