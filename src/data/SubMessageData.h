// A person named in a group notice.
#pragma once

#include "data/Field.h"

class JsonNode;

class SubMessageData
{
public:
    void fromJson(const JsonNode& person);

    MURMEL_FIELD(QString, id, Id)
    /// The name.
    MURMEL_FIELD(QString, n, N)
    MURMEL_FIELD(QString, p, P)
    MURMEL_FIELD(int, s, S)
};
