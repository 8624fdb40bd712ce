/*
 * Packs small folder trees and files with PackZip, unpacks the results with the external unzip and
 * gzip programs, and compares names and bytes with what was written. Trees are held as maps from
 * relative path to content, so one comparison covers both a lost and an extra file. Failures are
 * forced with a file that cannot be read and with a limit on file size, and must leave an older
 * archive as it was. Each test function, and each data row, works in a fresh temporary folder.
 */
#include "emotion/PackZip.h"

#include "support/Files.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <optional>

namespace {

using Tree = QMap<QString, QByteArray>;

/// Opens like any file, and fails at the first read.
constexpr auto unreadableFile = "/proc/self/mem";

QByteArray noise(int size)
{
    QByteArray bytes(size, 0);
    // The fixed seed gives the same bytes on each run. Such bytes hardly compress, so an archive
    // stays about as large as its source, which the size limits below depend on.
    std::generate(bytes.begin(), bytes.end(), QRandomGenerator(1));
    return bytes;
}

Tree readTree(const QString& folder)
{
    Tree tree;
    for (QDirIterator files(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // Keys are relative to the folder, so trees read from different places can be compared.
        // Empty folders leave no trace in a tree.
        tree.insert(QDir(folder).relativeFilePath(file), readFile(file));
    }
    return tree;
}

Tree unzip(const QString& archive)
{
    const QTemporaryDir folder;
    // If unzip is not there or reports an error, the tree is empty and the comparison with the
    // expected files fails.
    return QProcess::execute("unzip", {"-q", archive, "-d", folder.path()}) == 0 ? readTree(folder.path()) : Tree();
}

/// Makes writes beyond the size fail, as on a full disk, while the result lives.
auto limitFileSize(rlim_t bytes)
{
    // By default this signal ends the process when a write passes the limit. With the signal
    // ignored, the write fails with an error that the code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The soft limit alone is lowered. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // The limit holds for the whole process, so the caller keeps the guard in a narrow block and
    // does its checks after the old limit is back.
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

} // namespace

class PackZipTest : public QObject
{
    Q_OBJECT

    QString path(const QString& name) const { return m_folder->filePath(name); }

    std::optional<QTemporaryDir> m_folder;

private slots:
    // Filling the optional again destroys the previous folder, with its files, and creates a new
    // one.
    void init() { m_folder.emplace(); }

    void folderComesBackByteForByte()
    {
        // The second name repeats the source folder, and the last one the archive's name.
        const Tree files{{"empty", ""},
                         {"a" + path("资料/") + "b.txt", "b"},
                         {"图片/照片.bin", noise(100'000)},
                         {"图片/资料.zip", "not the archive"}};
        for (const QString& name : files.keys())
            writeFile(path("资料/" + name), files[name]);
        writeFile(path("资料/.hidden"), "left out");
        // The target lies inside the folder being packed and already holds an archive. That
        // archive must be replaced and must not be packed into itself.
        const QString archive = writeFile(path("资料/out/资料.zip"), "older archive");

        PackZip packer;
        const QSignalSpy progress(&packer, &PackZip::Status);
        const QSignalSpy ended(&packer, &PackZip::ZipEnd);
        packer.zipFolder(path("资料/"), path("资料/out/"));

        QCOMPARE(unzip(archive), files);
        // Four files are packed, so each one is worth 25 percent. Counting the hidden file or the
        // old archive as well would change the steps.
        QCOMPARE(QList<QVariantList>(progress), (QList<QVariantList>{{0}, {25}, {50}, {75}, {100}}));
        QCOMPARE(QList<QVariantList>(ended), QList<QVariantList>{{archive}});
    }

    void linksAreFollowedButNotInCircles()
    {
        QFile::link(writeFile(path("elsewhere/real"), "real"),
                    QFileInfo(writeFile(path("in/a"), "a")).path() + "/file");
        QFile::link(path("elsewhere"), path("in/folder"));
        // This closes the circle: in/folder leads to elsewhere, and elsewhere/back leads to in
        // again. The packer has to stop there, while the links to real and elsewhere are still
        // followed.
        QFile::link(path("in"), path("elsewhere/back"));
        QDir::setCurrent(m_folder->path());

        PackZip::packFolder("in/", "./");

        QCOMPARE(unzip(path("in.zip")), (Tree{{"a", "a"}, {"file", "real"}, {"folder/real", "real"}}));
    }

    void listIsPackedUnderBareNames()
    {
        // The missing file and the folder x are skipped without spoiling the archive, and the
        // other two lose their folders.
        PackZip::packFiles({writeFile(path("x/一"), "1"), path("missing"), path("x"), writeFile(path("y/z/2"), "2")},
                           path("list.zip"));
        QCOMPARE(unzip(path("list.zip")), (Tree{{"一", "1"}, {"2", "2"}}));
    }

    void failureLeavesTheOlderArchiveAlone_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<rlim_t>("room");
        QTest::newRow("source without slash") << "large/in"
                                              << "out/" << RLIM_INFINITY;
        QTest::newRow("target without slash") << "large/in/"
                                              << "out" << RLIM_INFINITY;
        QTest::newRow("nothing to pack") << "missing/in/"
                                         << "out/" << RLIM_INFINITY;
        QTest::newRow("no target folder") << "large/in/"
                                          << "missing/" << RLIM_INFINITY;
        QTest::newRow("read error") << "unreadable/in/"
                                    << "out/" << RLIM_INFINITY;
        QTest::newRow("write error") << "large/in/"
                                     << "out/" << rlim_t{50'000};
        // Even one small file needs a local header of at least 30 bytes and a directory record of
        // at least 46, so 60 bytes cannot hold the archive.
        QTest::newRow("no room for the directory") << "small/in/"
                                                   << "out/" << rlim_t{60};
    }

    void failureLeavesTheOlderArchiveAlone()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(rlim_t, room);
        writeFile(path("large/in/a"), noise(100'000));
        writeFile(path("small/in/a"), "a");
        writeFile(path("unreadable/in/a"), "a");
        QFile::link(unreadableFile, path("unreadable/in/b"));
        writeFile(path("out/in.zip"), "older archive");

        PackZip packer;
        const QSignalSpy failed(&packer, &PackZip::ZipError);
        const QSignalSpy ended(&packer, &PackZip::ZipEnd);
        {
            // The limit covers the packing alone; the block ends before the results are read and
            // compared.
            const auto limit = limitFileSize(room);
            packer.zipFolder(path(source), path(target));
        }

        QCOMPARE(failed.size(), 1);
        QCOMPARE(ended.size(), 0);
        // Comparing the whole folder also shows that no half-written or temporary file was left
        // beside the older archive.
        QCOMPARE(readTree(path("out")), (Tree{{"in.zip", "older archive"}}));
    }

    void gzipCopyIsWholeOrAbsent()
    {
        const QByteArray content = noise(40'000);
        const QString file = writeFile(path("日志.txt"), content);
        QVERIFY(PackZip::gzipFile(file));
        QFile::link(unreadableFile, path("unreadable"));
        QVERIFY(!PackZip::gzipFile(path("unreadable")));
        QVERIFY(!PackZip::gzipFile(path("missing")));
        {
            // The 40,000 random bytes do not fit into 39,000 even when compressed, so this second
            // copy fails while the first one, made above, must survive.
            const auto limit = limitFileSize(39'000);
            QVERIFY(!PackZip::gzipFile(file));
        }

        // The pattern has a star at the end to catch leftovers with a further suffix too.
        QCOMPARE(QDir(m_folder->path()).entryList({"*.gz*"}), QStringList{"日志.txt.gz"});
        // gzip does not simply overwrite an existing file, and with the source gone the content
        // read below can come from the copy alone.
        QFile::remove(file);
        QCOMPARE(QProcess::execute("gzip", {"--decompress", file + ".gz"}), 0);
        QCOMPARE(readFile(file), content);
    }

    void formatsSizes()
    {
        // The edges lie at 1025 units, not 1024: 1,048,576 bytes are still 1024 Kb, and 1,049,600,
        // which is 1025 times 1024, becomes MB.1. One byte counts as a whole Kb. The last value is
        // 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
        const QMap<qint64, QString> texts{{0, "Kb.0"},
                                          {1, "Kb.1"},
                                          {1'048'576, "Kb.1024"},
                                          {1'049'600, "MB.1"},
                                          {1'074'790'399, "MB.1024"},
                                          {1'074'790'400, "GB.1+"},
                                          {4'294'967'297, "GB.1+"}};
        for (const qint64 bytes : texts.keys())
            QCOMPARE(formatFileSize(bytes), texts[bytes]);
    }
};

MURMEL_TEST_MAIN(PackZipTest)

#include "PackZipTest.moc"
