// A field table: the JSON form of a record, stated once for reading and writing.
#pragma once

#include "data/JsonField.h"

#include <QList>

#include <vector>

/// const JsonFields<TopicData> topicFields{
///     {"_id", &TopicData::setTopicId, &JsonNode::toNumberText},
///     {"name", &TopicData::setName},
/// };
/// const QList<TopicData> topics = topicFields.readList(reply["topicList"]);
template <typename Record>
class JsonFields
{
public:
    JsonFields(std::initializer_list<JsonField<Record>> fields)
        : m_fields(fields)
    {
    }

    /// Sets every field of the table, in its order; a missing key gives an empty text, 0 or false.
    void read(const JsonNode& object, Record& record) const
    {
        for (const auto& field : m_fields)
            field.read(object, record);
    }

    Record read(const JsonNode& object) const
    {
        Record record;
        read(object, record);
        return record;
    }

    QList<Record> readList(const JsonNode& array) const
    {
        QList<Record> records;
        for (const JsonNode& element : array.elements())
            records.append(read(element));
        return records;
    }

    /// False, with the record unchanged, when the text holds no record.
    bool readText(const QString& text, Record& record) const
    {
        const auto root = JsonNode::parseRecord(text);
        if (root)
            read(*root, record);
        return root.has_value();
    }

    Json::Value write(const Record& record) const
    {
        Json::Value object;
        for (const auto& field : m_fields)
            field.write(record, object);
        return object;
    }

    /// An empty list is null, not [].
    Json::Value writeList(const QList<Record>& records) const
    {
        Json::Value array;
        for (const Record& record : records)
            array.append(write(record));
        return array;
    }

private:
    std::vector<JsonField<Record>> m_fields;
};
