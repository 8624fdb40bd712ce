#include "support/TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTcpSocket>

class ServicesProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsTheUrlTableAtItselfAndEndsCleanly()
    {
        const QString path = QDir::home().filePath("allurl.ini");
        QSettings(path, QSettings::IniFormat).setValue("/own/entry", "kept");
        QProcess program;
        program.start(Sandbox::builtAppFolder() + "/murmel-services", {"--url-table", path});
        QVERIFY(program.waitForReadyRead());
        QVERIFY(program.readLine().startsWith("murmel-services ready at http://127.0.0.1:"));

        const QSettings table(path, QSettings::IniFormat);
        QCOMPARE(table.value("/own/entry").toString(), "kept");
        const QUrl url = table.value("/ImFile/uploadFileUrl").toUrl();
        // A client in the middle of its request does not keep the program from ending.
        QTcpSocket dawdler;
        dawdler.connectToHost(url.host(), url.port());
        dawdler.write("POST /a/b HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
        QVERIFY(dawdler.waitForBytesWritten());

        QNetworkAccessManager manager;
        const QNetworkReply* withoutLogin = manager.get(QNetworkRequest(url));
        QTRY_VERIFY_WITH_TIMEOUT(withoutLogin->isFinished(), 30000);
        QCOMPARE(withoutLogin->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 480);

        program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

MURMEL_TEST_MAIN(ServicesProgramTest)

#include "ServicesProgramTest.moc"
