// Builds the body of a form-encoded request, pair by pair, so that no value can add a field of its own.
#pragma once

#include <QStringList>

class Form
{
public:
    /// An identifier, a count or a ready-made list. It goes as it is, except for "&" and non-ASCII characters.
    Form& id(const char* name, const QString& value);
    /// Free text, percent-encoded as UTF-8.
    Form& text(const char* name, const QString& value);
    /// Each entry percent-encoded, with literal separators between them.
    Form& textList(const char* name, const QStringList& values, QChar separator = u',');
    Form& number(const char* name, qint64 value);
    /// "true" or "false".
    Form& flag(const char* name, bool value);

    /// Like id() and text(), but an empty value leaves the pair out. The next pair brings its "&" all the same,
    /// so a body can begin with one.
    Form& optionalId(const char* name, const QString& value);
    Form& optionalText(const char* name, const QString& value);
    /// Lets the next pair go without its "&" when everything before it was left out.
    Form& closeGap();

    QString toString() const { return m_body; }

private:
    Form& append(const char* name, const QString& encodedValue);
    Form& skip();

    QString m_body;
    bool m_needsSeparator = false;
};
