// The stand-in services in a process of their own, so that their memory and threads stay out of a measurement.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>

namespace bench {

/// The program's own executable run as "<program> --serve <address table>" calls this instead of its main.
/// It offers the files "large" and "small" and serves until its input closes.
int serve(const QString& urlTablePath);

/// A server process; it ends with this object.
class ServiceProcess
{
public:
    /// Writes the address table to the path, which the caller then copies where the client reads it.
    explicit ServiceProcess(const QString& urlTablePath);
    ~ServiceProcess();

private:
    std::unique_ptr<QProcess> m_process;
};

} // namespace bench
