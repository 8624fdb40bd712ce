// Walks once over HTML and tells its tags from its text. It accepts any input and builds no tree.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// A tag, a comment, or the text between two of them. It points into the scanned HTML.
struct HtmlToken
{
    QStringView source;
    QStringView tagName; ///< Empty for text, "!" for a comment or a declaration.
    bool closes = false;

    bool isText() const { return tagName.isEmpty(); }
    bool is(const char* name) const { return tagName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
    bool opens(const char* name) const { return !closes && is(name); }
    /// The value with its character references decoded.
    std::optional<QString> attribute(const char* name) const;
};

class HtmlScanner
{
public:
    /// The HTML must outlive the scanner and its tokens.
    explicit HtmlScanner(QStringView html);

    bool atEnd() const { return m_rest.isEmpty(); }
    bool atText() const;
    HtmlToken next();

private:
    QStringView m_rest;
};

/// The length of the first character that a reader would see: a whole character reference or surrogate pair.
qsizetype firstCharacterLength(QStringView text);

/// Writes those of &, <, >, " and ' that are among the characters as references.
QString encodeReferences(QStringView text, QStringView characters);

/// Decodes, once, numeric references and the named ones that an editor writes.
QString decodeReferences(QStringView text);
