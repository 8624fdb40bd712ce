// murmel-host: stands in for the messaging client. Loads the plug-in beside it and opens the social window, signed in
// as the seeded company's user, against the services that the "allurl.ini" beside it names.
#include "HostPanel.h"
#include "StandInHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

namespace {

/// How long the picture waits at most for the page's first list and the pictures in sight.
constexpr int screenshotBoundMs = 30'000;
/// How often the page is asked meanwhile.
constexpr int screenshotPollMs = 100;

/// What the page in front shows: "list" once its list in front holds posts or says why it holds none, "pictures"
/// while a picture in sight is still the page's loading picture, else empty.
constexpr auto pageStateScript = R"((function () {
    const list = document.querySelector('.feed-view:not(.is-hidden)');
    if (!list || !list.querySelector('.feed-item, .feed-state:not(.is-hidden)'))
        return '';
    const loading = list.querySelectorAll('[style*="loading.gif"], img[src*="loading.gif"]');
    const inSight = (element) => {
        const box = element.getBoundingClientRect();
        return box.width > 0 && box.bottom > 0 && box.top < window.innerHeight;
    };
    return Array.prototype.some.call(loading, inSight) ? 'pictures' : 'list';
})())";

int fail(const QString& message)
{
    QTextStream(stderr) << "murmel-host: " << message << Qt::endl;
    return EXIT_FAILURE;
}

QString pageState(const QWidget* window)
{
    for (QWebView* view : window->findChildren<QWebView*>()) {
        if (view->isVisible())
            return view->page()->mainFrame()->evaluateJavaScript(pageStateScript).toString();
    }
    return {};
}

/// Saves a picture of the window once the page shows its first list and the pictures in sight, or once the bound
/// is met, and ends the application.
void saveWhenShown(QWidget* window, const QString& file)
{
    auto* const poll = new QTimer(qApp);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        const QString state = pageState(window);
        const bool bound = waited.elapsed() >= screenshotBoundMs;
        if (state != "list" && !bound)
            return;
        poll->stop();
        if (state != "list") {
            const char* missing = state == "pictures" ? "the pictures in sight" : "its first list";
            QTextStream(stdout) << "murmel-host: the page did not show " << missing << " within "
                                << screenshotBoundMs / 1000 << " s; saving what it shows" << Qt::endl;
        }
        if (!window->grab().save(file)) {
            QCoreApplication::exit(fail("cannot save " + file));
            return;
        }
        QTextStream(stdout) << "murmel-host: saved the window to " << QDir::toNativeSeparators(file) << Qt::endl;
        QCoreApplication::quit();
    });
    poll->start(screenshotPollMs);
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
        "screenshot",
        "Save a picture of the window to <file> once the page shows its first list and the pictures in sight, or "
        "after 30 s at the most, and end.",
        "file");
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

    if (!screenshot.isEmpty())
        saveWhenShown(host.window(), screenshot);
    return QApplication::exec();
}
