// The moderation dialog: how long a ban lasts, until when a post stays on top, and what each button sends.
#include "Forum/ForumSetWidget.h"
#include "controls/CLineEditEx.h"
#include "controls/ComboboxEx.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives ForumSetWidget by clicks and keys, and reads the outcome from its two signals, one for a
// ban and one for a sticky post. The helpers find the dialog's children by object name, so these
// names are part of what the tests rely on. Each test puts a dialog of its own into the shared
// host widget, which initTestCase has shown before. A confirmed dialog hides itself, so a test
// that confirms twice shows it again in between.
void press(ForumSetWidget& dialog, const char* button)
{
    // The named widget only holds the real button, and the click must reach that one. A failed
    // QVERIFY leaves this helper but not the test that called it.
    auto* const inner = dialog.findChild<QWidget*>(button)->findChild<QPushButton*>();
    QVERIFY(inner);
    QTest::mouseClick(inner, Qt::LeftButton);
}

QString shownDate(ForumSetWidget& dialog)
{
    return dialog.findChild<CLineEditEx*>("lineEdit")->text();
}

// addDays carries over the end of a month: three days after the 30th of a month with 31 days is
// the 2nd of the next.
QString inDays(int days)
{
    return QDate::currentDate().addDays(days).toString("yyyy-MM-dd");
}

} // namespace

class ForumSetWidgetTest : public QObject
{
    Q_OBJECT

    QWidget m_host;

private slots:
    void initTestCase()
    {
        TestHost::instance();
        m_host.resize(600, 500);
        // A child widget counts as visible only while its parents are shown too, so the visibility
        // checks below need the host on screen.
        m_host.show();
    }

    void aBanLastsThePeriodChosenAndTheChoiceIsKept()
    {
        ForumSetWidget dialog(ForumSetWidget::Blacklist);
        // setParent hides the widget, so show has to come after it. The dialog lives on the stack
        // and leaves the host's children when it is destroyed, before the host is.
        dialog.setParent(&m_host);
        dialog.setStatusId("s1");
        dialog.show();
        QSignalSpy ban(&dialog, &ForumSetWidget::signal_addBlackList);
        QSignalSpy stick(&dialog, &ForumSetWidget::signal_stick);
        auto* const periods = dialog.findChild<ComboboxEx*>("selectTimeComBox");
        QVERIFY(periods->isVisible());
        QVERIFY(!dialog.findChild<QWidget*>("selectTimeWidget")->isVisible());
        QCOMPARE(dialog.findChild<QLabel*>("titleLabel")->text(), QObject::tr("addblacktime"));

        // The position in this list is the row of the combo box: row 0 bans for 7 days, and row 3
        // sends -1 for a ban without end.
        const QList<int> days{7, 30, 90, -1};
        for (int row = 0; row < days.size(); ++row) {
            dialog.show();
            periods->setCurrentIndex(row);
            press(dialog, "btnOk");
            QVERIFY(dialog.isHidden());
            // takeFirst empties the spy again, so each round compares the signal of its own click.
            QCOMPARE(ban.takeFirst(), QVariantList({"s1", days[row]}));
        }
        QCOMPARE(periods->itemText(3), QObject::tr("permanent"));

        // Opened again, the dialog offers the period of the last ban.
        periods->setCurrentIndex(2);
        // Goes to the other mode and back, so the choice has to outlast a change of mode and not
        // just a hidden dialog. Row 2 gives 90 days again.
        dialog.setMode(ForumSetWidget::Stick);
        dialog.setMode(ForumSetWidget::Blacklist);
        dialog.show();
        press(dialog, "btnOk");
        QCOMPARE(ban.takeFirst(), QVariantList({"s1", 90}));
        QCOMPARE(stick.size(), 0);
    }

    void aStickyPostStaysFromTomorrowAndStartsThreeDaysAhead()
    {
        ForumSetWidget dialog(ForumSetWidget::Blacklist);
        dialog.setParent(&m_host);
        dialog.setStatusId("s2");
        dialog.setTopicId("202");
        dialog.setMode(ForumSetWidget::Stick);
        dialog.show();
        QSignalSpy stick(&dialog, &ForumSetWidget::signal_stick);
        auto* const date = dialog.findChild<QDateEdit*>("dateEdit");
        QVERIFY(!dialog.findChild<ComboboxEx*>("selectTimeComBox")->isVisible());
        QVERIFY(dialog.findChild<QWidget*>("selectTimeWidget")->isVisible());
        QCOMPARE(dialog.findChild<QLabel*>("titleLabel")->text(), QObject::tr("topendtime"));
        QCOMPARE(shownDate(dialog), inDays(3));
        QCOMPARE(date->minimumDate(), QDate::currentDate().addDays(1));

        press(dialog, "btnOk");
        // The signal carries the post, 1, the board and the days from today to the date shown,
        // which are 3 when nothing was picked.
        QCOMPARE(stick.takeFirst(), QVariantList({"s2", 1, "202", 3}));

        // A date picked in the calendar shows at once; one before tomorrow cannot be picked.
        date->setDate(QDate::currentDate().addDays(10));
        QCOMPARE(shownDate(dialog), inDays(10));
        // Today lies below the minimum, and a QDateEdit moves such a value to the nearest date
        // allowed, so tomorrow is shown.
        date->setDate(QDate::currentDate());
        QCOMPARE(shownDate(dialog), inDays(1));
        date->setDate(QDate::currentDate().addDays(10));
        dialog.show();
        press(dialog, "btnOk");
        QCOMPARE(stick.takeFirst(), QVariantList({"s2", 1, "202", 10}));

        // Each opening in stick mode starts again three days ahead.
        dialog.setMode(ForumSetWidget::Stick);
        QCOMPARE(shownDate(dialog), inDays(3));
    }

    void closingSendsNothing()
    {
        ForumSetWidget dialog(ForumSetWidget::Stick);
        dialog.setParent(&m_host);
        dialog.show();
        QSignalSpy ban(&dialog, &ForumSetWidget::signal_addBlackList);
        QSignalSpy stick(&dialog, &ForumSetWidget::signal_stick);
        press(dialog, "btnClose");
        QVERIFY(dialog.isHidden());
        QCOMPARE(ban.size() + stick.size(), 0);
    }

    void escapeClosesLikeTheCloseButton_data()
    {
        // The mode travels as an int, which QTest can store without a metatype declared for the
        // enum.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("chooser");
        QTest::newRow("ban") << int(ForumSetWidget::Blacklist) << "selectTimeComBox";
        QTest::newRow("sticky post") << int(ForumSetWidget::Stick) << "dateEdit";
    }

    void escapeClosesLikeTheCloseButton()
    {
        QFETCH(int, mode);
        QFETCH(QString, chooser);
        ForumSetWidget dialog(mode);
        dialog.setParent(&m_host);
        dialog.show();
        QSignalSpy ban(&dialog, &ForumSetWidget::signal_addBlackList);
        QSignalSpy stick(&dialog, &ForumSetWidget::signal_stick);
        // The key reaches the widget in front, the chooser that was used last, or the dialog itself.
        for (QWidget* const target : {static_cast<QWidget*>(&dialog), dialog.findChild<QWidget*>(chooser)}) {
            // The first Escape has hidden the dialog, so it is shown anew for the second target.
            dialog.show();
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(dialog.isHidden());
        }
        QCOMPARE(ban.size() + stick.size(), 0);
    }
};

MURMEL_TEST_MAIN(ForumSetWidgetTest)
#include "ForumSetWidgetTest.moc"
