// The editor of a forum post's body: the send key, what it refuses to insert by itself, drops, moving emoticons
// and its context menu.
#include "Forum/CInputTextEdit.h"
#include "common/CommonFun.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMovie>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

/// Drags the data onto the editor's centre, drops it there and tells whether the editor took it.
bool drop(CInputTextEdit& editor, QMimeData& data)
{
    const QPoint centre = editor.viewport()->rect().center();
    // The application delivers a drop only to the widget that took the drag when it entered.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    // Ends the run, because a refused drag would otherwise look to the caller like a refused drop.
    if (!enter.isAccepted())
        qFatal("The editor refused the drag");
    QDropEvent event(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &event);
    return event.isAccepted();
}

// One plain colour, so that a test can recognise the picture by any pixel. The path is returned so
// that the call can stand as an argument.
QString pngFile(const QString& path, Qt::GlobalColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG"))
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

/// The menu's actions by text, with whether each is enabled, read while the menu is open.
QMap<QString, bool> contextMenuOf(CInputTextEdit& editor)
{
    QMap<QString, bool> actions;
    // The context of the timer: if no menu holds up this function, the guard dies on return and
    // cancels the call, which would otherwise write to a map that is gone.
    const QObject guard;
    // The open menu runs an event loop inside sendEvent, and the timer fires there. The close at
    // the end is what lets sendEvent return.
    QTimer::singleShot(0, &guard, [&actions] {
        auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the map stays empty, which the caller's comparison of the texts then
        // shows.
        if (!menu)
            return;
        for (const QAction* const action : menu->actions()) {
            // Separators would add an entry that is no choice of the user's.
            if (!action->isSeparator())
                actions.insert(action->text(), action->isEnabled());
        }
        menu->close();
    });
    // The scroll area hands a mouse's menu request to its viewport.
    const QPoint centre = editor.viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, editor.viewport()->mapToGlobal(centre));
    QApplication::sendEvent(editor.viewport(), &event);
    return actions;
}

} // namespace

// Each test builds its own editor. The temporary directory, the clipboard and the send key setting
// outlive a single test, so a test that depends on the clipboard or the setting sets it first.
class CInputTextEditTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        TestHost::instance();
        // The drop and emoticon tests write their files here and could not run without the
        // directory.
        QVERIFY(m_files.isValid());
    }

    void theSendKeyFollowsTheUsersSetting_data()
    {
        QTest::addColumn<QString>("setting");
        // Key and modifiers travel as plain ints, which need no registration as a test data type,
        // and are cast back for the key click.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");

        const int control = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Ctrl+Return with Ctrl+Enter") << "Ctrl+Enter" << int(Qt::Key_Return) << control << true;
        // Qt gives the keypad's Enter a key code other than that of Return, so it needs a row of
        // its own.
        QTest::newRow("Ctrl+Enter on the keypad") << "Ctrl+Enter" << int(Qt::Key_Enter) << control << true;
        QTest::newRow("Return alone with Ctrl+Enter") << "Ctrl+Enter" << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("no setting means Ctrl+Enter") << "" << int(Qt::Key_Return) << control << true;
        // Under the setting "Enter" the editor signals no send in any of these three rows, not
        // even for Return alone, and only breaks the line.
        QTest::newRow("Ctrl+Return with Enter") << "Enter" << int(Qt::Key_Return) << control << false;
        QTest::newRow("Shift+Return with Enter") << "Enter" << int(Qt::Key_Return) << shift << false;
        QTest::newRow("Return with Enter") << "Enter" << int(Qt::Key_Return) << 0 << false;
        // The misspelt setting is not treated like an empty one, which would make Ctrl+Return
        // send.
        QTest::newRow("the setting is case-sensitive") << "ctrl+enter" << int(Qt::Key_Return) << control << false;
    }

    void theSendKeyFollowsTheUsersSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        // Set before the editor exists, so it holds whether the editor reads it when built or at
        // the key press.
        CommonFun::setSendMsgFastkey(setting);

        CInputTextEdit editor;
        editor.setPlainText("ab");
        // setPlainText leaves the cursor at the start, where a line break would push "ab" into the
        // second block and fail the check of the first.
        editor.moveCursor(QTextCursor::End);
        QSignalSpy send(&editor, &CInputTextEdit::signal_send);
        QTest::keyClick(&editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(send.size(), sends ? 1 : 0);
        // A key that does not send starts a plain paragraph, whatever was held with it.
        QCOMPARE(editor.document()->blockCount(), sends ? 1 : 2);
        QCOMPARE(editor.document()->firstBlock().text(), QString("ab"));
        // The new, empty paragraph shows up in the plain text as a trailing line break.
        QCOMPARE(editor.toPlainText(), sends ? QString("ab") : QString("ab\n"));
    }

    void pastingInsertsNothingByItself()
    {
        // With text on the clipboard, an editor that stays empty shows a refusal and not a lack of
        // anything to paste.
        QApplication::clipboard()->setText("pasted");
        CInputTextEdit editor;
        QSignalSpy paste(&editor, &CInputTextEdit::signal_paste);
        // The two paste shortcuts and the slot are tried in turn, as each could reach the document
        // by a way of its own.
        QTest::keyClick(&editor, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        editor.paste();
        QCOMPARE(editor.toPlainText(), QString());
        // Only the context menu's paste is reported; the composer watches Ctrl+V itself.
        QCOMPARE(paste.size(), 0);
    }

    void dropsAreReportedOrRefused()
    {
        // A blank in one name and non-ASCII characters in the other must survive the way into a
        // URL and back to a path.
        const QString first = writeFile(m_files.filePath("one file.txt"), "1");
        const QString second = writeFile(m_files.filePath("第二.txt"), "2");
        CInputTextEdit editor;
        editor.resize(200, 100);
        QSignalSpy html(&editor, &CInputTextEdit::signal_acceptDrop);
        QSignalSpy files(&editor, &CInputTextEdit::signal_sendFile);

        QMimeData ownWindows;
        ownWindows.setData("application/KorvelIMZEVRA", "x");
        // HTML alone is reported, as the rich drop below shows, so here the other format has to
        // take precedence over it.
        ownWindows.setHtml("<b>own</b>");
        // The helper has already made sure that the drag was accepted, so false means that the
        // drop itself was turned down.
        QVERIFY(!drop(editor, ownWindows));
        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        picture.setHtml("<b>picture</b>");
        QVERIFY(!drop(editor, picture));
        QMimeData mention;
        mention.setUrls({QUrl::fromLocalFile(first)});
        // The URL names an existing file, which would be reported as one below; the text beside it
        // is what makes the difference.
        mention.setText("metion://urllink//10004|Su");
        QVERIFY(!drop(editor, mention));
        // Neither signal may have come from any of the three refused drops.
        QCOMPARE(html.size(), 0);
        QCOMPARE(files.size(), 0);

        QMimeData rich;
        rich.setHtml("<b>bold</b>");
        rich.setText("bold");
        drop(editor, rich);
        QCOMPARE(html.size(), 1);
        // Only the fragment is looked for, so other markup may surround it, while the plain text
        // has to match exactly.
        QVERIFY(html.first().at(0).toString().contains("<b>bold</b>"));
        QCOMPARE(html.first().at(1).toString(), QString("bold"));

        QMimeData twoFiles;
        // The missing file stands in the middle to show that it is skipped without stopping the
        // one after it: three URLs give two signals, in the order of the drop.
        twoFiles.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(m_files.filePath("missing.txt")),
                          QUrl::fromLocalFile(second)});
        drop(editor, twoFiles);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).at(0).toString(), first);
        QCOMPARE(files.at(1).at(0).toString(), second);
        // Even the reported drops leave the document alone; inserting is up to whoever receives
        // the signals.
        QCOMPARE(editor.toPlainText(), QString());
    }

    void anEmoticonMovesUnderOneMovieUntilCleared()
    {
        const QString file = pngFile(m_files.filePath("smile.png"), Qt::red);
        const QUrl url("/:smile:");
        CInputTextEdit editor;
        editor.textCursor().insertImage(url.toString());
        editor.addAnimation(url, file);
        // Added a second time on purpose: the same URL must not start a second movie. The movies
        // are counted as children of the editor.
        editor.addAnimation(url, file);
        QCOMPARE(editor.findChildren<QMovie*>().size(), 1);
        // Each frame becomes the picture that the document shows under the URL.
        QTRY_VERIFY(editor.document()->resource(QTextDocument::ImageResource, url).isValid());
        const QImage shown = editor.document()->resource(QTextDocument::ImageResource, url).value<QPixmap>().toImage();
        // The colour shows that the picture comes from the file and is not a placeholder.
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));

        // Another URL does get a movie of its own, so clearing has two to remove.
        editor.addAnimation(QUrl("/:cry:"), pngFile(m_files.filePath("cry.png"), Qt::blue));
        QCOMPARE(editor.findChildren<QMovie*>().size(), 2);
        editor.slot_clear();
        QCOMPARE(editor.toPlainText(), QString());
        // Waits, because the movies may go only when the event loop runs again, after slot_clear
        // has returned.
        QTRY_COMPARE(editor.findChildren<QMovie*>().size(), 0);
    }

    void anInputMethodCommitsOnlyIntoTheFocusedEditor()
    {
        CInputTextEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QSignalSpy empty(&editor, &CInputTextEdit::signal_commitStrIsEmpty);

        // A second window takes the activation and with it the focus from the editor.
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!editor.hasFocus());
        QInputMethodEvent unfocused;
        unfocused.setCommitString("lost");
        // Sent straight to the editor, since the usual delivery of input goes to the widget with
        // the focus.
        QApplication::sendEvent(&editor, &unfocused);
        QCOMPARE(editor.toPlainText(), QString());
        // The signal comes although the commit string was not empty: for an unfocused editor the
        // text is dropped and reported the same way.
        QCOMPARE(empty.size(), 1);

        editor.activateWindow();
        editor.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTRY_VERIFY(editor.hasFocus());
        QInputMethodEvent composed;
        composed.setCommitString("中文");
        QApplication::sendEvent(&editor, &composed);
        QCOMPARE(editor.toPlainText(), QString("中文"));
        // Still 1, so a commit that inserts text raises no signal.
        QCOMPARE(empty.size(), 1);
        // An event without a commit string raises the signal even with the focus, which makes the
        // count 2.
        QInputMethodEvent nothing;
        QApplication::sendEvent(&editor, &nothing);
        QCOMPARE(empty.size(), 2);
    }

    void theContextMenuOffersWhatTheSelectionAllows()
    {
        const QString mentions = QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/metion/";
        // The folder may not exist yet, and pngFile ends the run if it cannot write there.
        QVERIFY(QDir().mkpath(mentions));
        const QString chip = pngFile(mentions + "chip.png", Qt::green);
        // An empty clipboard is needed for paste to be disabled in the first menu.
        QApplication::clipboard()->clear();
        CInputTextEdit editor;
        editor.resize(200, 100);

        QMap<QString, bool> menu = contextMenuOf(editor);
        // The checks below use the places in this list: 0 cut, 1 duplicate, 2 paste, 3 clear, 4
        // allSelect.
        const QStringList texts{QObject::tr("cut"), QObject::tr("duplicate"), QObject::tr("paste"),
                                QObject::tr("clear"), QObject::tr("allSelect")};
        QStringList sortedTexts = texts;
        // The map returns its keys sorted, so the expected texts must be sorted too; the unsorted
        // list is kept for the lookups by place.
        sortedTexts.sort();
        QCOMPARE(menu.keys(), sortedTexts);
        QVERIFY(std::none_of(menu.cbegin(), menu.cend(), [](bool enabled) { return enabled; }));

        // A selection of nothing but mention chips is no content to cut or copy.
        editor.textCursor().insertImage(chip);
        editor.selectAll();
        menu = contextMenuOf(editor);
        QVERIFY(!menu.value(texts[0]));
        QVERIFY(!menu.value(texts[1]));
        // Clearing and selecting all need only some content, and a chip is enough for that.
        QVERIFY(menu.value(texts[3]));
        QVERIFY(menu.value(texts[4]));

        // The chip is still selected, so the word replaces it and the next selection holds text
        // alone.
        editor.textCursor().insertText("word");
        editor.selectAll();
        QApplication::clipboard()->setText("x");
        menu = contextMenuOf(editor);
        QVERIFY(menu.value(texts[0]));
        QVERIFY(menu.value(texts[1]));
        QVERIFY(menu.value(texts[2]));
    }
};

MURMEL_TEST_MAIN(CInputTextEditTest)
#include "CInputTextEditTest.moc"
