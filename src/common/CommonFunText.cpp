#include "common/CommonFun.h"

#include "common/PinyinTables.h"

#include <QFontMetrics>
#include <QWidget>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QLatin1String ellipsis("...");
constexpr int shortNameUnits = 8;
constexpr int fittedRightMargin = 5;
constexpr int fittedExtraHeight = 2;

/// The character that starts at a position: one code unit, or both of a surrogate pair.
QString characterAt(const QString& text, int position)
{
    const bool isPair =
        position + 1 < text.size() && text[position].isHighSurrogate() && text[position + 1].isLowSurrogate();
    return text.mid(position, isPair ? 2 : 1);
}

QStringList charactersOf(const QString& text)
{
    QStringList characters;
    for (int position = 0; position < text.size(); position += characters.last().size())
        characters << characterAt(text, position);
    return characters;
}

QString endInEllipsis(const QString& text)
{
    QStringList characters = charactersOf(text);
    if (!characters.isEmpty())
        characters.removeLast();
    return characters.join(QString()) + ellipsis;
}

QString escapedAsXmlText(const QString& text)
{
    QString escaped;
    QXmlStreamWriter(&escaped).writeCharacters(text);
    return escaped;
}

/// Every line holds at least one character, however narrow the limit.
QStringList linesNarrowerThan(int limit, const QString& text, const QFontMetrics& metrics)
{
    QStringList lines{QString()};
    for (const QString& character : charactersOf(text)) {
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(lines.last() + character) >= limit)
            lines << QString();
        lines.last() += character;
    }
    return lines;
}

int paragraphsHeight(const QString& html, int lineHeight)
{
    const int margin = html.section("px", 0, 0).section("margin:", 1).toInt();
    const int paragraphs = html.count("</p>");
    return std::max(paragraphs * lineHeight + (paragraphs - 1) * margin, 0);
}

} // namespace

int CommonFun::displayWidth(const QString& text)
{
    const auto isWide = [](QChar character) { return isChineseCharacter(character.unicode()); };
    return text.size() + static_cast<int>(std::ranges::count_if(text, isWide));
}

QString CommonFun::cutToDisplayWidth(const QString& text, int units)
{
    return text.left(charCountForWidth(text, units));
}

int CommonFun::charCountForWidth(const QString& text, int units)
{
    int count = 0;
    for (int width = 0; count < text.size();) {
        const QString character = characterAt(text, count);
        width += displayWidth(character);
        if (width > units)
            break;
        count += character.size();
    }
    return count;
}

QString CommonFun::shortNameText(const QString& name)
{
    const QString start = cutToDisplayWidth(name, shortNameUnits);
    return start.size() < name.size() ? start + ellipsis : name;
}

QString CommonFun::wrapText(int width, const QString& text, const QFontMetrics& metrics, int maxLines)
{
    if (text.isEmpty() || width < metrics.horizontalAdvance(characterAt(text, 0)))
        return text;

    QString wrapped;
    int lineWidth = 0;
    int fullLines = 0;
    for (const QString& character : charactersOf(text)) {
        const bool isLineBreak = character == '\n';
        const int advance = isLineBreak ? 0 : metrics.horizontalAdvance(character);
        if (isLineBreak || (lineWidth + advance > width && advance < width)) {
            if (maxLines != 0 && ++fullLines >= maxLines)
                return endInEllipsis(wrapped);
            if (!isLineBreak)
                wrapped += '\n';
            lineWidth = 0;
        }
        wrapped += character;
        lineWidth += advance;
    }
    return wrapped;
}

QString CommonFun::wrapEscapedText(const QString& text, int units)
{
    QString wrapped;
    int lineWidth = 0;
    for (const QString& character : charactersOf(text)) {
        if (units > 0 && lineWidth >= units) {
            wrapped += '\n';
            lineWidth = 0;
        }
        wrapped += character;
        lineWidth += displayWidth(character);
    }
    return escapedAsXmlText(wrapped);
}

bool CommonFun::fitTextToWidget(QString text, QWidget* widget, QString* out, int maxLines)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (text.startsWith("<p")) {
        *out = text;
        widget->setFixedHeight(paragraphsHeight(text, metrics.height()));
        return true;
    }

    text.remove('\n');
    const bool wraps = metrics.horizontalAdvance(text) > widget->width();
    const QStringList lines =
        wraps ? linesNarrowerThan(widget->width() - fittedRightMargin, text, metrics) : QStringList{text};
    const QStringList shown = lines.mid(0, maxLines > 0 ? maxLines : lines.size());
    *out = shown.size() < lines.size() ? endInEllipsis(shown.join('\n')) : shown.join('\n');
    widget->setFixedHeight(metrics.height() * shown.size() + fittedExtraHeight);
    return wraps;
}

bool CommonFun::listContains(const QString& list, const QString& separator, const QString& item)
{
    const QString wanted = item.trimmed();
    return !wanted.isEmpty() && list.trimmed().split(separator).contains(wanted);
}
