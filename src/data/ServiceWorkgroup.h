// A work group of agents in a customer-service channel.
#pragma once

#include "data/Field.h"

class ServiceWorkgroup
{
public:
    bool operator==(const ServiceWorkgroup& other) const = default;

    MURMEL_FIELD(QString, id, Id)
    /// The channel that lists the group.
    MURMEL_FIELD(QString, agentId, AgentId)
    MURMEL_FIELD(QString, name, Name)
};
