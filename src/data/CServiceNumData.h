// A service account: an official account that users subscribe to.
#pragma once

#include "data/Field.h"
#include "data/ServiceAgentInfo.h"
#include "data/ServiceMenuItem.h"

class JsonNode;

class CServiceNumData
{
public:
    /// Appends to the menu.
    void fromJson(const JsonNode& account);
    /// Also resolves the icon path.
    void setIcon(const QString& icon);
    /// Also appends the nodes to the menu; a text that is no menu changes nothing.
    void setMenuJson(const QString& text);

    MURMEL_FIELD(QString, iServiceCode, IServiceCode)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, description, Description)
    MURMEL_READ_FIELD(QString, icon, Icon)
    MURMEL_FIELD(QString, iconPath, IconPath)
    MURMEL_FIELD(int, subType, SubType)
    MURMEL_FIELD(bool, isBindApp, IsBindApp)
    MURMEL_FIELD(bool, isSub, IsSub)
    MURMEL_FIELD(bool, isInteractive, IsInteractive)
    MURMEL_FIELD(QString, subject, Subject)
    MURMEL_FIELD(QString, contactWay, ContactWay)
    MURMEL_FIELD(QList<ServiceMenuItem>, menuList, MenuList)
    MURMEL_READ_FIELD(QString, menuJson, MenuJson)
    MURMEL_FIELD(bool, fold, Fold)
    MURMEL_FIELD(int, status, Status)
    MURMEL_FIELD(ServiceAgentInfo, channel, Channel)
    MURMEL_FIELD(QString, version, Version, "-1")
};

Q_DECLARE_METATYPE(CServiceNumData)
