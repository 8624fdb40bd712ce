// Turns Qt's types into JSON values, and JSON values into text.
#pragma once

#include <QString>

#include <json/value.h>

Json::Value jsonValue(const QString& text);
Json::Value jsonValue(int number);
Json::Value jsonValue(qint64 number);
Json::Value jsonValue(double number);
Json::Value jsonValue(bool flag);
Json::Value jsonValue(const char*) = delete; // would become a flag

/// Indented, with a line feed at the end.
QString styledJson(const Json::Value& value);
/// On one line, without a line feed.
QString compactJson(const Json::Value& value);
