/*
 * Reads values by key from one settings object, which the first instance() call creates and which
 * then lives until the process ends.
 */
#include "common/UrlConfig.h"

#include <QCoreApplication>

UrlConfig::UrlConfig()
    : m_settings(filePath(), QSettings::IniFormat)
{
}

UrlConfig* UrlConfig::instance()
{
    static auto* const config = new UrlConfig;
    return config;
}

QString UrlConfig::filePath()
{
    // The application object must exist before this is called, as Qt takes the folder from it.
    return QCoreApplication::applicationDirPath() + "/allurl.ini";
}

QVariant UrlConfig::value(const QString& key) const
{
    return m_settings.value(key);
}
