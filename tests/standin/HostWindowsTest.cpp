// The stand-in client's emoticon picker and control window at the screen's scale: CTest runs this at 96, 144 and
// 192 DPI. Both open beside what they belong to and inside the screen's free area.
#include "HostDialogs.h"
#include "HostPanel.h"
#include "PluginJourney.h"
#include "host/HostProtocol.h"
#include "support/TestMain.h"

#include <QCursor>
#include <QScreen>
#include <QToolButton>

namespace {

/// The design of both windows is in pixels at 96 DPI.
constexpr double designDpi = 96;
constexpr int emoticonSide = 28;

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

double screenScale()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / designDpi;
}

QString text(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class HostWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PluginJourney> m_journey;
    /// As the plug-in plans the window for this screen and scale.
    QSize m_planned;

    StandInHost& host() { return m_journey->host(); }

private slots:
    void initTestCase()
    {
        m_journey = std::make_unique<PluginJourney>();
        m_planned = m_journey->window()->size();
    }

    void emoticonPickerOpensBesideThePointAtTheWindowsScale_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("pointer");
        const QRect area = freeArea();
        const int near = 10;
        const auto row = [](const char* name, const QPoint& point) { QTest::newRow(name) << point << point; };
        row("top left", area.topLeft());
        row("top right", area.topRight());
        row("bottom left", area.bottomLeft());
        row("bottom right", area.bottomRight());
        row("near the top", QPoint(area.center().x(), area.top() + near));
        row("near the right", QPoint(area.right() - near, area.center().y()));
        row("near the bottom", QPoint(area.center().x(), area.bottom() - near));
        row("near the left", QPoint(area.left() + near, area.center().y()));
        row("middle", area.center());
        // As a page asks from a tool near the foot: the point a little below and left of the pointer.
        const QPoint foot(area.center().x(), area.bottom() - near);
        QTest::newRow("asked by a tool just above the point near the bottom")
            << foot << foot + QPoint(20, -qRound(25 * screenScale()));
    }

    void emoticonPickerOpensBesideThePointAtTheWindowsScale()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, pointer);
        QCursor::setPos(pointer);
        QTRY_COMPARE(QCursor::pos(), pointer);
        host().dialogs().showEmoticonPicker("PublishForum", point, socialEmoticonRequester);
        QWidget* const picker = host().dialogs().emoticonPicker();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitForWindowExposed(picker));

        const QList<QToolButton*> emoticons = picker->findChildren<QToolButton*>();
        QVERIFY(!emoticons.isEmpty());
        // As drawn: an icon is never drawn larger than its picture.
        const QSize side = QSize(emoticonSide, emoticonSide) * screenScale();
        for (const QToolButton* emoticon : emoticons)
            QCOMPARE(emoticon->icon().pixmap(emoticon->iconSize()).size(), side);

        const QRect shown = picker->frameGeometry();
        // Neither the point nor the input and tool between it and the pointer are covered.
        QVERIFY2(!shown.intersects(QRect(point, pointer).normalized()), qPrintable(text(shown)));
        QVERIFY2(freeArea().contains(shown), qPrintable(text(shown) + " outside " + text(freeArea())));
        picker->close();
    }

    void controlWindowOpensBesideTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QString>("place");
        for (const char* place :
             {"opened by the client", "as opened", "at the left", "at the right", "at the top right", "maximised"})
            QTest::newRow(place) << place;
    }

    void controlWindowOpensBesideTheWindowOnTheScreen()
    {
        QFETCH(QString, place);
        QWidget* const window = m_journey->window();
        host().showPage(StandInHost::Page::Moments);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect area = freeArea();
        const QSize planned = m_planned;
        window->resize(planned);
        if (place == "at the left")
            window->move(area.topLeft());
        else if (place == "at the right")
            window->move(area.right() - planned.width() + 1, area.center().y() - planned.height() / 2);
        else if (place == "at the top right")
            window->move(area.right() - planned.width() + 1, area.top());
        else if (place == "maximised")
            window->setGeometry(area);
        else
            window->move(area.center() - window->rect().center());

        HostPanel panel(host());
        if (place == "opened by the client") {
            panel.openBeside(window);
        } else {
            panel.placeBeside(window);
            panel.show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QRect shown = panel.frameGeometry();
        QVERIFY2(area.contains(shown), qPrintable(text(shown) + " outside " + text(area)));

        // Where the screen leaves room for the panel beside the window, it does not cover the window.
        constexpr int room = 32;
        const QRect beside = window->frameGeometry();
        const bool roomBeside =
            place == "opened by the client"
                ? area.width() - beside.width() - shown.width() > room
                : std::max(beside.left() - area.left(), area.right() - beside.right()) > shown.width() + room;
        if (roomBeside)
            QVERIFY2(!shown.intersects(beside), qPrintable(text(shown) + " over " + text(beside)));
        // Where it must cover the window, it leaves the window's own buttons free.
        for (const char* name : {"btnMin", "btnMax", "btnClose"}) {
            const QWidget* button = m_journey->find(name);
            QVERIFY(button && button->isVisible());
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(!shown.intersects(onScreen), qPrintable(text(shown) + " over " + name));
        }
    }
};

MURMEL_TEST_MAIN(HostWindowsTest)
#include "HostWindowsTest.moc"
