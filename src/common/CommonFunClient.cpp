#include "common/CommonFun.h"

#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QTextCodec>

#include <algorithm>
#include <compare>

namespace {

constexpr auto provincesPath = "Resources/BaseConfig/ProvinceWeath.xml";
constexpr int recordHeaderFields = 4;

QString withNewRoomAddresses(QString text)
{
    return text.replace(MURMEL_OLD_CHAT_DOMAIN, "im").replace("conference", "c");
}

void migrateSetting(const QString& key, const QVariant& value, QSettings& target)
{
    if (target.group() == "DialogOpen") {
        QStringList addresses = value.toStringList();
        std::ranges::transform(addresses, addresses.begin(), withNewRoomAddresses);
        target.setValue(key, addresses);
    } else if (target.group() == "RoomMsgSet") {
        target.setValue(withNewRoomAddresses(key), value.toInt());
    } else {
        target.setValue(key, value);
    }
}

/// Without a root element when the file cannot be read or parsed.
QDomDocument loadXml(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    return file.open(QIODevice::ReadOnly) && document.setContent(&file) ? document : QDomDocument();
}

QList<QDomElement> childElements(const QDomElement& parent)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child;
    return children;
}

QMap<QString, QString> textsByName(const QList<QDomElement>& elements)
{
    QMap<QString, QString> texts;
    for (const QDomElement& element : elements)
        texts.insert(element.tagName(), element.text());
    return texts;
}

} // namespace

QString CommonFun::clientVersion()
{
    return QStringLiteral(MURMEL_VERSION);
}

QString CommonFun::versionTitle()
{
    const QString title = readSetting(versionIniPath(), "/ThisVersion/title").toString();
    return title.isEmpty() ? QObject::tr("zevraShowName") : title;
}

void CommonFun::writeThisVersion(const QString& version)
{
    writeSetting(versionIniPath(), "/ThisVersion/thisversion", version);
    QSettings(QSettings::NativeFormat, QSettings::SystemScope, "Korvel", "IM").setValue("ThisVersion", version);
}

bool CommonFun::isNewerVersion(const QString& current, const QString& candidate)
{
    const QStringList currentParts = current.split('.');
    const QStringList candidateParts = candidate.split('.');
    for (int index = 0; index < std::min(currentParts.size(), candidateParts.size()); ++index) {
        if (const auto order = candidateParts[index].toInt() <=> currentParts[index].toInt(); std::is_neq(order))
            return std::is_gt(order);
    }
    return false;
}

QString CommonFun::currentLanguage()
{
    const QString chosen = readSetting(clientInfoIniPath(), "/languageSetting/language").toString();
    const QLocale system = QLocale::system();
    return chosen.isEmpty() ? languageCodeFor(system.language(), system.country()) : chosen;
}

QString CommonFun::languageCodeFor(QLocale::Language language, QLocale::Country country)
{
    const bool traditional =
        language == QLocale::Chinese && (country == QLocale::HongKong || country == QLocale::Taiwan);
    return traditional ? "zh_TW" : "zh_CN";
}

void CommonFun::migrateSettings(const QString& oldIniPath, const QString& newIniPath)
{
    QSettings source(oldIniPath, QSettings::IniFormat);
    source.setIniCodec(QTextCodec::codecForLocale());
    QSettings target(newIniPath, QSettings::IniFormat);
    target.setIniCodec("UTF-8");

    for (const QString& group : source.childGroups()) {
        source.beginGroup(group);
        target.beginGroup(group);
        for (const QString& key : source.allKeys())
            migrateSetting(key, source.value(key), target);
        target.endGroup();
        source.endGroup();
    }
}

QStringList CommonFun::provinceCityNames()
{
    const QDomDocument document = loadXml(provincesPath);
    QStringList names;
    for (const QDomElement& province : childElements(document.documentElement())) {
        for (const QDomElement& city : childElements(province))
            names << city.attribute("Name");
    }
    return names;
}

QList<QMap<QString, QString>> CommonFun::readXmlRecords(const QString& path)
{
    const QDomDocument document = loadXml(path);
    const QList<QDomElement> elements = childElements(document.documentElement().firstChildElement());
    if (elements.size() < recordHeaderFields)
        return {};

    QList<QMap<QString, QString>> records{textsByName(elements.mid(0, recordHeaderFields))};
    for (const QDomElement& record : elements.mid(recordHeaderFields))
        records << textsByName(childElements(record));
    return records;
}
