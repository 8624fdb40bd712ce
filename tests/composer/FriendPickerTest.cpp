// The friend picker, with the host's groups, contacts and presence played by the test.
#include "Fixtures.h"
#include "common/CommonFun.h"
#include "composer/FriendLabel.h"
#include "composer/FriendSelect.h"
#include "composer/SearchListView.h"
#include "composer/SingleFriend.h"
#include "composer/SingleGroup.h"
#include "data/FriendData.h"
#include "data/PresenceData.h"
#include "dynamic/DynamicDialog.h"
#include "host/HostProtocol.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextDocument>

namespace {

const QString frequent = QStringLiteral("常用联系人");
const QString team = QStringLiteral("研发");

QString jidOf(const QString& userId)
{
    return userId + '@' + TestHost::domain;
}

// A remark replaces the nick where a name is shown, but not in what the picker reports: 10002 is
// shown as 张总 and mentioned as 周正明.
FriendData person(const QString& userId, const QString& nick, const QString& remark = {}, const QString& duty = {},
                  const QString& department = {})
{
    VcardInfo card;
    card.setNickName(nick);
    card.setDuty(duty);
    card.setDeptName(department);
    FriendData record;
    record.setUserJid(jidOf(userId));
    record.setJid(jidOf(userId));
    record.setUserId(userId);
    record.setRemark(remark);
    record.setVcardInfo(card);
    return record;
}

// The user id is given the whole jid here, the same string that keys the status map.
PresenceData online(const QString& jid)
{
    PresenceData presence;
    presence.setUserId(jid);
    presence.setState1(PresenceData::Online);
    presence.setState3(PresenceData::Online);
    return presence;
}

// The names stay in row order, because the order of the results is part of what is tested.
QStringList shownNames(const SearchListView* list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data(SearchListView::NameRole).toString();
    return names;
}

// Sorted, so that expectations do not depend on the order of choosing. The sort compares code
// units, which puts "Su Wan" before 张总, 张浩然 and 陈思远.
QStringList chipNames(const FriendSelect& picker)
{
    QStringList names;
    const auto chips = picker.findChildren<FriendLabel*>();
    for (const FriendLabel* chip : chips)
        names << chip->getFriendName();
    names.sort();
    return names;
}

// Reads the table row by row. A position without a friend cell, such as the free end of a last
// row, fails the cast and is skipped.
QList<SingleFriend*> tableCells(const FriendSelect& picker)
{
    const auto* table = picker.findChild<QTableWidget*>("friendTable");
    QList<SingleFriend*> cells;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (auto* cell = qobject_cast<SingleFriend*>(table->cellWidget(row, column)))
                cells << cell;
        }
    }
    return cells;
}

// Sees the cells now in the table, so a friend chosen in another group has a chip but may be
// absent here.
QStringList chosenCells(const FriendSelect& picker)
{
    QStringList names;
    for (const SingleFriend* cell : tableCells(picker)) {
        if (cell->isChecked())
            names << cell->getFriendData().getShowName();
    }
    names.sort();
    return names;
}

// The named control is a wrapper; the button that takes the click and carries the text is its
// child.
QPushButton* innerButton(const QWidget* picker, const char* name)
{
    return picker->findChild<QWidget*>(name)->findChild<QPushButton*>();
}

} // namespace

class FriendPickerTest : public QObject
{
    Q_OBJECT

    /// The user is in the frequent contacts, as the host lists her; 10009 is in both groups; nobody knows 99999.
    const QStringList m_groups{frequent, team};
    // The overlap is deliberate: 10009 is in both groups to show up duplicates, and 99999 has no
    // entry in the contact map.
    const QMap<QString, QStringList> m_members{
        {frequent, {jidOf("10001"), jidOf("10002"), jidOf("10009"), jidOf("99999")}},
        {team, {jidOf("10009"), jidOf("10003"), jidOf("10004"), jidOf("10001")}},
    };

    // Clearing first makes each call search for its own text alone, not for text added to the
    // previous search.
    void type(FriendSelect& picker, const QString& text)
    {
        auto* edit = picker.findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

private slots:
    void initTestCase()
    {
        TestHost& host = TestHost::instance();
        host.answer(HostRequest::GetGroupList, addressOf(&m_groups));
        // The request carries the group's name. A name that is not in the map yields an empty
        // member list.
        host.handle(HostRequest::GetGroupMemberIds, [this](const QByteArray& payload) {
            return writePayload(m_members.value(valueIn<QString>(payload)));
        });
        // Zero stands where a record's address would be, so the people with a name are those of
        // the contact map below.
        host.answer(HostRequest::GetFriendData, qint64(0));
        CommonFun::setContactMap({
            {jidOf("10001"), person("10001", QStringLiteral("张晓"))},
            {jidOf("10002"), person("10002", QStringLiteral("周正明"), QStringLiteral("张总"), "<b>CEO</b> & co")},
            {jidOf("10003"), person("10003", QStringLiteral("陈思远"), {}, {}, "Dev")},
            {jidOf("10004"), person("10004", "Su Wan")},
            {jidOf("10009"), person("10009", QStringLiteral("张浩然"))},
        });
        // The user is online as well, so her absence from the results cannot be put down to
        // presence.
        CommonFun::updateUserStatuses(
            {{jidOf("10009"), online(jidOf("10009"))}, {jidOf("10001"), online(jidOf("10001"))}});
    }

    void searchFindsByPinyinOnlineFirstAndNeverTheUser()
    {
        FriendSelect picker;
        picker.show();
        auto* results = picker.findChild<SearchListView*>("searchListView");
        auto* pages = picker.findChild<QStackedWidget*>("listStackedWidget");

        // 张总 sorts before 张浩然, but is offline; 张晓 is the user; 张浩然 is found once for each group.
        for (const QString& text : {QStringLiteral("zhang"), QStringLiteral("ZHANG")}) {
            type(picker, text);
            QCOMPARE(pages->currentWidget()->objectName(), "searchPage");
            // 张总 is found by the remark, since the nick 周正明 does not begin with zhang. Offline, it
            // comes after both online rows.
            QCOMPARE(shownNames(results),
                     (QStringList{QStringLiteral("张浩然"), QStringLiteral("张浩然"), QStringLiteral("张总")}));
        }

        // The duty comes with the name, as text.
        QTextDocument toolTip;
        // The tooltip is parsed as rich text and read back as plain. Had the duty not been
        // escaped, its tags would vanish and "CEO & co" would be left.
        toolTip.setHtml(results->model()->index(2, 0).data(Qt::ToolTipRole).toString());
        QCOMPARE(toolTip.toPlainText(), QStringLiteral("张总[<b>CEO</b> & co]"));

        type(picker, "Dev");
        QCOMPARE(shownNames(results), QStringList{QStringLiteral("陈思远")});
        // The department is matched with its case, while the pinyin search above takes either
        // case.
        type(picker, "dev");
        QCOMPARE(shownNames(results), QStringList());
        QVERIFY(picker.findChild<QLabel*>("infoLabel")->isVisible());

        // Blanks alone count as no search, so the groups come back instead of an empty result.
        type(picker, "   ");
        QCOMPARE(pages->currentWidget()->objectName(), "groupPage");
    }

    void choosingBySearchGroupAndCellAddsEachFriendOnce()
    {
        FriendSelect picker;
        picker.setInputId("input7");
        picker.show();
        QList<std::pair<QString, QMap<QString, QString>>> chosen;
        connect(&picker, &FriendSelect::signal_appendMetionFriend, this,
                [&chosen](const QString& input, const QMap<QString, QString>& names) {
                    chosen.append({input, names});
                });
        auto* results = picker.findChild<SearchListView*>("searchListView");

        // Below the last row there is nobody to choose.
        type(picker, "Su");
        // "Su" gives one row, so the bottom of the viewport lies below it and belongs to no index.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->viewport()->rect().bottomLeft());
        QCOMPARE(chipNames(picker), QStringList());
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualRect(results->model()->index(0, 0)).center());
        QCOMPARE(chipNames(picker), QStringList{"Su Wan"});
        QCOMPARE(picker.findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>()->text(), QString());

        // The frequent contacts, shown first, never show the user. Choosing them all leaves out the user and the
        // contact whom the host does not know, and marks only who was chosen.
        QCOMPARE(chosenCells(picker), QStringList());
        const auto rows = picker.findChildren<SingleGroup*>();
        // Three of the four members: 10002, 10009 and 99999. The unknown contact does get a cell,
        // though choosing the group passes it over.
        QCOMPARE(tableCells(picker).size(), 3);
        QTest::mouseClick(rows.at(0)->findChild<QCheckBox*>(), Qt::LeftButton);
        QCOMPARE(chosenCells(picker), (QStringList{QStringLiteral("张总"), QStringLiteral("张浩然")}));

        // The team holds the user too; choosing the whole team adds no second 张浩然.
        QTest::mouseClick(rows.at(1)->findChild<QCheckBox*>(), Qt::LeftButton);
        QCOMPARE(chipNames(picker),
                 (QStringList{"Su Wan", QStringLiteral("张总"), QStringLiteral("张浩然"), QStringLiteral("陈思远")}));
        // Four cells, one more than before: the team's table keeps the user's own cell, yet she
        // has no chip.
        QCOMPARE(tableCells(picker).size(), 4);

        // Undoing a chip and clicking a cell toggle the same choice.
        const auto chips = picker.findChildren<FriendLabel*>();
        const auto chen = std::find_if(chips.begin(), chips.end(), [](const FriendLabel* chip) {
            return chip->getFriendName() == QStringLiteral("陈思远");
        });
        QTest::mouseClick((*chen)->findChild<QPushButton*>("deleteBtn"), Qt::LeftButton);
        // A chip goes away only after control returns to the event loop, so removals are awaited;
        // additions are compared at once.
        QTRY_COMPARE(chipNames(picker).size(), 3);
        QCOMPARE(chosenCells(picker).contains(QStringLiteral("陈思远")), false);
        const auto cells = tableCells(picker);
        const auto chenCell = std::find_if(cells.begin(), cells.end(), [](const SingleFriend* cell) {
            return cell->getFriendData().getUserId() == "10003";
        });
        // Both clicks go to the same cell pointer, which holds as long as a choice updates the
        // cells in place and does not rebuild the table.
        QTest::mouseClick(*chenCell, Qt::LeftButton);
        QCOMPARE(chipNames(picker).size(), 4);
        QTest::mouseClick(*chenCell, Qt::LeftButton);
        QTRY_COMPARE(chipNames(picker).size(), 3);
        QVERIFY(!(*chenCell)->isChecked());

        QTest::mouseClick(innerButton(&picker, "acceptBtn"), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).first, "input7");
        // Keyed by the bare user id, with the nick as the name. 10003 was undone last and is
        // missing.
        QCOMPARE(chosen.at(0).second,
                 (QMap<QString, QString>{
                     {"10002", QStringLiteral("周正明")}, {"10004", "Su Wan"}, {"10009", QStringLiteral("张浩然")}}));
    }

    void aGroupsTickGoesOnceTheGroupIsNoLongerWhollyChosen()
    {
        FriendSelect picker;
        picker.show();
        const auto rows = picker.findChildren<SingleGroup*>();
        auto* const frequentTick = rows.at(0)->findChild<QCheckBox*>();
        QTest::mouseClick(frequentTick, Qt::LeftButton);
        QCOMPARE(chipNames(picker), (QStringList{QStringLiteral("张总"), QStringLiteral("张浩然")}));
        QVERIFY(frequentTick->isChecked());

        // Each chip removed takes the tick away, also the group's last one.
        const auto removeChip = [&picker](const QString& name) {
            for (FriendLabel* chip : picker.findChildren<FriendLabel*>()) {
                if (chip->getFriendName() == name)
                    QTest::mouseClick(chip->findChild<QPushButton*>("deleteBtn"), Qt::LeftButton);
            }
        };
        removeChip(QStringLiteral("张总"));
        QTRY_COMPARE(chipNames(picker), QStringList{QStringLiteral("张浩然")});
        QVERIFY(!frequentTick->isChecked());
        // 张浩然 is still chosen here, so ticking again has just 张总 to add before both are removed.
        QTest::mouseClick(frequentTick, Qt::LeftButton);
        QVERIFY(frequentTick->isChecked());
        removeChip(QStringLiteral("张浩然"));
        removeChip(QStringLiteral("张总"));
        QTRY_COMPARE(chipNames(picker), QStringList());
        QVERIFY(!frequentTick->isChecked());
        QVERIFY(!rows.at(1)->findChild<QCheckBox*>()->isChecked());
    }

    void namesShowAsTheyAreWritten()
    {
        // Markup in a name from outside would be drawn as markup.
        const QString name = "<b>Bo";
        SingleFriend cell;
        cell.setFriendData(person("10005", name));
        const FriendLabel chip(nullptr, jidOf("10005"), name);
        const SingleGroup row(nullptr, name);
        // Each of the three widgets has a label called nameLabel, which is where shownName reads
        // the text.
        for (const QWidget* shown : std::initializer_list<const QWidget*>{&cell, &chip, &row})
            QCOMPARE(shownName(shown), name);
    }

    void closingWithoutAcceptingMentionsNobody_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"escape", "cancel", "close glyph", "page scrolls"})
            QTest::newRow(way) << QString(way);
    }

    void closingWithoutAcceptingMentionsNobody()
    {
        QFETCH(QString, way);
        // Created on the heap because the picker deletes itself after closing; on the stack it
        // would be destroyed twice.
        auto* picker = new FriendSelect;
        picker->show();
        picker->activatePopup();
        int mentions = 0;
        connect(picker, &FriendSelect::signal_appendMetionFriend, this, [&mentions] { ++mentions; });
        QSignalSpy closed(picker, &FriendSelect::signal_close);
        const QPointer<FriendSelect> watched(picker);

        // The form's texts reach the inner widgets of the common controls.
        QCOMPARE(innerButton(picker, "acceptBtn")->text(), QStringLiteral("确定"));
        QCOMPARE(innerButton(picker, "cancelBtn")->text(), QStringLiteral("取消"));
        QCOMPARE(picker->findChild<QWidget*>("lineEdit")->findChild<QLineEdit*>()->placeholderText(),
                 QStringLiteral("搜索联系人..."));

        // The last way, "page scrolls", takes the final branch: it emits the page's scroll signal,
        // and instance() creates the page if there is none yet.
        if (way == "escape")
            QTest::keyClick(picker, Qt::Key_Escape);
        else if (way == "cancel")
            QTest::mouseClick(innerButton(picker, "cancelBtn"), Qt::LeftButton);
        else if (way == "close glyph")
            QTest::mouseClick(innerButton(picker, "btnClose"), Qt::LeftButton);
        else
            emit DynamicDialog::instance()->slot_webviewScroll();
        // Closing is reported once and at once. The picker can still be read below because its
        // deletion waits for the event loop.
        QCOMPARE(closed.size(), 1);
        QVERIFY(!picker->isPopupShown());
        QCOMPARE(mentions, 0);
        // The guarded pointer turns null when the picker is destroyed, which shows that a closed
        // picker does not linger.
        QTRY_VERIFY(!watched);
    }
};

MURMEL_TEST_MAIN(FriendPickerTest)
#include "FriendPickerTest.moc"
