// Where the stand-in client opens its emoticon picker for a point that the plug-in hands it.
#include "HostPlacement.h"
#include "support/TestMain.h"

// Calls HostPlacement::clearOfPoint() with plain numbers, so no window is opened and no real
// screen matters. Each row gives the exact rectangle, which also pins down the one-pixel gap to
// the point.
class HostPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void pickerOpensBelowThePointElseAboveItAndThePointerNeverOverThem_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("pointer");
        // The height kept free above the pointer, in real pixels: 25 at 96 DPI, 38 at 144 and 50
        // at 192.
        QTest::addColumn<int>("reach");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");

        const QRect wide(0, 0, 1600, 1200);
        const QRect laptop(0, 0, 1366, 768);
        // The moments page hands a point 25 scaled pixels below the pointer; the forum composer its tool's corner.
        QTest::newRow("room below") << wide << QPoint(400, 500) << QPoint(420, 475) << 25 << QSize(324, 204)
                                    << QRect(401, 501, 324, 204);
        // Below the point the picker would end at 668 + 204 = 872, past 768. Above, its lower edge
        // lies at pointer minus reach, 642 - 25 = 617, so its top is 617 - 204 = 413.
        QTest::newRow("comment box at the foot, 96 DPI")
            << laptop << QPoint(424, 667) << QPoint(444, 642) << 25 << QSize(324, 204) << QRect(425, 413, 324, 204);
        QTest::newRow("moments composer on a laptop, 144 DPI")
            << laptop << QPoint(600, 600) << QPoint(630, 562) << 38 << QSize(470, 300) << QRect(601, 224, 470, 300);
        // The pointer is the lower of the two here, yet the reach still counts from it: 1020 - 50
        // - 400 = 570.
        QTest::newRow("forum composer at the foot, 192 DPI, pointer below the point")
            << wide << QPoint(500, 1000) << QPoint(520, 1020) << 50 << QSize(630, 400) << QRect(501, 570, 630, 400);
        QTest::newRow("under a top bar, room below") << QRect(0, 30, 1366, 738) << QPoint(600, 60) << QPoint(620, 35)
                                                     << 25 << QSize(324, 204) << QRect(601, 61, 324, 204);
        // 1301 + 324 would pass 1366, so the picker ends at the point instead: 1300 - 324 = 976.
        QTest::newRow("at the right edge, turned left")
            << laptop << QPoint(1300, 100) << QPoint(1310, 75) << 25 << QSize(324, 204) << QRect(976, 101, 324, 204);
        QTest::newRow("at the foot and the right edge")
            << laptop << QPoint(1300, 700) << QPoint(1320, 675) << 25 << QSize(324, 204) << QRect(976, 446, 324, 204);
        // Only here may it cover them: on the larger side, inside the area.
        QTest::newRow("taller than the room on both sides")
            << laptop << QPoint(600, 400) << QPoint(620, 375) << 25 << QSize(630, 420) << QRect(601, 348, 630, 420);
    }

    void pickerOpensBelowThePointElseAboveItAndThePointerNeverOverThem()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, point);
        QFETCH(QPoint, pointer);
        QFETCH(int, reach);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(HostPlacement::clearOfPoint(point, pointer, reach, size, area), expected);
    }
};

MURMEL_TEST_MAIN(HostPlacementTest)
#include "HostPlacementTest.moc"
