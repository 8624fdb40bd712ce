#include "PlayerTesting.h"
#include "controls/ControlTesting.h"
#include "controls/PushButtonEx.h"
#include "media/CPluginDownLoad.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSettings>

// Lets a reply be a column of the test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(standin::Reply)

namespace {

const QString playerKey = standin::PlayerDownload::folderKey;
constexpr int patience = 30'000;

/// The buttons that the dialog offers, in the order download, finish, cancel.
QString buttons(const CPluginDownLoad& dialog)
{
    // Takes the fourth letter of each button's name, so "btnDownLoad" gives "D", and "-" for a
    // hidden one: download and cancel without finish read "D-C". Asking for visibility relative to
    // the dialog gives the right answer even for a dialog that was never shown, as in several
    // tests here.
    QString shown;
    for (const char* name : {"btnDownLoad", "btnFinish", "btnCancel"})
        shown += child(dialog, name)->isVisibleTo(&dialog) ? QString(name).mid(3, 1) : "-";
    return shown;
}

const QString offer = "D-C";
const QString downloading = "--C";
const QString done = "-F-";

} // namespace

class PluginDownloadTest : public QObject
{
    Q_OBJECT

    void startDownload(CPluginDownLoad& dialog) { clickButton(*child(dialog, "btnDownLoad")); }

    // Keeps the event loop running while it polls, which the dialog needs to receive its reply.
    // Returns false when the state has not come within the patience, in milliseconds.
    bool waitForButtons(const CPluginDownLoad& dialog, const QString& expected)
    {
        return QTest::qWaitFor([&] { return buttons(dialog) == expected; }, patience);
    }

private slots:
    void initTestCase()
    {
        TestHost::instance();
        QVERIFY(!PlayerFolders::installed().isEmpty());
    }

    // A player left by an earlier test would take the next dialog straight to its finish button,
    // and a leftover scripted reply would answer the wrong download.
    void init()
    {
        m_services.server.reset();
        PlayerFolders::clear();
    }

    void downloadInstallsTheVerifiedPlayer()
    {
        CPluginDownLoad dialog;
        dialog.showNormal();
        QCOMPARE(buttons(dialog), offer);

        startDownload(dialog);
        // Compared without waiting: the click itself must change the buttons.
        QCOMPARE(buttons(dialog), downloading);
        QVERIFY(waitForButtons(dialog, done));

        const QByteArray player = readFile(PlayerFolders::installed());
        const QString path = PlayerFolders::all().first() + "/mplayer";
        // The list must hold exactly this one file, so a partial download left beside the player
        // fails here too.
        QCOMPARE(PlayerFolders::contents(), QStringList{path});
        QVERIFY(readFile(path) == player);
        QVERIFY(QFileInfo(path).isExecutable());
        const auto* progress = child<QProgressBar>(dialog, "progressBar");
        // The bar counts bytes, so a complete download ends with both numbers at the file's size.
        QCOMPARE(progress->maximum(), player.size());
        QCOMPARE(progress->value(), player.size());
        QCOMPARE(m_services.server.requests(playerKey).size(), 1);

        // A second dialog finds it and asks nothing.
        CPluginDownLoad again;
        startDownload(again);
        QCOMPARE(buttons(again), done);
        QCOMPARE(m_services.server.requests(playerKey).size(), 1);
    }

    void aPlayerFolderInTheWayLeadsToTheUsersOwn()
    {
        // A plain file with the folder's name keeps the folder from being created, so the player
        // has to go into the last folder of the list.
        writeFile(PlayerFolders::all().first(), "not a folder");
        CPluginDownLoad dialog;
        startDownload(dialog);
        QVERIFY(waitForButtons(dialog, done));
        QVERIFY(QFileInfo(PlayerFolders::all().last() + "/mplayer").isExecutable());
        QFile::remove(PlayerFolders::all().first());
    }

    void aFailedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<standin::Reply>("reply");
        // This reply succeeds as far as the network is concerned; only the comparison of the
        // digest can reject it.
        QTest::newRow("wrong digest") << standin::Reply::ok("#!/bin/sh\necho not the player\n");
        QTest::newRow("not found") << standin::Reply(standin::Status::NotFound);
        QTest::newRow("cut off") << standin::Reply::usual().cutAfter(1000);
    }

    void aFailedDownloadLeavesNoFile()
    {
        QFETCH(standin::Reply, reply);
        m_services.server.script(playerKey, reply);
        CPluginDownLoad dialog;
        startDownload(dialog);
        QVERIFY(waitForButtons(dialog, offer));
        QCOMPARE(PlayerFolders::contents(), QStringList());
        // A reply cut off before the client has read any of it may be asked for again by the network layer itself.
        const int firstAttempt = m_services.server.requests(playerKey).size();
        QVERIFY(firstAttempt >= 1);

        // The button now offers to try again, at the same address.
        startDownload(dialog);
        QVERIFY(waitForButtons(dialog, done));
        const QList<standin::Request> requests = m_services.server.requests(playerKey);
        // Compared with the count after the first attempt, not with a fixed number, because that
        // attempt may have taken more than one request.
        QVERIFY(requests.size() > firstAttempt);
        for (const standin::Request& request : requests)
            QCOMPARE(request.argument, standin::PlayerDownload::playerName);
    }

    void withoutAConfiguredDigestNoPlayerIsInstalled()
    {
        const QString table = QCoreApplication::applicationDirPath() + "/allurl.ini";
        const QByteArray original = readFile(table);
        // The table lies beside the test program and outlives this test. The guard puts the
        // original bytes back even when a failed check returns early.
        const auto restore = qScopeGuard([&] { writeFile(table, original); });
        {
            // The block ends the life of the settings object, which writes the change to disk
            // before the dialog is made.
            QSettings settings(table, QSettings::IniFormat);
            settings.setValue("/pluginDownload/sha256", QString());
        }

        CPluginDownLoad dialog;
        startDownload(dialog);
        QVERIFY(waitForButtons(dialog, offer));
        QCOMPARE(m_services.server.requests(playerKey).size(), 1);
        QCOMPARE(PlayerFolders::contents(), QStringList());
    }

    void aStallFailsAndCancelStops()
    {
        // Both downloads of this test have to hang: the first until its timer runs out, the second
        // until it is cancelled.
        m_services.server.script(playerKey, standin::Reply::usual().held(), 2);
        CPluginDownLoad dialog;
        dialog.showNormal();
        startDownload(dialog);
        // The request must have arrived first, so that the timer hurried next belongs to a
        // download that is under way.
        QVERIFY(QTest::qWaitFor([&] { return !m_services.server.requests(playerKey).isEmpty(); }, patience));
        QVERIFY(hurryNextTimer(&dialog));
        QVERIFY(waitForButtons(dialog, offer));
        QCOMPARE(PlayerFolders::contents(), QStringList());

        startDownload(dialog);
        QCOMPARE(buttons(dialog), downloading);
        // The download has a file on disk from its start, which gives the check after the cancel
        // something to prove.
        QVERIFY(!PlayerFolders::contents().isEmpty());
        clickButton(*child(dialog, "btnCancel"));
        QVERIFY(!dialog.isVisible());
        // Cancelling removes the partial file at once; nothing waits here.
        QCOMPARE(PlayerFolders::contents(), QStringList());
        m_services.server.release();
    }

private:
    TestServices m_services;
};

MURMEL_TEST_MAIN(PluginDownloadTest)

#include "PluginDownloadTest.moc"
