// The body of a chat message that points to a stored file.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class FileRefBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, fileId, FileId)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(qint64, size, Size)

private:
    static const JsonFields<FileRefBody>& jsonFields()
    {
        static const JsonFields<FileRefBody> fields{
            {"fid", &FileRefBody::m_fileId},
            {"n", &FileRefBody::m_name},
            {"sz", &FileRefBody::m_size},
        };
        return fields;
    }
};
