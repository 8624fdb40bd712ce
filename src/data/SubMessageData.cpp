/*
 * Reads a person of a group notice from a JSON object.
 */
#include "data/SubMessageData.h"

#include "data/JsonNode.h"

void SubMessageData::fromJson(const JsonNode& person)
{
    m_id = person["id"].toText();
    m_n = person["n"].toText();
    m_p = person["p"].toText();
    // A state of another kind, such as a text, leaves m_s unchanged.
    if (const JsonNode state = person["s"]; state.isInt() || state.isBool())
        m_s = state.toInt();
}
