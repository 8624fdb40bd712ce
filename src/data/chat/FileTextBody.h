// The body of a chat message that holds a stored file and a text.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class FileTextBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, fileId, FileId)
    MURMEL_FIELD(QString, sc, Sc)
    MURMEL_FIELD(QString, text, Text)

private:
    static const JsonFields<FileTextBody>& jsonFields()
    {
        static const JsonFields<FileTextBody> fields{
            {"fid", &FileTextBody::m_fileId},
            {"sc", &FileTextBody::m_sc},
            {"t", &FileTextBody::m_text},
        };
        return fields;
    }
};
