// Which files a page may have saved, and that a refused one is shown as a failure without asking for a target.
#include "dynamic/page/PictureSaving.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "feed/FeedFiles.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

QString dataFolder()
{
    // Read anew at each call from the user info that the test host provides, so initTestCase must
    // have set up the host before a test function asks for it.
    return CommonFun::userInfo()->getUserDataPath();
}

/// Reports what the next modal dialog is, and closes it as the user would: a file dialog with the path, any
/// other by closing it.
void answerNextDialog(QString* kind, const QString& path = {})
{
    // The timer is armed before the code under test opens its dialog, because a modal dialog holds
    // the caller in its own event loop, where the timer can still fire. The string behind kind is
    // written at that moment, so it must outlive the wait.
    QTimer::singleShot(20, [kind, path] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // No dialog is up yet, so the same answer is armed for another 20 ms, again and again
            // until one appears.
            answerNextDialog(kind, path);
            return;
        }
        if (auto* const files = qobject_cast<QFileDialog*>(dialog)) {
            *kind = "files";
            // The edit is found by the object name it has in Qt's widget-based file dialog, so
            // this relies on that dialog and not a native one being shown.
            files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            QMetaObject::invokeMethod(files, "accept");
            return;
        }
        *kind = "message";
        for (QLabel* label : dialog->findChildren<QLabel*>())
            *kind += ' ' + label->text();
        QMetaObject::invokeMethod(dialog, "reject");
    });
}

} // namespace

class PictureSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void onlyCachedAndShippedPicturesAreSavable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("savable");
        const QString data = dataFolder();
        const QString shipped = FeedFiles::defaultTopicPicture();
        const QString shippedFolder = shipped.left(shipped.lastIndexOf('/') + 1);
        QTest::newRow("post picture") << data + "/dynamic/p1.jpg" << true;
        QTest::newRow("card picture") << data + "/picRec/c1.png" << true;
        QTest::newRow("video preview") << data + "/VideoMsgRec/v1.jpg" << true;
        QTest::newRow("shipped picture") << shipped << true;
        QTest::newRow("data folder itself") << data + "/secret.jpg" << false;
        // A cache folder counts for the files directly in it, not for those in folders below it.
        QTest::newRow("below a cache") << data + "/dynamic/sub/p2.jpg" << false;
        // The text of this path starts with a cache folder, but it resolves to the data folder
        // itself, so comparing prefixes would wrongly accept it.
        QTest::newRow("out of a cache") << data + "/dynamic/../secret.jpg" << false;
        QTest::newRow("out of the shipped") << shippedFolder + "../../../secret.jpg" << false;
        QTest::newRow("elsewhere") << QDir::homePath() + "/outside.jpg" << false;
        QTest::newRow("empty") << QString() << false;
    }

    void onlyCachedAndShippedPicturesAreSavable()
    {
        QFETCH(QString, path);
        QFETCH(bool, savable);
        // A path out of the shipped folder lands in the application folder that every test shares.
        const bool made = !path.isEmpty() && !QFile::exists(path);
        // The file is created first, so that a refusal comes from the place of the path and not
        // from a missing file.
        if (made)
            writeFile(path, "picture");
        // The verdict is stored and the file removed before the comparison, because a failing
        // QCOMPARE leaves the function at once and would leave the file behind.
        const bool isSavable = isSavablePicture(path);
        if (made)
            QFile::remove(path);
        QCOMPARE(isSavable, savable);
    }

    void aRefusedSourceIsShownAndCopiesNothing()
    {
        const QString outside = writeFile(dataFolder() + "/secret.jpg", "secret");
        const QString target = QDir::homePath() + "/saved.jpg";
        QString kind;
        answerNextDialog(&kind, target);
        savePictureAs(QUrl::fromLocalFile(outside).toString(), false);
        QVERIFY2(kind.startsWith("message") && kind.contains(QObject::tr("fail")), qPrintable(kind));
        // The message was the dialog that got answered, and no copy may have reached the target
        // either.
        QVERIFY(!QFile::exists(target));
    }

    void aCachedPictureIsCopiedToTheChosenTarget()
    {
        const QString cached = writeFile(dataFolder() + "/dynamic/p3.jpg", "picture");
        const QString target = QDir::homePath() + "/kept.jpg";
        QString kind;
        answerNextDialog(&kind, target);
        savePictureAs(QUrl::fromLocalFile(cached).toString(), false);
        QCOMPARE(kind, QString("files"));
        QCOMPARE(readFile(target), QByteArray("picture"));
    }
};

MURMEL_TEST_MAIN(PictureSavingTest)

#include "PictureSavingTest.moc"
