// The body of a video message; pid, pn and psz are the id, name and size of its preview picture.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class VideoBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(qint64, size, Size)
    MURMEL_FIELD(int, duration, Duration)
    MURMEL_FIELD(int, ro, Ro)
    MURMEL_FIELD(QString, pid, Pid)
    MURMEL_FIELD(QString, pn, Pn)
    MURMEL_FIELD(qint64, psz, Psz)

private:
    static const JsonFields<VideoBody>& jsonFields()
    {
        static const JsonFields<VideoBody> fields{
            {"id", &VideoBody::m_id},
            {"n", &VideoBody::m_name},
            {"sz", &VideoBody::m_size},
            {"du", &VideoBody::m_duration, &JsonNode::toLowInt},
            {"ro", &VideoBody::m_ro, &JsonNode::toLowInt},
            {"pid", &VideoBody::m_pid},
            {"pn", &VideoBody::m_pn},
            {"psz", &VideoBody::m_psz},
        };
        return fields;
    }
};
