/*
 * Follows log records from the call to the bytes on disk, through the file writer with its
 * rotation, the writing thread, the streaming front end and the template for custom records. Each
 * test gets a fresh temporary folder from init(), and path() names the log and its backups in it.
 * Time stamps are removed before whole logs are compared. The front end writes to the log of the
 * test host instead, which must not exist before that test starts.
 */
#include "common/log/CLogManger.h"
#include "common/log/CustomLog.h"
#include "common/log/Log.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

QByteArray withoutTimes(const QByteArray& log)
{
    return QString(log).remove(QRegularExpression(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\])")).toUtf8();
}

// With the limit at 1 KB, a single record of this text is enough to fill the file.
const QString fullFile(1024, 'x');

} // namespace

class LoggingTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. Replacing the folder object deletes the previous folder with its
    // files.
    void init() { m_folder.emplace(); }

    void linesAreAppendedInUtf8WithCrLf()
    {
        writeFile(path(), "earlier\r\n");
        {
            CLogFile log(path());
            log.write(LogLevel::Info, "a:1", "你好");
            // Level 0 has an empty label, and a negative level drops the record. Placeholders in
            // location and text must come out as they are.
            log.write(0, "%4", "%1 %3");
            log.write(-1, "a:3", "dropped");
        }
        // Read only after the scope has closed the log, when nothing is left in a buffer.
        QCOMPARE(withoutTimes(readFile(path())), "earlier\r\n[INFO][a:1]: 你好\r\n[][%4]: %1 %3\r\n");
    }

    void rotationKeepsTenBackupsNewestFirst()
    {
        CLogFile log(path());
        log.setMaxFileSizeKB(1);
        for (int record = 1; record <= 12; ++record)
            log.write(LogLevel::Info, QString("record:%1").arg(record), fullFile);

        // Ten backups and the live file. Every record causes a rotation right after it is written,
        // so the live file is empty, number 12 is in .1, number 3 in .10, and the first two are
        // gone.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 11);
        QVERIFY(readFile(path(".1")).contains("[record:12]"));
        QVERIFY(readFile(path(".10")).contains("[record:3]"));
        QCOMPARE(readFile(path()), "");

        log.write(LogLevel::Info, "a:1", "x");
        log.clear();
        QCOMPARE(readFile(path()), "");
        QVERIFY(QFile::exists(path(".1")));
    }

    void backupsStayWhenTheLiveFileCannotBeRenamed()
    {
        CLogFile log(path());
        log.setMaxBackups(2);
        writeFile(path(".1"), "one");
        writeFile(path(".2"), "two");
        // Removing the live file makes its renaming fail. Had the backups been shifted before
        // that, "two" would be lost for nothing.
        QVERIFY(QFile::remove(path()));
        log.rotate();

        QCOMPARE(readFile(path(".1")), "one");
        QCOMPARE(readFile(path(".2")), "two");
        QVERIFY(QFile::exists(path()));
    }

    void withoutBackupsTheFullFileIsDropped()
    {
        CLogFile log(path());
        log.setMaxBackups(0);
        log.setMaxFileSizeKB(1);
        log.write(LogLevel::Info, "a:1", fullFile);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{log.fileName()});
        QCOMPARE(readFile(path()), "");
    }

    void threadWritesInOrderAndEndsWhenStoppedIdle()
    {
        CLogFile log(path());
        CLogThread thread;
        // The writer is set before the thread starts. The log is declared first and so outlives
        // the thread.
        thread.setWriter(&log);
        thread.start();
        QByteArray expected;
        for (int record = 0; record < 250; ++record) {
            thread.enqueue(LogLevel::Warn, "a:1", QString::number(record));
            expected += "[WARN][a:1]: " + QByteArray::number(record) + "\r\n";
        }
        const auto written = [&] {
            // Lines may still be buffered. The macro below repeats the whole lambda until the text
            // matches.
            log.flush();
            return withoutTimes(readFile(path()));
        };
        QTRY_COMPARE_WITH_TIMEOUT(written(), expected, 30'000);

        // The queue is empty by now, so stop() has to wake a waiting thread.
        thread.stop();
        QVERIFY(thread.wait(30'000));
    }

    void frontEndBuildsRecordsFromPieces()
    {
        logInfo("dropped, since there is no host yet");
        TestHost& host = TestHost::instance();

        CLogManger& log = *CLogManger::instance();
        log.setLevel(LogLevel::Error);
        log.setLocation("b:2");
        // Pieces are collected until a literal "\n" arrives. The newline in a QString is only
        // text, so the record goes on to "end" and is written after the one in between. The last
        // "\n" ends a record without pieces.
        log << "n=" << -3 << true << QString("\n");
        log.writeLog(LogLevel::Info, "c:3", "between");
        log << "end"
            << "\n"
            << "\n";
        host.login().ManualRefreshAuthID();

        const QByteArray text = withoutTimes(host.logText().toUtf8());
        QVERIFY2(text.startsWith("[INFO][c:3]: between\r\n[ERROR][b:2]: n=-31\r\nend\r\n[ERROR][b:2]: \r\n"
                                 "[DEBUG][host/CPassportLoginServer.cpp:"),
                 text);
        QVERIFY(text.contains("CPassportLoginServer::ManualRefreshAuthID return direct."));
        // The login's ID must not show up in the log.
        QVERIFY(!text.contains(host.login().getAuthID().toUtf8()));
    }

    void customRecordsFollowTheirTemplate()
    {
        const QString workingFolder = QDir::currentPath();
        // The template is found relative to the working folder. The guard restores the folder even
        // when a failed check leaves the test early.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        QDir::setCurrent(m_folder->path());
        QCOMPARE(customLogHeader(), "");
        writeFile("Resources/CustomLog/LogTemplate.txt", R"(%1-%2 "%8" %9)");

        // Quotes are doubled and a newline becomes a backslash and an n. The %9 given as a value
        // must stay, so the placeholders are filled in one pass.
        QCOMPARE(formatCustomLogRecord("%9", "42", "", "", "", "", "", "a\"b\nc", "z"), R"(%9-42 "a""b\nc" z)");
        // The first number counts, up to the full 64 bits. Without a number the sequence starts at
        // 1.
        QCOMPARE(customLogSequence(R"(x-18446744073709551615"y-7")"), Q_UINT64_C(18446744073709551615));
        QCOMPARE(customLogSequence("x-none"), 1U);
    }

private:
    QString path(const QString& suffix = {}) const { return m_folder->filePath("client.log" + suffix); }

    std::optional<QTemporaryDir> m_folder;
};

MURMEL_TEST_MAIN(LoggingTest)
#include "LoggingTest.moc"
