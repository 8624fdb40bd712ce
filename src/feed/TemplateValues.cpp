#include "feed/TemplateValues.h"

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

Html TemplateValues::fillIn(const QString& markup) const
{
    QString filled;
    int copied = 0;
    int opening = markup.indexOf('@');
    while (opening >= 0) {
        const int closing = markup.indexOf('@', opening + 1);
        if (closing < 0)
            break;
        const auto value = m_values.constFind(markup.mid(opening + 1, closing - opening - 1));
        if (value == m_values.cend()) {
            opening = closing; // The first "@" was text; the second may still open a placeholder.
            continue;
        }
        filled += markup.midRef(copied, opening - copied);
        filled += value->toString();
        copied = closing + 1;
        opening = markup.indexOf('@', copied);
    }
    filled += markup.midRef(copied);
    return Html::trusted(filled);
}
