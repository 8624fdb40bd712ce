/*
 * Runs a text editor that plays animated pictures and leaves sending, pasting and dropped content
 * to its owner through signals. Key presses, input method events and wheel turns first pass an
 * event filter, which the editor installs on itself and on its vertical scroll bar. Each movie
 * started by addAnimation calls animate for every frame, which looks up the movie's URL in
 * m_animations and replaces the picture stored under it in the document. That goes on until
 * animateclear deletes the movies.
 */
#include "Forum/CInputTextEdit.h"

#include "common/CommonFun.h"
#include "common/log/Log.h"
#include "controls/CMenuEx.h"
#include "feed/HtmlScanner.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMovie>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

const QString ctrlEnter = QStringLiteral("Ctrl+Enter");

/// Mention chips and previews are pictures of the draft itself, not something to copy elsewhere.
bool isDraftPicture(const QString& source)
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    const QString absolute = QFileInfo(source).absoluteFilePath();
    const QString name = QFileInfo(source).fileName();
    // Rebuilding the path from the folder and the bare file name matches only files directly
    // inside: metion/a.png is a draft picture, metion/sub/a.png is not.
    for (const char* folder : {"/metion/", "/Preview/"}) {
        if (absolute == QFileInfo(dataLocation + folder + name).absoluteFilePath())
            return true;
    }
    return false;
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

CInputTextEdit::CInputTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // Filtering itself lets the editor see a key before QTextEdit acts on it.
    installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

void CInputTextEdit::addAnimation(const QUrl& url, const QString& fileName)
{
    logDebug("entry fun CInputTextEdit::addAnimation(const QUrl& url, const QString& fileName)");
    // The map is keyed by movie, so the URL is searched among the values. A URL that already plays
    // keeps its first file, whatever file name comes now.
    if (std::find(m_animations.cbegin(), m_animations.cend(), url) == m_animations.cend()) {
        auto* const movie = new QMovie(this);
        movie->setFileName(fileName);
        movie->setCacheMode(QMovie::CacheNone);
        // Has to precede start, which reports the first frame at once; animate would otherwise
        // find no URL for the movie.
        m_animations.insert(movie, url);
        connect(movie, &QMovie::frameChanged, this, &CInputTextEdit::animate);
        movie->start();
    }
    logDebug("exit fun CInputTextEdit::addAnimation(const QUrl& url, const QString& fileName)");
}

void CInputTextEdit::animate(int)
{
    // The movie is known only as the signal's sender, so a direct call does nothing.
    auto* const movie = qobject_cast<QMovie*>(sender());
    if (!movie)
        return;
    document()->addResource(QTextDocument::ImageResource, m_animations.value(movie), movie->currentPixmap());
    // Laying the document out again is what repaints every picture of that URL.
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
}

void CInputTextEdit::animateclear()
{
    logInfo("enter CInputTextEdit::animateclear()");
    // keys() is a copy, so the loop does not depend on the map, whose keys dangle until it is
    // cleared below.
    for (QMovie* const movie : m_animations.keys()) {
        movie->stop();
        delete movie;
    }
    m_animations.clear();
    logInfo("exist CInputTextEdit::animateclear()");
}

// Clearing the text also drops the undo history. The movies have to go as well, or they would keep
// adding frames to a document that no longer shows them.
void CInputTextEdit::slot_clear()
{
    clear();
    animateclear();
}

// Returning true swallows the event. Only a handled Return key does that; everything else goes on
// to QTextEdit, input method events possibly changed.
bool CInputTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        filterInputMethod(*static_cast<QInputMethodEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (filterReturnKey(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Wheel:
        setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    return QTextEdit::eventFilter(watched, event);
}

void CInputTextEdit::filterInputMethod(QInputMethodEvent& event)
{
    // Text committed while the editor lacks focus is dropped by changing the event in place, and
    // is then reported as empty too.
    if (!hasFocus())
        event.setCommitString({});
    if (event.commitString().isEmpty())
        emit signal_commitStrIsEmpty();
}

/// True when the key has been dealt with.
bool CInputTextEdit::filterReturnKey(const QKeyEvent& key)
{
    if (!isEnter(key))
        return false;
    QString sendKey = CommonFun::getSendMsgFastkey();
    if (sendKey.isEmpty())
        sendKey = ctrlEnter;
    // With this setting Ctrl+Return sends, even with Shift held as well, while Return without Ctrl
    // is left to the editor and starts a paragraph.
    if (sendKey == ctrlEnter) {
        if (!key.modifiers().testFlag(Qt::ControlModifier))
            return false;
        emit signal_send();
        return true;
    }
    // Nothing is sent by key then, and every Return only starts a paragraph.
    QKeyEvent plainReturn(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Calling the handler directly bypasses the event filter, which would otherwise catch this key
    // again.
    QTextEdit::keyPressEvent(&plainReturn);
    return true;
}

bool CInputTextEdit::isSelectionCopyable() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return false;
    const QString html = cursor.selection().toHtml();
    HtmlScanner scanner(html);
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (token.opens("img") && !isDraftPicture(token.attribute("src").value_or(QString())))
            return true;
    }
    // Each picture stands in the selected text as one replacement character. A mention chip alone
    // leaves nothing, so it cannot be copied; a chip followed by "hi" leaves "hi" and can.
    return !cursor.selectedText().remove(QChar::ObjectReplacementCharacter).isEmpty();
}

void CInputTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    logDebug("entry fun CInputTextEdit::contextMenuEvent(QContextMenuEvent *e)");
    const bool copyable = isSelectionCopyable();
    const QMimeData* const clipboard = QGuiApplication::clipboard()->mimeData();
    const bool pastable = clipboard && (clipboard->hasText() || clipboard->hasHtml() || clipboard->hasImage());
    const bool hasText = !document()->isEmpty();

    CMenuEx menu(this);
    menu.setMenuStyle(CMenuEx::TextOnly);
    QAction* const cutAction = menu.addAction(QObject::tr("cut"), this, &QTextEdit::cut, QKeySequence::Cut);
    cutAction->setEnabled(copyable);
    QAction* const copyAction = menu.addAction(QObject::tr("duplicate"), this, &QTextEdit::copy, QKeySequence::Copy);
    copyAction->setEnabled(copyable);
    // Unlike cut and copy, paste does not act on the editor; it only tells the owner.
    menu.addAction(QObject::tr("paste"), this, &CInputTextEdit::signal_paste)->setEnabled(pastable);
    menu.addAction(QObject::tr("clear"), this, &CInputTextEdit::slot_clear)->setEnabled(hasText);
    menu.addSeparator();
    menu.addAction(QObject::tr("allSelect"), this, &QTextEdit::selectAll, QKeySequence::SelectAll)->setEnabled(hasText);
    menu.setContentsMargins(2, 2, 2, 2);
    menu.exec(event->globalPos());
    logDebug("exit fun CInputTextEdit::contextMenuEvent(QContextMenuEvent *e)");
}

// Both pasting and dropping in QTextEdit insert through this method, so leaving it empty is what
// lets dropEvent call the base class without text appearing.
void CInputTextEdit::insertFromMimeData(const QMimeData*) {}

void CInputTextEdit::dropEvent(QDropEvent* event)
{
    // Lets the base class finish the drag first. It may accept the event, which is why the
    // refusals below reset that afterwards.
    QTextEdit::dropEvent(event);
    const QMimeData* const content = event->mimeData();
    if (content->hasFormat(QStringLiteral("application/KorvelIMZEVRA"))
        || content->hasFormat(QStringLiteral("application/x-qt-image"))) {
        event->setAccepted(false);
        return;
    }
    if (content->hasFormat(QStringLiteral("text/uri-list")) && content->text().contains("metion://urllink//")) {
        event->setAccepted(false);
        return;
    }
    // HTML takes precedence: content that also carries URLs is reported once here, and its files
    // are not sent.
    if (content->hasHtml()) {
        emit signal_acceptDrop(content->html(), content->text());
        return;
    }
    for (const QUrl& url : content->urls()) {
        // A local file's URL names its path here without the drive letter that follows the slashes elsewhere.
        const QString path =
            url.isLocalFile() ? url.toLocalFile()
                              : QUrl::fromPercentEncoding(url.toString().remove(QStringLiteral("file:///")).toUtf8());
        // Folders and missing files are skipped; each remaining file gets its own signal.
        if (!path.isNull() && QFileInfo(path).isFile())
            emit signal_sendFile(path);
    }
}

#include "moc_CInputTextEdit.cpp"
