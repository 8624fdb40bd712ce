#include "data/JsonWriting.h"

#include <json/writer.h>

Json::Value jsonValue(const QString& text)
{
    return text.toStdString();
}

Json::Value jsonValue(int number)
{
    return number;
}

Json::Value jsonValue(qint64 number)
{
    return static_cast<Json::Int64>(number);
}

Json::Value jsonValue(double number)
{
    return number;
}

Json::Value jsonValue(bool flag)
{
    return flag;
}

QString styledJson(const Json::Value& value)
{
    return QString::fromStdString(Json::StyledWriter().write(value));
}

QString compactJson(const Json::Value& value)
{
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return QString::fromStdString(writer.write(value));
}
