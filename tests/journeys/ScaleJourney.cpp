// Both pages of the loaded plug-in at the screen's scale: CTest runs this at 96, 144 and 192 DPI. The window opens
// within the screen's free area, every length of a page is scaled once, a post's one picture too, and the page fits
// every width the window allows.
#include "JourneyFaults.h"
#include "JourneyPage.h"
#include "PluginJourney.h"
#include "common/Dpi.h"
#include "data/CUserInfo.h"
#include "data/SysUIData.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int patience = 30'000;

const QString momentsPost = ".feed-main:not(.is-hidden) .post";
const QString forumPost = ".feed-view:not(.is-hidden) .post";

/// A post's one picture on each page, and the mark of a tile that shows its picture.
struct SinglePicture
{
    StandInHost::Page page;
    QString tile;
    QString shown;
};
const SinglePicture momentsSingle{StandInHost::Page::Moments, momentsPost + " .single", ".is-loaded"};
const SinglePicture forumSingle{StandInHost::Page::Forum, forumPost + " .single", ":not(.is-loading)"};

QString px(int designPixels)
{
    return QString::number(dpiScale(designPixels)) + "px";
}

QString computed(const JourneyPage& page, const QString& selector, const QString& property)
{
    return page.frame()->findFirstElement(selector).styleProperty(property, QWebElement::ComputedStyle);
}

/// The widget's rectangle in the coordinates of its window.
QRect inWindow(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

/// The part of the view that the page's content may use: the view without its vertical scroll bar.
QRect contentArea(const QWebView* view)
{
    const int bar = view->page()->mainFrame()->scrollBarGeometry(Qt::Vertical).width();
    return {view->mapTo(view->window(), QPoint()), view->size() - QSize(bar, 0)};
}

/// The rectangle of the first element that matches, in the coordinates of the window, as the page lays it out now.
QRect boxInWindow(const JourneyPage& page, const QString& selector)
{
    const QVariantList box = page.frame()
                                 ->evaluateJavaScript("(function () {"
                                                      "    const r = document.querySelector('"
                                                      + selector
                                                      + "').getBoundingClientRect();"
                                                        "    return [r.left, r.top, r.width, r.height];"
                                                        "})()")
                                 .toList();
    if (box.size() != 4)
        return {};
    const QPoint origin = page.view()->mapTo(page.view()->window(), QPoint());
    return QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble())
        .toAlignedRect()
        .translated(origin);
}

/// Left and right edge of every control of the page that the user may click, but the fixed ones: the page scrolls
/// them past everything that stands still in the view.
const QString scrollingControls =
    "(function () {"
    "    const found = [];"
    "    const all = document.querySelectorAll('a, img, [data-action], [contenteditable]');"
    "    for (let i = 0; i < all.length; ++i) {"
    "        const r = all[i].getBoundingClientRect();"
    "        if (all[i].offsetParent !== null && r.width > 0 && r.height > 0)"
    "            found.push([r.left, r.right, all[i].className]);"
    "    }"
    "    return found;"
    "})()";

} // namespace

Q_DECLARE_METATYPE(SinglePicture)

class ScaleJourney : public QObject
{
    Q_OBJECT

    std::unique_ptr<JourneyFaults> m_faults;
    std::unique_ptr<PluginJourney> m_journey;
    std::unique_ptr<JourneyPage> m_moments;
    std::unique_ptr<JourneyPage> m_forum;
    CUserInfo m_user;

    QWidget* window() const { return m_journey->window(); }

    const JourneyPage& pageOf(const SinglePicture& single) const
    {
        return single.page == StandInHost::Page::Moments ? *m_moments : *m_forum;
    }

    QString thumbnailOf(const QString& pictureId) const
    {
        return m_user.getUserDataPath() + "/dynamic/" + pictureId + ".jpg.256x256_100.jpg";
    }

    /// The plug-in's widget of that class: the test does not link the plug-in's classes.
    QWidget* widgetOf(const char* className) const
    {
        for (QWidget* widget : window()->findChildren<QWidget*>()) {
            if (widget->inherits(className))
                return widget;
        }
        return nullptr;
    }

    /// Every element that matches lies inside the view's content area, and so in reach.
    void verifyInside(const JourneyPage& page, const QString& selector) const
    {
        const QRect area(QPoint(), contentArea(page.view()).size());
        const QList<QWebElement> elements = page.frame()->findAllElements(selector).toList();
        QVERIFY2(!elements.isEmpty(), qPrintable(selector));
        for (const QWebElement& element : elements) {
            const QRect box = element.geometry().translated(-page.frame()->scrollPosition());
            QVERIFY2(area.contains(QRect(box.left(), area.top(), box.width(), 1)),
                     qPrintable(QString("%1 at %2..%3 outside 0..%4")
                                    .arg(selector)
                                    .arg(box.left())
                                    .arg(box.right())
                                    .arg(area.right())));
        }
    }

private slots:
    void initTestCase()
    {
        m_faults = std::make_unique<JourneyFaults>();
        m_journey = std::make_unique<PluginJourney>();
        m_moments = std::make_unique<JourneyPage>(window(), "dynamicIndex.html");
        m_forum = std::make_unique<JourneyPage>(window(), "forumIndex.html");
        m_user.loadMessageFolder();
        m_user.loadUserSettings(m_journey->host().company().signedInId());
        qInfo() << "scale factor" << currentDpiScaleFactor();
    }

    void cleanup() { m_faults->verifyNone(); }

    void cleanupTestCase()
    {
        m_moments.reset();
        m_forum.reset();
        m_journey.reset();
    }

    void theWindowOpensInTheFreeAreaAndShowsTheMomentsPageWhole()
    {
        m_journey->host().showPage(StandInHost::Page::Moments);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        m_faults->watchPages(window());
        QTRY_VERIFY_WITH_TIMEOUT(m_moments->count(momentsPost) > 0, patience);

        const QRect freeArea = window()->screen()->availableGeometry();
        QVERIFY2(freeArea.contains(window()->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                              .arg(window()->x())
                                                                              .arg(window()->y())
                                                                              .arg(window()->width())
                                                                              .arg(window()->height())));
        QVERIFY(window()->minimumSizeHint().width() <= freeArea.width());
        QVERIFY(window()->minimumSizeHint().height() <= freeArea.height());
        // The posts at their full width, and the list's scroll bar inside the window.
        auto* const view = m_journey->find<QWebView>("webView");
        QCOMPARE(view->width(), qMin(dpiScaleSizeKeepMax(807, 0).width(), window()->width()));
        QVERIFY(QRect(QPoint(), window()->size()).contains(inWindow(view)));
    }

    void everyLengthOfThePageIsScaledOnce()
    {
        // The page's own style sheet and the praise line that a template brings agree: 14 design pixels each.
        QCOMPARE(computed(*m_moments, "body", "font-size"), px(14));
        QCOMPARE(computed(*m_moments, momentsPost + " .avatar", "width"), px(44));
        const QString praiser = momentsPost + " .praise-list a";
        QVERIFY(m_moments->count(praiser) > 0);
        QCOMPARE(computed(*m_moments, praiser, "font-size"), px(14));
    }

    void theMomentsPageFitsTheNarrowestWindow()
    {
        window()->resize(window()->minimumSizeHint());
        QTRY_COMPARE(window()->width(), window()->minimumSizeHint().width());
        const QRect inside(QPoint(), window()->size());
        for (const char* name : {"pbtnTimeSort", "pbtnMoment", "pbtnHotSort", "webView", "tableView"})
            QVERIFY2(inside.contains(inWindow(m_journey->find(name))), name);
        // Each hot topic and the more cell show whole.
        const auto* const topics = m_journey->find<QTableView>("tableView");
        for (int column = 0; column < topics->model()->columnCount(); ++column) {
            const int right = topics->columnViewportPosition(column) + topics->columnWidth(column);
            QVERIFY2(right <= topics->viewport()->width(), qPrintable(QString::number(column)));
        }
        QTRY_VERIFY(m_moments->frame()->evaluateJavaScript("document.documentElement.scrollWidth").toInt()
                    <= contentArea(m_moments->view()).width());
        verifyInside(*m_moments, momentsPost + " .action-praise");
        verifyInside(*m_moments, momentsPost + " .action-comment");
    }

    void aSkinChangeKeepsTheTabsAtTheirScale()
    {
        auto* const tab = m_journey->find<QPushButton>("pbtnDynamic");
        QCOMPARE(tab->font().pixelSize(), dpiScale(16));
        SysUIData red = SysUIData::defaultSkin();
        red.setThemeName("ThemeRed");
        red.setThemeColor("#e6513d");
        m_journey->host().applySkin(red);
        tab->ensurePolished();
        QCOMPARE(tab->font().pixelSize(), dpiScale(16));
        QVERIFY(tab->styleSheet().contains("#e6513d"));
        // The moments page's own restyled button keeps its scale too.
        QVERIFY2(m_journey->find("reloadbtn")->styleSheet().contains("font: " + px(14)),
                 qPrintable(m_journey->find("reloadbtn")->styleSheet()));
        m_journey->host().applySkin(SysUIData::defaultSkin());
        QCOMPARE(tab->font().pixelSize(), dpiScale(16));
    }

    void theForumPostsLieBesideTheBoardPanelAndItsTab()
    {
        window()->resize(dpiScaleSize(900, 720));
        m_journey->host().showPage(StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(forumPost) > 0, patience);
        m_faults->watchPages(window());
        QTRY_VERIFY_WITH_TIMEOUT(m_forum->count(forumPost + " .operate") > 0, patience);

        QWidget* const panel = widgetOf("ForumControlPanel");
        QWidget* const tab = widgetOf("ForumControlBtn");
        QVERIFY(panel && tab);
        const QRect content = contentArea(m_forum->view());
        const int frameLeft = content.left();
        // Panel and tab within the view's content area, clear of its scroll bar.
        QTRY_VERIFY(content.contains(inWindow(panel)));
        QVERIFY(content.contains(inWindow(tab)));
        // Each post's menu and delete control lie left of the tab.
        for (const QString& control : {QString(" .operate"), QString(" .bar-action")}) {
            for (const QWebElement& element : m_forum->frame()->findAllElements(forumPost + control)) {
                if (element.geometry().isEmpty())
                    continue;
                QVERIFY2(frameLeft + element.geometry().right() < inWindow(tab).left(), qPrintable(control));
            }
        }

        // Collapsed, the tab keeps off the scroll bar.
        QMetaObject::invokeMethod(panel, "slot_panelShow");
        QTRY_VERIFY(panel->width() <= 1);
        QVERIFY(content.contains(inWindow(tab)));
        QMetaObject::invokeMethod(panel, "slot_panelShow");
        QTRY_VERIFY(panel->width() > 1);
    }

    // The button that brings the list back to its top stands still while the posts scroll past it: it keeps to the
    // gutter between the posts and the board panel, with the panel open or folded, in every window the screen
    // allows, and a click on it reaches it.
    void theBackToTopButtonCoversNoPostNorThePanel()
    {
        QWidget* const panel = widgetOf("ForumControlPanel");
        QWidget* const tab = widgetOf("ForumControlBtn");
        QVERIFY(panel && tab);
        const QString button = "#toTop";
        const QRect freeArea = window()->screen()->availableGeometry();
        const QSize narrow = QSize(1366, 768).boundedTo(freeArea.size()).expandedTo(window()->minimumSizeHint());
        for (const QSize& size :
             {dpiScaleSize(900, 720).boundedTo(freeArea.size()), narrow, window()->minimumSizeHint()}) {
            window()->move(freeArea.topLeft());
            window()->resize(size);
            QTRY_COMPARE(window()->size(), size);
            QTRY_VERIFY(m_forum->count(forumPost + " .operate") > 0);
            m_forum->frame()->evaluateJavaScript("window.scrollTo(0, document.body.scrollHeight)");
            QTRY_COMPARE(m_forum->count(button + ":not(.is-hidden)"), 1);

            for (const bool open : {true, false}) {
                if ((panel->width() > 1) != open)
                    QMetaObject::invokeMethod(panel, "slot_panelShow");
                QTRY_COMPARE(panel->width() > 1, open);
                const QString where = QString("%1x%2, panel %3").arg(size.width()).arg(size.height()).arg(open);
                const QRect box = boxInWindow(*m_forum, button);
                QVERIFY2(contentArea(m_forum->view()).contains(box), qPrintable(where));
                QVERIFY2(!box.intersects(inWindow(panel)), qPrintable(where));
                QVERIFY2(!box.intersects(inWindow(tab)), qPrintable(where));
                const QPoint middle = window()->mapToGlobal(box.center());
                QCOMPARE(QApplication::widgetAt(middle), m_forum->view());

                // Nothing that scrolls under it is in its columns.
                const int frameLeft = m_forum->view()->mapTo(window(), QPoint()).x();
                for (const QVariant& control : m_forum->frame()->evaluateJavaScript(scrollingControls).toList()) {
                    const QVariantList edges = control.toList();
                    const double left = frameLeft + edges[0].toDouble();
                    const double right = frameLeft + edges[1].toDouble();
                    QVERIFY2(right <= box.left() || left >= box.right() + 1,
                             qPrintable(QString("%1: %2 at %3..%4 under %5..%6")
                                            .arg(where, edges[2].toString())
                                            .arg(left)
                                            .arg(right)
                                            .arg(box.left())
                                            .arg(box.right() + 1)));
                }
            }

            QTest::mouseClick(m_forum->view(), Qt::LeftButton, {},
                              m_forum->view()->mapFrom(window(), boxInWindow(*m_forum, button).center()));
            QTRY_COMPARE(m_forum->frame()->scrollPosition().y(), 0);
            QTRY_COMPARE(m_forum->count(button + ":not(.is-hidden)"), 0);
        }
        window()->resize(dpiScaleSize(900, 720));
    }

    void aLikersNameStaysOnOneLine_data()
    {
        QTest::addColumn<bool>("moments");
        QTest::addColumn<QString>("names");
        const QString inText = " .post-text a[href*='link//']";
        QTest::newRow("moments, the like line") << true << QString(momentsPost + " .praise-list a");
        QTest::newRow("moments, mentions and topics") << true << QString(momentsPost + inText);
        QTest::newRow("forum, the like line") << false << QString(forumPost + " .praise-list a");
        QTest::newRow("forum, mentions and topics") << false << QString(forumPost + inText);
    }

    // The names of the people who like a post wrap between the names, never inside one, at every width the window
    // may take; a mention or a topic in a post's text moves to the next line whole.
    void aLikersNameStaysOnOneLine()
    {
        QFETCH(bool, moments);
        QFETCH(QString, names);
        const JourneyPage& page = moments ? *m_moments : *m_forum;
        m_journey->host().showPage(moments ? StandInHost::Page::Moments : StandInHost::Page::Forum);
        QTRY_VERIFY_WITH_TIMEOUT(page.count(names) > 0, patience);
        const QString broken = "Array.prototype.filter.call(document.querySelectorAll(\"" + names
                               + "\"), (name) => name.getClientRects().length > 1)"
                                 ".map((name) => name.textContent).join(' ')";
        const int narrowest = window()->minimumSizeHint().width();
        const int widest = std::max(narrowest, dpiScale(900));
        const int height = dpiScale(720);
        for (int width = narrowest; width <= widest; width += dpiScale(17)) {
            window()->resize(width, height);
            QTRY_COMPARE(window()->width(), width);
            QTRY_COMPARE(page.view()->width(), page.frame()->evaluateJavaScript("window.innerWidth").toInt());
            QVERIFY2(
                page.frame()->evaluateJavaScript(broken).toString().isEmpty(),
                qPrintable(QString("%1 px: %2").arg(width).arg(page.frame()->evaluateJavaScript(broken).toString())));
        }
        window()->resize(dpiScaleSize(900, 720));
    }

    void aPostsOnePictureShowsAtItsThumbnailsSizeScaled_data()
    {
        QTest::addColumn<SinglePicture>("single");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("moments, on disk") << momentsSingle << false;
        QTest::newRow("moments, arriving") << momentsSingle << true;
        QTest::newRow("forum, on disk") << forumSingle << false;
        QTest::newRow("forum, arriving") << forumSingle << true;
    }

    // The tile is as large as the thumbnail's own pixels, which are design pixels, times the factor: drawn with the
    // thumbnail on disk, and resized by the page when the thumbnail comes while the page shows.
    void aPostsOnePictureShowsAtItsThumbnailsSizeScaled()
    {
        QFETCH(SinglePicture, single);
        QFETCH(bool, arrives);
        const JourneyPage& page = pageOf(single);
        m_journey->host().showPage(single.page);
        QTRY_VERIFY_WITH_TIMEOUT(page.count(single.tile + single.shown) > 0, patience);
        const QString pictureId = page.attribute(single.tile + single.shown, "id");
        const QString thumbnail = thumbnailOf(pictureId);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(thumbnail), patience);
        if (arrives) {
            QVERIFY(QFile::remove(thumbnail));
            QFile::remove(m_user.getUserDataPath() + "/dynamic/" + pictureId + ".jpg");
        }

        // The tiles drawn so far are marked, so that only the one drawn anew is measured.
        for (QWebElement tile : page.frame()->findAllElements(".single"))
            tile.setAttribute("data-drawn-before", "");
        m_journey->host().showPage(single.page);
        const QString tile = QString("%1[id=\"%2\"]:not([data-drawn-before])").arg(single.tile, pictureId);
        QTRY_VERIFY_WITH_TIMEOUT(page.count(tile) > 0, patience);
        QWebElement drawn = page.frame()->findFirstElement(tile);
        // Waiting for its thumbnail, the moments tile is given a size that only the thumbnail's arrival can mend.
        if (arrives && single.page == StandInHost::Page::Moments && page.count(tile + single.shown) == 0)
            drawn.setStyleProperty("width", "1px");
        QTRY_VERIFY_WITH_TIMEOUT(page.count(tile + single.shown) > 0, patience);

        const QSize own = QImage(thumbnail).size();
        QVERIFY(!own.isEmpty());
        QTRY_COMPARE(computed(page, tile, "width"), px(own.width()));
        QCOMPARE(computed(page, tile, "height"), px(own.height()));
    }
};

MURMEL_TEST_MAIN(ScaleJourney)

#include "ScaleJourney.moc"
