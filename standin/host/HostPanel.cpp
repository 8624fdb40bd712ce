#include "HostPanel.h"

#include "HostDialogs.h"
#include "HostPlacement.h"
#include "StandInHost.h"
#include "data/VoteShareData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Seeded: a topic of the moments and a board of the forum.
const QString seededTopic = QStringLiteral("101");
const QString seededBoard = QStringLiteral("201");

// These values are stored as the item data of the kind list and go out as plain integers in the
// unread messages, so the numbers matter, not the order of the items.
enum UnreadKind { MomentsUnread = 0, ForumUnread = 1 };

/// Lays buttons out three to a row, each doing one thing when clicked.
class ButtonGrid
{
public:
    // The place is the index of the first free cell, counted row by row: 0 for an empty grid, 1
    // where the first cell is already taken.
    ButtonGrid(QWidget* owner, QGridLayout* grid, int place)
        : m_owner(owner)
        , m_grid(grid)
        , m_place(place)
    {
    }

    // The object itself lives only while a box is being filled. The connection keeps its own copy
    // of the action, so an action may capture the panel but nothing local to the function that
    // adds it.
    void add(const QString& label, const std::function<void()>& action)
    {
        auto* const button = new QPushButton(label);
        // With the owner as context, the connection ends when the panel is destroyed, and no
        // action runs on a dead panel.
        QObject::connect(button, &QPushButton::clicked, m_owner, action);
        // Place 4, for example, gives row 1, column 1.
        m_grid->addWidget(button, m_place / 3, m_place % 3);
        ++m_place;
    }

private:
    QWidget* m_owner;
    QGridLayout* m_grid;
    int m_place;
};

} // namespace

// The host is held by reference and must outlive the panel. The widgets start without a parent and
// get one when they enter the layout.
HostPanel::HostPanel(StandInHost& host)
    : m_host(host)
    , m_people(new QComboBox)
    , m_unreadCount(new QSpinBox)
    , m_unreadKind(new QComboBox)
    , m_online(new QCheckBox("Online"))
{
    setWindowTitle("Murmel host");
    m_card.setServiceCode("10001");
    m_card.setTitle(QStringLiteral("云杉科技服务号"));
    m_card.setContent(QStringLiteral("本周五下午三点，三楼报告厅分享会"));
    m_link.setTitle(QStringLiteral("云杉科技官网"));
    m_link.setLink("https://yunshan.example/");

    const HostCompany& company = m_host.company();
    // The signed-in user comes first and so is the initial choice, which gives the person buttons
    // an id even without contacts.
    m_people->addItem(company.self().getVcardInfo().getNickName(), company.signedInId());
    const QMap<QString, FriendData> contacts = company.contacts();
    for (const FriendData& contact : contacts)
        m_people->addItem(contact.getVcardInfo().getNickName(), contact.getUserId());

    // Must exist before the boxes are added, since both adding methods append to the panel's
    // layout.
    auto* const layout = new QVBoxLayout(this);
    auto* const person = new QFormLayout;
    person->addRow("Person", m_people);
    layout->addLayout(person);
    addPages();
    addMessages();

    // Set before the connection is made, so that showing the present state does not call the host
    // back.
    m_online->setChecked(m_host.isOnline());
    connect(m_online, &QCheckBox::toggled, this, [this](bool online) { m_host.setOnline(online); });
    layout->addWidget(m_online);
}

void HostPanel::placeBeside(const QWidget* window)
{
    // The size must be settled first, as the position is worked out from it.
    adjustSize();
    const QRect placed = window->frameGeometry();
    move(HostPlacement::besideWindow(placed, frameGeometry().size(), HostPlacement::freeAreaAt(placed.center()))
             .topLeft());
}

void HostPanel::openBeside(QWidget* window)
{
    adjustSize();
    const QRect placed = window->frameGeometry();
    // In a free area 1920 wide starting at 0, a window of 1000 and a panel of 400 need 1416 with
    // the gap of 16, so the window moves to 252 and the panel then lands at 1268.
    window->move(
        HostPlacement::besideEachOther(placed, frameGeometry().size(), HostPlacement::freeAreaAt(placed.center())));
    // Reads the window's frame afresh, so it has to follow the move.
    placeBeside(window);
    show();
}

QString HostPanel::chosenId() const
{
    return m_people->currentData().toString();
}

void HostPanel::addPages()
{
    auto* const box = new QGroupBox("Pages");
    ButtonGrid buttons(this, new QGridLayout(box), 0);
    const auto add = [&buttons](const QString& label, const std::function<void()>& action) {
        buttons.add(label, action);
    };
    using Page = StandInHost::Page;
    add("Moments", [this] { m_host.showPage(Page::Moments); });
    add("Forum", [this] { m_host.showPage(Page::Forum); });
    add("Topic list", [this] { m_host.tell(HostMessage::ShowTopicList, true); });
    add("Person's posts", [this] { m_host.showPage(Page::Moments, chosenId(), 0); });
    add("Person's forum posts", [this] { m_host.showPage(Page::Forum, chosenId(), 0); });
    add("Topic", [this] { m_host.showPage(Page::Moments, seededTopic, 3); });
    add("Forum board", [this] { m_host.showPage(Page::Forum, seededBoard, 3); });
    add("Share a card", [this] { m_host.showPage(Page::Moments, {}, 0, StandInHost::attachmentOf(&m_card)); });
    // Made anew for each click, unlike the card and the link, which are members used again each
    // time.
    add("Share a vote", [this] {
        // The window deletes a shared vote once it has copied it.
        auto* const vote = new VoteShareData;
        vote->setVoteId("1");
        vote->setTitle(QStringLiteral("今年团建去哪里？"));
        vote->setCreatorId("10017");
        vote->setDescribe(m_host.company().nameOf("10017"));
        vote->setShareMode(true);
        m_host.showPage(Page::Moments, {}, 1, StandInHost::attachmentOf(vote));
    });
    add("Share a link", [this] { m_host.showPage(Page::Moments, {}, 2, StandInHost::attachmentOf(&m_link)); });
    add("Card to the forum", [this] { m_host.showPage(Page::Forum, {}, 0, StandInHost::attachmentOf(&m_card)); });
    layout()->addWidget(box);
}

void HostPanel::addMessages()
{
    auto* const box = new QGroupBox("Messages");
    auto* const grid = new QGridLayout(box);
    m_unreadCount->setRange(0, 100000);
    m_unreadCount->setValue(3);
    m_unreadKind->addItem("Moments", MomentsUnread);
    m_unreadKind->addItem("Forum", ForumUnread);
    // Its names whole at any scale: the style's own measure leaves the arrow over the last letter at 2.0.
    m_unreadKind->setMinimumContentsLength(QString("Moments").size() + 2);
    m_unreadKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_unreadKind->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* const unread = new QHBoxLayout;
    unread->addWidget(m_unreadCount);
    unread->addWidget(m_unreadKind);
    grid->addLayout(unread, 0, 0);

    // Starts at 1 because the count and kind inputs fill the first cell; the first button stands
    // to their right.
    ButtonGrid buttons(this, grid, 1);
    const auto add = [&buttons](const QString& label, const std::function<void()>& action) {
        buttons.add(label, action);
    };
    add("Unread notices", [this] {
        // Looked up once, so that the host and the message get the same photo.
        const QString photo = m_host.company().photoNameOf(chosenId());
        m_host.setUnread(m_unreadCount->value(), photo);
        m_host.tell(HostMessage::UnreadCount, false, m_unreadCount->value(), m_unreadKind->currentData().toInt(),
                    photo);
    });
    add("Hide unread", [this] { m_host.tell(HostMessage::UnreadCount, true, 0, 0, QString()); });
    add("Unread mark", [this] { m_host.tell(HostMessage::ShowUnreadMark, m_unreadKind->currentData().toInt()); });
    add("Refresh alert", [this] { m_host.tell(HostMessage::RefreshMessageAlert); });
    add("Person's card changed", [this] { m_host.announceFriendInfo(chosenId()); });
    add("Person's head changed", [this] { m_host.announceHeadImage(chosenId()); });
    add("Service card", [this] { m_host.tell(HostMessage::ShareServiceCard, addressOf(&m_card)); });
    // No vote page here: the client opens it only for the composer whose vote tool asks, and hands the vote there.
    add("Enable vote button", [this] { m_host.tell(HostMessage::EnableVoteButton); });
    add("Emoticons", [this] {
        // The picker wants a point on the screen, hence the mapping of the panel's lower left
        // corner.
        m_host.dialogs().showEmoticonPicker(m_host.emoticonInput(), mapToGlobal(rect().bottomLeft()),
                                            socialEmoticonRequester);
    });
    add("Skins", [this] { m_host.dialogs().showSkinChooser(); });
    add("Maximise by the client", [this] { m_host.toggleMaximized(); });
    layout()->addWidget(box);
}
