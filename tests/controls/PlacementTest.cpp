#include "controls/Placement.h"
#include "common/Dpi.h"
#include "controls/CMenuEx.h"
#include "controls/ErrorMessage.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const QRect freeArea(0, 40, 800, 560);

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// A menu with a few rows, as the pages' menus are built.
std::unique_ptr<CMenuEx> menuOfRows(int rows)
{
    auto menu = std::make_unique<CMenuEx>();
    menu->setMenuStyle(CMenuEx::TextOnly);
    for (int row = 0; row < rows; ++row)
        menu->addAction(QStringLiteral("投诉此人"));
    return menu;
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void aWindowMovesTheLeastIntoTheFreeArea_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside stays") << QRect(100, 100, 200, 150) << QPoint(100, 100);
        QTest::newRow("past the bottom rises") << QRect(100, 500, 200, 150) << QPoint(100, 450);
        QTest::newRow("past the right shifts left") << QRect(700, 100, 200, 150) << QPoint(600, 100);
        QTest::newRow("above the top comes down") << QRect(100, 0, 200, 150) << QPoint(100, 40);
        QTest::newRow("left of the screen comes right") << QRect(-50, 100, 200, 150) << QPoint(0, 100);
        QTest::newRow("past a corner") << QRect(750, 580, 200, 150) << QPoint(600, 450);
        // Larger than the free area: the title and the start stay on screen.
        QTest::newRow("taller than the area") << QRect(100, 300, 200, 700) << QPoint(100, 40);
        QTest::newRow("wider than the area") << QRect(300, 100, 1000, 150) << QPoint(0, 100);
    }

    void aWindowMovesTheLeastIntoTheFreeArea()
    {
        QFETCH(QRect, wanted);
        QFETCH(QPoint, placed);
        QCOMPARE(Placement::keptInside(wanted, freeArea), QRect(placed, wanted.size()));
    }

    void aWindowWithoutRoomOnItsSideTurnsToTheOther_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<int>("otherTop");
        QTest::addColumn<QPoint>("placed");
        // A menu at a pointer near the bottom opens upwards, its bottom at the pointer.
        QTest::newRow("menu near the bottom") << QRect(100, 520, 120, 90) << 430 << QPoint(100, 430);
        QTest::newRow("menu with room below") << QRect(100, 300, 120, 90) << 210 << QPoint(100, 300);
        // A card above its tool near the top opens below the tool instead.
        QTest::newRow("card above a tool at the top") << QRect(100, -60, 200, 150) << 90 << QPoint(100, 90);
        // No room on either side: it stays on the side asked for, moved inside.
        QTest::newRow("no room either way") << QRect(100, 400, 200, 400) << 0 << QPoint(100, 200);
    }

    void aWindowWithoutRoomOnItsSideTurnsToTheOther()
    {
        QFETCH(QRect, wanted);
        QFETCH(int, otherTop);
        QFETCH(QPoint, placed);
        QCOMPARE(Placement::keptInsideOrTurned(wanted, otherTop, freeArea).topLeft(), placed);
    }

    void aMenuAtTheScreensCornerOpensUpAndLeftOfThePointer()
    {
        const QRect area = screenArea();
        const std::unique_ptr<CMenuEx> menu = menuOfRows(3);
        const QPoint pointer = area.bottomRight() - QPoint(10, 10);
        Placement::popUpAt(menu.get(), pointer);
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));

        const QRect placed = menu->frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QString("%1 %2").arg(placed.y()).arg(placed.height())));
        QCOMPARE(placed.bottom() + 1, pointer.y());
        QCOMPARE(placed.right() + 1, pointer.x());
        // The last row is on screen at the scale of the whole interface.
        QVERIFY(placed.height() > 3 * dpiScale(20));
        menu->hide();
    }

    void aMenuWithRoomOpensAtThePointer()
    {
        const std::unique_ptr<CMenuEx> menu = menuOfRows(3);
        const QPoint pointer = screenArea().topLeft() + QPoint(50, 60);
        Placement::popUpAt(menu.get(), pointer);
        QCOMPARE(menu->pos(), pointer);
        menu->hide();
    }

    void aDialogOpensOverItsWindowAndInsideTheScreen()
    {
        QWidget window;
        window.setGeometry(screenArea().right() - 250, screenArea().top() + 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect placed;
        QTimer::singleShot(0, [&window, &placed] {
            auto* const dialog = qobject_cast<ErrorMessage*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            placed = dialog->frameGeometry();
            dialog->reject();
        });
        // Named, not the dialog's parent, whose style sheets it would take on.
        ErrorMessage::inform("tip", "offline", &window);

        QVERIFY(!placed.isEmpty());
        QVERIFY2(screenArea().contains(placed), qPrintable(QString("%1,%2").arg(placed.x()).arg(placed.y())));
        // Over the window: centred on it as far as the screen lets it be, not in the screen's middle.
        QVERIFY(std::abs(placed.center().y() - window.frameGeometry().center().y()) <= 1);
        QCOMPARE(placed.right(), screenArea().right());
    }
};

MURMEL_TEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
