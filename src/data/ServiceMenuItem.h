// A node of a service account's menu: a command or a sub-menu.
#pragma once

#include "data/Field.h"

class JsonNode;

class ServiceMenuItem
{
public:
    /// The nodes of an array that have a name.
    static QList<ServiceMenuItem> listFromJson(const JsonNode& nodes);

    void fromJson(const JsonNode& node);

    MURMEL_FIELD(QString, name, Name)
    /// A command, which alone has a type, a value and links.
    MURMEL_FIELD(bool, leaf, Leaf)
    MURMEL_FIELD(int, type, Type)
    MURMEL_FIELD(QString, value, Value)
    MURMEL_FIELD(QString, pcLink, PcLink)
    MURMEL_FIELD(QString, moLink, MoLink)
    MURMEL_FIELD(QList<ServiceMenuItem>, child, Child)
};
