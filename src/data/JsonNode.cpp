#include "data/JsonNode.h"

#include "data/JsonWriting.h"

#include <json/reader.h>

#include <cstring>
#include <limits>
#include <utility>

JsonNode::JsonNode(const Json::Value& value)
    : m_value(std::make_shared<const Json::Value>(value))
{
}

std::optional<JsonNode> JsonNode::parse(const QString& text)
{
    auto root = std::make_shared<Json::Value>();
    try {
        if (!Json::Reader().parse(text.toStdString(), *root, /*collectComments=*/false))
            return std::nullopt;
    } catch (const Json::Exception&) { // nested too deeply
        return std::nullopt;
    }
    JsonNode node;
    node.m_value = std::move(root);
    node.m_wrongType = std::make_shared<bool>(false);
    return node;
}

std::optional<JsonNode> JsonNode::parseObject(const QString& text)
{
    const auto root = parse(text);
    return root && root->isObject() ? root : std::nullopt;
}

std::optional<JsonNode> JsonNode::parseRecord(const QString& text)
{
    const auto root = parse(text);
    return root && (root->isObject() || root->isNull()) ? root : std::nullopt;
}

JsonNode JsonNode::operator[](const char* key) const
{
    return expect(isObject()) ? child(value().find(key, key + std::strlen(key))) : JsonNode();
}

QVector<JsonNode> JsonNode::elements() const
{
    QVector<JsonNode> result;
    if (expect(isArray())) {
        for (const Json::Value& element : value())
            result.append(child(&element));
    }
    return result;
}

int JsonNode::size() const
{
    return isObject() || isArray() ? static_cast<int>(value().size()) : 0;
}

JsonNode JsonNode::embeddedObject() const
{
    return parseObject(toText()).value_or(JsonNode());
}

bool JsonNode::isNull() const
{
    return value().isNull();
}

bool JsonNode::isObject() const
{
    return value().isObject();
}

bool JsonNode::isArray() const
{
    return value().isArray();
}

bool JsonNode::isString() const
{
    return value().isString();
}

bool JsonNode::isBool() const
{
    return value().isBool();
}

bool JsonNode::isNumber() const
{
    return value().isNumeric();
}

bool JsonNode::isInt() const
{
    return value().isInt();
}

bool JsonNode::isInt64() const
{
    return value().isInt64();
}

QString JsonNode::toText() const
{
    return expect(isString() || isNumber() || isBool()) ? QString::fromStdString(value().asString()) : QString();
}

QString JsonNode::toHtmlEscapedText() const
{
    return toText().toHtmlEscaped();
}

int JsonNode::toInt() const
{
    const qint64 number = toInt64();
    return expect(std::in_range<int>(number)) ? static_cast<int>(number) : 0;
}

qint64 JsonNode::toInt64() const
{
    if (isInt64() || isBool())
        return value().asInt64();

    constexpr double limit = -static_cast<double>(std::numeric_limits<qint64>::min());
    const double real = toDouble();
    return expect(qAbs(real) < limit) ? static_cast<qint64>(real) : 0;
}

int JsonNode::toLowInt() const
{
    return static_cast<int>(static_cast<quint32>(toInt64()));
}

double JsonNode::toDouble() const
{
    return expect(isNumber() || isBool()) ? value().asDouble() : 0.0;
}

bool JsonNode::toBool() const
{
    return expect(isNumber() || isBool()) && value().asBool();
}

QString JsonNode::toNumberText() const
{
    return QString::number(toInt64());
}

QString JsonNode::toStyledJson() const
{
    return styledJson(value());
}

bool JsonNode::expect(bool fits) const
{
    if (!fits && m_wrongType && !isNull())
        *m_wrongType = true;
    return fits;
}

JsonNode JsonNode::child(const Json::Value* value) const
{
    JsonNode node;
    node.m_wrongType = m_wrongType;
    node.m_value = {m_value, value}; // shares the ownership of the whole document
    return node;
}

const Json::Value& JsonNode::value() const
{
    return m_value ? *m_value : Json::Value::nullSingleton();
}
