// A user's presence as the host reports it.
#pragma once

#include "data/Field.h"

class PresenceData
{
public:
    enum ePcShowType : int { Offline = 0, Online = 1, Away = 2, ExtendedAway = 3, DoNotDisturb = 4, FreeForChat = 5 };

    MURMEL_FIELD(QString, userId, UserId)
    /// The user is offline when the first and the third state are both 0.
    MURMEL_FIELD(int, state1, State1)
    MURMEL_FIELD(int, state2, State2)
    MURMEL_FIELD(int, state3, State3)
    MURMEL_FIELD(QString, statusText, StatusText)
    MURMEL_FIELD(bool, valid, Valid, true)
};

Q_DECLARE_METATYPE(PresenceData)
Q_DECLARE_METATYPE(PresenceData::ePcShowType)
