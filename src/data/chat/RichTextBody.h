// The body of a chat message: a text with its font and its pictures.
#pragma once

#include "data/Field.h"
#include "data/chat/PictureBody.h"
#include "data/chat/TextBody.h"

class RichTextBody : public TextBody
{
public:
    /// Stands in the text where a picture belongs.
    static constexpr char pictureMark[] = "{@img}";

    /// Appends to the pictures. False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text);
    QString toJson() const;

    MURMEL_FIELD(QList<PictureBody>, pictures, Pictures)
};
