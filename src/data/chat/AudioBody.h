// The body of a voice message.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class AudioBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(qint64, size, Size)
    MURMEL_FIELD(int, duration, Duration)

private:
    static const JsonFields<AudioBody>& jsonFields()
    {
        static const JsonFields<AudioBody> fields{
            {"id", &AudioBody::m_id},
            {"n", &AudioBody::m_name},
            {"sz", &AudioBody::m_size},
            {"du", &AudioBody::m_duration, &JsonNode::toLowInt},
        };
        return fields;
    }
};
