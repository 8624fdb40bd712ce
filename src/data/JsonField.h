// One row of a field table: how one JSON key maps onto one field of a record.
#pragma once

#include "data/JsonNode.h"
#include "data/JsonWriting.h"

#include <functional>
#include <type_traits>

enum class JsonRule {
    /// The key is not written for an empty text.
    OmitWhenEmpty,
    /// The field keeps its value unless the key holds exactly the field's type.
    KeepUnlessExactType,
};

/// Reads a node as the given field type.
template <typename Value>
Value jsonAs(const JsonNode& node)
{
    if constexpr (std::is_same_v<Value, QString>)
        return node.toText();
    else if constexpr (std::is_same_v<Value, bool>)
        return node.toBool();
    else if constexpr (std::is_same_v<Value, double>)
        return node.toDouble();
    else if constexpr (std::is_same_v<Value, qint64>)
        return node.toInt64();
    else
        return static_cast<Value>(node.toInt()); // 8-bit fields keep the low byte
}

/// A row that names a data member reads and writes; a row that names a setter or a function only reads.
template <typename Record>
class JsonField
{
public:
    /// {"t", &Card::m_title}, optionally with a conversion of its own such as &JsonNode::toHtmlEscapedText.
    template <typename Value, typename Convert = Value (*)(const JsonNode&)>
    requires std::is_object_v<Value> && std::is_invocable_v<Convert, JsonNode>
    JsonField(const char* key, Value Record::*member, Convert convert = &jsonAs<Value>)
        : m_key(key)
        , m_read([=](Record& record, const JsonNode& node) { record.*member = std::invoke(convert, node); })
        , m_write([=](const Record& record) { return jsonValue(record.*member); })
    {
    }

    /// {"ff", &Body::m_fontFamily, JsonRule::OmitWhenEmpty}
    template <typename Value>
    requires std::is_object_v<Value> JsonField(const char* key, Value Record::*member, JsonRule rule)
        : JsonField(key, member)
    {
        m_rule = rule;
        m_hasExactType = &hasExactType<Value>;
    }

    /// {"nick", &Post::setNick} or {"_id", &Post::setStatusId, &JsonNode::toNumberText}
    template <typename Value, typename Convert = Value (*)(const JsonNode&)>
    JsonField(const char* key, void (Record::*setter)(const Value&), Convert convert = &jsonAs<Value>)
        : m_key(key)
        , m_read([=](Record& record, const JsonNode& node) { (record.*setter)(std::invoke(convert, node)); })
    {
    }

    /// {"pictures", readPictures}, for a key that fills several fields.
    JsonField(const char* key, std::function<void(Record&, const JsonNode&)> read)
        : m_key(key)
        , m_read(std::move(read))
    {
    }

    const char* key() const { return m_key; }

    void read(const JsonNode& object, Record& record) const
    {
        const JsonNode node = object[m_key];
        if (m_rule != JsonRule::KeepUnlessExactType || m_hasExactType(node))
            m_read(record, node);
    }

    void write(const Record& record, Json::Value& object) const
    {
        if (!m_write)
            return;
        Json::Value value = m_write(record);
        if (m_rule != JsonRule::OmitWhenEmpty || value != Json::Value(""))
            object[m_key] = std::move(value);
    }

private:
    template <typename Value>
    static bool hasExactType(const JsonNode& node)
    {
        if constexpr (std::is_same_v<Value, QString>)
            return node.isString();
        else if constexpr (std::is_same_v<Value, bool>)
            return node.isBool();
        else if constexpr (std::is_same_v<Value, qint64>)
            return node.isInt64();
        else
            return std::is_integral_v<Value> ? node.isInt() : node.isNumber();
    }

    const char* m_key;
    std::function<void(Record&, const JsonNode&)> m_read;
    std::function<Json::Value(const Record&)> m_write;
    std::optional<JsonRule> m_rule;
    bool (*m_hasExactType)(const JsonNode&) = nullptr;
};
