// What the monitoring log tells about this machine. Whatever can't be found out is an empty text.
#pragma once

#include <QString>

class QVersionNumber;

/// The name of a Windows version by its kernel's number; every version after Windows 7 is "Unknown Windows".
QString windowsVersionName(const QVersionNumber& version);
/// That name for the Windows that runs the process; on another system, what that system calls itself.
QString windowsVersionName();

/// The machine's first IPv4 address beside loopback, provided that it has an adapter with Windows' standard name.
QString localIpv4Address();

/// The hardware address of the first interface beside loopback.
QString firstMacAddress();
