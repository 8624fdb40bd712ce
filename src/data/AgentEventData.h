// What a stored customer-service event says; each kind of event fills its own fields.
#pragma once

#include "data/Field.h"

class AgentEventData
{
    MURMEL_FIELD(QString, agtId, AgtId)
    MURMEL_FIELD(QString, wgN, WgN)
    MURMEL_FIELD(QString, uvId, UvId)
    MURMEL_FIELD(QString, uvN, UvN)
    MURMEL_FIELD(QString, avId, AvId)
    MURMEL_FIELD(QString, avN, AvN)
    MURMEL_FIELD(int, clt, Clt)
    /// 0 to 3, for the message types 201 to 204.
    MURMEL_FIELD(int, kind, Kind)
    MURMEL_FIELD(int, cdown, Cdown)
    MURMEL_FIELD(int, idle, Idle)
};
