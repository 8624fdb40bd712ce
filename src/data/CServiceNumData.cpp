#include "data/CServiceNumData.h"

#include "data/Avatar.h"
#include "data/JsonFields.h"

void CServiceNumData::fromJson(const JsonNode& account)
{
    static const JsonFields<CServiceNumData> fields{
        {"iServiceCode", &CServiceNumData::m_iServiceCode},
        {"name", &CServiceNumData::m_name},
        {"description", &CServiceNumData::m_description},
        {"icon", &CServiceNumData::setIcon},
        {"subType", &CServiceNumData::m_subType},
        {"isBindApp", &CServiceNumData::m_isBindApp},
        {"isSub", &CServiceNumData::m_isSub},
        {"isInteractive", &CServiceNumData::m_isInteractive},
        {"subject", &CServiceNumData::m_subject},
        {"contactWay", &CServiceNumData::m_contactWay},
        {"fold", &CServiceNumData::m_fold},
        {"status", &CServiceNumData::m_status},
        {"version", &CServiceNumData::m_version},
    };
    fields.read(account, *this);

    const JsonNode menu = account["menuList"];
    m_menuList += ServiceMenuItem::listFromJson(menu);
    if (!m_menuList.isEmpty())
        m_menuJson = menu.toStyledJson();

    if (const JsonNode channel = account["channel"]; channel.isObject())
        m_channel.fromJson(channel);
}

void CServiceNumData::setIcon(const QString& icon)
{
    m_icon = icon;
    m_iconPath = Avatar::resolve(icon, Avatar::defaultService).path;
}

void CServiceNumData::setMenuJson(const QString& text)
{
    const auto menu = JsonNode::parse(text);
    if (!menu || !(menu->isArray() || menu->isNull()))
        return;

    m_menuJson = text;
    m_menuList += ServiceMenuItem::listFromJson(*menu);
}
