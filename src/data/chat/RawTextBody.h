// The body of a chat message that is its text as it stands, not JSON.
#pragma once

#include "data/Field.h"

class RawTextBody
{
public:
    bool parseJson(const QString& text)
    {
        m_text = text;
        return true;
    }
    QString toJson() const { return m_text; }

    MURMEL_FIELD(QString, text, Text)
};
