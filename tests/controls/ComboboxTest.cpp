/*
 * Drives a ComboboxEx with simulated clicks and keys and checks its rows, its text field, its
 * popup list and its signals. For each test, init makes a new box, shows it and connects its
 * signals to lambdas that append a line of text to m_signals. A test can therefore compare
 * content, number and order of the signals in one list. The private helpers turn row numbers into
 * viewport positions, so row clicks make sense only after the list has been opened, mostly through
 * opensFromField.
 */
#include "controls/CIconButtonEx.h"
#include "controls/ComboboxEx.h"
#include "controls/ControlTesting.h"
#include "controls/ListvDelegate.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QLineEdit>

#include <memory>

class ComboboxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void init()
    {
        m_box = std::make_unique<ComboboxEx>();
        // The fixture object lives through all tests, so lines left by the previous one have to
        // go.
        m_signals.clear();
        // Builds a recorder for one signal name. Taking a QVariant lets it serve both overloads:
        // row 0 gives "changed 0" and its text gives "changed week".
        const auto note = [this](const QString& name) {
            return [this, name](const QVariant& value) { m_signals << name + ' ' + value.toString(); };
        };
        connect(m_box.get(), qOverload<int>(&ComboboxEx::currentIndexChanged), note("changed"));
        connect(m_box.get(), qOverload<const QString&>(&ComboboxEx::currentIndexChanged), note("changed"));
        connect(m_box.get(), qOverload<int>(&ComboboxEx::activated), note("activated"));
        connect(m_box.get(), qOverload<const QString&>(&ComboboxEx::activated), note("activated"));
        connect(m_box.get(), &ComboboxEx::signal_pressEditArea,
                [this](int row, const QString& text) { m_signals << QString("edit %1 %2").arg(row).arg(text); });
        connect(m_box.get(), &ComboboxEx::signal_pressThrowArea, note("discard"));
        // If the window does not become active, QtTest skips the test function instead of running
        // it against a box without focus.
        QVERIFY(showAndActivate(*m_box));
    }

    void cleanup() { m_box.reset(); }

    void onlyTheUsersPickEmitsTheFourSignals()
    {
        m_box->addItems({"week", "month", "notaddnewreply"});
        m_box->setCurrentIndex(1);
        QCOMPARE(field()->text(), "month");

        clickButton(*child<CIconButtonEx>(*m_box));
        clickRow(2);
        // Nothing has cleared m_signals since init, so this also proves that addItems and
        // setCurrentIndex sent no signal. Row 2 holds the special text, and a click on it neither
        // picks it nor closes the list.
        QVERIFY(m_signals.isEmpty() && m_box->view()->isVisible());
        clickRow(0);
        QCOMPARE(m_signals, (QStringList{"changed 0", "changed week", "activated 0", "activated week"}));
        QVERIFY(!m_box->view()->isVisible());
        QCOMPARE(field()->text(), "week");
        QCOMPARE(m_box->currentText(), "week");
    }

    void listOpensOnlyWithRowsAndWhileAllowed()
    {
        QVERIFY(!opensFromField());
        m_box->addItem("week");
        m_box->setPopupEnabled(false);
        QVERIFY(!opensFromField());
        m_box->setPopupEnabled(true);
        m_box->setArrowEnabled(false);
        QVERIFY(!opensFromField());
        // Each switch is turned back on before the next step, so that every refusal above has a
        // single cause.
        m_box->setArrowEnabled(true);

        QVERIFY(opensFromField());
        QCOMPARE(m_box->view()->pos(), field()->mapToGlobal({0, 28}));
        QCOMPARE(m_box->view()->size(), QSize(m_box->width(), 30));
        QTest::keyClick(m_box->view(), Qt::Key_Escape);
        QVERIFY(!m_box->view()->isVisible());

        QVERIFY(opensFromField());
        // The position lies above the list. An open popup grabs the mouse and receives presses
        // outside its own area too, which is why the press goes to the view.
        QTest::mousePress(m_box->view(), Qt::LeftButton, {}, {5, -10});
        QVERIFY(!m_box->view()->isVisible());
    }

    void leavingTheListKeepsTheRowThatIsShown()
    {
        m_box->addItems({"week", "month"});
        m_box->setCurrentIndex(0);
        QVERIFY(opensFromField());
        QTest::keyClick(m_box->view(), Qt::Key_Down);
        QTest::keyClick(m_box->view(), Qt::Key_Escape);
        QCOMPARE(m_box->currentIndex(), 0);
    }

    void theCurrentRowIsOneWhereverItIsRead()
    {
        // The keys move the list, not the row that is shown and read.
        m_box->addItems({"week", "month", "year"});
        QVERIFY(opensFromField());
        QTest::keyClick(m_box->view(), Qt::Key_Down);
        QTest::keyClick(m_box->view(), Qt::Key_Down);
        QTest::keyClick(m_box->view(), Qt::Key_Escape);
        QCOMPARE(m_box->currentText(), "");
        // Index 0 is also what the box reports when no row is current. Only the empty text tells
        // this state from a picked first row.
        QCOMPARE(m_box->currentIndex(), 0);

        m_box->setCurrentIndex(2);
        m_box->clearEditText();
        QCOMPARE(m_box->currentText(), "");
        QCOMPARE(m_box->currentIndex(), 0);

        // New rows in place of the old: none of them is current until one is picked or set.
        m_box->setCurrentIndex(2);
        m_box->clear();
        m_box->addItems({"board a", "board b", "board c"});
        QCOMPARE(m_box->currentText(), "");
        QCOMPARE(field()->text(), "");
        QCOMPARE(m_box->currentIndex(), 0);
        m_box->setCurrentIndex(1);
        QCOMPARE(m_box->currentText(), "board b");
        QCOMPARE(m_box->currentIndex(), 1);
    }

    void rowsCanBeChangedAndFound()
    {
        QCOMPARE(m_box->currentIndex(), 0);
        QCOMPARE(m_box->findText("a"), -1);
        m_box->addItems({"a", "d"});
        m_box->insertItems(1, {"b", "c"});
        m_box->setItemText(2, "renamed");
        m_box->setItemData(3, -1, Qt::UserRole);
        // There are four rows here, a, b, renamed and d, so -1 and 4 are both out of range and
        // must change nothing. Removing row 0 then leaves "renamed" in row 1 and the data of d in
        // row 2.
        m_box->removeItem(-1);
        m_box->removeItem(4);
        m_box->removeItem(0);

        QCOMPARE(m_box->findText("renamed"), 1);
        QCOMPARE(m_box->findData(-1, Qt::UserRole), 2);
        QCOMPARE(m_box->view()->height(), 90);
        m_box->setListHeight(200);
        QCOMPARE(m_box->view()->height(), 152);

        m_box->setCurrentIndex(2);
        m_box->clearEditText();
        QCOMPARE(m_box->currentText(), "");
        m_box->setMaxCount(2);
        QCOMPARE(m_box->count(), 2);
        m_box->clear();
        QCOMPARE(m_box->count(), 0);
    }

    void shownTextIsElidedForTheWidthThatTheBoxHasNow()
    {
        const QString name = "<b>a board with a long name";
        m_box->addItem(name);
        m_box->resize(60, 28);
        m_box->setCurrentIndex(0);
        QVERIFY(field()->text().endsWith("…"));
        QVERIFY(field()->toolTip().contains("&lt;b&gt;"));
        // No row is set again after the resize, so the box must shorten from the full name each
        // time and not from the text it shows.
        m_box->resize(600, 28);
        QCOMPARE(field()->text(), name);
    }

    void onePressOnAReplyDoesOneThing()
    {
        addReplies({"busy", "away", "addnewreply", "notaddnewreply"});
        m_box->setItemData(1, "can_not_del", ListV::NoDiscardRole);
        QVERIFY(opensFromField());

        clickAt(areasOf(0).editGlyph.center());
        clickAt(areasOf(0).discardGlyph.center());
        clickAt(areasOf(1).discardGlyph.center());
        clickRow(2);
        clickRow(3);
        // Five clicks give three lines. The discard glyph of row 1 is blocked by NoDiscardRole and
        // row 3 does nothing. Row 2 asks for an edit with an empty text, hence the blank at the
        // end of "edit 2 ".
        QCOMPARE(m_signals, (QStringList{"edit 0 busy", "discard busy", "edit 2 "}));

        m_signals.clear();
        clickAt(areasOf(1).replyText.center());
        QCOMPARE(m_signals, (QStringList{"changed 1", "changed away", "activated 1", "activated away"}));
    }

    void specialRowsLookAlikeInANarrowList()
    {
        addReplies({"addnewreply", "notaddnewreply"});
        m_box->resize(110, 28);
        QVERIFY(opensFromField());
        const QImage list = m_box->view()->viewport()->grab().toImage();
        // Rows are 30 pixels apart, so the second starts at y = 30. Comparing 26 lines leaves out
        // the last four of each row.
        QCOMPARE(list.copy(0, 30, list.width(), 26), list.copy(0, 0, list.width(), 26));
    }

private:
    QLineEdit* field() const { return child<QLineEdit>(*m_box); }
    // The rectangle is in viewport coordinates, so clickAt must send its clicks to the viewport
    // and not to the view.
    QRect rowRect(int row) const { return m_box->view()->visualRect(m_box->view()->model()->index(row, 0)); }
    ListvDelegate::RowAreas areasOf(int row) const { return ListvDelegate::areasOf(rowRect(row)); }
    void clickAt(const QPoint& position) { QTest::mouseClick(m_box->view()->viewport(), Qt::LeftButton, {}, position); }
    void clickRow(int row) { clickAt(rowRect(row).center()); }

    // Does not close a list that is already open, so a caller that wants to see it open must have
    // closed it before.
    bool opensFromField()
    {
        QTest::mouseClick(field(), Qt::LeftButton);
        return m_box->view()->isVisible();
    }

    void addReplies(const QStringList& replies)
    {
        m_box->setListType(ListV::ReplyList);
        for (const QString& reply : replies)
            m_box->addItem(reply, ListV::ReplyTextRole);
    }

    // Set only between init and cleanup. The helpers use it without a check.
    std::unique_ptr<ComboboxEx> m_box;
    QStringList m_signals;
};

MURMEL_TEST_MAIN(ComboboxTest)
#include "ComboboxTest.moc"
