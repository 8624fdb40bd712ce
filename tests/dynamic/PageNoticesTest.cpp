// The moments page's two small dialogs: the delete bubble with its arrow, and the notice that closes itself.
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "data/SysUIData.h"
#include "dynamic/DeleteComment.h"
#include "dynamic/DynamicWarnDialog.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

/// Whether the bubble paints the pixel, at the point given in 96-DPI pixels from the corner it names.
bool paints(const QImage& drawn, int fromLeft, int fromTop)
{
    const int x = fromLeft >= 0 ? dpiScale(fromLeft) : drawn.width() + dpiScale(fromLeft);
    const int y = fromTop >= 0 ? dpiScale(fromTop) : drawn.height() + dpiScale(fromTop);
    return drawn.pixelColor(x, y).alpha() == 255;
}

/// The success icon's picture, as the notice's sheet names it.
QString successIcon()
{
    DynamicWarnDialog notice;
    notice.setIconType(DynamicWarnDialog::SuccessIcon);
    return notice.findChild<QLabel*>("pic_label")->styleSheet();
}

/// Runs one row of the current test function in a process of its own at that DPI, since the scale factor is taken
/// once for a process. True when the row passed there.
bool passesAtDpi(int dpi)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_FONT_DPI", QString::number(dpi));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                {QString("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag())});
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace

class PageNoticesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void theArrowPointsWhereThePositionSays_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("top, right") << 0 << true << true << true;
        QTest::newRow("bottom, right") << 1 << true << false << true;
        QTest::newRow("top, left") << 2 << true << true << false;
        QTest::newRow("bottom, left") << 3 << true << false << false;
        QTest::newRow("none") << 7 << false << false << false;
    }

    void theArrowPointsWhereThePositionSays()
    {
        QFETCH(int, position);
        QFETCH(bool, drawn);
        QFETCH(bool, onTop);
        QFETCH(bool, onTheRight);
        DeleteComment* const bubble = DeleteComment::instance();
        QLayout* const content = bubble->findChild<QWidget*>("widget")->layout();
        bubble->setArrowPosition(1 - position % 2);
        const QMargins before = content->contentsMargins();

        bubble->setArrowPosition(position);
        QCOMPARE(bubble->arrowPosition(), position);
        bubble->show();
        const QImage picture = bubble->grab().toImage();
        bubble->hide();
        // The arrow stands in the strip of 7 or 8 pixels beside the body, its tip 23 pixels in from a side: looked
        // at 3 pixels out from the body, where it is solid.
        const int strip = onTop ? 4 : -5;
        QCOMPARE(paints(picture, -23, strip), drawn && onTheRight);
        QCOMPARE(paints(picture, 23, strip), drawn && !onTheRight);
        QVERIFY(!paints(picture, 2, strip));
        QCOMPARE(paints(picture, 2, -strip), drawn);
        if (!drawn)
            QCOMPARE(content->contentsMargins(), before);
        else
            QCOMPARE(content->contentsMargins(),
                     onTop ? QMargins(0, dpiScale(10), 0, 0) : QMargins(0, 0, 0, dpiScale(10)));
    }

    void aNoticeFitsItsTextAndWrapsALongOne()
    {
        DynamicWarnDialog notice;
        auto* const label = notice.findChild<QLabel*>("text_label");
        const QString shortText = "saved";
        notice.setText(shortText);
        const int textWidth = label->fontMetrics().horizontalAdvance(shortText);
        QCOMPARE(label->width(), textWidth);
        QCOMPARE(notice.width(), textWidth + dpiScale(50));

        const QString longText = QString("a rather long notice ").repeated(12);
        notice.setText(longText);
        QCOMPARE(label->width(), dpiScale(450));
        QCOMPARE(notice.width(), dpiScale(500));
        QVERIFY(label->height() > label->fontMetrics().height());
    }

    void theNoticeTextIsAtTheScreensScale_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("1.0") << 96 << 20;
        QTest::newRow("1.5") << 144 << 30;
        QTest::newRow("2.0") << 192 << 40;
    }

    void theNoticeTextIsAtTheScreensScale()
    {
        QFETCH(int, dpi);
        QFETCH(int, pixelSize);
        if (dpiScaleFactorFor(dpi) != currentDpiScaleFactor()) {
            QVERIFY(passesAtDpi(dpi));
            return;
        }
        DynamicWarnDialog notice;
        notice.setText(QStringLiteral("发表成功"));
        const auto* const label = notice.findChild<QLabel*>("text_label");
        QCOMPARE(label->font().pixelSize(), pixelSize);
        // The box is sized for the text at that size, on one line.
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("发表成功")));
        QVERIFY(label->height() >= label->fontMetrics().height());
    }

    void theSuccessIconFollowsTheSkin()
    {
        SysUIData* const original = CommonFun::themeData();
        SysUIData skin = *original;
        const auto use = [&skin](const QString& name) {
            skin.setThemeName(name);
            TestHost::instance().context().setSysUIData(&skin);
        };
        use("ThemeGrey");
        QVERIFY2(successIcon().contains("kvim_dialog_icon_sucess.png"), qPrintable(successIcon()));
        // Another skin's tick is the blue picture in that skin's own colour.
        skin.setThemeColor("#e6513d");
        use("ThemeRed");
        const QString icon = successIcon();
        TestHost::instance().context().setSysUIData(original);
        QVERIFY2(icon.contains("kvim_dialog_icon_sucess_blue"), qPrintable(icon));
        const QString path = icon.section('"', 1, 1);
        const QImage tick = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!tick.isNull(), qPrintable(path));
        QCOMPARE(QColor(tick.pixel(tick.width() / 2, tick.height() / 8)), QColor("#e6513d"));

        DynamicWarnDialog notice;
        notice.setIconType(DynamicWarnDialog::WarningIcon);
        QVERIFY(notice.findChild<QLabel*>("pic_label")->styleSheet().contains("kvim_dialog_icon_warning.png"));
    }

    void aNoticeClosesAndGoesByItself()
    {
        QWidget page;
        page.resize(600, 400);
        page.show();
        const QPointer<DynamicWarnDialog> notice = DynamicWarnDialog::showOver(&page, "done", true);
        QVERIFY(notice->isVisible());
        // Centred on the page, whatever the numbers the caller passes.
        QVERIFY((notice->geometry().center() - page.mapToGlobal(page.rect().center())).manhattanLength() <= 2);
        QVERIFY(hurryNextTimer(notice));
        QTRY_VERIFY(!notice);
    }
};

MURMEL_TEST_MAIN(PageNoticesTest)

#include "PageNoticesTest.moc"
