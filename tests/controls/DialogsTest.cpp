/*
 * Plays a user against modal dialogs, popups and the blur list, then checks result codes, signals,
 * texts, sizes and positions. The modal tests share one shape: whenRunning queues a lambda, and
 * the blocking call after it starts the event loop in which the lambda runs, so the queueing has
 * to come first. The lambda must end with the dialog hidden, or whenRunning hides it and fails the
 * test. perform translates step names into keys and clicks, while drag works on the native window.
 * Several tests show one dialog repeatedly, and there the order of the runs is part of what is
 * checked.
 */
#include "controls/BaseDialogEx.h"
#include "controls/CLineEditEx.h"
#include "controls/ControlTesting.h"
#include "controls/ErrorMessage.h"
#include "controls/PopupWindow.h"
#include "controls/PushButtonEx.h"
#include "controls/WindowNotifier.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWindow>

namespace {

// 63 sets the six lowest bits. Tests that pass 6 set only bits 1 and 2, which leaves the OK button
// and btnClose in view.
constexpr int allButtons = 63;

/// Presses the keys and clicks the controls that the steps name.
void perform(QWidget& dialog, const QStringList& steps)
{
    for (const QString& step : steps) {
        // "Escape", "Return" and "tick" are reserved words; any other step is the object name of a
        // wrapped button, and an unknown name ends the program through qFatal in child. The tick
        // is aimed near the left edge because the middle of a wide check box may lie beyond its
        // label, where a click does nothing.
        if (step == "Escape" || step == "Return")
            QTest::keyClick(&dialog, step == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        else if (step == "tick")
            QTest::mouseClick(child<QCheckBox>(dialog), Qt::LeftButton, {}, {5, 8});
        else
            clickButton(*child(dialog, qPrintable(step)));
    }
}

QString labelText(const QWidget& dialog, const char* name)
{
    return child<QLabel>(dialog, name)->text();
}

/// Drags through the window system's event path, from a point of the window.
void drag(QWidget& window, Qt::MouseButton button, const QPoint& from, const QPoint& distance)
{
    // Positions are relative to the window, so it must already have a native handle. The release
    // uses the starting point again: once a window has followed the pointer by (30, 10), the
    // pointer's local position (130, 30) has become (100, 20), where it was pressed.
    QTest::mousePress(window.windowHandle(), button, {}, from);
    QTest::mouseMove(window.windowHandle(), from + distance);
    QTest::mouseRelease(window.windowHandle(), button, {}, from);
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    // Ticking the box turns the 1 of OK into 3, but a cancelled prompt gives 0 even when ticked.
    // Ignore and Escape emit none of the three signals, so their rows expect an empty text.
    void promptResultTellsHowItEnded_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("signal");
        QTest::newRow("OK") << QStringList{"m_btnOk"} << 1 << "ok";
        QTest::newRow("Return") << QStringList{"Return"} << 1 << "ok";
        QTest::newRow("ignore") << QStringList{"m_btnIgnore"} << 2 << "";
        QTest::newRow("ticked") << QStringList{"tick", "m_btnOk"} << 3 << "ok";
        QTest::newRow("cancel") << QStringList{"tick", "m_btnCancle"} << 0 << "cancel";
        QTest::newRow("close glyph") << QStringList{"btnClose"} << 0 << "close";
        QTest::newRow("Escape") << QStringList{"Escape"} << 0 << "";
    }

    void promptResultTellsHowItEnded()
    {
        QFETCH(QStringList, steps);
        // On the heap because the dialog deletes itself after closing; on the stack it would be
        // destroyed twice. The QPointer turns null when that happens.
        const QPointer dialog = new BaseDialogEx(nullptr, "title", "text", 180, allButtons, 0);
        dialog->setDeleteOnClose(true);
        QString emitted;
        // The names are appended, not assigned, so an extra signal shows up as well: OK followed
        // by close would give "okclose".
        connect(dialog, &BaseDialogEx::signal_OkBtnClicked, [&] { emitted += "ok"; });
        connect(dialog, &BaseDialogEx::signal_CancleBtnClicked, [&] { emitted += "cancel"; });
        connect(dialog, &BaseDialogEx::signal_CloseBtnClicked, [&] { emitted += "close"; });

        whenRunning(*dialog, [&] { perform(*dialog, steps); });
        QTEST(dialog->execDialog(), "result");
        QTEST(emitted, "signal");
        // Keeps processing events for a while, since the deletion may arrive only through the
        // event loop.
        QTRY_VERIFY(!dialog);
    }

    void promptShowsOnlyTheFlaggedControls()
    {
        BaseDialogEx dialog(nullptr, "title", "text", 180, 6, 0);
        // Ticked in code although the flags hide the box: the result must still be 1, not the 3 of
        // a visible ticked box.
        child<QCheckBox>(dialog)->setChecked(true);
        // A failing check returns from this lambda only. whenRunning then finds the dialog open
        // and hides it, which ends exec, so a failure cannot hang the test.
        whenRunning(dialog, [&] {
            for (const char* name : {"btnMin", "m_btnCancle", "m_btnIgnore", "m_checkBox"})
                QVERIFY2(!child(dialog, name)->isVisible(), name);
            QVERIFY(child(dialog, "btnClose")->isVisible());
            QCOMPARE(colorAt(*child(dialog, "m_btnOk"), 4, 4), "#ffffff");
            perform(dialog, {"m_btnOk"});
        });
        QCOMPARE(dialog.exec(), 1);
    }

    void inputPagesReturnWhatWasTyped()
    {
        BaseDialogEx line(nullptr, "title", "name", BaseDialogEx::LineInputPage, allButtons, 0);
        line.setEditText("replaced");
        // Seventeen characters are typed and sixteen come back without "replaced", which proves
        // both the limit and that typing overwrites the preset text.
        whenRunning(line, [&] {
            typeText(line.focusWidget(), QString(17, u'名'));
            QTest::keyClick(line.focusWidget(), Qt::Key_Return);
        });
        line.exec();
        QCOMPARE(line.editText(), QString(16, u'名'));

        BaseDialogEx lines(nullptr, "title", "reply", BaseDialogEx::TextInputPage, allButtons, 0);
        // Here Return breaks the line ("\r" comes back as "\n") instead of closing the dialog, so
        // the OK button has to end it.
        whenRunning(lines, [&] {
            QTest::keyClicks(lines.focusWidget(), "one\rtwo");
            QCOMPARE(child(lines, "backWidget")->size(), QSize(243, 328));
            perform(lines, {"m_btnOk"});
        });
        lines.exec();
        QCOMPARE(lines.editText(), "one\ntwo");
    }

    void promptIsNeverLowerThanOneLine()
    {
        BaseDialogEx dialog(nullptr, "title", "short", 180, 6, 0);
        // Three lines give a height of 198 and the fitted short text 158; the 40 between them are
        // the two lines that went.
        dialog.setContentLines(3);
        QCOMPARE(dialog.size(), QSize(288, 198));
        dialog.fitContentHeight();
        QCOMPARE(dialog.size(), QSize(288, 158));
    }

    void copyLinkPutsTheAddressOnTheClipboard()
    {
        BaseDialogEx dialog;
        dialog.setMailAddress("help@murmel.invalid");
        // The signal is emitted directly, so no link has to be hit with the mouse. Blanks and a
        // line break inside the link must not keep it from being recognised.
        emit child<QLabel>(dialog, "m_labContent")->linkActivated(" http://co\npy ");
        QCOMPARE(QApplication::clipboard()->text(), "help@murmel.invalid");
        QCOMPARE(labelText(dialog, "m_labContent"), "copymailAddressSuccess");
    }

    void acceptedTellsOfTheLastShowOnly()
    {
        ErrorMessage dialog("yes", "no");
        const auto ask = [&](const QString& answer) {
            whenRunning(dialog, [&] { perform(dialog, {answer}); });
            dialog.showTitledMessage("title", "question");
            return dialog.accepted;
        };
        // Every refusal follows an acceptance, so a flag left over from the previous show would be
        // noticed. result() is 0 even after accepting, which makes accepted the only way to tell
        // the answers apart.
        for (const char* refusal : {"Escape", "closeBtn", "btnClose"}) {
            QVERIFY(ask("acceptBtn"));
            QCOMPARE(dialog.result(), 0);
            QVERIFY2(!ask(refusal), refusal);
        }
        QVERIFY(ask("Return"));

        // The Return before this left accepted true. A message has just the one button, and
        // closing it must reset the flag.
        whenRunning(dialog, [&] {
            QVERIFY(!child(dialog, "acceptBtn")->isVisible());
            QCOMPARE(child<PushButtonEx>(dialog, "closeBtn")->text(), "sure");
            perform(dialog, {"Return"});
        });
        dialog.showMessage("title", "message");
        QVERIFY(!dialog.accepted);

        // Accepting an empty tag shows the error and keeps the dialog open, so Escape is needed to
        // end the run.
        whenRunning(dialog, [&] {
            perform(dialog, {"acceptBtn"});
            QVERIFY(child(dialog, "lblerror")->isVisible());
            perform(dialog, {"Escape"});
        });
        dialog.showTagInput("empty tag");
        QVERIFY(!dialog.accepted);
    }

    void tagNeedsTextAndHoldsFourteenUnits()
    {
        ErrorMessage dialog("yes", "no");
        auto* accept = child<PushButtonEx>(dialog, "acceptBtn");
        whenRunning(dialog, [&] {
            QTest::keyClicks(dialog.focusWidget(), " ");
            QVERIFY(!accept->isButtonEnabled());
            // The paste goes to the button inside closeBtn and still lands in the line edit,
            // without the blank typed before. Eight wide characters take 16 units; seven fill the
            // 14 allowed.
            paste(child<QPushButton>(*child(dialog, "closeBtn")), "一二三四五六七八");
            QCOMPARE(child<CLineEditEx>(dialog, "AddLineEdit")->text(), "一二三四五六七");
            // Selecting everything first frees all 14 units, so the 26 letters are cut after "n".
            QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
            paste(dialog.focusWidget(), "abcdefghijklmnopqrstuvwxyz");
            clickButton(*accept);
        });
        QCOMPARE(dialog.showTagInput("tag"), "abcdefghijklmn");
        QVERIFY(dialog.accepted);
    }

    void autoReplyAndGroupNameComeBackTrimmed()
    {
        ErrorMessage dialog("yes", "no");
        whenRunning(dialog, [&] {
            typeText(dialog.focusWidget(), "一二");
            perform(dialog, {"acceptBtn"});
        });
        // Of the two typed characters only the first finds room after the 98 preset ones, and the
        // leading blanks are gone: 99 characters come back.
        QCOMPARE(dialog.showAutoReplyInput("reply", "  " + QString(98, u'忙')), QString(98, u'忙') + "一");

        // The "\r" at the end confirms the dialog, so no further step is needed.
        whenRunning(dialog, [&] { QTest::keyClicks(dialog.focusWidget(), " team \r"); });
        QCOMPARE(dialog.showGroupNameInput("group"), "team");
        QVERIFY(dialog.accepted);
    }

    void languageChangeKeepsTheCallersPageAndTexts()
    {
        ErrorMessage dialog("yes", "no");
        // This call does not block, so it needs no whenRunning. It leaves another page and title
        // behind, which the language change below must not bring back; the button texts set next
        // must survive it too.
        dialog.showHotKeyConflict("hot key", ErrorMessage::BothHotKeys);
        dialog.close();
        dialog.setButtonTexts("delete", "keep");
        whenRunning(dialog, [&] {
            sendEvent(&dialog, QEvent::LanguageChange);
            QVERIFY(child(dialog, "msgLabel")->isVisible());
            QCOMPARE(labelText(dialog, "titlelabel"), "title");
            QCOMPARE(child<PushButtonEx>(dialog, "closeBtn")->text(), "keep");
            dialog.close();
        });
        dialog.showTitledMessage("title", "question");
    }

    void hotKeyLinkAsksForTheSettings()
    {
        ErrorMessage dialog("", "");
        QSignalSpy requests(&dialog, &ErrorMessage::signal_OpenSysSetUi);
        dialog.showHotKeyConflict("title", ErrorMessage::ScreenCutHotKey);
        QCOMPARE(labelText(dialog, "label_8"), "yourScreenCutHotKeyUsedAndRevise");

        auto* link = child(dialog, "label_11");
        // mouseClick sends a press and a release only, so the pointer's arrival on the link is
        // sent by hand.
        sendEvent(link, QEvent::Enter);
        QTest::mouseClick(link, Qt::LeftButton, {}, {8, link->height() / 2});
        QCOMPARE(requests.size(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void leftButtonDragsADialogExceptByItsButtons()
    {
        BaseDialogEx dialog;
        dialog.move(100, 100);
        QVERIFY(showAndActivate(dialog));
        drag(dialog, Qt::RightButton, {100, 20}, {30, 10});
        // Followed, this drag would put the dialog at (0, 0); it has to stay at (100, 100).
        drag(dialog, Qt::LeftButton, {100, 20}, {-100, -100});
        QCOMPARE(dialog.pos(), QPoint(100, 100));

        drag(dialog, Qt::LeftButton, {100, 20}, {30, 10});
        // A move after the release must not continue the drag.
        QTest::mouseMove(dialog.windowHandle(), {120, 25});
        QCOMPARE(dialog.pos(), QPoint(130, 110));

        drag(dialog, Qt::LeftButton, child(dialog, "btnClose")->mapTo(&dialog, {5, 5}), {2, 2});
        QCOMPARE(dialog.pos(), QPoint(130, 110));
    }

    void popupTellsItsOpenerAndDeletesItself()
    {
        const QPointer titled = new PopupWindow;
        const QPointer atCaret = new PopupWindow(nullptr, PopupWindow::Kind::Inline);
        QSignalSpy closes(titled, &PopupWindow::signal_close);
        // Escape closes the titled popup only. The inline one stays shown until slot_close is
        // called, and both then delete themselves.
        for (PopupWindow* popup : {titled.data(), atCaret.data()}) {
            popup->activatePopup();
            popup->show();
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        QCOMPARE(closes.size(), 1);
        QVERIFY(!titled->isPopupShown() && atCaret->isPopupShown());
        atCaret->slot_close();
        QTRY_VERIFY(!titled && !atCaret);
    }

    void notifierListsWindowsEvenWithoutGlass()
    {
        auto* window = new QWidget;
        // Enabled twice on purpose: a single disable must take the window off the list, so calls
        // are not counted. Deleting a listed window must remove it as well.
        WindowNotifier::enableBlurForWidget(window);
        WindowNotifier::enableBlurForWidget(window);
        QVERIFY(!WindowNotifier::enableBlurBehindWindow(window, true));
        QVERIFY(!window->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(WindowNotifier::colorizationColor(), QApplication::palette().window().color());

        WindowNotifier::disableBlurForWidget(window);
        QVERIFY(!WindowNotifier::instance()->hasWidget(window));
        WindowNotifier::enableBlurForWidget(window);
        QVERIFY(WindowNotifier::instance()->hasWidget(window));
        delete window;
        QVERIFY(!WindowNotifier::instance()->hasWidget(window));
    }
};

MURMEL_TEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
