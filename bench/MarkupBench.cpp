// How converting and shortening grow with the length of the text: 100 KB against ten times 10 KB.
#include "FeedBenches.h"
#include "Figures.h"

#include "feed/FeedOptions.h"
#include "feed/Html.h"
#include "feed/PostMarkup.h"
#include "feed/ShortForm.h"

#include <algorithm>

namespace {

constexpr int smallSize = 10 * 1024;
// Must stay ten times smallSize, because markupRatio multiplies the small time by ten.
constexpr int largeSize = 100 * 1024;

struct Kind
{
    const char* name;
    QString unit;
};

/// Plain prose, everyday markup, and texts that make a careless scanner go back over what it has read.
const QList<Kind>& kinds()
{
    static const QList<Kind> all{
        {"plain", QStringLiteral("早起一小时，换来一整个没有人的西湖。A quiet morning by the lake, before work.\n")},
        {"markup",
         QStringLiteral("{{#随手拍#|101}} 感谢 {{@10001|林晓}} 和大家 /:sun: 详见 http://example.com/a?b=1&c=2 "
                        "<b>&amp;</b>\n")},
        {"open markup", QStringLiteral("{{@10001|{{#{{ /:")},
        {"unclosed braces", QStringLiteral("{{{{{{{{")},
        {"references", QStringLiteral("<&>\"'&amp;&#")},
        {"one long word", QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")},
        {"links", QStringLiteral("http://a.b/")},
        {"line breaks", QStringLiteral("\n\r\n ")},
    };
    return all;
}

// The size counts UTF-16 units, not bytes, and the unit must not be empty or the loop would not
// end. The cut may fall inside a unit: 931 copies of the 11 characters of the "links" kind make
// 10,241, so the small text loses the last one.
QString textOf(const QString& unit, int size)
{
    QString text;
    text.reserve(size + unit.size());
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    return text;
}

double convertAndShorten(const QString& text)
{
    // Made once, before the timing starts.
    static const FeedColors colors{.accent = "#33af56", .button = "#2c9a4b", .name = "#33af56"};
    return bench::timeOf([&] {
        const Html whole = markupToHtml(text, momentsOptions, colors);
        const Html shortened = shortForm(whole, postTextWidth, momentsOptions);
        if (whole.isEmpty() || shortened.isEmpty())
            bench::giveUp("a text converted to nothing");
    });
}

} // namespace

double markupRatio()
{
    double worst = 0;
    for (const Kind& kind : kinds()) {
        const QString small = textOf(kind.unit, smallSize);
        const QString large = textOf(kind.unit, largeSize);
        // Linear work gives 1, as the large text then takes as long as ten small ones. Quadratic
        // work would take 100 times as long as one small text and give 10.
        const double ratio =
            bench::medianRatio([&] { return convertAndShorten(large); }, [&] { return 10 * convertAndShorten(small); });
        // The worst kind counts, since an average could hide one kind that grows too fast.
        worst = std::max(worst, ratio);
    }
    return worst;
}
