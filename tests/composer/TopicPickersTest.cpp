// The composer's two topic pickers: the inline pop-up and the dialog, fed by the moments controller.
#include "Fixtures.h"
#include "composer/NewTopicSelect.h"
#include "composer/SingleTopic.h"
#include "composer/TopicSelect.h"
#include "data/TopicData.h"
#include "dynamic/DynamicManager.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>

using standin::Reply;

namespace {

// Drives the inline pop-up and the dialog with simulated mouse events and compares the rows they
// show and the signals they send. Topics reach a picker by direct setter calls or through
// DynamicManager, whose requests are counted on the server in m_services. A reply has to be
// scripted before the action that asks for it, and its effect is awaited with the QTRY macros.
// DynamicManager::instance() is shared by the tests, and init() resets only the server.
constexpr int patience = 30'000;
const QString topicsOfClass = "/dynamic/gettopiclistbyid";

/// The rows from the top: a chip as its topic's id, a label as "[its text]".
QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int index = 0; index < list->count(); ++index) {
        // The cast is used unchecked, so the list passed in must carry a SingleTopic on each row.
        const auto* row = qobject_cast<SingleTopic*>(list->itemWidget(list->item(index)));
        const TopicData shown = row->getTopicData();
        rows << (shown.getTopicId().isEmpty() ? '[' + shown.getTopicName() + ']' : shown.getTopicId());
    }
    return rows;
}

// Callers look the row up again for each use, since refilling a list may replace its row widgets.
SingleTopic* rowOf(const QListWidget* list, int index)
{
    return qobject_cast<SingleTopic*>(list->itemWidget(list->item(index)));
}

} // namespace

class TopicPickersTest : public QObject
{
    Q_OBJECT

    TestServices m_services;

private slots:
    // If a check fails here, QtTest runs none of the test functions.
    void initTestCase()
    {
        TestHost::instance();
        QVERIFY(installChineseTexts());
    }

    // QtTest calls this before each test function and each data row, so the request counts
    // compared below start anew.
    void init() { m_services.server.reset(); }

    void inlinePopupListsLatestThenRecommendedTopicsOnce()
    {
        NewTopicSelect popup;
        auto* list = popup.findChild<QListWidget*>("listWidget");
        // The classes come while the pop-up waits; a list for a class it did not ask for fills nothing.
        m_services.server.script(topicsOfClass, Reply::usual().held());
        // Eight records with seven ids: the second 101 is dropped and the list stops after four
        // topics, 101 to 104. 105 to 107 are passed in but not shown.
        popup.setLatestTopics(true, {topicRecord("101", "a"), topicRecord("102", "b"), topicRecord("101", "a"),
                                     topicRecord("103", "c"), topicRecord("104", "d"), topicRecord("105", "e"),
                                     topicRecord("106", "f"), topicRecord("107", "g")});
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(topicsOfClass).size(), 1, patience);
        QCOMPARE(m_services.server.requests(topicsOfClass).first().field("classifyId"), "1");
        DynamicManager::instance()->requestTopicListById("3");
        QTRY_COMPARE_WITH_TIMEOUT(m_services.server.requests(topicsOfClass).size(), 2, patience);
        // Nothing is expected to change, so there is no condition to wait for; the fixed pause
        // gives the reply for class 3 time to arrive before the rows are compared.
        QTest::qWait(100);
        const QStringList latest{"[" + QObject::tr("topicparticipation") + "]", "101", "102", "103", "104"};
        QCOMPARE(rowsOf(list), latest);

        // The recommended class "1" has a heading, and leaves out what is shown already.
        m_services.server.release();
        // Five rows are there already, the heading and four topics; a second heading and four more
        // topics make ten.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list).size(), latest.size() + 1 + 4, patience);
        // What is left out goes by the rows shown, not by the records passed in: 105 to 107 were
        // in the latest topics but got no row, so they appear here.
        QCOMPARE(rowsOf(list).mid(latest.size()),
                 (QStringList{"[" + QObject::tr("recommend") + "]", "105", "106", "107", "111"}));

        // Once more without a reset: nothing new.
        const QStringList shown = rowsOf(list);
        popup.setLatestTopics(true, {topicRecord("101", "a")});
        QCOMPARE(rowsOf(list), shown);
    }

    void inlinePopupSearchAndChoice_data()
    {
        QTest::addColumn<bool>("typedInComposer");
        // The flag decides which signal must report the choice: the plain one for the pop-up's own
        // field, the one with a count when the text was typed in the composer.
        QTest::newRow("own search field") << false;
        QTest::newRow("typed in the composer") << true;
    }

    void inlinePopupSearchAndChoice()
    {
        QFETCH(bool, typedInComposer);
        // Created with new and watched by a QPointer because choosing a topic destroys the pop-up;
        // the test must not delete it as well.
        auto* popup = new NewTopicSelect;
        const QPointer<NewTopicSelect> watched(popup);
        auto* list = popup->findChild<QListWidget*>("listWidget");
        popup->setSourceKey("moment");
        popup->setReplaceCount(3);
        if (typedInComposer)
            popup->hideSearchEdit();
        popup->show();
        QSignalSpy plain(popup, &NewTopicSelect::signal_addTopicToInput);
        QSignalSpy counted(popup, &NewTopicSelect::signal_addTopicToInputWithCount);

        popup->setSearchTopics(false, {});
        QCOMPARE(rowsOf(list), QStringList{"[" + QObject::tr("nosearchtopic") + "]"});
        // The notice row is no topic, so pressing it must leave the pop-up open. The total of one
        // signal checked at the end also shows that this press sent none.
        QTest::mousePress(rowOf(list, 0), Qt::LeftButton);
        QVERIFY(popup->isVisible());

        // The search's topics are known to the controller by the time they show.
        DynamicManager::instance()->requestSearchTopic(QStringLiteral("读书"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(DynamicManager::instance()->getTopicData("104").getTopicName(),
                                  QStringLiteral("读书会"), patience);
        const TopicData book = DynamicManager::instance()->getTopicData("104");
        // The same topic twice gives a single row.
        popup->setSearchTopics(true, {book, book});
        QCOMPARE(rowsOf(list), QStringList{"104"});

        QTest::mousePress(rowOf(list, 0), Qt::LeftButton);
        QTRY_VERIFY(!watched);
        // The spies keep what they recorded after the pop-up is gone. Adding both sizes rules out
        // that the two signals fire for one choice.
        QCOMPARE(plain.size() + counted.size(), 1);
        // value(0) gives an empty list if the expected signal never came, so the comparisons below
        // fail instead of reading out of range.
        const QList<QVariant> sent = typedInComposer ? counted.value(0) : plain.value(0);
        QCOMPARE(sent.value(0).toString(), QStringLiteral("#读书会#"));
        QCOMPARE(sent.value(1).toString(), "moment");
        if (typedInComposer)
            QCOMPARE(sent.value(2).toInt(), 3);
    }

    void topicNamesShowAsTheyAreWritten()
    {
        // Markup in a topic's name from the server would be drawn as markup.
        const TopicData topic = topicRecord("9", "<b>t");
        SingleTopic dialogRow;
        SingleTopic chip;
        SingleTopic heading;
        dialogRow.setTopicData(topic);
        chip.setChipData(topic);
        heading.setLabelData(topic);
        // Rows and chips put the name between two '#', while a heading shows it bare.
        QCOMPARE(shownName(&dialogRow), "#<b>t#");
        QCOMPARE(shownName(&chip), "#<b>t#");
        QCOMPARE(shownName(&heading), "<b>t");

        QTextDocument toolTip;
        // Reads the tool tip as rich text, the way markup in it would be drawn. An unescaped
        // "<b>t" would come back as "t", so only an escaped name survives whole.
        toolTip.setHtml(chip.findChild<QLabel*>("nameLabel")->toolTip());
        QCOMPARE(toolTip.toPlainText(), "<b>t");
    }

    void dialogSendsTheTickedTopicsInTickOrderAcrossClasses()
    {
        TopicSelect* dialog = TopicSelect::instance();
        dialog->setSourceKey("input3");
        dialog->show();
        auto* classes = dialog->findChild<QListWidget*>("typeListWidget");
        auto* topics = dialog->findChild<QListWidget*>("topicListWidget");
        // The topics of the first class load without a click; more than three classes are awaited
        // because the row at index 2 is clicked later.
        QTRY_VERIFY_WITH_TIMEOUT(classes->count() > 3 && topics->isVisible() && topics->count() > 0, patience);
        QCOMPARE(classes->item(0)->text(), QStringLiteral("推荐"));

        // Each click toggles the box, so ticking an id a second time clears it. An id that is not
        // listed is passed over silently.
        const auto tick = [topics](const QString& id) {
            for (int index = 0; index < topics->count(); ++index) {
                if (rowOf(topics, index)->getTopicData().getTopicId() == id)
                    QTest::mouseClick(rowOf(topics, index)->findChild<QCheckBox*>(), Qt::LeftButton);
            }
        };
        // 101 goes on and off again, which leaves 102 and 104; 105 from the other class follows,
        // so the order to be sent is 102, 104, 105.
        tick("101");
        tick("102");
        tick("101");
        tick("104");

        // Another class, then back: the ticks stay.
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(2)).center());
        QTRY_VERIFY_WITH_TIMEOUT(topics->isVisible() && rowsOf(topics).contains("105"), patience);
        tick("105");
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(0)).center());
        QTRY_VERIFY(rowsOf(topics).contains("102"));
        QVERIFY(rowOf(topics, rowsOf(topics).indexOf("102"))->isChecked());
        QVERIFY(!rowOf(topics, rowsOf(topics).indexOf("101"))->isChecked());

        // Hovering the list keeps its own looks.
        const QString looks = topics->styleSheet();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(topics, &enter);
        QCOMPARE(topics->styleSheet(), looks);

        const QPointer<TopicSelect> watched(dialog);
        QSignalSpy chosen(dialog, &TopicSelect::signal_addTopicToInput);
        // acceptBtn is a container; the button that takes the click is found inside it.
        QTest::mouseClick(dialog->findChild<QWidget*>("acceptBtn")->findChild<QAbstractButton*>(), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        // Each name stands between its own pair of '#' with nothing between the topics, so two
        // marks meet at each join.
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("#今天吃什么##读书会##技术分享#"));
        QCOMPARE(chosen.at(0).at(1).toString(), "input3");
        // Accepting destroys the dialog, so a pointer taken from instance() must not be used after
        // this.
        QTRY_VERIFY(!watched);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated code has to be included at the
// end.
MURMEL_TEST_MAIN(TopicPickersTest)
#include "TopicPickersTest.moc"
