#include "ServeMode.h"

#include "Figures.h"

#include "services/Services.h"
#include "services/UrlTable.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace bench {
namespace {

constexpr qsizetype largeFileSize = 256 * 1024 * 1024;
constexpr qsizetype smallFileSize = 4 * 1024;
constexpr int startPatience = 60'000;

// Fills whole 32-bit words, so a size that is no multiple of 4 would leave zeros at the end. The
// fixed seed gives the same bytes in each run.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

int serve(const QString& urlTablePath)
{
    standin::Services services;
    if (!services.server.start() || !standin::writeUrlTable(urlTablePath, services.server))
        giveUp("the stand-in services did not start");
    services.files.put("large", noise(largeFileSize));
    services.files.put("small", noise(smallFileSize));
    std::puts("ready");
    // Output to a pipe is buffered, so without this the parent would not see the line and would
    // give up.
    std::fflush(stdout);
    // The server answers on its own threads until the parent closes this input.
    while (std::getchar() != EOF) {
    }
    return 0;
}

ServiceProcess::ServiceProcess(const QString& urlTablePath)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QCoreApplication::applicationFilePath(), {"--serve", urlTablePath});
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(startPatience))
            giveUp("the service process did not start");
    }
    if (m_process->readLine().trimmed() != "ready")
        giveUp("the service process did not get ready");
}

ServiceProcess::~ServiceProcess()
{
    // The child's getchar then returns EOF and serve returns; a child still running after ten
    // seconds is killed.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(10'000))
        m_process->kill();
    m_process->waitForFinished();
}

} // namespace bench
