// The product as it ships: the client and the services started from a copy of the application folder, as a user
// would start them, with nothing of the test process in between.
#include "JourneyFaults.h"
#include "support/Sandbox.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int patience = 60'000;

/// Copies the folder's files and keeps its links as links, which the player's is.
bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString target = to + "/" + QDir(from).relativeFilePath(entry.filePath());
        bool copied = false;
        if (entry.isSymLink())
            copied = QFile::link(entry.symLinkTarget(), target);
        else if (entry.isDir())
            copied = QDir().mkpath(target);
        else
            copied = QFile::copy(entry.filePath(), target);
        if (!copied)
            return false;
    }
    return true;
}

/// The processes whose command line names something in the folder.
QStringList processesIn(const QString& folder)
{
    QStringList found;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile command("/proc/" + pid + "/cmdline");
        if (!command.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = command.readAll();
        if (line.contains(QFile::encodeName(folder)))
            found << pid + ": " + QString::fromLocal8Bit(QByteArray(line).replace('\0', ' '));
    }
    return found;
}

/// Whether the picture shows a page: many colours, not one that fills nearly all of it, and some that are not grey.
QString blankness(const QImage& shot)
{
    if (shot.isNull())
        return "no picture";
    QHash<QRgb, int> colours;
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            ++colours[pixel.rgb()];
            const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()})
                               - std::min({pixel.red(), pixel.green(), pixel.blue()});
            coloured += spread > 40 ? 1 : 0;
        }
    }
    const int pixels = shot.width() * shot.height();
    const int commonest = *std::max_element(colours.cbegin(), colours.cend());
    if (colours.size() < 256 || commonest > pixels * 9 / 10 || coloured < pixels / 200)
        return QString("%1 colours, the commonest on %2 of %3 pixels, %4 coloured")
            .arg(colours.size())
            .arg(commonest)
            .arg(pixels)
            .arg(coloured);
    return {};
}

} // namespace

class ProductSmokeTest : public QObject
{
    Q_OBJECT

private slots:
    void eachPageOpensFromACopyOfTheApplication_data()
    {
        QTest::addColumn<QString>("page");
        // How long the services hold each reply; the picture waits for the posts all the same.
        QTest::addColumn<QString>("hold");
        QTest::newRow("moments") << "moments"
                                 << "0";
        QTest::newRow("forum") << "forum"
                               << "0";
        QTest::newRow("moments from distant services") << "moments"
                                                       << "5000";
    }

    void eachPageOpensFromACopyOfTheApplication()
    {
        QFETCH(QString, page);
        QFETCH(QString, hold);
        const QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString app = place.filePath("app");
        QVERIFY(copyFolder(Sandbox::builtAppFolder(), app));
        QFile::remove(app + "/allurl.ini");

        QProcess services;
        services.start(app + "/murmel-services", {"--url-table", app + "/allurl.ini", "--hold", hold});
        QVERIFY2(services.waitForStarted(), qPrintable(services.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(services.canReadLine() || services.state() != QProcess::Running, patience);
        QVERIFY2(services.readLine().startsWith("murmel-services ready at http://127.0.0.1:"),
                 services.readAllStandardError().constData());

        QProcess host;
        const QString shot = place.filePath(page + ".png");
        host.start(app + "/murmel-host", {"--home", place.filePath("home"), "--page", page, "--screenshot", shot});
        QVERIFY2(host.waitForFinished(patience), "the client did not end by itself");
        const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QVERIFY2(host.exitCode() == 0, qPrintable(errors));
        QVERIFY2(host.readAllStandardOutput().contains(QFile::encodeName(shot)),
                 "it does not say where the picture is");

        // What the client said of itself has none of the faults that the journeys look for.
        for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
            QVERIFY2(!JourneyFaults::isFault(line), qPrintable(line));

        const QImage picture(shot);
        QVERIFY(picture.width() >= 600 && picture.height() >= 400);
        const QString blank = blankness(picture);
        QVERIFY2(blank.isEmpty(), qPrintable(blank));

        services.terminate();
        QVERIFY(services.waitForFinished(patience));
        const QStringList left = processesIn(place.path());
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }
};

MURMEL_TEST_MAIN(ProductSmokeTest)

#include "ProductSmokeTest.moc"
