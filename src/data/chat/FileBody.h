// The body of a chat message that carries a file.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class FileBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(qint64, size, Size)

private:
    static const JsonFields<FileBody>& jsonFields()
    {
        static const JsonFields<FileBody> fields{
            {"id", &FileBody::m_id},
            {"n", &FileBody::m_name},
            {"sz", &FileBody::m_size},
        };
        return fields;
    }
};
