#include "data/ContactData.h"

QString ContactData::getShowName() const
{
    for (const QString& name : {m_remark, m_vcard.getNickName(), m_vcard.getEmployeeCode()}) {
        if (!name.isEmpty())
            return name;
    }
    return m_userJid.section(u'@', 0, 0);
}
