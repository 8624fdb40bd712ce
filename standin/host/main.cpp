// murmel-host: stands in for the messaging client. Loads the plug-in beside it and opens the social window, signed in
// as the seeded company's user, against the services that the "allurl.ini" beside it names.
#include "HostPanel.h"
#include "StandInHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

namespace {

/// Long enough for the first posts and their pictures to arrive from services on this machine.
constexpr int screenshotDelayMs = 4000;

int fail(const QString& message)
{
    QTextStream(stderr) << "murmel-host: " << message << Qt::endl;
    return EXIT_FAILURE;
}

/// Everything that the plug-in and Qt keep for the user then lies below the folder.
bool enterHome(const QString& folder)
{
    const QDir home(QDir::current().absoluteFilePath(folder));
    if (!QDir().mkpath(home.filePath("Documents")))
        return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        home.mkdir("run");
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath("run")));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A client on a Chinese system: Qt's calendars, dates and numbers speak as the rest of the window does.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const QCommandLineOption pageOption("page", "Open the moments or the forum <page> (default: moments).", "page",
                                        "moments");
    const QCommandLineOption homeOption("home", "Keep the user's files in <folder> instead of the home folder.",
                                        "folder");
    const QCommandLineOption screenshotOption(
        "screenshot", "Save a picture of the window to <file> once the page has loaded, and end.", "file");
    const QCommandLineOption verboseOption("verbose", "Print every message between the client and the plug-in.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the messaging client that loads the Murmel plug-in.");
    parser.addHelpOption();
    parser.addOptions({pageOption, homeOption, screenshotOption, verboseOption});
    QString appFolder;
    {
        // Neither the options nor the files need the window system, so --help and these checks work without one.
        const QCoreApplication reader(argc, argv);
        parser.process(reader);
        appFolder = QCoreApplication::applicationDirPath();
    }
    const QString table = appFolder + "/allurl.ini";
    if (!QFileInfo::exists(table))
        return fail("no URL table at " + QDir::toNativeSeparators(table)
                    + "; murmel-services --url-table writes one that points at the stand-in services");
    const QString plugin = appFolder + "/libMurmelPlugin.so";
    if (!QFileInfo::exists(plugin))
        return fail("no plug-in at " + QDir::toNativeSeparators(plugin));
    const QString pageName = parser.value(pageOption);
    if (pageName != "moments" && pageName != "forum")
        return fail("the page is moments or forum, not " + pageName);
    if (parser.isSet(homeOption) && !enterHome(parser.value(homeOption)))
        return fail("cannot use the home folder " + parser.value(homeOption));
    // Relative to where it was started, before the host moves into its application folder.
    const QString screenshot =
        parser.isSet(screenshotOption) ? QDir::current().absoluteFilePath(parser.value(screenshotOption)) : QString();

    QApplication application(argc, argv);
    // The client's resources are named relative to its folder.
    QDir::setCurrent(appFolder);

    StandInHost host;
    if (parser.isSet(verboseOption))
        QObject::connect(&host, &StandInHost::noted,
                         [](const QString& line) { QTextStream(stdout) << line << Qt::endl; });
    if (const QString problem = host.start(appFolder); !problem.isEmpty())
        return fail(problem);
    if (const QString problem = host.loadPlugin(plugin); !problem.isEmpty())
        return fail("cannot load the plug-in: " + problem);
    QObject::connect(&host, &StandInHost::closed, &application, &QCoreApplication::quit);

    HostPanel panel(host);
    if (screenshot.isEmpty())
        panel.openBeside(host.window());
    host.showPage(pageName == "forum" ? StandInHost::Page::Forum : StandInHost::Page::Moments);
    // Where the screen is too narrow for both, the panel stands over the window's edge.
    if (screenshot.isEmpty())
        panel.raise();

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(screenshotDelayMs, &application, [&] {
            if (!host.window()->grab().save(screenshot)) {
                fail("cannot save " + screenshot);
                QCoreApplication::exit(EXIT_FAILURE);
                return;
            }
            QTextStream(stdout) << "murmel-host: saved the window to " << QDir::toNativeSeparators(screenshot)
                                << Qt::endl;
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}
