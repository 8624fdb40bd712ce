// What the monitoring log tells about this machine. Whatever can't be found out is an empty text.
#pragma once

#include <QString>

/// The name and version of the operating system, be it Windows or not.
QString windowsVersionName();

/// The machine's first IPv4 address beside loopback, provided that it has an adapter with Windows' standard name.
QString localIpv4Address();

/// The hardware address of the first interface beside loopback.
QString firstMacAddress();
