/*
 * Checks the rules that keep file names and paths within their folder, the replacing of files, and
 * the conversion between paths and file URLs. Path and replacement tests work on real files in a
 * temporary folder of their own, because links and leftovers show only on disk. The name, suffix
 * and URL tests merely compare strings. No state passes from one test to another.
 */
#include "common/FileName.h"

#include "common/CommonFun.h"
#include "support/Files.h"
#include "support/TestMain.h"

class FileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyPlainNamesAreSafe()
    {
        for (const QString name : {"a.jpg", "图 片.256x256_100.jpg", ".hidden"})
            QVERIFY2(isSafeFileName(name), qPrintable(name));
        for (const QString name : {"", ".", "..", "a..b", "../a", "/a", "a/b", "a\\b"})
            QVERIFY2(!isSafeFileName(name), qPrintable(name));
        // The null character is added as a QChar, since a literal would end there. System calls
        // taking C strings would see only "a.sh".
        QVERIFY(!isSafeFileName(QString("a.sh") + QChar(QChar::Null) + ".jpg"));
    }

    void aPathIsInsideItsOwnFolderOnly()
    {
        const QTemporaryDir root;
        const QString cache = root.filePath("cache");
        // Neither the file nor the folder exists yet, so the answer must not depend on that.
        QVERIFY(isDirectlyInside(cache + "/a.jpg", cache));

        writeFile(cache + "/a.jpg", "x");
        writeFile(root.filePath("other/deep/b.jpg"), "x");
        // By its text, link/../a.jpg leads back to cache/a.jpg, but the file system follows the
        // link first and arrives at other/a.jpg. The tail "2/a.jpg" gives a sibling folder that
        // merely shares the prefix.
        QVERIFY(QFile::link(root.filePath("other/deep"), cache + "/link"));
        QVERIFY(isDirectlyInside(cache + "//a.jpg", cache + '/'));
        for (const char* tail : {"", "/", "/..", "/../a.jpg", "/sub/a.jpg", "2/a.jpg", "/link/../a.jpg"})
            QVERIFY2(!isDirectlyInside(cache + tail, cache), tail);
        QVERIFY(!isDirectlyInside("a.jpg", ""));
    }

    void onlyATrailingTmpIsTakenOff()
    {
        QCOMPARE(withoutTmpSuffix("/x.tmp/a.tmp.jpg.tmp"), "/x.tmp/a.tmp.jpg");
        QCOMPARE(withoutTmpSuffix("/x.tmp/a.jpg"), "/x.tmp/a.jpg");
    }

    void aTargetIsReplacedWhollyOrNotAtAll()
    {
        const QTemporaryDir root;
        const QByteArray content(200'000, 'n');
        const QString source = writeFile(root.filePath("新"), content);
        const QString target = writeFile(root.filePath("target"), "old");

        QVERIFY(!copyReplacing(root.filePath("missing"), target));
        QVERIFY(!moveReplacing(root.filePath("missing"), target));
        QCOMPARE(readFile(target), "old");

        // Copying a file onto itself must succeed without emptying it, as the next copy still
        // needs the content.
        QVERIFY(copyReplacing(source, source));
        QVERIFY(copyReplacing(source, target));
        QCOMPARE(readFile(target), content);

        writeFile(target, "old");
        QVERIFY(moveReplacing(source, target));
        QCOMPARE(readFile(target), content);
        // Only the target is left: the source has moved and no temporary file remains.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"target"});
    }

    void fileUrlsLeadBackToTheirPaths()
    {
        QCOMPARE(CommonFun::toFileUrl("/a b/图.png"), "file:////a b/图.png");
        QCOMPARE(CommonFun::toEncodedFileUrl("/a b/'图#"), "file:////a%20b/%27%E5%9B%BE%23");

        const QString path = "/a b/图 #1?100%.png";
        QCOMPARE(CommonFun::fromFileUrl(CommonFun::toFileUrl(path)), path);
        // Decoding happens exactly once: the % of %41 is encoded as %25 and must come back as %41,
        // not as A. A path without the scheme is not decoded at all.
        QCOMPARE(CommonFun::fromFileUrl(CommonFun::toEncodedFileUrl("/%41" + path)), "/%41" + path);
        QCOMPARE(CommonFun::fromFileUrl("file:///a/%E5%9B%BE.png"), "/a/图.png");
        QCOMPARE(CommonFun::fromFileUrl("/a/%41.png"), "/a/%41.png");
    }
};

MURMEL_TEST_MAIN(FileNameTest)
#include "FileNameTest.moc"
