// A read-only place in a JSON document that can be asked anything without throwing.
#pragma once

#include <QString>
#include <QVector>

#include <memory>
#include <optional>

namespace Json {
class Value;
}

/// JsonCpp throws on a wrong type, a number out of range and deep nesting, which would end the host. Here such a value
/// reads as missing: an empty text, 0, false or no elements. A node is cheap to copy and keeps its document alive.
class JsonNode
{
public:
    /// A missing value.
    JsonNode() = default;
    JsonNode(const Json::Value& value);

    /// Any JSON text; nothing when it does not parse.
    static std::optional<JsonNode> parse(const QString& text);
    /// Nothing unless the text is a JSON object.
    static std::optional<JsonNode> parseObject(const QString& text);
    /// Also takes "null", which is how a record without members is written.
    static std::optional<JsonNode> parseRecord(const QString& text);

    /// The member of an object.
    JsonNode operator[](const char* key) const;
    /// The elements of an array.
    QVector<JsonNode> elements() const;
    /// The members of an object or the elements of an array; 0 for anything else.
    int size() const;
    /// The object that a string holds as a JSON text of its own.
    JsonNode embeddedObject() const;

    /// Missing or null.
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isBool() const;
    bool isNumber() const;
    /// A whole number that the type can hold.
    bool isInt() const;
    bool isInt64() const;

    /// A string, or a number or flag as its JSON text.
    QString toText() const;
    QString toHtmlEscapedText() const;
    /// A number without its fraction, or a flag as 1 or 0.
    int toInt() const;
    qint64 toInt64() const;
    /// The low 32 bits of toInt64(), as some bodies read their small numbers: 5000000000 gives 705032704.
    int toLowInt() const;
    double toDouble() const;
    /// A flag, or whether a number is not 0.
    bool toBool() const;
    /// toInt64() in decimal, as the records hold ids and times: "0" when missing.
    QString toNumberText() const;
    /// The value written back as indented JSON.
    QString toStyledJson() const;

    /// Whether any value of the document, null apart, has so far been read as something that it cannot be.
    bool hadWrongType() const { return m_wrongType && *m_wrongType; }

private:
    /// Returns whether the value fits, and remembers when it does not.
    bool expect(bool fits) const;
    JsonNode child(const Json::Value* value) const;
    const Json::Value& value() const;

    std::shared_ptr<const Json::Value> m_value;
    std::shared_ptr<bool> m_wrongType;
};
