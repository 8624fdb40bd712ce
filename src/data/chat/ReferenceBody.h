// The body of a chat message that holds a reference; its fields are named after the server's keys.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class ReferenceBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, rId, RId)
    MURMEL_FIELD(QString, rN, RN)
    MURMEL_FIELD(QString, s, S)
    MURMEL_FIELD(QString, r, R)

private:
    static const JsonFields<ReferenceBody>& jsonFields()
    {
        static const JsonFields<ReferenceBody> fields{
            {"rId", &ReferenceBody::m_rId},
            {"rN", &ReferenceBody::m_rN},
            {"s", &ReferenceBody::m_s},
            {"r", &ReferenceBody::m_r},
        };
        return fields;
    }
};
