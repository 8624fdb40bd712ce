#include "common/CommonFun.h"

#include "common/CUrlInfo.h"
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QStorageInfo>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int pixelsKeptOnScreen = 10;

QString portalText;

QUrl mailUrl(const QStringList& recipients)
{
    QByteArrayList encoded;
    for (const QString& recipient : recipients)
        encoded << QUrl::toPercentEncoding(recipient, "@");
    return QUrl::fromEncoded("mailto:" + encoded.join(';'));
}

int keptOnScreen(int position, int windowLength, int screenLength)
{
    return std::min(std::max(position, pixelsKeptOnScreen - windowLength), screenLength - pixelsKeptOnScreen);
}

bool isConnectedToLan(const QNetworkInterface& networkInterface)
{
    constexpr auto required = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast
                              | QNetworkInterface::CanMulticast;
    return (networkInterface.flags() & (required | QNetworkInterface::IsLoopBack)) == required;
}

} // namespace

bool CommonFun::showInExplorer(const QString& path)
{
    if (path.isEmpty())
        return false;

    const QDir folder = QFileInfo(path).dir();
    if (!folder.exists())
        return false;
    platform::openPath(folder.path());
    return true;
}

bool CommonFun::openWithDialog(const QString& path)
{
    if (!QFile(path).open(QIODevice::ReadOnly))
        return false;
    if (!platform::openPath(path))
        platform::openWithChosenProgram(path);
    return true;
}

CommonFun::OpenResult CommonFun::openLocalFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return FileMissing;
    return platform::openPath(path) ? Opened : OpenFailed;
}

void CommonFun::sendMail(const QStringList& recipients)
{
    if (QDesktopServices::openUrl(mailUrl(recipients)))
        return;
    if (const QString portalUrl = CUrlInfo::getOaUrl(portalText); !portalUrl.isEmpty())
        QDesktopServices::openUrl(QUrl(portalUrl));
}

QString CommonFun::officePortalText()
{
    return portalText;
}

void CommonFun::setOfficePortalText(const QString& text)
{
    portalText = text;
}

QPoint CommonFun::clampToScreen(QPoint pos, QRect frame)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    return {keptOnScreen(pos.x(), frame.width(), screen.width()),
            keptOnScreen(pos.y(), frame.height(), screen.height())};
}

QWidget* CommonFun::topLevelParent(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

quint64 CommonFun::diskFreeBytes(const QString& filePath)
{
    if (filePath.isEmpty())
        return 0;
    return std::max<qint64>(QStorageInfo(QFileInfo(filePath).absolutePath()).bytesFree(), 0);
}

QString CommonFun::firstIpv4Address()
{
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        if (!isConnectedToLan(networkInterface))
            continue;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
    }
    return {};
}
