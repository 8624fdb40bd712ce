// HTML that is safe to put into a page. A plain text becomes one only by being escaped or by being vouched for.
#pragma once

#include <QString>

class Html
{
public:
    Html() = default;

    /// Shows the text as it is, in an element or in a quoted attribute.
    static Html escaped(const QString& text);
    /// For markup that we wrote ourselves.
    static Html trusted(QString markup);

    const QString& toString() const { return m_markup; }
    bool isEmpty() const { return m_markup.isEmpty(); }

    Html& operator+=(const Html& other);
    friend Html operator+(Html left, const Html& right) { return left += right; }
    bool operator==(const Html& other) const = default;

private:
    QString m_markup;
};
