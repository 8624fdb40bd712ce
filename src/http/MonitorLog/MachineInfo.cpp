#include "http/MonitorLog/MachineInfo.h"

#include <QNetworkInterface>
#include <QSysInfo>

#include <algorithm>

namespace {

bool isStandardAdapter(const QNetworkInterface& adapter)
{
    return adapter.humanReadableName() == "Local Area Connection" || adapter.humanReadableName() == "本地连接";
}

} // namespace

QString windowsVersionName()
{
    return QSysInfo::prettyProductName();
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
