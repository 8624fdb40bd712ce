#include "support/PrivateAppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Two levels below the build folder, like the folders that the build puts the tests in, so that the executable's
// library path ("$ORIGIN/../../app") and Sandbox::builtAppFolder() hold from here too.
const QString runsFolder = "testruns";

QFileInfo executable()
{
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath());
}

// A folder is named "<process id of its maker>-<test folder>-<random>"; 0 for any other name.
qint64 makerOf(const QString& folderName)
{
    return folderName.section('-', 0, 0).toLongLong();
}

bool isRunning(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void removeAbandoned(const QDir& runs)
{
    for (const QFileInfo& entry : runs.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 maker = makerOf(entry.fileName());
        if (maker > 0 && !isRunning(maker))
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

// The arguments exactly as this process got them, empty ones included.
QList<QByteArray> ownArguments()
{
    QFile commandLine("/proc/self/cmdline");
    if (!commandLine.open(QIODevice::ReadOnly))
        qFatal("Cannot read this process's arguments");
    QByteArray all = commandLine.readAll();
    all.chop(1);
    return all.split('\0');
}

bool placeExecutable(const QFileInfo& self, const QString& target)
{
    return ::link(QFile::encodeName(self.filePath()).constData(), QFile::encodeName(target).constData()) == 0
           || QFile::copy(self.filePath(), target);
}

// Also on exit(), which Qt Test calls for -functions, -help and bad arguments.
void removeAtExit(const QString& folder)
{
    static const QString made = folder;
    std::atexit([] { QDir(made).removeRecursively(); });
}

[[noreturn]] void startFrom(const QString& program)
{
    QList<QByteArray> arguments = ownArguments();
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(QFile::encodeName(program).constData(), argv.data());
    qFatal("Cannot start %s: %s", qPrintable(program), std::strerror(errno));
}

} // namespace

PrivateAppFolder::PrivateAppFolder()
{
    const QFileInfo self = executable();
    QDir parent = self.dir();
    if (parent.cdUp() && parent.dirName() == runsFolder) {
        if (makerOf(self.dir().dirName()) == ::getpid())
            removeAtExit(self.absolutePath());
        return;
    }

    const QString runs = QDir::cleanPath(self.dir().filePath("../../" + runsFolder));
    if (!QDir().mkpath(runs))
        qFatal("Cannot make %s", qPrintable(runs));
    removeAbandoned(runs);

    QTemporaryDir made(QString("%1/%2-%3-XXXXXX").arg(runs, QString::number(::getpid()), self.dir().dirName()));
    const QString program = made.filePath(self.fileName());
    if (!made.isValid() || !placeExecutable(self, program))
        qFatal("Cannot make an application folder of its own under %s", qPrintable(runs));
    startFrom(program);
}
