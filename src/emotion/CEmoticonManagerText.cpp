// The lookups and the text conversions of CEmoticonManager.
#include "emotion/CEmoticonManager.h"

#include "common/CommonFun.h"

#include <optional>

namespace {

const QLatin1String shortcutMark("/:");

// Code that reads these tags back relies on every blank in them.
const QLatin1String sourceOpening(R"(<img src=")");
const QLatin1String sourceClose(R"(" onload="javascript:resizeImg(this);)");
const QLatin1String newTagOpening(R"(<img src = ")");
const QLatin1String newTagClose(R"(" onload="javascript:resizeImg(this);"/>)");
const QLatin1String editorTagEnds[] = {QLatin1String(R"("/>)"), QLatin1String(R"(" />)")};

/// A text cut at a shortcut, with what a table holds for that shortcut.
struct Cut
{
    QStringView before;
    QString value;
    QStringView after;
};

/// Looks no further than the cut, so that a whole text takes one pass.
/// Of shortcuts that start at the same place, the one that sorts first counts.
std::optional<Cut> cutAtEarliestShortcut(QStringView text, const QMap<QString, QString>& table)
{
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QStringView tail = text.mid(position);
        const QChar first = tail.front();
        for (auto entry = table.lowerBound(first); entry != table.cend() && entry.key().front() == first; ++entry) {
            if (tail.startsWith(entry.key()))
                return Cut{text.left(position), entry.value(), tail.mid(entry.key().size())};
        }
    }
    return std::nullopt;
}

} // namespace

QString CEmoticonManager::imagePathByShortcut(const QString& shortcut) const
{
    return m_imageByShortcut.value(shortcut);
}

QString CEmoticonManager::shortcutByImagePath(const QString& imagePath) const
{
    return m_imageByShortcut.key(imagePath);
}

QString CEmoticonManager::replaceShortcuts(const QString& text) const
{
    QString html;
    QStringView rest = text;
    for (bool done = false; !done;)
        done = replaceFirstShortcut(rest, html);
    return html;
}

bool CEmoticonManager::replaceFirstShortcut(QStringView& rest, QString& html) const
{
    const auto cut = rest.contains(shortcutMark) ? cutAtEarliestShortcut(rest, m_imageByShortcut) : std::nullopt;
    if (!cut) {
        html.append(rest);
        return true;
    }

    const QString url = CommonFun::toEncodedFileUrl(cut->value);
    const bool isSourceOfTag = cut->before.endsWith(sourceOpening);
    html.append(cut->before).append(isSourceOfTag ? url + sourceClose : newTagOpening + url + newTagClose);
    rest = cut->after;
    return false;
}

QString CEmoticonManager::imagesToShortcuts(QString html) const
{
    for (auto shortcut = m_imageByShortcut.keyBegin(); shortcut != m_imageByShortcut.keyEnd(); ++shortcut) {
        for (const QLatin1String tagEnd : editorTagEnds)
            html.replace(sourceOpening + *shortcut + tagEnd, *shortcut);
    }
    return html;
}

QString CEmoticonManager::shortcutsToExplains(const QString& text) const
{
    QString explained;
    QStringView rest = text;
    while (const auto cut = cutAtEarliestShortcut(rest, m_explainByShortcut)) {
        explained.append(cut->before).append('[' + cut->value + ']');
        rest = cut->after;
    }
    return explained.append(rest);
}
