/*
 * Fetches media files and service pictures from the test services and compares what the
 * downloaders report with what lies on disk. The two helpers start a downloader and wait until it
 * has deleted itself, so a test reads its signals only after the work is over. The server is reset
 * before each test, so the request checks see that test's requests alone, while the file a1 is
 * stored once for the whole run.
 */
#include "common/CommonFun.h"
#include "media/ShareMediaDownload.h"
#include "media/ShareServicePicDownload.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

const QString downloadKey = "/ImFile/downloadPointUrl";
constexpr int patience = 30'000;

} // namespace

class MediaDownloadTest : public QObject
{
    Q_OBJECT

    /// The arguments of the result, once the downloader has deleted itself.
    static QVariantList download(MediaFileType type, const QString& path, const QString& fileId)
    {
        // Nobody here deletes the downloader: the pointer turns null when the object goes, and
        // that ends the wait below.
        const QPointer downloader = new ShareMediaDownload;
        const QSignalSpy finished(downloader, &ShareMediaDownload::singal_downloadFinished);
        downloader->downloadMediaFile("session", "5", type, path, fileId);
        return QTest::qWaitFor([&] { return !downloader; }, patience) ? finished.value(0) : QVariantList();
    }

    /// The reported path; empty when the downloader has deleted itself without one.
    static QString downloadPicture(const QString& name)
    {
        const QPointer downloader = new ShareServicePicDownload;
        const QSignalSpy saved(downloader, &ShareServicePicDownload::signal_downloadServicePhotoSucess);
        downloader->downloadServicePicture({}, name);
        // A timeout gives a text that no test expects, so a downloader that never goes is not
        // mistaken for one that reported nothing.
        return QTest::qWaitFor([&] { return !downloader; }, patience) ? saved.value(0).value(0).toString() : "alive";
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<MediaFileType>();
        TestHost::instance();
        m_services.files.put("a1", "content");
    }

    void init() { m_services.server.reset(); }

    void mediaGetsItsFinalName_data()
    {
        QTest::addColumn<MediaFileType>("type");
        QTest::newRow("stored") << MediaFileType::StoredFile;
        QTest::newRow("resumable") << MediaFileType::ResumableChatFile;
        QTest::newRow("chat") << MediaFileType::ChatFile;
    }

    void mediaGetsItsFinalName()
    {
        QFETCH(MediaFileType, type);
        const QTemporaryDir folder;
        const QString path = folder.filePath("clip.mp4");
        QCOMPARE(download(type, path, "a1"),
                 QVariantList({true, "session", "5", QVariant::fromValue(type), path, "a1"}));
        QCOMPARE(readFile(path), "content");
        // A leftover under a temporary name would show up here as a second entry.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"clip.mp4"});
        QCOMPARE(m_services.server.requests(downloadKey).first().body.contains("session"),
                 type != MediaFileType::StoredFile);
    }

    void aMissingFileOrAFailedRenameIsAFailure()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("clip.mp4");
        QCOMPARE(download(MediaFileType::StoredFile, path, "absent").value(0), QVariant(false));

        // A file below clip.mp4 makes that path a folder with something in it, so the download of
        // a1, which does exist, cannot be renamed to it.
        writeFile(path + "/in the way", {});
        QCOMPARE(download(MediaFileType::StoredFile, path, "a1").value(0), QVariant(false));
        QCOMPARE(download(MediaFileType::ChatFile, path, "a1").value(0), QVariant(false));
    }

    void aServicePictureStaysInItsFolder()
    {
        QCOMPARE(downloadPicture("../a1"), "");
        QCOMPARE(downloadPicture("a\\1"), "");
        // Checked before the next download: names with a separator are refused without asking the
        // server.
        QVERIFY(m_services.server.requests(downloadKey).isEmpty());
        QCOMPARE(downloadPicture("absent"), "");

        const QString path = CommonFun::userInfo()->getUserDataPath() + "/picRec/a1.png";
        QCOMPARE(downloadPicture("a1"), path);
        QCOMPARE(readFile(path), "content");
    }

private:
    TestServices m_services;
};

MURMEL_TEST_MAIN(MediaDownloadTest)

#include "MediaDownloadTest.moc"
