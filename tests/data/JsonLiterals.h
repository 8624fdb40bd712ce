// Lets a test state JSON with single quotes, which moc and the reader both take better than escaped double ones.
#pragma once

#include "data/JsonNode.h"

#include <QJsonDocument>

/// A backtick stands for an escaped quote, for JSON inside a JSON string.
inline QString json(QString text)
{
    return text.replace(u'\'', u'"').replace(u'`', "\\\"");
}

inline JsonNode node(const QString& text)
{
    return JsonNode::parse(json(text)).value();
}

/// One layout for texts that mean the same, by a parser other than the one under test.
inline QString normalised(const QString& text)
{
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    return document.isNull() ? "not JSON: " + text : document.toJson(QJsonDocument::Compact);
}

#define COMPARE_JSON(actual, expected) QCOMPARE(normalised(actual), normalised(json(expected)))
