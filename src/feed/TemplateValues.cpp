#include "feed/TemplateValues.h"

#include <algorithm>

TemplateValues& TemplateValues::text(const QString& name, const QString& text)
{
    return html(name, Html::escaped(text));
}

TemplateValues& TemplateValues::number(const QString& name, qint64 number)
{
    return text(name, QString::number(number));
}

TemplateValues& TemplateValues::html(const QString& name, const Html& html)
{
    m_values.insert(name, html);
    return *this;
}

TemplateValues& TemplateValues::display(const QString& name, bool shown, const QString& shownAs)
{
    return text(name, shown ? shownAs : QStringLiteral("none"));
}

namespace {

/// What a template's own placeholder may be called: a name, not any text between two "@".
bool isPlaceholderName(QStringView name)
{
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == '_'; });
}

} // namespace

Html TemplateValues::fillIn(const QString& markup) const
{
    return fill(markup, false);
}

Html TemplateValues::fillAll(const QString& markup) const
{
    return fill(markup, true);
}

Html TemplateValues::fill(const QString& markup, bool blankTheRest) const
{
    static const Html nothing;
    QString filled;
    int copied = 0;
    int opening = markup.indexOf('@');
    while (opening >= 0) {
        const int closing = markup.indexOf('@', opening + 1);
        if (closing < 0)
            break;
        const QStringView name = QStringView(markup).mid(opening + 1, closing - opening - 1);
        const auto value = m_values.constFind(name.toString());
        const bool known = value != m_values.cend();
        if (!known && !(blankTheRest && isPlaceholderName(name))) {
            opening = closing; // The first "@" was text; the second may still open a placeholder.
            continue;
        }
        filled += markup.midRef(copied, opening - copied);
        filled += (known ? *value : nothing).toString();
        copied = closing + 1;
        opening = markup.indexOf('@', copied);
    }
    filled += markup.midRef(copied);
    return Html::trusted(filled);
}
