/*
 * Reads a menu tree from JSON by mutual recursion: listFromJson() hands each node to fromJson(),
 * which calls it again for the children of a sub-menu.
 */
#include "data/ServiceMenuItem.h"

#include "data/JsonFields.h"

QList<ServiceMenuItem> ServiceMenuItem::listFromJson(const JsonNode& nodes)
{
    QList<ServiceMenuItem> items;
    for (const JsonNode& node : nodes.elements()) {
        ServiceMenuItem item;
        item.fromJson(node);
        // A node without a name is dropped together with the children already read into it.
        if (!item.m_name.isEmpty())
            items.append(item);
    }
    return items;
}

void ServiceMenuItem::fromJson(const JsonNode& node)
{
    static const JsonFields<ServiceMenuItem> commandFields{
        {"type", &ServiceMenuItem::m_type},
        {"value", &ServiceMenuItem::m_value},
        {"pcLink", &ServiceMenuItem::m_pcLink},
        {"moLink", &ServiceMenuItem::m_moLink},
    };

    m_name = node["name"].toText();
    m_leaf = node["leaf"].toBool();
    if (m_leaf)
        commandFields.read(node, *this);
    else
        m_child += listFromJson(node["child"]);
}
