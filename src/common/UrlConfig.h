// Holds the settings object on "allurl.ini" in the application folder, which it only reads.
#pragma once

#include <QSettings>

class UrlConfig
{
public:
    static UrlConfig* instance();
    static QString filePath();

    QVariant value(const QString& key) const;

private:
    UrlConfig();

    QSettings m_settings;
};
