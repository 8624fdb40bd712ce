// The moments page's topic browser and hot-topic grid, fed by the moments controller from the stand-in services.
#include "Fixtures.h"
#include "MomentsPage.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "data/TopicData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/TopicClassItem.h"
#include "dynamic/TopicListView.h"
#include "dynamic/TopicWidget.h"
#include "feed/FeedFiles.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>

using standin::Reply;

namespace {

// Works the topic browser and the hot-topic grid, mostly inside the shared DynamicDialog, and
// checks what they show, what the server was asked and which page a click opens. The helpers find
// widgets by object name and turn their state into strings, so a test compares plain lists.
// Replies are scripted before the action that asks for them, then awaited with the QTRY macros.
// init() resets the server and the online state but not the dialog or DynamicManager, so classes
// loaded by one test can still be loaded in the next, and the order of the tests matters.
const QString topicsOfClass = "/dynamic/gettopiclistbyid";
const QString latestTopics = "/dynamic/latesttopic";
const QString topicSearch = "/dynamic/searchtopic";
const QString hotTopics = "/dynamic/getHotTopics";
// A successful reply without topics, which leads to the "empty" state; an Unavailable status leads
// to "failed".
const QByteArray noTopics = R"({"code":0,"data":{"topicCount":0,"topics":[]}})";

TopicWidget* browser()
{
    return DynamicDialog::instance()->findChild<TopicWidget*>("topiclistPage");
}

HotTopicTableView* grid()
{
    return DynamicDialog::instance()->findChild<HotTopicTableView*>("tableView");
}

// Searches the whole tree below the browser. An unknown name or a wrong type gives null, which
// callers do not check, so the names must match the object names set in the page.
template <typename Widget = QWidget>
Widget* part(const char* name)
{
    return browser()->findChild<Widget*>(name);
}

QStringList classButtons()
{
    QStringList texts;
    const auto items = browser()->findChildren<TopicClassItem*>();
    // The asterisk marks a checked button: with class 1 chosen, the texts begin "1*", "2". More
    // than one asterisk would show up in the comparison too.
    for (const TopicClassItem* item : items)
        texts << item->classId() + (item->findChild<QPushButton*>()->isChecked() ? "*" : "");
    return texts;
}

// The click is handled before this returns, so a test may check the state on its next line. An
// unknown id clicks nothing.
void clickClass(const QString& classId)
{
    const auto items = browser()->findChildren<TopicClassItem*>();
    for (const TopicClassItem* item : items) {
        if (item->classId() == classId)
            QTest::mouseClick(item->findChild<QPushButton*>(), Qt::LeftButton);
    }
}

QStringList listedNames()
{
    // Reads the model rather than the drawn rows, so names scrolled out of sight count as well.
    const QAbstractItemModel* model = part<TopicListView>("listView")->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(TopicListView::NameRole).toString();
    return names;
}

/// Which of the page's states shows: the list, or the loading, empty or failed page.
QString state()
{
    if (part<QStackedWidget>("stackedWidget")->currentWidget() == part("topicpage"))
        return "list";
    // isVisibleTo asks whether the part would show if the browser did, so the answer does not
    // depend on the dialog being on screen.
    if (part("loadingWidget")->isVisibleTo(browser()))
        return "loading";
    // The empty and the failed state share loadFailWidget; which of its two inner parts shows
    // tells them apart.
    if (!part("loadFailWidget")->isVisibleTo(browser()))
        return "none";
    // Both parts or neither is no valid state. Naming it "mixed" makes the comparison fail instead
    // of passing as one of the two.
    if (part("emptyNoticeWidget")->isVisibleTo(browser()) == part("loadFailMiddle")->isVisibleTo(browser()))
        return "mixed";
    return part("emptyNoticeWidget")->isVisibleTo(browser()) ? "empty" : "failed";
}

QListWidget* searchList()
{
    return part<QListWidget>("m_pSearchListWidget");
}

// Sets the whole text in one change. QLineEdit reports no change when the text is already there,
// so two searches in a row need different texts.
void search(const QString& text)
{
    auto* edit = part("searchlineEdit")->findChild<QLineEdit*>();
    edit->setText(text);
}

QStringList gridTexts()
{
    const QAbstractItemModel* model = grid()->model();
    QStringList texts;
    // Always gives six texts, row by row: cell (0, 1) is index 1, and the last cell, (1, 2), is
    // index 5.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            texts << model->index(row, column).data(HotTopicTableView::TextRole).toString();
    }
    return texts;
}

void clickCell(int row, int column)
{
    const QModelIndex cell = grid()->model()->index(row, column);
    // Mouse events of an item view go to its viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cell).center());
}

} // namespace

class TopicViewsTest : public QObject
{
    Q_OBJECT

    TestServices m_services;

private slots:
    void initTestCase()
    {
        TestHost::instance();
        QVERIFY(installChineseTexts());
        QVERIFY(openMomentsPage());
    }

    void init()
    {
        m_services.server.reset();
        TestHost::instance().setOnline(true);
    }

    void classesLoadOnceAndShowTheirStates()
    {
        // Nothing is known yet, so not even the button of the user's own topics shows.
        browser()->setTopicClasses({});
        // This has to run before any classes are loaded, so it stands in the first test.
        QCOMPARE(classButtons(), QStringList());

        DynamicDialog::instance()->showTopicListPage();
        // Checked without waiting: the page must turn to "loading" within the call, before any
        // reply can be handled.
        QCOMPARE(state(), "loading");
        // The first class is chosen by itself, and the button of the user's own topics follows
        // those from the server.
        QTRY_COMPARE(classButtons(), (QStringList{"1*", "2", "3", "4", "5", "6", "mytopic"}));
        QTRY_COMPARE(state(), "list");
        QCOMPARE(listedNames().size(), 8);
        QCOMPARE(listedNames().first(), QStringLiteral("随手拍"));

        // Failed, then retried.
        m_services.server.script(topicsOfClass, Reply(standin::Status::Unavailable));
        clickClass("3");
        QTRY_COMPARE(state(), "failed");
        // The button stays checked although its topics did not load.
        QCOMPARE(classButtons().at(2), "3*");
        QCOMPARE(part<QPushButton>("retryBtn")->text(), QStringLiteral("话题内容获取失败，点击重试"));
        // Held back so that "loading" lasts until it has been checked.
        m_services.server.script(topicsOfClass, Reply::usual().held());
        QTest::mouseClick(part<QPushButton>("retryBtn"), Qt::LeftButton);
        QCOMPARE(state(), "loading");
        // Three requests since init(): class 1 at the start, class 3 failing, and the retry.
        QTRY_COMPARE(m_services.server.requests(topicsOfClass).size(), 3);
        m_services.server.release();
        QTRY_COMPARE(state(), "list");
        QCOMPARE(listedNames().size(), 9);

        // Empty.
        m_services.server.script(topicsOfClass, Reply::ok(noTopics));
        clickClass("5");
        QTRY_COMPARE(state(), "empty");
        QCOMPARE(part<QLabel>("emptyNoticeText")->text(), QStringLiteral("该分类暂无话题，请稍后再试。"));

        // A class that was loaded shows without a request, and the user's own topics come from elsewhere.
        const int asked = m_services.server.requests(topicsOfClass).size();
        clickClass("1");
        // A plain comparison, not a QTRY one: topics loaded before must show within the click
        // itself.
        QCOMPARE(state(), "list");
        QCOMPARE(listedNames().size(), 8);
        QCOMPARE(classButtons().first(), "1*");
        clickClass("mytopic");
        QTRY_COMPARE(m_services.server.requests(latestTopics).size(), 1);
        // The user may or may not have topics of their own here, so only the end of the loading is
        // awaited.
        QTRY_VERIFY(state() != "loading");
        QCOMPARE(classButtons().last(), "mytopic*");
        QCOMPARE(m_services.server.requests(topicsOfClass).size(), asked);

        // The same classes again change nothing; others replace every button.
        browser()->setTopicClasses(DynamicManager::instance()->getTopicClassList());
        QCOMPARE(classButtons().last(), "mytopic*");
        TopicClassData only;
        only.setClassId("9");
        only.setClassName("only");
        // The choice survives the change of classes: "mytopic" is in both sets and stays checked,
        // while "9" arrives unchecked.
        browser()->setTopicClasses({only});
        QTRY_COMPARE(classButtons(), (QStringList{"9", "mytopic*"}));
    }

    void aRefreshLoadsTheClassInFrontAgainWithTheAnimation()
    {
        DynamicDialog* const page = DynamicDialog::instance();
        page->enterPage("TOPICLIST");
        page->showTopicListPage();
        QTRY_COMPARE(state(), "list");
        // Puts a class other than the first in front, so the refresh shows whether it asks for the
        // chosen class or falls back to "1".
        clickClass("3");
        QTRY_COMPARE(state(), "list");
        const auto* const label = part<QLabel>("loadingLabel");

        m_services.server.script(topicsOfClass, Reply::usual().held());
        // Counted from here because a class loaded in an earlier test may need no request, which
        // leaves the number so far open.
        const int asked = m_services.server.requests(topicsOfClass).size();
        page->refreshPage();
        QCOMPARE(state(), "loading");
        QVERIFY(label->movie() && label->movie()->state() == QMovie::Running);
        // A movie can be set without having a picture to draw; a current pixmap shows that its
        // frames were really read.
        QVERIFY(!label->movie()->currentPixmap().isNull());
        QTRY_COMPARE(m_services.server.requests(topicsOfClass).size(), asked + 1);
        QCOMPARE(m_services.server.requests(topicsOfClass).last().field("classifyId"), "3");
        m_services.server.release();
        QTRY_COMPARE(state(), "list");
        QCOMPARE(classButtons().at(2), "3*");

        // The animation is made once and runs on behind an empty or failed class.
        const QMovie* const movie = label->movie();
        m_services.server.script(topicsOfClass, Reply::ok(noTopics));
        clickClass("4");
        QTRY_COMPARE(state(), "empty");
        m_services.server.script(topicsOfClass, Reply(standin::Status::Unavailable));
        // Retrying takes the page from "empty" to "failed" without another class being chosen, so
        // one class passes through both outcomes.
        QTest::mouseClick(part<QPushButton>("retryBtn"), Qt::LeftButton);
        QTRY_COMPARE(state(), "failed");
        QCOMPARE(label->movie(), movie);
        QCOMPARE(label->movie()->state(), QMovie::Running);
    }

    void aClassChosenThroughThePageWaitsWithTheAnimation()
    {
        DynamicDialog* const page = DynamicDialog::instance();
        page->enterPage("TOPICLIST");
        page->showTopicListPage();
        QTRY_COMPARE(state(), "list");
        m_services.server.script(topicsOfClass, Reply::usual().held());
        QListWidgetItem chosen;
        // The slot reads the class id from this role of the item, so no list widget has to stand
        // behind it.
        chosen.setData(Qt::UserRole + 8, "6");
        page->slot_topicClassClicked(&chosen);
        QCOMPARE(state(), "loading");
        const QMovie* const movie = part<QLabel>("loadingLabel")->movie();
        QVERIFY(movie && movie->state() == QMovie::Running);
        // last() needs a list that is not empty, so the request is awaited before its field is
        // read.
        QTRY_VERIFY(!m_services.server.requests(topicsOfClass).isEmpty());
        QCOMPARE(m_services.server.requests(topicsOfClass).last().field("classifyId"), "6");
        m_services.server.release();
        QTRY_COMPARE(state(), "list");
        QVERIFY(classButtons().contains("6*"));
    }

    void theNumberOfDiscussionsIsNeverCut()
    {
        TopicListView view;
        // Far too narrow for a count of forty digits, so a delegate that shortens its texts would
        // have to cut it.
        view.resize(dpiScale(160), dpiScale(200));
        view.setTopicList({topicRecord("1", "one")}, true);
        const QString count = QString(40, '9') + QStringLiteral("讨论");
        view.model()->setData(view.model()->index(0, 0), QString(40, '9'), TopicListView::ParticipantsRole);
        QStyleOptionViewItem option;
        option.rect = view.visualRect(view.model()->index(0, 0));
        // A QPicture records the drawing commands instead of pixels, which lets the test look for
        // the text itself.
        QPicture drawn;
        QPainter painter(&drawn);
        view.itemDelegate()->paint(&painter, option, view.model()->index(0, 0));
        // The recording must be finished before its data is read.
        painter.end();
        // The picture keeps each text that was drawn as it was given.
        QByteArray wanted;
        QDataStream stream(&wanted, QIODevice::WriteOnly);
        // QDataStream writes a QString as a four-byte length followed by UTF-16 text. mid(4) drops
        // the length and leaves 42 characters in 84 bytes; a shortened count would not contain
        // that run.
        stream << count;
        QVERIFY(QByteArray(drawn.data(), int(drawn.size())).contains(wanted.mid(4)));
    }

    void onlyTopicsForAnotherClassChangeThePage()
    {
        DynamicDialog::instance()->showTopicListPage();
        QTRY_COMPARE(state(), "list");
        const QStringList shown = listedNames();

        // An empty or failed reply for a class that is not the one asked for changes nothing.
        browser()->setTopicList(false, "2", {}, true);
        browser()->setTopicList(true, "3", {}, true);
        QCOMPARE(state(), "list");
        QCOMPARE(listedNames(), shown);
        QCOMPARE(classButtons().first(), "1*");

        // Its topics still fill the list, under its own button.
        browser()->setTopicList(true, "2", {topicRecord("901", "late")}, true);
        QCOMPARE(listedNames(), QStringList{"late"});
        QCOMPARE(classButtons().mid(0, 2), (QStringList{"1", "2*"}));
    }

    void searchOpensTheChosenTopic()
    {
        DynamicDialog::instance()->showTopicListPage();
        QCOMPARE(part("searchlineEdit")->findChild<QLineEdit*>()->placeholderText(),
                 QStringLiteral("   搜索话题关键字"));
        search(QStringLiteral("读书"));
        QTRY_VERIFY(searchList()->isVisible());
        QCOMPARE(searchList()->count(), 1);
        QCOMPARE(searchList()->item(0)->text(), QStringLiteral("#读书会#"));
        // One row of 30 and 2 more for the list itself, each scaled separately as the list does;
        // scaling their sum could round differently.
        QCOMPARE(searchList()->height(), dpiScale(2) + dpiScale(30));

        // The history is emptied before the click and one entry is pushed after it, so the key to
        // go back to can only be the page that the click opened.
        DynamicManager::instance()->clearHistory();
        QTest::mouseClick(searchList()->viewport(), Qt::LeftButton, {},
                          searchList()->visualItemRect(searchList()->item(0)).center());
        QVERIFY(!searchList()->isVisible());
        QCOMPARE(part("searchlineEdit")->findChild<QLineEdit*>()->text(), QString());
        QCOMPARE(DynamicDialog::instance()->pageKey(), "TOPIC@104");
        DynamicManager::instance()->pushPageHistory(true, "next");
        QCOMPARE(DynamicManager::instance()->getHistoryBackKey(), "TOPIC@104");

        // Twelve results scroll inside the list's largest height.
        DynamicDialog::instance()->showTopicListPage();
        QList<TopicData> many;
        for (int index = 0; index < 12; ++index)
            many << topicRecord(QString::number(900 + index), "many");
        browser()->setSearchResult(true, many);
        // Twelve rows would need 12 * 30 + 2 = 362 before scaling, so the height stops at 270.
        QCOMPARE(searchList()->height(), dpiScale(270));

        search("no such topic");
        // The list still holds the twelve results until the reply comes, so the text of the first
        // row is awaited, not just a row.
        QTRY_COMPARE(searchList()->item(0)->text(), QObject::tr("nosearchtopic"));
        QTest::mouseClick(searchList()->viewport(), Qt::LeftButton, {},
                          searchList()->visualItemRect(searchList()->item(0)).center());
        // The notice closes the list like a result does, but it carries no topic, so the page
        // stays where it is.
        QVERIFY(!searchList()->isVisible());
        QCOMPARE(DynamicDialog::instance()->pageKey(), "TOPICLIST");

        // Blanks, or typing offline, ask nothing.
        const int asked = m_services.server.requests(topicSearch).size();
        search("   ");
        // init() puts the host online again for the next test.
        TestHost::instance().setOnline(false);
        search(QStringLiteral("读书"));
        // A request that must not happen cannot be awaited, so the test gives it a short time to
        // show up.
        QTest::qWait(50);
        QCOMPARE(m_services.server.requests(topicSearch).size(), asked);
        QVERIFY(!searchList()->isVisible());
    }

    void hotTopicsFillFiveCellsAndTheMoreCell()
    {
        DynamicManager::instance()->requestHotTopics(6);
        QTRY_COMPARE(gridTexts().last(), QObject::tr("moretopic"));
        const QStringList texts = gridTexts();
        for (int cell = 0; cell < 5; ++cell)
            QVERIFY2(texts.at(cell).startsWith('#') && texts.at(cell).endsWith('#'), qPrintable(texts.at(cell)));
        // removeDuplicates returns how many entries it removed, so 0 means five different topics.
        QCOMPARE(texts.mid(0, 5).removeDuplicates(), 0);

        clickCell(0, 1);
        QVERIFY(DynamicDialog::instance()->pageKey().startsWith("TOPIC@"));
        clickCell(1, 2);
        QCOMPARE(DynamicDialog::instance()->pageKey(), "TOPICLIST");

        // A failure covers the grid; a click anywhere asks for five topics again.
        m_services.server.script(hotTopics, Reply(standin::Status::Unavailable));
        DynamicManager::instance()->requestHotTopics(5);
        QTRY_COMPARE(gridTexts().first(), QStringLiteral("热门话题加载失败"));
        // The cells keep inside the grid, which may be narrower than three of them.
        QCOMPARE(grid()->columnWidth(0), qMin(3 * dpiScale(270), grid()->viewport()->width()));
        QCOMPARE(grid()->rowHeight(0), 2 * dpiScale(39));
        clickCell(0, 0);
        // The requests so far are the one for six topics, the one for five that failed, and the
        // one made by this click.
        QTRY_COMPARE(m_services.server.requests(hotTopics).size(), 3);
        QCOMPARE(m_services.server.requests(hotTopics).last().field("count"), "5");
        QTRY_COMPARE(gridTexts().last(), QObject::tr("moretopic"));
        // With topics back, each column returns to its own width, at most a third of the viewport.
        QCOMPARE(grid()->columnWidth(0), qMin(dpiScale(270), grid()->viewport()->width() / 3));

        // Fewer topics leave the other cells empty, and those ask for topics too.
        grid()->setHotTopics({topicRecord("1", "a"), topicRecord("2", "b")});
        // Two topics fill indexes 0 and 1, indexes 2 to 4 stay empty, and the more cell keeps its
        // place at the end.
        QCOMPARE(gridTexts(), (QStringList{"#a#", "#b#", "", "", "", QObject::tr("moretopic")}));
        // Cell (1, 0) is index 3, one of the empty ones.
        clickCell(1, 0);
        QTRY_COMPARE(m_services.server.requests(hotTopics).size(), 4);
    }

    void aClickedHotTopicKeepsNoHighlight()
    {
        DynamicDialog::instance()->slot_getSquareList();
        grid()->setHotTopics({topicRecord("1", "a"), topicRecord("2", "b"), topicRecord("3", "c")});
        const QImage before = grid()->grab().toImage();
        clickCell(0, 1);
        QVERIFY(DynamicDialog::instance()->pageKey().startsWith("TOPIC@"));
        // grab() renders the grid even though another page is in front now, so any selection or
        // focus mark left by the click would make the pictures differ.
        QCOMPARE(grid()->grab().toImage(), before);
    }

    void theHotTopicsDrawTheirUprightLinesBetweenTheCellsAlone()
    {
        // A grid a little wider than its three cells, as most widths make it: nothing stands at its right end.
        HotTopicTableView view;
        view.setHotTopics({topicRecord("1", "a"), topicRecord("2", "b"), topicRecord("3", "c"), topicRecord("4", "d")});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The difference between view and viewport is the frame, so adding it makes the viewport
        // 602 wide: three columns of 200 and 2 pixels over.
        view.resize(3 * 200 + 2 + view.width() - view.viewport()->width(), view.height());
        QTRY_COMPARE(view.columnWidth(0), 200);
        const QImage picture = view.viewport()->grab().toImage();
        // Counts the pixels of the line's colour in one pixel column, from top to bottom of the
        // viewport.
        const auto linesAt = [&picture](int x) {
            int lines = 0;
            for (int y = 0; y < picture.height(); ++y)
                lines += picture.pixelColor(x, y) == QColor(colorLightGrey) ? 1 : 0;
            return lines;
        };
        // 200 and 400 are where the second and third cells begin. 600 is the end of the third,
        // where a line would stand between the last cell and the 2 spare pixels.
        QVERIFY(linesAt(200) > 0);
        QVERIFY(linesAt(400) > 0);
        QCOMPARE(linesAt(600), 0);
    }

    void topicRowsKeepTheFirstOfAnIdAndReadPicturesOnlyFromSafePlaces()
    {
        TopicListView view;
        TopicData described = topicRecord("1", "one", "ab12");
        described.setTopicDesc("Tom & <b>Jerry</b>");
        // With true the list is replaced. The second record with id 1 is dropped, so "one" keeps
        // its row and "again" never shows.
        view.setTopicList({described, topicRecord("2", "two", "../../secret"), topicRecord("1", "again")}, true);
        // With false the topics are added: 2 is there already and is skipped, 3 and 4 are new,
        // which makes four rows with ids 1 to 4.
        view.setTopicList({topicRecord("2", "twice"), topicRecord("3", "three", "/etc/passwd"),
                           topicRecord("4", "four", "Resources/images/Dynamic/head_icon_hot_topic.png")},
                          false);

        const QAbstractItemModel* model = view.model();
        QCOMPARE(model->rowCount(), 4);
        const auto value = [model](int row, int role) { return model->index(row, 0).data(role).toString(); };
        QCOMPARE(value(0, TopicListView::NameRole), "one");
        QCOMPARE(value(1, TopicListView::NameRole), "two");
        QCOMPARE(value(0, TopicListView::AvatarRole), FeedFiles::picturePath("ab12"));
        QVERIFY(value(0, TopicListView::AvatarRole).startsWith(CommonFun::userInfo()->getUserDataPath() + "/dynamic/"));
        // A name that climbs out of the picture folder gives no path at all, and neither does the
        // absolute path in the next row.
        QCOMPARE(value(1, TopicListView::AvatarRole), QString());
        QCOMPARE(value(2, TopicListView::AvatarRole), QString());
        // A picture among the program's own resources is accepted and resolved to a full path.
        QVERIFY(value(3, TopicListView::AvatarRole).endsWith("/Resources/images/Dynamic/head_icon_hot_topic.png"));

        QTextDocument toolTip;
        // Reading the tool tip as rich text gives the description back only if it was escaped;
        // otherwise the tags would vanish and "Tom & Jerry" would remain.
        toolTip.setHtml(value(0, Qt::ToolTipRole));
        QCOMPARE(toolTip.toPlainText(), "Tom & <b>Jerry</b>");

        view.setTopicList({topicRecord("5", "five")}, true);
        QCOMPARE(model->rowCount(), 1);
    }
};

MURMEL_TEST_MAIN(TopicViewsTest)
#include "TopicViewsTest.moc"
