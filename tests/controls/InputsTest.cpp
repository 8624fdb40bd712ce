/*
 * Checks the line edits, the text box, the menus and the label with real key presses, pastes and
 * clicks. The clipboard and the theme are shared by the whole process: tests fill the clipboard
 * before they rely on it, and cleanup puts the skin back after each test. Menu tests go through
 * openContextMenu and choose, which need a shown window and address entries by position. Signal
 * spies are mostly created after the set-up, so that they count only what the user's action
 * causes.
 */
#include "controls/CIconButtonEx.h"
#include "controls/CLineEditEx.h"
#include "controls/CMenuEx.h"
#include "controls/CSearchLineEditEx.h"
#include "controls/CTextEditEx.h"
#include "controls/ControlTesting.h"
#include "controls/LengthLimiter.h"
#include "controls/MyLabel.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

/// Right-clicks through the window system's event path, which turns the press into the menu request.
QMenu* openContextMenu(QWidget* target)
{
    // Needs a shown window, because windowHandle() is null before that. The result is null when no
    // popup opened or the popup is not a QMenu.
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, QPoint(5, 5)));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Keeps the menu's order, so comparing the list also checks the sequence of the entries.
QStringList enabledEntries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isEnabled())
            texts << action->text();
    }
    return texts;
}

// The index counts disabled entries too, unlike the list from enabledEntries: in the text edit's
// menu "paste" is entry 2 even when it is the only one enabled.
void choose(QMenu* menu, int entry, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(menu, button, {}, menu->actionGeometry(menu->actions().at(entry)).center());
}

} // namespace

class InputsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }
    void cleanup() { restoreDefaultSkin(); }

    void pastingOverTheLimitDropsTheEndOfWhatWasPasted_data()
    {
        // A bar marks the cursor. The limit is 6 display units.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("fits exactly") << "ab|c"
                                      << "123"
                                      << "ab123|c";
        QTest::newRow("one too many") << "ab|c"
                                      << "1234"
                                      << "ab123|c";
        // There is room for three characters at the front. The end of the pasted text gives way,
        // never the old text to the right of the cursor.
        QTest::newRow("several too many") << "|abc"
                                          << "123456"
                                          << "123|abc";
        // Six of six units are taken, so nothing is inserted and the cursor stays.
        QTest::newRow("no room") << "abc|def"
                                 << "中"
                                 << "abc|def";
        // Wide characters count two units: "a一二" takes 5, and the one unit left is too little for
        // another.
        QTest::newRow("wide characters") << "a|"
                                         << "一二三四"
                                         << "a一二|";
        // Each emoji is a surrogate pair in a QString. The second does not fit and must go as a
        // whole, without leaving half a pair behind.
        QTest::newRow("half a pair") << "abc|"
                                     << "😀😀"
                                     << "abc😀|";
    }

    void pastingOverTheLimitDropsTheEndOfWhatWasPasted()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        // The bar's index is the cursor position once the bar is removed: "ab|c" becomes "abc"
        // with the cursor at 2.
        const int cursor = before.indexOf('|');
        before.remove('|');

        CLineEditEx line;
        line.setMaxWidth(6);
        line.setText(before);
        line.setCursorPosition(cursor);
        QSignalSpy changes(&line, &CLineEditEx::textChanged);
        paste(line.lineEdit(), pasted);
        QTEST(line.text().insert(line.cursorPosition(), '|'), "after");
        // One signal per paste, carrying the final text, so no receiver ever sees the text that
        // was too long. This holds for the row without room as well.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0], line.text());

        QTextEdit box;
        (new LengthLimiter(&box))->setLimit(6, LengthLimiter::Unit::DisplayUnits);
        box.setPlainText(before);
        // setPlainText leaves the cursor at the start, so it is walked to its place.
        for (int step = 0; step < cursor; ++step)
            QTest::keyClick(&box, Qt::Key_Right);
        paste(&box, pasted);
        QTEST(box.toPlainText().insert(box.textCursor().position(), '|'), "after");
        // Pasting and cutting must form a single undo step; otherwise one undo would uncover an
        // intermediate text.
        box.undo();
        QCOMPARE(box.toPlainText(), before);
    }

    void limitHoldsForReplacedAndExistingText()
    {
        CSearchLineEditEx edit;
        // This limit counts characters, not display units, so three wide ones fit into 3. What
        // remains begins at the cursor, position 1, not at the start of the text.
        edit.setText("一二三四五六");
        edit.setCursorPosition(1);
        edit.setMaxLength(3);
        QCOMPARE(edit.text(), "二三四");

        // The selection is about to be replaced and does not use up room: three of the five digits
        // fit. The line is then full and refuses a typed character.
        edit.selectAll();
        paste(edit.lineEdit(), "12345");
        QCOMPARE(edit.text(), "123");
        typeText(edit.lineEdit(), "四");
        QCOMPARE(edit.text(), "123");
    }

    void lineEditReportsFocusAndItsDeleteButton()
    {
        CLineEditEx edit;
        edit.setDeleteButtonVisible(true);
        edit.enableDeleteButton();
        // Outer blanks are dropped and the line break inside becomes a blank.
        edit.setText(" a\nb ");
        QCOMPARE(edit.text(), "a b");
        QSignalSpy changes(&edit, &CLineEditEx::textChanged);
        QSignalSpy focusLosses(&edit, &CLineEditEx::signal_foucsout);
        QSignalSpy deletions(&edit, &CLineEditEx::signal_delete);

        QVERIFY(showAndActivate(edit));
        edit.setFocus();
        // Showing and focusing the edit emits textChanged once, although the text is the same.
        QCOMPARE(changes.size(), 1);
        edit.selectAll();
        paste(edit.lineEdit(), "");
        QCOMPARE(edit.text(), "a b");

        clickButton(*child<CIconButtonEx>(edit));
        QCOMPARE(deletions.size(), 1);
        edit.clearFocus();
        QCOMPARE(focusLosses.size(), 1);
    }

    void lineEditTakesANewSkinAtTheNextHover()
    {
        CLineEditEx edit;
        // The edit was built with the old skin and keeps painting it; the new colour appears only
        // after the hover event below, which is sent by hand to the inner line edit.
        CommonFun::themeData()->setField53("#102030");
        QCOMPARE(colorAt(edit, 50, 15), "#ffffff");
        QHoverEvent enter(QEvent::HoverEnter, {5, 5}, {-1, -1});
        QApplication::sendEvent(edit.lineEdit(), &enter);
        QCOMPARE(colorAt(edit, 50, 15), "#102030");
    }

    void placeholderIsPalerThanTypedText()
    {
        CSearchLineEditEx edit;
        edit.show();
        QCOMPARE(edit.lineEdit()->palette().placeholderText().color().name(), "#999999");
        QTest::keyClicks(edit.lineEdit(), "a");
        QCOMPARE(edit.lineEdit()->palette().text().color().name(), "#333333");
        edit.clear();
        QCOMPARE(edit.lineEdit()->palette().placeholderText().color().name(), "#999999");
    }

    void standardMenuOfALineEditIsIndented()
    {
        CLineEditEx edit;
        // The sheet is unscaled here; at a scale factor of 2 ScaledControlsTest expects 30px.
        QVERIFY(edit.styleSheet().contains("padding-left:15px"));
    }

    void searchGlyphTurnsIntoAClearButton()
    {
        CSearchLineEditEx search;
        auto* glyph = child<QLabel>(search);
        QVERIFY(glyph->isHidden());
        search.enableSearchButton(true);
        QVERIFY(showAndActivate(search));
        QSignalSpy changes(&search, &CSearchLineEditEx::textChanged);

        QTest::keyClicks(search.lineEdit(), "a");
        QCOMPARE(glyph->text(), "\uE62C");
        QTest::mouseClick(glyph, Qt::LeftButton);
        QCOMPARE(glyph->text(), "\uE629");
        // One change comes from typing "a" and one from clicking the glyph, which empties the
        // line.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last()[0], "");

        search.setText("again");
        search.clearFocus();
        // Regaining focus by mouse selects the whole text. The check waits, as the selection may
        // follow the focus event with a delay.
        search.lineEdit()->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(search.lineEdit()->selectedText(), "again");

        changes.clear();
        // No signal may be emitted, yet the glyph must still return to its look for an empty line.
        search.clearSilently();
        QVERIFY(changes.isEmpty());
        QCOMPARE(glyph->text(), "\uE629");
    }

    void menuIsDeafToTheRightButton()
    {
        CMenuEx menu;
        QSignalSpy triggers(menu.addAction("entry"), &QAction::triggered);
        // popup returns at once, so the clicks can follow directly. The right button must neither
        // trigger the entry nor close the menu.
        menu.popup({100, 100});
        choose(&menu, 0, Qt::RightButton);
        QVERIFY(triggers.isEmpty() && menu.isVisible());
        choose(&menu, 0);
        QVERIFY(triggers.size() == 1 && !menu.isVisible());
    }

    void textEditMenuOffersWhatCanBeDone()
    {
        CTextEditEx edit;
        QVERIFY(showAndActivate(edit));
        QApplication::clipboard()->setText("words");

        // The edit is empty and the clipboard is filled, so pasting is all that can be done. Entry
        // 2 pastes the words and entry 4 of the next menu selects them.
        QMenu* menu = openContextMenu(edit.viewport());
        QCOMPARE(enabledEntries(menu), QStringList{"paste"});
        choose(menu, 2);
        choose(openContextMenu(edit.viewport()), 4);
        QCOMPARE(edit.textCursor().selectedText(), "words");

        QApplication::clipboard()->clear();
        menu = openContextMenu(edit.viewport());
        QCOMPARE(enabledEntries(menu), (QStringList{"cut", "duplicate", "clear", "allSelect"}));
        // Cutting refills the clipboard cleared above, which is why "paste" is enabled again in
        // the last menu.
        choose(menu, 0);
        QCOMPARE(QApplication::clipboard()->text(), "words");

        // With only an image selected, "cut" and "duplicate" are disabled. Pasting now just emits
        // the signal and inserts nothing.
        edit.textCursor().insertImage(QImage(4, 4, QImage::Format_RGB32));
        edit.selectAll();
        edit.setPasteEmitsSignal(true);
        QSignalSpy pastes(&edit, &CTextEditEx::signal_paste);
        menu = openContextMenu(edit.viewport());
        QCOMPARE(enabledEntries(menu), (QStringList{"paste", "clear", "allSelect"}));
        choose(menu, 2);
        QCOMPARE(pastes.size(), 1);
        QVERIFY(!edit.toPlainText().contains("words"));
        // The menus must not pile up as children of the edit; waiting gives their deletion time to
        // happen.
        QTRY_VERIFY(!edit.findChild<QMenu*>());
    }

    void labelKeepsItsSelectionForItsMenu()
    {
        MyLabel label;
        label.setText("<b>plain</b>");
        QVERIFY(showAndActivate(label));
        label.setFocus();

        QMenu* menu = openContextMenu(&label);
        QCOMPARE(enabledEntries(menu), QStringList{"selectAll"});
        choose(menu, 1);
        // Unlike the text edit, the label reuses one menu, so the pointer stays valid for the next
        // choice. Its selection survives the menu opening and is lost only with clearFocus.
        QCOMPARE(openContextMenu(&label), menu);
        choose(menu, 0);
        // The copy holds the tags themselves, not just the word between them.
        QCOMPARE(QApplication::clipboard()->text(), "<b>plain</b>");

        label.clearFocus();
        QVERIFY(!label.hasSelectedText());
    }

    void splitsIntoLinesWithoutATrailingBreak()
    {
        // Lengths that are exact multiples of 5 are the edge case: a break stands only between two
        // pieces, and the eleventh character gets a line of its own.
        QCOMPARE(MyLabel::splitIntoLines("12345", 5), "12345");
        QCOMPARE(MyLabel::splitIntoLines("1234567890", 5), "12345\n67890");
        QCOMPARE(MyLabel::splitIntoLines("1234567890a", 5), "12345\n67890\na");
    }
};

MURMEL_TEST_MAIN(InputsTest)
#include "InputsTest.moc"
