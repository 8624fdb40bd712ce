// The body of a chat message that holds an id and a description.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class IdDescriptionBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, description, Description)

private:
    static const JsonFields<IdDescriptionBody>& jsonFields()
    {
        static const JsonFields<IdDescriptionBody> fields{
            {"id", &IdDescriptionBody::m_id},
            {"desc", &IdDescriptionBody::m_description},
        };
        return fields;
    }
};
