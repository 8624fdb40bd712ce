// Runs at 144 DPI.
#include "common/Dpi.h"
#include "common/Constants.h"
#include "common/Palette.h"
#include "support/TestMain.h"

#include <QVBoxLayout>
#include <QWidget>

// The scale factor lasts for the whole process, and Qt Test runs the slots in the order they are
// declared, so all of them share the one taken at 144 DPI, 1.5.
class DpiTest : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first slot: isDpiScaled() is false only until the factor has been taken.
    void factorIsTakenOnFirstUse()
    {
        QVERIFY(!isDpiScaled());
        QCOMPARE(currentDpiScaleFactor(), 1.5);
        QVERIFY(isDpiScaled());
    }

    // Probes the edges of the steps: 115 still gives 1.0 and 116 gives 1.2. From 384 on the factor
    // stays at 4.0.
    void factorGoesInSteps()
    {
        const QMap<int, double> factors{{0, 1.0},   {115, 1.0}, {116, 1.2}, {143, 1.2}, {144, 1.5}, {191, 1.5},
                                        {192, 2.0}, {240, 2.5}, {288, 3.0}, {383, 3.5}, {384, 4.0}, {999, 4.0}};
        for (const int dpi : factors.keys())
            QCOMPARE(dpiScaleFactorFor(dpi), factors[dpi]);
    }

    void lengthsTruncateWhileLimitsRound()
    {
        // 7 * 1.5 is 10.5. Plain lengths drop the fraction, also below zero, while limits and
        // rectangle sizes round up to 11. The maximum 16'777'215 stands for "no limit" and must
        // come through unscaled.
        QCOMPARE(dpiScale(7), 10);
        QCOMPARE(dpiScale(-7), -10);
        QCOMPARE(dpiUnscale(10), 6);
        QCOMPARE(dpiScaleSize(7, 7), QSize(10, 10));
        QCOMPARE(dpiScaleSizeKeepMax(7, 16'777'215), QSize(11, 16'777'215));
        QCOMPARE(dpiScaleRect({3, 3, 7, 10}), QRect(3, 3, 11, 15));
        QCOMPARE(iconButtonSize(), QSize(30, 30));
    }

    void sheetLengthsAreScaled_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("scaled");
        QTest::newRow("pixels") << "width:10px;border:1px solid #112233"
                                << "width:15px;border:1px solid #112233";
        // Points become pixels only in a sheet that also has pixels: 12pt is 16px at 96 DPI, and
        // 16 * 1.5 is 24.
        QTest::newRow("points beside pixels") << "font:12pt;margin:-4px"
                                              << "font:24px;margin:-6px";
        QTest::newRow("points alone") << "font:12pt"
                                      << "font:12pt";
        QTest::newRow("letter case") << "12pX 12Px"
                                     << "18px 12Px";
        QTest::newRow("fraction") << "1.5px"
                                  << "2px";
        // A number too large for an int ends as 0 instead of wrapping.
        QTest::newRow("too long") << "99999999999px"
                                  << "0px";
    }

    void sheetLengthsAreScaled()
    {
        QFETCH(QString, sheet);
        QTEST(dpiScaleStyleSheet(sheet), "scaled");
    }

    void onlyNamedChildrenAreScaled()
    {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        layout->setContentsMargins(2, 4, 6, 7);
        layout->setSpacing(10);
        // The children are declared after the form, so they are destroyed first and the form does
        // not try to delete them.
        QWidget named(&form);
        named.setObjectName("named");
        named.setFixedSize(20, 7);
        named.setStyleSheet("margin:2px");
        QWidget unnamed(&form);
        unnamed.setFixedSize(20, 7);

        dpiScaleWidget(&form);

        // The margin 7 is cut to 10, but the fixed height 7 below rounds to 11.
        QCOMPARE(layout->contentsMargins(), QMargins(3, 6, 9, 10));
        QCOMPARE(layout->spacing(), 15);
        QCOMPARE(form.maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(named.minimumSize(), QSize(30, 11));
        QCOMPARE(named.maximumSize(), QSize(30, 11));
        QCOMPARE(named.styleSheet(), "margin:3px");
        QCOMPARE(unnamed.maximumSize(), QSize(20, 7));
    }

    void scrollBarSheetsComeScaledAndMenuSheetsDoNot()
    {
        QVERIFY(scrollBarStyle().contains("background-color: #999999; border-radius:4px;width: 9px;min-height: 60px;"));
        QVERIFY(scrollBarHiddenHandleStyle().contains("margin: 0px 0 18px 0; background-color:#e0e0e0;"));
        QCOMPARE(menuItemStyle().arg(10),
                 "QMenu::item{color:#333333;height:30px; padding-left:10px;padding-right:20px;}");
    }
};

MURMEL_TEST_MAIN(DpiTest)
#include "DpiTest.moc"
