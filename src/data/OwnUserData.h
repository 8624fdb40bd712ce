// The signed-in user's own record.
#pragma once

#include "data/ContactData.h"
#include "data/Field.h"

class OwnUserData : public ContactData
{
public:
    OwnUserData() = default;
    explicit OwnUserData(const ContactData& contact)
        : ContactData(contact)
    {
    }

    // Carried for the host.
    MURMEL_FIELD(QString, extra1, Extra1)
    MURMEL_FIELD(QString, extra2, Extra2)
};

Q_DECLARE_METATYPE(OwnUserData)
