#include "feed/Html.h"

#include "feed/HtmlScanner.h"

Html Html::escaped(const QString& text)
{
    return trusted(encodeReferences(text, u"&<>\"'"));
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
