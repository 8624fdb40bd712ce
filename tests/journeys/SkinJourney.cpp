// The client's skins in the loaded plug-in: after the user picks one, every accent of both pages and of the native
// widgets around them is in that skin's colour, also on a page that was behind the other when the skin changed.
#include "HostDialogs.h"
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "PluginJourney.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;

const QString red = "#e6513d";
const QString blue = "#2f7fd8";
const QString momentsPost = ".feed-main:not(.is-hidden) .post";
const QString forumPost = ".feed-view:not(.is-hidden) .post";

QString cssColour(const QString& colour)
{
    const QColor value(colour);
    return QString("rgb(%1, %2, %3)").arg(value.red()).arg(value.green()).arg(value.blue());
}

QString computedColour(const JourneyPage& page, const QString& selector)
{
    return page.frame()->findFirstElement(selector).styleProperty("color", QWebElement::ComputedStyle);
}

bool holdsColour(const QImage& picture, const QString& colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor::fromRgba(image.pixel(x, y)) == QColor(colour))
                return true;
        }
    }
    return false;
}

/// The inner button of one of the common controls, which carries its colours.
QString innerSheet(const QWidget* control)
{
    const auto* const button = control->findChild<QAbstractButton*>();
    return button ? button->styleSheet() : QString();
}

} // namespace

class SkinJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;

    QWidget* window() const { return m_journey->window(); }

    /// A shown top-level widget of the plug-in's class, or null.
    static QWidget* shownOf(const char* className)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits(className) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_moments = std::make_unique<JourneyPage>(window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(window(), "forumIndex.html");
        // The forum first, so that it lies behind the moments page when the skin changes.
        QVERIFY(m_journey->show(StandInHost::Page::Forum));
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(forumPost) > 0, patience);
        QVERIFY(m_journey->show(StandInHost::Page::Moments));
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(momentsPost) > 0, patience);
        m_faults->watchPages(window());
    }

    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        m_journey->host().applySkin(clientSkin("ThemeGreen"));
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void theMomentsPagesAccentsFollowTheSkin()
    {
        m_journey->host().applySkin(clientSkin("ThemeRed"));

        // The tab in front, which keeps its colours while the mouse passes over it.
        QWidget* checked = nullptr;
        for (const char* name : {"pbtnTimeSort", "pbtnMoment", "pbtnHotSort"}) {
            auto* const tab = m_journey->find(name);
            if (tab->findChild<QAbstractButton*>()->isChecked())
                checked = tab;
        }
        QVERIFY(checked);
        QVERIFY2(innerSheet(checked).contains(red), qPrintable(innerSheet(checked)));

        // The title bar's publish glyph under the pointer.
        QWidget* const publish = m_journey->find("pbtnPublish");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(publish, &enter);
        QVERIFY2(innerSheet(publish).contains(red), qPrintable(innerSheet(publish)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(publish, &leave);

        QCOMPARE(computedColour(*m_moments, momentsPost + " .praise-list a"), cssColour(red));

        // The tick of "发表成功".
        m_journey->click("pbtnPublish");
        QTRY_COMPARE_WITH_TIMEOUT(m_moments->count("#composerLayer:not(.is-hidden)"), 1, patience);
        QVERIFY(m_moments->click("#moment"));
        QTest::keyClicks(m_moments->view(), "in red");
        QVERIFY(m_moments->click("#publishButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shownOf("DynamicWarnDialog"), patience);
        const QString sheet = shownOf("DynamicWarnDialog")->findChild<QWidget*>("pic_label")->styleSheet();
        const QRegularExpressionMatch picture = QRegularExpression("url\\(\"?([^\")]+)\"?\\)").match(sheet);
        QVERIFY2(picture.hasMatch(), qPrintable(sheet));
        QVERIFY2(holdsColour(QImage(picture.captured(1)), red), qPrintable(picture.captured(1)));
    }

    void theForumBehindTheMomentsPageAndItsComposerFollowTheSkin()
    {
        // The skin changed while the moments page was in front.
        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(forumPost) > 0, patience);
        QCOMPARE(computedColour(*m_forum, forumPost + " .name"), cssColour(red));
        QCOMPARE(computedColour(*m_forum, forumPost + " .praise-list a"), cssColour(red));

        m_journey->click("pbtnPublish");
        QWidget* const composer = window()->findChild<QWidget*>("ForumCreateWidget");
        QVERIFY(composer);
        QTRY_VERIFY(composer->isVisible());
        m_journey->host().applySkin(clientSkin("ThemeBlue"));

        const QWidget* const publish = composer->findChild<QWidget*>("pbtnCreate");
        QVERIFY2(innerSheet(publish).contains(blue), qPrintable(innerSheet(publish)));
        const auto* const boards = composer->findChild<QWidget*>("comboBox")->findChild<QLineEdit*>("lineEdit");
        QVERIFY2(boards->styleSheet().contains(blue), qPrintable(boards->styleSheet()));
        QCOMPARE(computedColour(*m_forum, forumPost + " .name"), cssColour(blue));
    }
};

MURMEL_TEST_MAIN(SkinJourney)

#include "SkinJourney.moc"
