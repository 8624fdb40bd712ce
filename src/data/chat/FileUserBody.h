// The body of a chat message that holds a stored file and a user.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class FileUserBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, fileId, FileId)
    MURMEL_FIELD(int, sys, Sys)
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, ec, Ec)

private:
    static const JsonFields<FileUserBody>& jsonFields()
    {
        static const JsonFields<FileUserBody> fields{
            {"fid", &FileUserBody::m_fileId}, {"sys", &FileUserBody::m_sys, &JsonNode::toLowInt},
            {"uid", &FileUserBody::m_userId}, {"n", &FileUserBody::m_name},
            {"ec", &FileUserBody::m_ec},
        };
        return fields;
    }
};
