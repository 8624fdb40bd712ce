// The host's record of a contact.
#pragma once

#include "data/ContactData.h"
#include "data/Field.h"

class FriendData : public ContactData
{
public:
    FriendData() = default;
    explicit FriendData(const ContactData& contact)
        : ContactData(contact)
        , m_flag2(true)
    {
    }
    /// Keeps the bare form of the address as the user JID.
    explicit FriendData(const QString& jid);

    bool operator==(const FriendData& other) const { return getUserJid() == other.getUserJid(); }

    QString getDisplayName() const { return getRemark(); }

    // Carried for the host.
    MURMEL_FIELD(QString, text1, Text1)
    MURMEL_FIELD(QString, text2, Text2)
    MURMEL_FIELD(int, number, Number)
    MURMEL_FIELD(QString, text3, Text3)
    MURMEL_FIELD(QString, text4, Text4)
    MURMEL_FIELD(bool, flag1, Flag1)
    MURMEL_FIELD(bool, flag2, Flag2)
    MURMEL_FIELD(bool, flag3, Flag3)
    MURMEL_FIELD(bool, flag4, Flag4)
    MURMEL_FIELD(QString, text5, Text5)
    MURMEL_FIELD(QString, text6, Text6)
};

Q_DECLARE_METATYPE(FriendData)
