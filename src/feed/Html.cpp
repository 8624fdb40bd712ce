#include "feed/Html.h"

Html Html::escaped(const QString& text)
{
    return trusted(text.toHtmlEscaped().replace('\'', QLatin1String("&#39;")));
}

Html Html::trusted(QString markup)
{
    Html html;
    html.m_markup = std::move(markup);
    return html;
}

Html& Html::operator+=(const Html& other)
{
    m_markup += other.m_markup;
    return *this;
}
