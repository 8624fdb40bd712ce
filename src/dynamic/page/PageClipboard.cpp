/*
 * Reduces clipboard content to escaped text, line breaks and emoticon pictures before a page
 * pastes it. keepPlainTextAndEmoticons() runs the HTML through withEmoticonsOnly(), which asks
 * emoticonShortcut() about each img tag, and puts the result back on the clipboard. If the HTML
 * has no known emoticon, that result is empty and the plain text is used instead.
 */
#include "dynamic/page/PageClipboard.h"

#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "emotion/CEmoticonManager.h"
#include "feed/Html.h"
#include "feed/HtmlScanner.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {

// A br breaks the line wherever it stands, a block only at its closing tag, so "<p>a</p><p>b</p>"
// becomes "a<br>b<br>".
bool endsLine(const HtmlToken& tag)
{
    return tag.is("br") || (tag.closes && (tag.is("p") || tag.is("div") || tag.is("li") || tag.is("tr")));
}

/// Text inside these is no part of what was copied.
bool hidesText(const HtmlToken& tag)
{
    return tag.is("style") || tag.is("script") || tag.is("title") || tag.is("head");
}

// Tries several readings of a picture source until one names an existing file. A leading ".."
// stands for the user's message folder, so "../x.png" becomes that folder plus "/x.png". If no
// reading fits, the last one is returned, so the caller still has to check that the file exists.
QString localPath(QString source)
{
    if (source.startsWith(QLatin1String("..")))
        return source.replace(0, 2, CommonFun::userInfo()->getMsgFileAbsolutePath());
    const QString address = source;
    if (source.startsWith(QLatin1String("file:///")))
        source.remove(0, 8);
    else if (source.startsWith(QLatin1String("file://")))
        source.remove(0, 7);
    // Percent-decoding comes second, so a file whose real name contains something like "%20" is
    // found under that name first.
    if (!QFileInfo::exists(source))
        source = QUrl::fromPercentEncoding(source.toUtf8());
    // Other programs write a file address whose path begins with a slash; the prefix takes that slash too.
    if (!QFileInfo::exists(source) && address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        if (const QString path = QUrl(address).toLocalFile(); QFileInfo::exists(path))
            return path;
    return source;
}

// The clipboard takes ownership of the content. A pointer got earlier from mimeData() may be
// invalid afterwards, so whatever is needed from it must be read before this call.
void replaceClipboard(QMimeData* content)
{
    QClipboard* const clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear();
    clipboard->setMimeData(content);
}

} // namespace

QString emoticonShortcut(const QString& source)
{
    const CEmoticonManager* const emoticons = CEmoticonManager::instance();
    if (source.isEmpty())
        return {};
    // A source that already is a shortcut is returned unchanged, before it is tried as a path.
    if (!emoticons->imagePathByShortcut(source).isEmpty())
        return source;
    const QString path = localPath(source);
    if (!QFileInfo::exists(path))
        return {};
    return emoticons->shortcutByImagePath(path);
}

QString withEmoticonsOnly(const QString& html, const std::function<QString(const QString& shortcut)>& emoticonTag)
{
    QString kept;
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    bool holdsEmoticon = false;
    // Depth of open hiding tags; text is kept only at 0. The clamp below keeps a stray closing tag
    // from taking it to -1, after which the next opening tag would no longer hide its text.
    int hidden = 0;
    HtmlScanner scanner(html);
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (token.isText()) {
            // As in a page, a run of blanks and line breaks in the source is one blank.
            if (hidden == 0)
                kept += Html::escaped(decodeReferences(token.source).replace(blanks, QStringLiteral(" "))).toString();
            continue;
        }
        if (hidesText(token)) {
            hidden = std::max(0, hidden + (token.closes ? -1 : 1));
        } else if (token.opens("img")) {
            const QString shortcut = emoticonShortcut(token.attribute("src").value_or(QString()));
            if (!shortcut.isEmpty()) {
                kept += emoticonTag(shortcut);
                holdsEmoticon = true;
            }
        } else if (endsLine(token)) {
            kept += QLatin1String("<br>");
        }
    }
    return holdsEmoticon ? kept : QString();
}

bool holdsOnlyFiles(const QMimeData& content)
{
    if (!content.hasUrls())
        return false;
    const QList<QUrl> urls = content.urls();
    // A single web address among the files makes the answer false.
    return std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

void keepPlainTextAndEmoticons()
{
    const QMimeData* const content = QGuiApplication::clipboard()->mimeData();
    if (!content)
        return;

    // Both values go in with one arg() call, so a sequence such as "%20" in the file URL is not
    // taken for a place marker.
    const QString html = withEmoticonsOnly(content->html(), [](const QString& shortcut) {
        const QString picture = CEmoticonManager::instance()->imagePathByShortcut(shortcut);
        return QStringLiteral(R"(<img src="%1" id="%2" />)")
            .arg(Html::escaped(QUrl::fromLocalFile(QFileInfo(picture).absoluteFilePath()).toString()).toString(),
                 Html::escaped(shortcut).toString());
    });
    if (!html.isEmpty()) {
        auto* const rewritten = new QMimeData;
        rewritten->setHtml(html);
        replaceClipboard(rewritten);
        return;
    }
    if (content->hasText()) {
        auto* const rewritten = new QMimeData;
        rewritten->setText(content->text());
        replaceClipboard(rewritten);
    }
}
