// What a paste leaves in the forum: in a comment of the real page, and in the composer's body, from what other
// programs put on the clipboard.
#include "Forum/CInputTextEdit.h"
#include "Forum/ForumCreateWidget.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumWebView.h"
#include "ForumPageScript.h"
#include "ForumSignIn.h"
#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "emotion/CEmoticonManager.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;

/// What the clipboard holds before the paste; "@E@" in its texts stands for an emoticon's file URL and "@P@" for a
/// photo's.
struct Clip
{
    QString html;
    QString text;
    QStringList urls;
};

QString emoticonFile()
{
    return CEmoticonManager::instance()->getEmoticonByGroup("default").value(0).imagePath;
}

QString emoticonShortcut()
{
    return CEmoticonManager::instance()->getEmoticonByGroup("default").value(0).shortcut;
}

QString photoFile()
{
    static const QString photo = writeFile(QDir::home().filePath("holiday.png"), pngOfSize(8, 8));
    return photo;
}

/// The folder above the emoticons' own, which a test may make the client's web folder.
QString emoticonsRoot()
{
    return emoticonFile().left(emoticonFile().indexOf("/Resources/"));
}

QString filled(QString text)
{
    return text.replace("@DOTS@", ".." + emoticonFile().mid(emoticonsRoot().size()))
        .replace("@E@", QUrl::fromLocalFile(emoticonFile()).toString())
        .replace("@P@", QUrl::fromLocalFile(photoFile()).toString())
        .replace("@PATH@", photoFile());
}

void putOnClipboard(const Clip& clip)
{
    auto* const content = new QMimeData;
    if (!clip.html.isEmpty())
        content->setHtml(filled(clip.html));
    if (!clip.text.isNull())
        content->setText(filled(clip.text));
    if (!clip.urls.isEmpty()) {
        QList<QUrl> urls;
        for (const QString& url : clip.urls)
            urls << QUrl(filled(url));
        content->setUrls(urls);
    }
    if (clip.html.isEmpty() && clip.text.isNull() && clip.urls.isEmpty())
        content->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(content);
}

} // namespace

Q_DECLARE_METATYPE(Clip)

class ForumPasteTest : public QObject
{
    Q_OBJECT

    TestServices m_services;
    std::unique_ptr<ForumCreateWidget> m_composer;

    /// The comment input of the first post, empty and with the caret in it.
    bool focusAComment()
    {
        const QVariantMap box =
            js("(() => { const post = document.querySelector('.feed-view:not(.is-hidden) .post');"
               "  if (!post) return {};"
               "  const input = post.querySelector('.post-box .comment-input');"
               "  if (input.getClientRects().length === 0) post.querySelector('.comment-button').click();"
               "  input.innerHTML = ''; input.id = input.id || 'pasteTarget';"
               "  const r = input.getBoundingClientRect();"
               "  return {x: r.left + r.width / 2, y: r.top + r.height / 2, id: input.id}; })()")
                .toMap();
        if (box.isEmpty())
            return false;
        m_input = box["id"].toString();
        QTest::mouseClick(webView(), Qt::LeftButton, {}, QPoint(box["x"].toInt(), box["y"].toInt()));
        return js(QString("document.activeElement === document.getElementById('%1')").arg(m_input)).toBool();
    }

    QString m_input;

    QString inputScript(const QString& expression) const
    {
        return QString("(() => { const input = document.getElementById('%1'); return %2; })()")
            .arg(m_input, expression);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(signInWithBuiltPages());
        QVERIFY(!emoticonFile().isEmpty());
        TestHost::instance().setOnline(true);
        dialog()->resize(900, 700);
        dialog()->show();
        QVERIFY(dialog()->findChild<ForumWebView*>()->isPageLoaded());
        // A board opens once the board list has come.
        QTRY_COMPARE_WITH_TIMEOUT(HttpMgr::instance()->children().size(), 0, patience);
        dialog()->showTopicPage("202");
        QTRY_VERIFY_WITH_TIMEOUT(
            js("!!document.querySelector('.feed-view:not(.is-hidden) .post .comment-button')").toBool(), patience);
        m_composer = std::make_unique<ForumCreateWidget>();
    }

    void cleanupTestCase() { m_composer.reset(); }

    void aPasteKeepsTextAndEmoticonsOnly_data()
    {
        QTest::addColumn<Clip>("clip");
        // What the page's comment then holds: its text, and the shortcuts of its emoticons.
        QTest::addColumn<QString>("commentText");
        QTest::addColumn<QStringList>("commentEmoticons");
        // What the composer's body then holds: its plain text, and the emoticons it shows.
        QTest::addColumn<QString>("bodyText");
        QTest::addColumn<int>("bodyEmoticons");
        const QString e = emoticonShortcut();

        QTest::newRow("an emoticon and a photo")
            << Clip{"<p><b>Look</b> <img src=\"@E@\"> at <IMG SRC='@P@'></p>", "Look  at", {}} << "Look at"
            << QStringList{e} << "Look at" << 1;
        QTest::newRow("a photo alone") << Clip{"<img src=\"@P@\">", "holiday", {}} << "holiday" << QStringList()
                                       << "holiday" << 0;
        QTest::newRow("a picture that is missing") << Clip{"<img src=\"file:///nowhere/gone.png\"> words", "words", {}}
                                                   << "words" << QStringList() << "words" << 0;
        QTest::newRow("two alike emoticons")
            << Clip{"<img src=\"@E@\"><img src=\"@E@\">", "", {}} << "" << QStringList{e, e} << "" << 2;
        QTest::newRow("an emoticon by its shortcut")
            << Clip{"hi <img src='" + e + "'>", "hi", {}} << "hi" << QStringList{e} << "hi" << 1;
        // The page keeps the clipboard's text; the composer takes no file names.
        QTest::newRow("files from the file manager")
            << Clip{{}, "@PATH@", {"@P@"}} << photoFile() << QStringList() << "" << 0;
        QTest::newRow("a link with its address")
            << Clip{{}, "http://example.invalid/page", {"http://example.invalid/page"}} << "http://example.invalid/page"
            << QStringList() << "http://example.invalid/page" << 0;
        QTest::newRow("text only") << Clip{{}, QString("  plain words") + QChar(0xFFFC) + " ", {}} << "plain words"
                                   << QStringList() << "plain words" << 0;
        QTest::newRow("a picture without text") << Clip{} << "" << QStringList() << "" << 0;
        // The page's own pictures may name their files from its folder.
        QTest::newRow("sources from the web folder")
            << Clip{"<img src='@DOTS@'> and <img src='../nowhere.png'>", "and", {}} << "and" << QStringList{e} << "and"
            << 1;
    }

    void aPasteKeepsTextAndEmoticonsOnly()
    {
        QFETCH(Clip, clip);
        QFETCH(QString, commentText);
        QFETCH(QStringList, commentEmoticons);
        QFETCH(QString, bodyText);
        QFETCH(int, bodyEmoticons);
        const QString webFolderKey = QStringLiteral("/msgSetting/msgfilepath");
        const QString webFolder = CommonFun::readSetting(CommonFun::clientInfoIniPath(), webFolderKey).toString();
        const auto restoreWebFolder = qScopeGuard([&] {
            CommonFun::writeSetting(CommonFun::clientInfoIniPath(), webFolderKey, webFolder);
            CommonFun::userInfo()->loadMessageFolder();
        });
        if (clip.html.contains("@DOTS@")) {
            CommonFun::writeSetting(CommonFun::clientInfoIniPath(), webFolderKey, emoticonsRoot());
            CommonFun::userInfo()->loadMessageFolder();
        }

        // Into a comment of the page, by the keys.
        QVERIFY(focusAComment());
        putOnClipboard(clip);
        QTest::keyClick(webView(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(js(inputScript("input.textContent.replace(/[\\s\\ufffc]+/g, ' ').trim()")).toString(),
                     commentText);
        QCOMPARE(js(inputScript("Array.prototype.map.call(input.querySelectorAll('img'), (i) => i.id).join('|')"))
                     .toString()
                     .split('|', Qt::SkipEmptyParts),
                 commentEmoticons);
        // Nothing of the foreign markup is left; each emoticon shows its own picture.
        QCOMPARE(js(inputScript("input.querySelectorAll('*:not(img):not(br):not(div)').length")).toInt(), 0);
        QCOMPARE(js(inputScript("Array.prototype.filter.call(input.querySelectorAll('img'), (i) => "
                                "decodeURIComponent(i.src).indexOf('"
                                + QFileInfo(emoticonFile()).fileName() + "') < 0).length"))
                     .toInt(),
                 0);

        // Into the composer's body, by the keys.
        m_composer->show();
        auto* const body = m_composer->findChild<CInputTextEdit*>("textEdit");
        // As the composer empties it when it closes.
        body->slot_clear();
        body->setFocus();
        putOnClipboard(clip);
        QTest::keyClick(body, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(body->toPlainText().remove(QChar::ObjectReplacementCharacter).simplified(), bodyText);
        const QString html = body->toHtml();
        QCOMPARE(int(html.count("<img")), bodyEmoticons);
        QCOMPARE(int(html.count("<img src=\"" + emoticonShortcut() + "\"")), bodyEmoticons);
        if (bodyEmoticons > 0)
            QVERIFY(!body->document()->resource(QTextDocument::ImageResource, QUrl(emoticonShortcut())).isNull());
        QVERIFY(!html.contains("font-weight:600"));
    }
};

MURMEL_TEST_MAIN(ForumPasteTest)

#include "ForumPasteTest.moc"
