// Who a contact is: the part that a friend's record and the signed-in user's record share.
#pragma once

#include "data/Field.h"
#include "data/VcardInfo.h"

class ContactData
{
public:
    QString getEmployeeCode() const { return m_vcard.getEmployeeCode(); }
    /// The first that is known of the remark, the nick name, the employee code and the JID's user part.
    QString getShowName() const;

    /// The key in the host's maps.
    MURMEL_FIELD(QString, jid, Jid)
    MURMEL_FIELD(VcardInfo, vcard, VcardInfo)
    MURMEL_FIELD(QString, userJid, UserJid)
    MURMEL_FIELD(QString, hostText, HostText)
    MURMEL_FIELD(QString, userId, UserId)
    /// The name that the user gave the contact.
    MURMEL_FIELD(QString, remark, Remark)
};
