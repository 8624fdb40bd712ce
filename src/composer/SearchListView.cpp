#include "composer/SearchListView.h"

#include "common/CChCharacterToPP.h"
#include "common/Dpi.h"
#include "composer/SearchListDelegate.h"
#include "controls/HoverScrollBar.h"
#include "controls/PlainToolTip.h"
#include "host/MurmelEventProcess.h"

#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

constexpr int rowSide = 30;
constexpr int offlineMark = 5;

bool isOffline(const QString& jid)
{
    const PresenceData presence = MurmelEventProcess::getUserStatus(jid);
    return presence.getState1() == 0 && presence.getState3() == 0;
}

} // namespace

SearchListView::SearchListView(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    m_model->setSortRole(SortRole);
    setModel(m_model);
    setItemDelegate(new SearchListDelegate(this));
    setEditTriggers(NoEditTriggers);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::CustomContextMenu);
    viewport()->setAttribute(Qt::WA_Hover);
    new HoverScrollBar(this);
}

void SearchListView::addFriend(const FriendData& data)
{
    const QString name = data.getShowName();
    const QString duty = data.getVcardInfo().getDuty();
    const bool offline = isOffline(data.getUserJid());

    auto* item = new QStandardItem;
    item->setData(name, NameRole);
    item->setData(data.getUserJid(), JidRole);
    item->setData(QString(offline ? '2' : '1') + CChCharacterToPP::toPinyin(name, true), SortRole);
    if (offline)
        item->setData(offlineMark, PresenceRole);
    item->setToolTip(plainToolTip(duty.isEmpty() ? name : name + '[' + duty + ']'));
    item->setSizeHint(dpiScaleSizeKeepMax(rowSide, rowSide));
    m_model->appendRow(item);
    m_model->sort(0);
}

void SearchListView::clear()
{
    m_model->clear();
}

void SearchListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;

    // Read first and report last, since the receiver empties the list.
    const QString jid = indexAt(event->pos()).data(JidRole).toString();
    QListView::mouseReleaseEvent(event);
    if (!jid.isEmpty())
        emit signal_selectFriend(jid);
}

#include "moc_SearchListView.cpp"
