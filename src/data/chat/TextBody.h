// The body of a chat message: a text with its font.
#pragma once

#include "data/Field.h"
#include "data/JsonFields.h"

// Maps a text and its font attributes to short JSON keys through one table, which parseJson() and
// toJson() share, so that a key is changed for both in one place. RichTextBody builds on the same
// table.
class TextBody
{
public:
    /// False, with the record unchanged, when the text does not parse.
    bool parseJson(const QString& text) { return jsonFields().readText(text, *this); }
    QString toJson() const { return compactJson(jsonFields().write(*this)); }

    MURMEL_FIELD(QString, text, Text)
    MURMEL_FIELD(QString, fontFamily, FontFamily)
    MURMEL_FIELD(QString, fontSize, FontSize)
    MURMEL_FIELD(QString, color, Color)
    MURMEL_FIELD(QString, weight, Weight)
    MURMEL_FIELD(QString, style, Style)
    MURMEL_FIELD(QString, decoration, Decoration)

protected:
    // Protected rather than private, because RichTextBody reads and writes these fields before it
    // handles its pictures.
    static const JsonFields<TextBody>& jsonFields()
    {
        // Built at the first call and shared by all bodies after it.
        static const JsonFields<TextBody> fields{
            {"t", &TextBody::m_text},
            {"ff", &TextBody::m_fontFamily, JsonRule::OmitWhenEmpty},
            {"fs", &TextBody::m_fontSize, JsonRule::OmitWhenEmpty},
            {"cl", &TextBody::m_color, JsonRule::OmitWhenEmpty},
            {"fw", &TextBody::m_weight, JsonRule::OmitWhenEmpty},
            {"st", &TextBody::m_style, JsonRule::OmitWhenEmpty},
            {"td", &TextBody::m_decoration, JsonRule::OmitWhenEmpty},
        };
        return fields;
    }
};
