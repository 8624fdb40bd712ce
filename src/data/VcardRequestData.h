// The argument of a contact-card request.
#pragma once

#include "data/Field.h"

class VcardRequestData
{
    MURMEL_FIELD(QString, userId, UserId)
    /// The version of the card already held.
    MURMEL_FIELD(int, fullVersion, FullVersion)
};

Q_DECLARE_METATYPE(VcardRequestData)
