/*
 * Checks that sizes, fonts and style sheets are scaled exactly once. main sets the font DPI before
 * the application starts, initTestCase confirms the resulting factor of 2, and the expected
 * numbers in the tests rest on it.
 */
#include "common/Dpi.h"
#include "controls/BaseDialogEx.h"
#include "controls/CIconButtonEx.h"
#include "controls/CLineEditEx.h"
#include "controls/CMenuEx.h"
#include "controls/ComboboxEx.h"
#include "controls/ControlTesting.h"
#include "controls/ErrorMessage.h"
#include "controls/ListvDelegate.h"
#include "controls/StyleSheets.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QScrollBar>
#include <QSignalSpy>

/// Runs at a scale factor of 2.
class ScaledControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestHost::instance();
        // A failure here keeps QTest from running the other tests, whose numbers would all be
        // wrong at another factor.
        QCOMPARE(currentDpiScaleFactor(), 2.0);
    }

    void styleSheetsAreFilledAndScaled()
    {
        const QString sheet = loadStyleSheet("controls/ListV", {{"border", "#102030"}});
        QVERIFY2(sheet.contains("2px solid #102030"), qPrintable(sheet));
        QVERIFY(CMenuEx().styleSheet().contains("height:60px; padding-left:30px"));
        QVERIFY(CLineEditEx().styleSheet().contains("height:60px; padding-left:30px"));

        // Has to come before the call that warns; the test also fails if the warning is missing.
        // The sheet is still returned, with its border left at 1px.
        QTest::ignoreMessage(QtWarningMsg, "The style sheet controls/ListV has no value for @border@");
        QVERIFY(loadUnscaledStyleSheet("controls/ListV").contains("1px solid"));
    }

    void promptIsScaledOnceHoweverOftenItOpens()
    {
        BaseDialogEx dialog;
        // 576 x 316 is twice the 288 x 158 of an unscaled prompt; scaling again on the second
        // opening would give 1152 x 632.
        dialog.open();
        dialog.close();
        dialog.open();
        QCOMPARE(dialog.size(), QSize(576, 316));
        QCOMPARE(child(dialog, "m_btnOk")->size(), QSize(140, 60));
        QCOMPARE(child(dialog, "titleLabel")->font().pixelSize(), 28);
    }

    void messageBoxScalesWhatNoLayoutPlaces()
    {
        ErrorMessage dialog("", "");
        dialog.show();
        QCOMPARE(dialog.size(), QSize(576, 316));
        QCOMPARE(child(dialog, "AddLineEdit")->geometry(), QRect(60, 40, 472, 60));
        QCOMPARE(child(dialog, "label_8")->font().pixelSize(), 24);
    }

    void comboArrowIsNotScaledAgainWithItsForm()
    {
        ComboboxEx box;
        // Stands for a form that scales its children. The arrow must stay at 40 instead of growing
        // to 80.
        dpiScaleWidget(&box);
        QCOMPARE(child<CIconButtonEx>(box)->size(), QSize(40, 40));
    }

    void longListHasTheThinScrollBar()
    {
        ComboboxEx box;
        box.setScrollBarShown(true);
        QCOMPARE(box.view()->verticalScrollBar()->sizeHint().width(), 12);
    }

    void editGlyphOverTheReplyTextOnlyEdits()
    {
        ListV list;
        list.setListKind(ListV::ReplyList);
        list.addItem("busy", ListV::ReplyTextRole);
        list.show();
        QSignalSpy picks(&list, &ListV::signal_pressTextArea);
        QSignalSpy edits(&list, &ListV::signal_pressEditArea);

        const auto areas = ListvDelegate::areasOf(list.visualRect(list.model()->index(0, 0)));
        const QRect overlap = areas.editGlyph & areas.replyText;
        // Without an overlap the click would prove nothing. Where both areas claim the point, the
        // edit glyph wins and the reply is not picked.
        QVERIFY(!overlap.isEmpty());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, overlap.center());
        QVERIFY(picks.isEmpty());
        QCOMPARE(edits.size(), 1);
    }
};

int main(int argc, char** argv)
{
    // 192 is twice the usual 96 DPI. Qt reads the variable while the application starts, so it
    // must be set before runTest.
    qputenv("QT_FONT_DPI", "192");
    return runTest<ScaledControlsTest>(argc, argv);
}

#include "ScaledControlsTest.moc"
