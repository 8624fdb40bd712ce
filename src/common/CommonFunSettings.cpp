// CommonFun: INI files.
#include "common/CommonFun.h"

#include <QSettings>

QVariant CommonFun::readSetting(const QString& iniPath, const QString& key, const QVariant& defaultValue)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key, defaultValue);
}

void CommonFun::writeSetting(const QString& iniPath, const QString& key, const QVariant& value)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(key, value);
}
