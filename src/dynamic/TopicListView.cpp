#include "dynamic/TopicListView.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/TopicRules.h"
#include "controls/HoverScrollBar.h"
#include "data/TopicData.h"
#include "dynamic/TopicListDelegate.h"

#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

constexpr int rowHeight = 83;
constexpr int toolTipLineUnits = 40;

/// The wrapped text is escaped, so it must be read as markup, and its line breaks kept.
QString descriptionToolTip(const QString& description)
{
    if (description.isEmpty())
        return {};
    return "<p style='white-space:pre'>" + CommonFun::wrapEscapedText(description, toolTipLineUnits) + "</p>";
}

} // namespace

TopicListView::TopicListView(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new TopicListDelegate(this));
    setEditTriggers(NoEditTriggers);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAttribute(Qt::WA_Hover);
    new HoverScrollBar(this);
}

void TopicListView::setTopicList(const QList<TopicData>& topics, bool clear)
{
    if (clear) {
        m_itemMap.clear();
        m_model->clear();
    }
    for (const TopicData& topic : topics) {
        if (m_itemMap.contains(topic.getTopicId()))
            continue;

        auto* item = new QStandardItem;
        item->setDragEnabled(false);
        item->setData(topic.getTopicId(), IdRole);
        item->setData(topic.getTopicName(), NameRole);
        item->setData(topic.getTopicDesc(), DescriptionRole);
        item->setData(QString::number(topic.getPartakeNum()), ParticipantsRole);
        item->setData(topicPicturePath(topic.getPhotoId()), AvatarRole);
        item->setSizeHint({width(), dpiScale(rowHeight)});
        item->setToolTip(descriptionToolTip(topic.getTopicDesc()));
        m_model->appendRow(item);
        m_itemMap.insert(topic.getTopicId(), item);
    }
}

void TopicListView::updateAvatar(const QString& topicId, const QString& path)
{
    if (QStandardItem* item = m_itemMap.value(topicId)) {
        item->setData(path, AvatarRole);
        // The path is the same as before when the row was only waiting for its file.
        update(item->index());
    }
}

void TopicListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (const QModelIndex index = indexAt(event->pos()); index.isValid())
        emit signal_click(index.data(IdRole).toString());
}

#include "moc_TopicListView.cpp"
