#include "http/MonitorLog/MachineInfo.h"

#include "platform/SystemInfo.h"

#include <QNetworkInterface>
#include <QVersionNumber>

#include <algorithm>
#include <utility>

namespace {

bool isStandardAdapter(const QNetworkInterface& adapter)
{
    return adapter.humanReadableName() == "Local Area Connection" || adapter.humanReadableName() == "本地连接";
}

} // namespace

QString windowsVersionName(const QVersionNumber& version)
{
    static const std::pair<QVersionNumber, const char*> names[] = {
        {{4, 0}, "Windows NT"},          {{5, 0}, "Windows 2000"},  {{5, 1}, "Windows XP"},
        {{5, 2}, "Windows Server 2003"}, {{6, 0}, "Windows Vista"}, {{6, 1}, "Windows 7"},
    };
    const QVersionNumber majorAndMinor(version.majorVersion(), version.minorVersion());
    for (const auto& [number, name] : names) {
        if (number == majorAndMinor)
            return name;
    }
    return "Unknown Windows";
}

QString windowsVersionName()
{
    const QVersionNumber version = windowsVersion();
    return version.isNull() ? systemName() : windowsVersionName(version);
}

QString localIpv4Address()
{
    if (std::ranges::none_of(QNetworkInterface::allInterfaces(), isStandardAdapter))
        return {};
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return {};
}

QString firstMacAddress()
{
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (adapter.isValid() && !adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            return adapter.hardwareAddress();
    }
    return {};
}
