/*
 * Runs the built test executable a second time while the first process is still alive, and checks
 * that the two use sibling folders and that neither the second run's folder nor an abandoned one
 * remains. One test function plays both roles: the child gets the function's name as an argument,
 * writes its own table, prints its folder and returns before the checks.
 */
#include "support/Files.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"

#include <QProcess>

namespace {

const QString heading = "application folder: ";

QString tableHere()
{
    return QCoreApplication::applicationDirPath() + "/allurl.ini";
}

/// This executable where the build put it, as CTest starts it.
QString builtExecutable()
{
    return QDir(Sandbox::builtAppFolder()).filePath("../testapps/PrivateAppFolderTest/PrivateAppFolderTest");
}

/// The process id of a process that has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start("true", QStringList());
    // The id is read before the wait for the end, because QProcess reports 0 once the process has
    // finished.
    const qint64 pid = process.waitForStarted() ? process.processId() : 0;
    process.waitForFinished();
    return pid;
}

} // namespace

class PrivateAppFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void aSecondRunAtTheSameTimeKeepsToAFolderOfItsOwn()
    {
        const QByteArray function = QTest::currentTestFunction();
        if (QCoreApplication::arguments().contains(function)) {
            writeFile(tableHere(), "[second run]\n");
            QTextStream(stdout) << heading << QCoreApplication::applicationDirPath() << Qt::endl;
            return;
        }

        const QString ownFolder = QCoreApplication::applicationDirPath();
        writeFile(tableHere(), "[first run]\n");
        const QString abandoned =
            QDir(ownFolder).filePath(QString("../%1-PrivateAppFolderTest-left").arg(endedProcess()));
        QVERIFY(QDir().mkpath(abandoned + "/Resources"));

        QProcess second;
        // Started by the build's path, since a process started from this run's own folder would
        // stay in it.
        second.start(builtExecutable(), {function});
        QVERIFY(second.waitForFinished(-1));
        QCOMPARE(second.exitCode(), 0);
        // QTest also prints to standard output, so the heading picks out the one line that
        // matters.
        const QStringList said = QString::fromLocal8Bit(second.readAllStandardOutput()).split('\n').filter(heading);
        QCOMPARE(said.size(), 1);
        const QString secondFolder = said.first().mid(heading.size());

        QVERIFY(secondFolder != ownFolder);
        QCOMPARE(QFileInfo(secondFolder).dir(), QFileInfo(ownFolder).dir());
        QCOMPARE(readFile(tableHere()), QByteArray("[first run]\n"));
        QVERIFY(!QFileInfo::exists(secondFolder));
        QVERIFY(!QFileInfo::exists(abandoned));
    }
};

MURMEL_TEST_MAIN(PrivateAppFolderTest)
#include "PrivateAppFolderTest.moc"
