// The body of a chat message that is a picture, or one picture of a rich text.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

class PictureBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, fileId, FileId)
    MURMEL_FIELD(qint64, size, Size)
    MURMEL_FIELD(qint64, width, Width)
    MURMEL_FIELD(qint64, height, Height)

private:
    friend class RichTextBody;

    /// As a body of its own, the size is read only from a whole number.
    static const JsonFields<PictureBody>& jsonFields()
    {
        static const JsonFields<PictureBody> fields{
            {"id", &PictureBody::m_id},
            {"fid", &PictureBody::m_fileId},
            {"sz", &PictureBody::m_size, JsonRule::KeepUnlessExactType},
            {"w", &PictureBody::m_width},
            {"h", &PictureBody::m_height},
        };
        return fields;
    }

    /// Inside a rich text the size is read like any other number.
    static const JsonFields<PictureBody>& listFields()
    {
        static const JsonFields<PictureBody> fields{
            {"id", &PictureBody::m_id},   {"fid", &PictureBody::m_fileId}, {"sz", &PictureBody::m_size},
            {"w", &PictureBody::m_width}, {"h", &PictureBody::m_height},
        };
        return fields;
    }
};
