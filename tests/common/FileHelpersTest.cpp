/*
 * Runs the file, URL, version, language and settings helpers against real files in the home folder
 * and compares the results with known values or with an outside program. Most tests write their
 * own input there, call a helper and read back what it returned or left on disk. URL openings are
 * caught by UrlCatcher objects, which take over a scheme for as long as they live. The portal
 * address and the settings path set up in initTestCase() serve the later mail and version tests.
 * Ini files written by one test stay for the next, so checks of default values come before the
 * write that replaces them.
 */
#include "common/CommonFun.h"
#include "common/Sha1.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <numeric>

namespace {

QString inHome(const QString& name)
{
    return QDir::home().filePath(name);
}

// The tool prints the digest first and then the file name, so two hex digits per digest byte are
// taken from the front. If the program cannot run, the result is empty and the comparison fails.
// The path must hold no backslash or newline, since sha1sum then puts a backslash before the
// digest.
QByteArray sha1sum(const QString& path)
{
    QProcess process;
    process.start("sha1sum", {path});
    process.waitForFinished();
    return process.readAll().left(2 * sha1DigestSize);
}

} // namespace

/// Takes the desktop's place for one scheme. The offscreen platform opens no others.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by slot name, so "open" has to remain a slot with this name and a QUrl
    // parameter.
    explicit UrlCatcher(const QString& scheme)
        : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Handlers are registered for the whole process. Without this the scheme would stay taken in
    // later tests that expect it to be free.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    // The caught addresses in the order they were opened.
    QList<QUrl> urls;

private slots:
    void open(const QUrl& url) { urls << url; }

private:
    QString m_scheme;
};

class FileHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The %1 is where sendMail() puts the portal text.
        CommonFun::writeSetting(QDir::current().filePath("allurl.ini"), "oaurl/theurl", "http://oa.invalid/?u=%1");
        // Sends system-wide settings to the home folder, as the real place usually needs root
        // rights. It affects only QSettings objects created afterwards, so it has to happen before
        // any test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, inHome("etc"));
    }

    void sha1AgreesWithSha1sum()
    {
        // The lengths surround the padding limits. With 55 bytes the marker byte and the 8-byte
        // length just fill a 64-byte block (55 + 1 + 8), 56 needs a second one, and 119 is 64 +
        // 55.
        for (const int length : {0, 3, 55, 56, 63, 64, 119, 100'000}) {
            QByteArray message(length, '\0');
            std::iota(message.begin(), message.end(), 0);
            const QString path = writeFile(inHome("message"), message);
            const auto* bytes = reinterpret_cast<const unsigned char*>(message.constData());

            Sha1Context context;
            unsigned char digest[sha1DigestSize];
            sha1Init(context);
            sha1Update(context, bytes, length / 3);
            // A negative length must change nothing. The two real updates split the message
            // unevenly, 18 and 37 bytes for 55, so partly filled blocks are covered as well.
            sha1Update(context, bytes, -1);
            sha1Update(context, bytes + length / 3, length - length / 3);
            sha1Final(context, digest);
            QCOMPARE(hexText(digest, sha1DigestSize), sha1sum(path));
            QCOMPARE(CommonFun::fileSha1Hex(path), sha1sum(path).toUpper());
        }
    }

    void sha1CountsBeyondFourGigabits()
    {
        Sha1Context context;
        sha1Init(context);
        // Stands in for half a gigabyte of input: 2^32 - 8 bits plus the one byte below make
        // exactly 2^32, which needs the upper half of the counter. The digest itself means nothing
        // here. The test reads the big-endian length that sha1Final() leaves in the last 8 bytes
        // of the block.
        context.bitCount = 0xFFFF'FFF8;
        const unsigned char byte = 0;
        sha1Update(context, &byte, 1);

        unsigned char digest[sha1DigestSize];
        sha1Final(context, digest);
        QCOMPARE(hexText(&context.block[sha1BlockSize - 8], 8), "0000000100000000");
    }

    void hexTextStaysInItsBuffer()
    {
        const std::vector<unsigned char> bytes(100, 0xA5);
        // Longer input is cut after 31 whole bytes, that is 62 digits.
        QCOMPARE(hexText(bytes.data(), 100), QByteArray("a5").repeated(31));
        QCOMPARE(hexText(bytes.data(), 0), "");
    }

    void filesAreDescribed()
    {
        const QString path = writeFile(inHome("文件.txt"), "abc");
        QCOMPARE(CommonFun::fileMd5Hex(path), "900150983CD24FB0D6963F7D28E17F72");

        QFile file(path);
        // The size lies beyond 32 bits. The time is set after resizing, because resizing would
        // change it again.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(5'000'000'000));
        QVERIFY(file.setFileTime(QDateTime({2001, 2, 3}, {4, 5, 6}), QFile::FileModificationTime));
        QCOMPARE(CommonFun::fileSizeText(path), "5000000000");
        // The fingerprint is the SHA-1 of the path followed by the modification time as text, so
        // the content does not enter into it.
        QCOMPARE(CommonFun::fileFingerprint(path), CommonFun::sha1Hex(path + "Sat Feb 3 04:05:06 2001").toLower());

        QVERIFY(file.remove());
        // For a missing file the digest and the time are empty and the size is "0", so the three
        // together give "0".
        QCOMPARE(CommonFun::fileSha1Hex(path) + CommonFun::fileModifiedText(path) + CommonFun::fileSizeText(path), "0");
    }

    void aFolderCopyOverwritesOnlyWhenAsked()
    {
        writeFile(inHome("from/a"), "new");
        writeFile(inHome("from/sub/b"), "new");
        const QString existing = writeFile(inHome("to/sub/b"), "old");

        // An existing file makes the call fail but does not undo the rest: "a" has been copied
        // while "b" keeps its old content.
        QVERIFY(!CommonFun::copyDirectory(inHome("from"), inHome("to"), false));
        QCOMPARE(readFile(inHome("to/a")) + readFile(existing), "newold");
        QVERIFY(CommonFun::copyDirectory(inHome("from"), inHome("to"), true));
        QCOMPARE(readFile(existing), "new");

        // One missing target folder is created, but not a missing parent above it.
        QVERIFY(CommonFun::copyDirectory(inHome("from"), inHome("fresh"), false));
        QCOMPARE(readFile(inHome("fresh/sub/b")), "new");
        QVERIFY(!CommonFun::copyDirectory(inHome("from"), inHome("no/parent"), true));
        QVERIFY(!CommonFun::copyDirectory(inHome("missing"), inHome("to"), true));
    }

    void textFilesAreReadAsGbk()
    {
        const QString path = writeFile(inHome("gbk.txt"), "\xD6\xD0\r\nz");
        QCOMPARE(CommonFun::readTextFiles({path, path}), QStringList({"中\nz", "中\nz"}));
        // One unreadable file empties the whole result: a single empty string comes back, even
        // though the first file could be read.
        QCOMPARE(CommonFun::readTextFiles({path, inHome("missing")}), QStringList{""});
    }

    void filesAndFoldersAreOpenedByUrl()
    {
        const QString path = writeFile(inHome("a #1/sub/a #1"), "x");
        // This comes before the catcher exists, while nothing can open a file URL. The # in the
        // name would start a fragment if the path were not encoded.
        QCOMPARE(CommonFun::openLocalFile(path), CommonFun::OpenFailed);

        const UrlCatcher desktop("file");
        QCOMPARE(CommonFun::openLocalFile(inHome("missing")), CommonFun::FileMissing);
        QVERIFY(!CommonFun::openWithDialog(inHome("missing")));
        QVERIFY(!CommonFun::showInExplorer(inHome("missing/a")));
        QCOMPARE(CommonFun::openLocalFile(path), CommonFun::Opened);
        QVERIFY(CommonFun::openWithDialog(path));
        QVERIFY(CommonFun::showInExplorer(path));

        const QUrl file = QUrl::fromLocalFile(path);
        // The missing paths have added nothing, and showing a file opens the folder that holds it.
        QCOMPARE(desktop.urls, QList({file, file, QUrl::fromLocalFile(inHome("a #1/sub"))}));
    }

    void aFileWithoutAProgramGoesToTheChosenOne()
    {
        const QString path = writeFile(inHome("a b; c"), "x");
        const QString program = writeFile(inHome("program"), "#!/bin/sh\nprintf %s \"$1\" >\"$HOME/opened\"\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

        // Queued before the call, since openWithDialog() blocks in the dialog's own event loop,
        // and that loop runs this timer. The program's path is typed into the focused field.
        // accept() is protected in QFileDialog and is therefore invoked by name.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::keyClicks(dialog->focusWidget(), program);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(CommonFun::openWithDialog(path));
        // The program runs on its own, so its output is waited for. The space and semicolon in the
        // name show that the path arrives as one argument and passes through no shell.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(inHome("opened")), path.toUtf8(), 30'000);
    }

    void mailGoesToTheMailProgramOrThePortal()
    {
        const UrlCatcher browser("http");
        CommonFun::setOfficePortalText("u1");
        // No handler for mailto exists yet, so the mail goes to the portal address with "u1" in
        // it.
        CommonFun::sendMail({"a@x"});

        const UrlCatcher mailProgram("mailto");
        CommonFun::sendMail({"a@x", "b@x?attach=/f&c"});
        QCOMPARE(browser.urls, QList{QUrl("http://oa.invalid/?u=u1")});
        // Addresses are joined by semicolons. The ?, = and & of the second one are encoded, so
        // they cannot add fields to the mail.
        QCOMPARE(mailProgram.urls.value(0).toEncoded(), "mailto:a@x;b@x%3Fattach%3D%2Ff%26c");
    }

    void windowsStayOnTheScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        const QRect frame(0, 0, 300, 200);
        // At least 10 pixels of the frame stay visible on each axis: 10 - 300 is -290 on the left,
        // and 10 - 200 is -190 at the top.
        QCOMPARE(CommonFun::clampToScreen({-400, 9000}, frame), QPoint(-290, screen.height() - 10));
        QCOMPARE(CommonFun::clampToScreen({9000, -400}, frame), QPoint(screen.width() - 10, -190));

        QWidget top;
        // The search climbs past the dialog to the outermost parent. Both inner objects belong to
        // top and go with it.
        QCOMPARE(CommonFun::topLevelParent(new QWidget(new QDialog(&top))), &top);
        QCOMPARE(CommonFun::topLevelParent(nullptr), nullptr);
    }

    void theVersionIsRecordedAndCompared()
    {
        QCOMPARE(CommonFun::clientVersion(), "4.5.1.0");
        // The fallback title, which has to be checked before the ini file gets one.
        QCOMPARE(CommonFun::versionTitle(), "zevraShowName");
        writeFile(CommonFun::versionIniPath(), "[ThisVersion]\ntitle=标题\n");
        CommonFun::writeThisVersion("5.0");
        QCOMPARE(CommonFun::versionTitle(), "标题");
        QVERIFY(readFile(CommonFun::versionIniPath()).contains("thisversion=5.0"));
        QVERIFY(readFile(inHome("etc/Korvel/IM.conf")).contains("ThisVersion=5.0"));

        // True means that the second version is newer. Parts are compared as numbers from the
        // left, so 10 beats 9 and an earlier part outweighs later ones. An additional part, as in
        // 1.2.1, does not count as newer.
        QVERIFY(CommonFun::isNewerVersion("4.5.9.9", "4.5.10.0"));
        QVERIFY(!CommonFun::isNewerVersion("4.5.2.0", "4.5.1.9"));
        QVERIFY(!CommonFun::isNewerVersion("1.2", "1.2.1"));
    }

    void theChosenLanguageBeatsTheLocale()
    {
        QCOMPARE(CommonFun::languageCodeFor(QLocale::Chinese, QLocale::HongKong), "zh_TW");
        QCOMPARE(CommonFun::languageCodeFor(QLocale::English, QLocale::HongKong), "zh_CN");
        // Without a stored choice the locale decides. The file is read again on the next call, so
        // the choice written below takes effect at once.
        QCOMPARE(CommonFun::currentLanguage(), "zh_CN");
        writeFile(CommonFun::clientInfoIniPath(), "[languageSetting]\nlanguage=en\n");
        QCOMPARE(CommonFun::currentLanguage(), "en");
    }

    void migrationMovesRoomsToTheNewServer()
    {
        const QString room = "r@conference." MURMEL_OLD_CHAT_DOMAIN;
        // QSettings reads the comma as a list separator, so "u" holds two entries, and the
        // backslash in the last key makes a subgroup.
        const QString old = QString("top=1\n[DialogOpen]\nu=%1, conference@x\n[RoomMsgSet]\n%1=junk\n"
                                    "[Other]\nsub\\key=中%1\n")
                                .arg(room);
        CommonFun::migrateSettings(writeFile(inHome("old.ini"), old.toUtf8()), inHome("new.ini"));

        const auto migrated = [](const char* key) { return CommonFun::readSetting(inHome("new.ini"), key); };
        // The room address changes in values under DialogOpen and in keys under RoomMsgSet, where
        // the value is also reset to "0". Other groups are copied with their text untouched, and a
        // key outside any group is dropped.
        QCOMPARE(migrated("DialogOpen/u").toStringList(), QStringList({"r@c.im", "c@x"}));
        QCOMPARE(migrated("RoomMsgSet/r@c.im").toString(), "0");
        QCOMPARE(migrated("Other/sub/key").toString(), "中" + room);
        QVERIFY(!migrated("top").isValid());
    }

    void xmlDataFilesAreRead()
    {
        QCOMPARE(CommonFun::provinceCityNames().value(4), "石家庄");

        const auto read = [](const QByteArray& list) {
            return CommonFun::readXmlRecords(
                writeFile(inHome("records.xml"), "<root><list>" + list + "</list></root>"));
        };
        const QList<QMap<QString, QString>> expected{{{"a", "4"}, {"b", "2"}, {"c", "3"}}, {{"x", "5"}, {"y", ""}}};
        // The four plain entries make up one record, in which the later "a" replaces the first,
        // and the nested element makes another. Three plain entries alone give none.
        QCOMPARE(read("<a>1</a><b>2</b><c>3</c><a>4</a><r><x>5</x><y/></r>"), expected);
        QVERIFY(read("<a/><b/><c/>").isEmpty());
        // Malformed XML discards everything, including the entries read before the error.
        QVERIFY(read("<a/><b/><c/><d/><unclosed>").isEmpty());
    }
};

MURMEL_TEST_MAIN(FileHelpersTest)
#include "FileHelpersTest.moc"
