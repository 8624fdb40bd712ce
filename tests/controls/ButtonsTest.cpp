/*
 * Checks the themed buttons, the form frame and the avatar label by what they paint and by the
 * signals they send. Widgets are drawn into images or asked for their palette, and mouse and hover
 * events are sent to them by the test itself. The skin behind CommonFun::themeData() is shared
 * state that tests change freely, so cleanup puts the default back before the next test starts.
 * Some checks fix when a control takes over a changed skin, so the order of skin change, event and
 * reading matters.
 */
#include "controls/CBaseFormEx.h"
#include "controls/CHeadImageLabel.h"
#include "controls/CIconButtonEx.h"
#include "controls/CPushButtonIconEx.h"
#include "controls/ControlTesting.h"
#include "controls/PushButtonEx.h"
#include "controls/Skin.h"
#include "support/Files.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// Leaves DrawWindowBackground out of the flags, so Qt does not fill in the palette's background
// and the alpha of a pixel tells what the widget itself painted there. The fill is needed because
// a new QImage starts with undefined pixels.
QImage renderOnGlass(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

QString textColorOf(const QWidget& wrapper)
{
    auto* button = child<QPushButton>(wrapper);
    // Style sheet colours reach the palette only when a widget is polished, which Qt otherwise
    // leaves until it is first shown. With this call the helper also works on wrappers that a test
    // never shows.
    button->ensurePolished();
    return button->palette().buttonText().color().name();
}

} // namespace

class ButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }
    void cleanup() { restoreDefaultSkin(); }

    void onlyAnAddedSkinHasItsOwnAccent()
    {
        CommonFun::themeData()->setThemeColor("#123456");
        CommonFun::themeData()->setThemeName("ThemeGrey");
        // The colour set above is ignored under the name ThemeGrey and comes through under
        // ThemeBlue.
        QCOMPARE(accentColor(), "#33af56");
        CommonFun::themeData()->setThemeName("ThemeBlue");
        QCOMPARE(accentColor(), "#123456");
    }

    void formPaintsShadowPanelAndSeparator()
    {
        CBaseFormEx form;
        form.setTitleHeight(35);
        form.setLeftWidth(10);
        form.setLeftWidth(3);
        const QImage textured = renderOnGlass(form);
        form.setHideBackgroundImage(true);
        const QImage plain = renderOnGlass(form);

        QCOMPARE(plain.pixelColor(0, 150).alpha(), 20);
        QCOMPARE(plain.pixelColor(1, 150).alpha(), 50);
        QCOMPARE(plain.pixelColor(200, 150).name(), "#f2f3f5");
        QCOMPARE(plain.pixelColor(8, 37).name(), "#f2f3f5");
        QCOMPARE(plain.pixelColor(9, 37).name(), "#e0e0e0");
        QCOMPARE(plain.pixelColor(397, 37).name(), "#e0e0e0");
        // The strip covers rows 0 to 36 and ends just above the separator in row 37. The two
        // pictures must agree there, so the background image may only make a difference outside
        // it.
        QCOMPARE(textured.copy(0, 0, 400, 37), plain.copy(0, 0, 400, 37));
        QVERIFY(textured != plain);

        // The form needs no event after a skin change: the next render already shows the new
        // colour.
        CommonFun::themeData()->setField11("#102030");
        QCOMPARE(renderOnGlass(form).pixelColor(200, 150).name(), "#102030");
        form.setPaintDisabled(true);
        QCOMPARE(renderOnGlass(form).pixelColor(200, 150).alpha(), 0);
    }

    void pushButtonShowsItsLookAndTakesANewSkinAtTheNextHover()
    {
        PushButtonEx button;
        QCOMPARE(colorAt(button, 5, 5), "#ffffff");
        QCOMPARE(colorAt(button, 0, 20), "#e0e0e0");

        CommonFun::themeData()->setField43("#102030");
        button.setStyleType(PushButtonEx::Primary);
        QCOMPARE(colorAt(button, 5, 5), "#33af56");
        // The style type was set after the skin changed, yet the button still shows the old
        // accent. Only this hover event makes it read the new field.
        sendEvent(&button, QEvent::Leave);
        QCOMPARE(colorAt(button, 5, 5), "#102030");

        QSignalSpy clicks(&button, &PushButtonEx::clicked);
        clickButton(button);
        button.setButtonEnabled(false);
        clickButton(button);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(colorAt(button, 5, 5), "#c8c8c8");
    }

    void glyphButtonClicksOnAReleaseOverIt()
    {
        CIconButtonEx button;
        button.setUpAsCloseButton();
        button.show();
        auto* inner = child<QPushButton>(button);
        QSignalSpy clicks(&button, &CIconButtonEx::clicked);

        clickButton(button);
        clickButton(button, Qt::MiddleButton);
        QCOMPARE(clicks.size(), 2);

        QTest::mouseDClick(inner, Qt::LeftButton);
        // The release at (-5, -5) lies outside the button, so the double click adds nothing to the
        // two clicks counted before.
        QTest::mouseRelease(inner, Qt::LeftButton, {}, {-5, -5});
        clickButton(button, Qt::RightButton);
        button.setButtonEnabled(false);
        clickButton(button);
        QCOMPARE(clicks.size(), 2);
    }

    void glyphButtonShowsItsStateInItsColor()
    {
        CIconButtonEx button;
        button.setText("x", 12, CIconButtonEx::Toggle);
        QCOMPARE(textColorOf(button), "#7c7c7c");
        button.setChecked(true);
        sendEvent(&button, QEvent::Leave);
        QCOMPARE(textColorOf(button), "#33af56");

        button.setBackgroundMode(true);
        button.setChecked(true);
        QCOMPARE(colorAt(button, 5, 5), "#fca498");

        button.setButtonEnabled(false);
        sendEvent(&button, QEvent::Enter);
        QCOMPARE(textColorOf(button), "#c8c8c8");

        button.setCheckable(false);
        QVERIFY(!button.isChecked());
    }

    void iconButtonTakesABurstOfPressesAsOneLateClick()
    {
        CPushButtonIconEx button;
        button.setCheckable(true);
        button.show();
        auto* inner = child<QPushButton>(button);
        // Finds the delay timer through the object tree, so it has to stay a child of the button
        // and the only QTimer there.
        const auto* timer = button.findChild<QTimer*>();
        QSignalSpy clicks(&button, &CPushButtonIconEx::clicked);

        clickButton(button, Qt::RightButton);
        QVERIFY(!timer->isActive());

        clickButton(button);
        clickButton(button);
        QTest::mouseDClick(inner, Qt::LeftButton);
        QTest::mouseRelease(inner, Qt::LeftButton);
        QCOMPARE(timer->interval(), 300);
        QVERIFY(clicks.isEmpty());
        QVERIFY(!button.isChecked());
        // Runs the event loop until the delayed click arrives. The presses above came without a
        // return to the loop, so they all fall within the 300 ms and end as one click.
        QTRY_COMPARE(clicks.size(), 1);

        button.setButtonEnabled(false);
        clickButton(button);
        QVERIFY(!timer->isActive());
    }

    void iconButtonColorsFollowTheMouseUnlessChecked()
    {
        CPushButtonIconEx button;
        auto* inner = child<QPushButton>(button);
        button.setStyleType(CPushButtonIconEx::Light);
        sendEvent(inner, QEvent::Enter);
        QCOMPARE(textColorOf(button), "#33af56");
        sendEvent(inner, QEvent::Leave);
        QCOMPARE(textColorOf(button), "#ffffff");

        button.setCheckable(true);
        button.setChecked(true);
        sendEvent(inner, QEvent::Leave);
        QCOMPARE(textColorOf(button), "#33af56");
        button.setChecked(false);
        QCOMPARE(textColorOf(button), "#333333");
    }

    void avatarIsRoundAndFallsBackToTheDefaultHead()
    {
        QImage photo(60, 60, QImage::Format_RGB32);
        photo.fill(Qt::red);
        // The content is PNG although the name says jpg, so the label must go by the content. PNG
        // is also lossless, which keeps the red exact for the comparison below.
        QVERIFY(photo.save(QDir::home().filePath("photo.jpg"), "PNG"));

        CHeadImageLabel label;
        label.setFixedSize(40, 40);
        label.setHeadImage(QDir::home().filePath("photo.jpg"));
        QCOMPARE(renderOnGlass(label).pixelColor(20, 20), QColor(Qt::red));
        // In a 40 pixel label the circle has radius 20, and (2, 2) is about 25 pixels from the
        // centre, so it must stay transparent.
        QCOMPARE(renderOnGlass(label).pixelColor(2, 2).alpha(), 0);

        label.setHeadImage(QDir::home().filePath("missing.png"));
        const QImage fallback = renderOnGlass(label);
        QCOMPARE(fallback.pixelColor(20, 20).alpha(), 255);
        QVERIFY(fallback.pixelColor(20, 20) != Qt::red);
        label.setHeadImage(writeFile(QDir::home().filePath("broken.png"), "not a picture"));
        QCOMPARE(renderOnGlass(label), fallback);

        QSignalSpy clicks(&label, &CHeadImageLabel::signal_click);
        QTest::mouseClick(&label, Qt::RightButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }
};

MURMEL_TEST_MAIN(ButtonsTest)
#include "ButtonsTest.moc"
