/*
 * Runs the built murmel-services program as a child process and checks it from outside: the line
 * it prints, the URL table it writes, its HTTP replies and how it exits. Each test gives the
 * program its own ini file, waits for output before reading that file, and takes the address from
 * it, so no port is fixed in advance. The tests then send requests over loopback, end the program
 * with terminate() and wait for it to finish.
 */
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QString loopback = QStringLiteral("http://127.0.0.1:");
// Must stay below loopback: constants of one file are initialized in order of definition, and this
// one reads the other.
const QString readyLine = "murmel-services ready at " + loopback;

/// The port at which the table points the client's uploads.
int portInTable(const QString& path)
{
    // Gives -1 when the entry is missing or its URL names no port, which is why a caller checks
    // for a value above 0.
    return QSettings(path, QSettings::IniFormat).value("/ImFile/uploadFileUrl").toUrl().port();
}

/// Starts the program on the table and returns the line that it announces itself with.
QString startOn(QProcess& program, const QString& table)
{
    program.start(Sandbox::builtAppFolder() + "/murmel-services", {"--url-table", table});
    // Output can arrive in pieces, so this waits for a whole line. It also ends when the program
    // exits or stays quiet past the default timeout; the line is then empty or incomplete and the
    // caller's comparison fails.
    while (!program.canReadLine() && program.waitForReadyRead()) {
    }
    return QString::fromUtf8(program.readLine()).trimmed();
}

} // namespace

class ServicesProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void listensAgainWhereTheTableSaysUnlessThatPortIsTaken_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("free") << false;
        QTest::newRow("taken by another program") << true;
    }

    /// A client that is still running keeps the addresses that it read, so a restart must keep them too.
    void listensAgainWhereTheTableSaysUnlessThatPortIsTaken()
    {
        QFETCH(bool, taken);
        const QString table = QDir::home().filePath(QString("restart-%1.ini").arg(taken));
        QProcess first;
        const QString firstSaid = startOn(first, table);
        const int port = portInTable(table);
        QCOMPARE(firstSaid, readyLine + QString::number(port) + "/");
        // The first program has to be gone before the second starts, or its own port would count
        // as taken in the "free" row.
        first.terminate();
        QVERIFY(first.waitForFinished());

        QTcpServer other;
        // The listener lives until the end of the test, so the port stays occupied while the
        // second program runs.
        if (taken)
            QVERIFY(other.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
        QProcess second;
        const QString said = startOn(second, table);
        const int now = portInTable(table);
        if (taken) {
            QVERIFY(now > 0 && now != port);
            QCOMPARE(said, readyLine + QString::number(now) + "/ (port " + QString::number(port)
                               + ", which the URL table named, is taken)");
        } else {
            QCOMPARE(now, port);
            QCOMPARE(said, readyLine + QString::number(now) + "/");
        }
        // The table names where the program now answers.
        QNetworkAccessManager manager;
        // The reply is a child of the manager and is deleted with it.
        const QNetworkReply* reply =
            manager.get(QNetworkRequest(QUrl(loopback + QString::number(now) + "/ImFile/uploadFileUrl")));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 480);
        second.terminate();
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);
    }

    /// A tester meets replies in flight on purpose: nothing comes back before the hold is out.
    void holdsEveryReplyForTheTimeItIsGiven()
    {
        constexpr int hold = 700;
        const QString table = QDir::home().filePath("held.ini");
        QProcess program;
        program.start(Sandbox::builtAppFolder() + "/murmel-services",
                      {"--url-table", table, "--hold", QString::number(hold)});
        while (!program.canReadLine() && program.waitForReadyRead()) {
        }
        QVERIFY(program.readLine().startsWith(readyLine.toUtf8()));

        QNetworkAccessManager manager;
        const QUrl url = QSettings(table, QSettings::IniFormat).value("/ImFile/uploadFileUrl").toUrl();
        // Started before the request, so the measured time cannot come out shorter than the hold.
        // No upper limit is checked, as a busy machine may add to it.
        QElapsedTimer clock;
        clock.start();
        const QNetworkReply* reply = manager.get(QNetworkRequest(url));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        QVERIFY2(clock.elapsed() >= hold, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 480);
        program.terminate();
        QVERIFY(program.waitForFinished());

        QProcess refused;
        // "soon" is not a number, so the program has to exit by itself with a message that names
        // the unit.
        refused.start(Sandbox::builtAppFolder() + "/murmel-services", {"--hold", "soon"});
        QVERIFY(refused.waitForFinished());
        QCOMPARE(refused.exitCode(), EXIT_FAILURE);
        QVERIFY(refused.readAllStandardError().contains("milliseconds"));
    }

    void pointsTheUrlTableAtItselfAndEndsCleanly()
    {
        const QString path = QDir::home().filePath("allurl.ini");
        // The temporary object writes the file when it is destroyed at the end of this statement,
        // before the program starts.
        QSettings(path, QSettings::IniFormat).setValue("/own/entry", "kept");
        QProcess program;
        program.start(Sandbox::builtAppFolder() + "/murmel-services", {"--url-table", path});
        QVERIFY(program.waitForReadyRead());
        QVERIFY(program.readLine().startsWith(readyLine.toUtf8()));

        const QSettings table(path, QSettings::IniFormat);
        QCOMPARE(table.value("/own/entry").toString(), "kept");
        const QUrl url = table.value("/ImFile/uploadFileUrl").toUrl();
        // A client in the middle of its request does not keep the program from ending.
        QTcpSocket dawdler;
        dawdler.connectToHost(url.host(), url.port());
        // Nine bytes of body are announced and none are sent, so the server is left waiting for
        // the rest.
        dawdler.write("POST /a/b HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
        QVERIFY(dawdler.waitForBytesWritten());

        QNetworkAccessManager manager;
        const QNetworkReply* withoutLogin = manager.get(QNetworkRequest(url));
        QTRY_VERIFY_WITH_TIMEOUT(withoutLogin->isFinished(), 30000);
        QCOMPARE(withoutLogin->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 480);

        program.terminate();
        QVERIFY(program.waitForFinished());
        // On Unix, terminate() sends SIGTERM; a program that did not handle it would be reported
        // as CrashExit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

MURMEL_TEST_MAIN(ServicesProgramTest)

#include "ServicesProgramTest.moc"
