// murmel-services: runs the stand-in services on loopback until it is told to end.
#include "services/Services.h"
#include "services/UrlTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace {

/// Threads inherit the mask, so this comes before any of them starts.
sigset_t blockEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // A blocked signal stays pending instead of ending the process, until sigwait in main collects
    // it.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    return endSignals;
}

int fail(const QString& message)
{
    QTextStream(stderr) << "murmel-services: " << message << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to stay first: a thread started earlier would have the signals unblocked, and SIGTERM
    // delivered to it would kill the process without the orderly end below.
    const sigset_t endSignals = blockEndSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption portOption("port", "Listen on <port>, not where the URL table points or on a free one.",
                                        "port", "0");
    const QCommandLineOption tableOption(
        "url-table", "Point the URL table <file> at these services, at the port it names if that is free.", "file");
    const QCommandLineOption holdOption(
        "hold", "Hold every reply <milliseconds> before it goes, as services far away would answer.", "milliseconds",
        "0");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the HTTP services that Murmel talks to.");
    parser.addHelpOption();
    parser.addOptions({portOption, tableOption, holdOption});
    parser.process(application);

    bool isPort = false;
    // Numbers above 65535 fail the conversion too. The result is judged only when this port is
    // needed.
    const int port = parser.value(portOption).toUShort(&isPort);
    const QString table = parser.value(tableOption);
    // A client that is still running keeps the addresses it read: a restart answers where the table says.
    const int tablePort = !table.isEmpty() && !parser.isSet(portOption) ? standin::portInUrlTable(table) : 0;
    bool isHold = false;
    // A failed conversion also yields 0, which is a valid hold, so the flag has to tell the two
    // apart.
    const int hold = parser.value(holdOption).toInt(&isHold);
    if (!isHold || hold < 0)
        return fail("the hold is a number of milliseconds, not " + parser.value(holdOption));
    standin::Services services;
    services.server.setHold(std::chrono::milliseconds(hold));
    // The table's port is tried first. If it names 8080 and that is taken, the start below uses
    // the --port value, by default 0, for which the system picks a free port.
    const bool again = tablePort != 0 && services.server.start(tablePort);
    if (!again && (!isPort || !services.server.start(port)))
        return fail("cannot listen on port " + parser.value(portOption));
    // Written only after the start, when the port is settled.
    if (!table.isEmpty() && !standin::writeUrlTable(table, services.server))
        return fail("cannot write " + table);
    // One line, which run.sh reads.
    QTextStream out(stdout);
    out << "murmel-services ready at " << services.server.url("/");
    if (tablePort != 0 && !again)
        out << " (port " << tablePort << ", which the URL table named, is taken)";
    // The flush matters: output to a pipe is buffered, and the main thread goes to sleep next.
    out << Qt::endl;

    int received = 0;
    sigwait(&endSignals, &received);
    return EXIT_SUCCESS;
}
