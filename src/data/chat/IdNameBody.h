// The body of a chat message that holds an id and a name.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class IdNameBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)

private:
    static const JsonFields<IdNameBody>& jsonFields()
    {
        static const JsonFields<IdNameBody> fields{
            {"id", &IdNameBody::m_id},
            {"n", &IdNameBody::m_name},
        };
        return fields;
    }
};
