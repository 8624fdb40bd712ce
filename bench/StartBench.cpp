// From launch to the first post on screen, and the peak memory at that moment: the client loading the plug-in
// against a bare web view that loads the same page with the same posts. Each run is a fresh process.
#include "Figures.h"
#include "ServeMode.h"

#include "StandInHost.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int runs = 7;
constexpr int childPatience = 120'000;
const QString postSelector = ".feed-main .post";

struct Launch
{
    double milliseconds;
    qint64 peakKib;
};

/// The first post that a web view shows, laid out; null while there is none.
QWebElement shownPost()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<QWebView*>(widget); view && view->isVisible()) {
            const QWebElement post = view->page()->mainFrame()->findFirstElement(postSelector);
            if (!post.isNull() && post.geometry().height() > 0)
                return post;
        }
    }
    return {};
}

/// Reports the moment to the parent once a post is on screen, and ends the process at once.
void reportWhenShown(const std::function<void(const QWebElement&)>& atThatMoment = {})
{
    auto* const poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [atThatMoment] {
        const QWebElement post = shownPost();
        if (post.isNull())
            return;
        std::printf("shown %lld\n", bench::peakResidentKib());
        std::fflush(stdout);
        if (atThatMoment)
            atThatMoment(post);
        // The teardown is no part of the measurement.
        std::_Exit(0);
    });
    poll->start();
}

int runPlugin(const QString& urlTable, const QString& htmlOut)
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    QFile::remove(appFolder + "/allurl.ini");
    if (!QFile::copy(urlTable, appFolder + "/allurl.ini"))
        bench::giveUp("the address table cannot be put in place");
    StandInHost host;
    if (const QString problem = host.start(appFolder); !problem.isEmpty())
        bench::giveUp("the stand-in client did not start: " + problem);
    if (const QString problem = host.loadPlugin(appFolder + "/libMurmelPlugin.so"); !problem.isEmpty())
        bench::giveUp("the plug-in did not load: " + problem);
    host.showPage(StandInHost::Page::Moments);
    reportWhenShown([htmlOut](const QWebElement& post) {
        QFile out(htmlOut);
        if (out.open(QIODevice::WriteOnly))
            out.write(post.document().findFirst(".feed-main").toInnerXml().toUtf8());
    });
    return QApplication::exec();
}

int runBare(const QString& htmlFile)
{
    QFile in(htmlFile);
    if (!in.open(QIODevice::ReadOnly))
        bench::giveUp("no posts for the bare view");
    const QString html = QString::fromUtf8(in.readAll());
    QWebView view;
    view.resize(960, 720);
    view.show();
    QObject::connect(&view, &QWebView::loadFinished, [&view, html](bool ok) {
        if (!ok)
            bench::giveUp("the bare view did not load the page");
        QWebElement list = view.page()->mainFrame()->findFirstElement(".feed-main");
        if (list.isNull())
            bench::giveUp("the bare view's page has no list");
        list.setInnerXml(html);
    });
    view.load(QUrl::fromLocalFile(QDir::current().absoluteFilePath("index/dynamicIndex.html")));
    reportWhenShown();
    return QApplication::exec();
}

Launch launch(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(childPatience))
            bench::giveUp("a launch showed no post: " + arguments.value(0));
    }
    const double milliseconds = timer.nsecsElapsed() / 1e6;
    const QByteArray line = child.readLine().trimmed();
    if (!line.startsWith("shown "))
        bench::giveUp("a launch said " + QString::fromUtf8(line));
    child.waitForFinished(childPatience);
    return {milliseconds, line.mid(6).toLongLong()};
}

int measure()
{
    QTemporaryDir folder;
    const QString table = folder.filePath("allurl.ini");
    const QString html = folder.filePath("shown.html");
    const bench::ServiceProcess services(table);
    // The first of each warms the disk cache and is not counted; it also gives the bare view its posts.
    launch({"--client", table, html});
    launch({"--bare", html});
    QList<double> times;
    QList<double> memories;
    for (int run = 0; run < runs; ++run) {
        const Launch ours = launch({"--client", table, html});
        const Launch floor = launch({"--bare", html});
        times << ours.milliseconds / floor.milliseconds;
        memories << double(ours.peakKib) / floor.peakKib;
    }
    bench::printFigure("start", bench::median(times), 2);
    bench::printFigure("memory", bench::median(memories), 1.5);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    // Read before the application takes out what it knows as its own options.
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const QString mode = arguments.value(0);
    if (mode == "--serve" && arguments.size() == 2) {
        const QCoreApplication application(argc, argv);
        return bench::serve(arguments[1]);
    }
    QApplication application(argc, argv);
    if (mode == "--client" && arguments.size() == 3)
        return runPlugin(arguments[1], arguments[2]);
    if (mode == "--bare" && arguments.size() == 2)
        return runBare(arguments[1]);
    if (!arguments.isEmpty())
        bench::giveUp("unknown arguments: " + arguments.join(' '));
    return measure();
}
