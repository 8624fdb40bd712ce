/*
 * Lets the user pick friends by group, by cell or by search, and hands the choice over when it is
 * accepted. The chips in m_chips, keyed by JID, are the record of who is chosen; setChosen is the
 * one way to add or remove them, and the ticks on the cells are set from them. Single picks from
 * the table, the search and the chips all meet in slot_selectFriend. Friend records and group
 * members come from m_directory, which caches them.
 */
#include "composer/FriendSelect.h"

#include "common/Dpi.h"
#include "composer/FlowLayout.h"
#include "composer/FriendLabel.h"
#include "composer/SingleFriend.h"
#include "composer/SingleGroup.h"
#include "composer/WidgetRow.h"
#include "controls/HoverScrollBar.h"
#include "controls/StyleSheets.h"
#include "dynamic/DynamicDialog.h"
#include "ui_FriendSelect.h"

#include <algorithm>

namespace {

constexpr int titleHeight = 32;
constexpr int friendsPerRow = 3;
// In design pixels; initFriendTable scales it to the screen.
constexpr QSize cellSize(80, 38);
constexpr int styleDefault = -1;

} // namespace

FriendSelect::FriendSelect(QWidget* parent)
    : PopupWindow(parent)
    , m_ui(std::make_unique<Ui::FriendSelect>())
{
    m_ui->setupUi(this);
    // Taken before the children are scaled, so that the factor is applied once to the designed
    // size.
    const QSize designSize = size();
    dpiScaleWidget(this);
    resize(designSize * currentDpiScaleFactor());
    setStyleSheet(loadStyleSheet("composer/FriendSelect"));

    // The order matters: the chips need the layout made in initUi, and initFriendTable shows the
    // first of the rows that initGroupList makes.
    initUi();
    initGroupList();
    initFriendTable();
}

FriendSelect::~FriendSelect() = default;

void FriendSelect::initUi()
{
    setWindowTitle(QObject::tr("choosefriend"));
    m_ui->backWidget->setTitleHeight(titleHeight);
    m_ui->btnClose->setUpAsCloseButton();
    m_ui->acceptBtn->setStyleType(PushButtonEx::Primary);
    m_ui->lineEdit->setFocus();
    // Given its parent, the layout installs itself on the widget, which then owns it. The negative
    // values leave margin and spacings to the style.
    new FlowLayout(m_ui->selectedFriendWidget, styleDefault, styleDefault, styleDefault);
    new HoverScrollBar(m_ui->scrollArea);

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &FriendSelect::slot_close);
    connect(m_ui->cancelBtn, &PushButtonEx::clicked, this, &FriendSelect::slot_close);
    connect(m_ui->acceptBtn, &PushButtonEx::clicked, this, &FriendSelect::slot_acceptBtnClicked);
    connect(m_ui->lineEdit, &CLineEditEx::textChanged, this, &FriendSelect::slot_searchTextChanged);
    connect(m_ui->searchListView, &SearchListView::signal_selectFriend, this, &FriendSelect::slot_selectFriendBySearch);
    connect(DynamicDialog::instance(), &DynamicDialog::slot_webviewScroll, this, &FriendSelect::close);
}

void FriendSelect::initGroupList()
{
    QListWidget* list = m_ui->groupListWidget;
    new HoverScrollBar(list);
    connect(list, &QListWidget::itemClicked, this, &FriendSelect::slot_groupItemClicked);

    // Rows are added in the order of the group names, so a list row, an index in m_groupRows and
    // an index in groupNames() all mean the same group. The click handler and setCurrentGroup rely
    // on this.
    for (const QString& name : m_directory.groupNames()) {
        auto* row = new SingleGroup(list, name);
        m_groupRows.append(row);
        connect(row, &SingleGroup::signal_selectAllByGroup, this, &FriendSelect::slot_selectAllByGroup);
        appendWidgetRow(list, row);
    }
}

void FriendSelect::initFriendTable()
{
    QTableWidget* table = m_ui->friendTable;
    new HoverScrollBar(table);
    table->setColumnCount(friendsPerRow);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(dpiScale(cellSize.width()));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(dpiScale(cellSize.height()));

    if (!m_groupRows.isEmpty())
        showGroupFriends(m_groupRows.first()->getGroupName());
}

void FriendSelect::slot_SkinChange(const SysUIData&)
{
    update();
    for (SingleGroup* row : std::as_const(m_groupRows))
        row->initStyle();
}

void FriendSelect::slot_groupItemClicked(QListWidgetItem* item)
{
    const QString name = m_groupRows.at(m_ui->groupListWidget->row(item))->getGroupName();
    // Stores the new name and compares the old one, so a second click on the same group does not
    // rebuild the table.
    if (std::exchange(m_currentGroup, name) != name)
        showGroupFriends(name);
}

void FriendSelect::setCurrentGroup(const QString& groupName)
{
    m_currentGroup = groupName;
    // Moving the current row from code emits no itemClicked, so the caller has to fill the table
    // itself.
    m_ui->groupListWidget->setCurrentRow(m_directory.groupNames().lastIndexOf(groupName));
}

void FriendSelect::showGroupFriends(const QString& groupName)
{
    showFriendTable(m_directory.getGroupMembers(groupName));
}

void FriendSelect::showFriendTable(const QStringList& jids)
{
    // The table hides the cells of the rows that go, and deletes them later.
    QTableWidget* table = m_ui->friendTable;
    // Forgotten before the table drops them, so that markChosenCells never reaches a cell about to
    // be deleted.
    m_friendCells.clear();
    // Going through zero rows clears every old cell. From six friends to four the table keeps two
    // rows, and the last two cells would otherwise stay.
    table->setRowCount(0);
    // Rounds up: seven friends need (7 + 2) / 3 = 3 rows, and none need 0.
    table->setRowCount((jids.size() + friendsPerRow - 1) / friendsPerRow);

    for (int index = 0; index < jids.size(); ++index) {
        auto* cell = new SingleFriend(table);
        cell->setFriendData(m_directory.getFriendData(jids.at(index)));
        m_friendCells.append(cell);
        connect(cell, &SingleFriend::signal_selectFriend, this, &FriendSelect::slot_selectFriend);
        // Index 4 lands in row 1, column 1.
        table->setCellWidget(index / friendsPerRow, index % friendsPerRow, cell);
    }
    // The cells are new and know nothing of earlier choices.
    markChosenCells();
}

void FriendSelect::slot_selectAllByGroup(const QString& groupName, bool select)
{
    // The user is left out, though the table may show them as a member of the group.
    for (const QString& jid : m_directory.getOtherMembers(groupName))
        setChosen(jid, select);
    setCurrentGroup(groupName);
    // Rebuilds the table even if this group is already showing, which also brings its ticks up to
    // date.
    showGroupFriends(groupName);
}

void FriendSelect::slot_selectFriend(const QString& frdJid, bool select)
{
    setChosen(frdJid, select);
    // Needed even when setChosen refuses: it takes the tick off the cell again for somebody who
    // cannot be chosen.
    markChosenCells();
    updateGroupTicks();
}

void FriendSelect::slot_undoSelectFriend(const QString& frdJid)
{
    slot_selectFriend(frdJid, false);
}

void FriendSelect::slot_selectFriendBySearch(const QString& frdJid)
{
    slot_selectFriend(frdJid, true);
    // The change of text runs slot_searchTextChanged, which empties the results and brings the
    // groups back.
    m_ui->lineEdit->clear();
}

/// Somebody whom the host does not know has no id to be mentioned by, and so cannot be chosen.
void FriendSelect::setChosen(const QString& jid, bool chosen)
{
    // Nothing happens when the state is already right, so nobody gets a second chip, and
    // removeFriendLabel can count on finding one.
    if (jid.isEmpty() || chosen == m_chips.contains(jid))
        return;

    if (!chosen)
        removeFriendLabel(jid);
    else if (const FriendData person = m_directory.getFriendData(jid); !person.getUserId().isEmpty())
        addFriendLabel(jid, person.getShowName());
}

void FriendSelect::markChosenCells()
{
    // A friend unknown to the host has an empty JID here, which m_chips never holds, so that cell
    // stays unticked.
    for (SingleFriend* cell : std::as_const(m_friendCells))
        cell->setChecked(m_chips.contains(cell->getFriendData().getUserJid()));
}

/// A tick says that the whole group is chosen, and goes once one of its friends is not. Nobody unticks it by hand.
void FriendSelect::updateGroupTicks()
{
    // Only rows already ticked are looked at: choosing the last missing friend by hand does not
    // tick the group.
    for (SingleGroup* row : std::as_const(m_groupRows)) {
        if (!row->isChecked())
            continue;
        const QStringList members = m_directory.getOtherMembers(row->getGroupName());
        // Members without a user id cannot be chosen and so do not count against the group. With
        // five members, one of them without an id, four chips keep the tick, and it goes when one
        // is taken back.
        const bool whole = std::all_of(members.cbegin(), members.cend(), [this](const QString& jid) {
            return m_chips.contains(jid) || m_directory.getFriendData(jid).getUserId().isEmpty();
        });
        row->setChecked(whole);
    }
}

void FriendSelect::addFriendLabel(const QString& jid, const QString& name)
{
    auto* chip = new FriendLabel(m_ui->selectedFriendWidget, jid, name);
    m_chips.insert(jid, chip);
    connect(chip, &FriendLabel::signal_undoSelectFriend, this, &FriendSelect::slot_undoSelectFriend);
    m_ui->selectedFriendWidget->layout()->addWidget(chip);
}

void FriendSelect::removeFriendLabel(const QString& jid)
{
    // Take returns null for a JID without a chip, so call this only for a chosen friend.
    FriendLabel* chip = m_chips.take(jid);
    m_ui->selectedFriendWidget->layout()->removeWidget(chip);
    chip->hide();
    // The call may come from the chip's own delete button, with the JID passed by reference from
    // the chip, so it must live until control is back in the event loop. Hidden at once, it does
    // not linger on screen.
    chip->deleteLater();
}

void FriendSelect::slot_searchTextChanged(const QString& strText)
{
    // Text of blanks alone counts as no search.
    const QString text = strText.trimmed();
    m_ui->searchListView->clear();
    m_ui->listStackedWidget->setCurrentWidget(text.isEmpty() ? m_ui->groupPage : m_ui->searchPage);
    if (!text.isEmpty())
        showSearchResult(m_directory.searchFriend(text));
}

void FriendSelect::showSearchResult(const QList<FriendData>& friends)
{
    m_ui->infoLabel->setText(QObject::tr("cannotFindThePersion"));
    // The message shows only when nobody was found.
    m_ui->infoLabel->setVisible(friends.isEmpty());
    for (const FriendData& person : friends)
        m_ui->searchListView->addFriend(person);
}

QMap<QString, QString> FriendSelect::getSelectedFriendMap()
{
    // Keyed by user id, so the order is that of the ids and not of the choosing. No id is empty,
    // since setChosen demands one. The id stands in for a missing nickname.
    QMap<QString, QString> names;
    for (const FriendLabel* chip : std::as_const(m_chips)) {
        const FriendData person = m_directory.getFriendData(chip->getFriendJid());
        const QString nick = person.getVcardInfo().getNickName();
        names.insert(person.getUserId(), nick.isEmpty() ? person.getUserId() : nick);
    }
    return names;
}

void FriendSelect::slot_acceptBtnClicked()
{
    // Sent also when nobody is chosen, with an empty map. m_inputId goes along for the receiver.
    emit signal_appendMetionFriend(m_inputId, getSelectedFriendMap());
    close();
}

#include "moc_FriendSelect.cpp"
