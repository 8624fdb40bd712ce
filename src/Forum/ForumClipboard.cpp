/*
 * Turns picture sources into emoticon shortcuts, filters HTML down to its text and emoticons, and
 * sets the clipboard. Sources are first made local paths, which the emoticon manager is then asked
 * about.
 */
#include "Forum/ForumClipboard.h"

#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "emotion/CEmoticonManager.h"
#include "feed/HtmlScanner.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace ForumClipboard {

namespace {

/// The page lies one folder below the web folder, so its relative sources start with "..".
QString localPath(QString source)
{
    // Only the two dots are replaced, so "../a/1.gif" keeps its slash after the folder. Without a
    // user the source stays relative.
    if (source.startsWith(QLatin1String(".."))) {
        if (const CUserInfo* const user = CommonFun::userInfo())
            source.replace(0, 2, user->getMsgFileAbsolutePath());
    } else if (source.startsWith(QLatin1String("file:///"))) {
        source.remove(QStringLiteral("file:///"));
    } else if (source.startsWith(QLatin1String("file://"))) {
        source.remove(QStringLiteral("file://"));
    }
    // Decoded only when no such file exists, so a file really named "a%20b.gif" is still found.
    if (!QFileInfo::exists(source))
        source = QUrl::fromPercentEncoding(source.toLatin1());
    return source;
}

} // namespace

QString emoticonShortcut(const QString& source)
{
    const CEmoticonManager* const emoticons = CEmoticonManager::instance();
    const QString path = localPath(source);
    // The source may itself be a shortcut, so that is tried before the image path.
    if (const QString image = emoticons->imagePathByShortcut(path); !image.isEmpty())
        return QFileInfo::exists(image) ? path : QString();
    if (const QString shortcut = emoticons->shortcutByImagePath(path); !shortcut.isEmpty())
        return QFileInfo::exists(path) ? shortcut : QString();
    return {};
}

QString withEmoticonsOnly(const QString& html, const std::function<QString(const QString& shortcut)>& tagOf)
{
    QString kept;
    // Needed because text alone also fills the result: "<b>hi</b>" has to give an empty string.
    bool anyEmoticon = false;
    HtmlScanner scanner(html);
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (!token.opens("img")) {
            kept += token.source;
            continue;
        }
        if (const QString shortcut = emoticonShortcut(token.attribute("src").value_or(QString()));
            !shortcut.isEmpty()) {
            kept += tagOf(shortcut);
            anyEmoticon = true;
        }
    }
    return anyEmoticon ? kept : QString();
}

// The clipboard takes ownership, so the caller must not delete or reuse the content.
void replaceContent(QMimeData* content)
{
    QClipboard* const clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear();
    clipboard->setMimeData(content);
}

void replaceText(const QString& text)
{
    auto* const content = new QMimeData;
    content->setText(text);
    replaceContent(content);
}

} // namespace ForumClipboard
