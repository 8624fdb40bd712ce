/*
 * Fills a grid of two rows by three columns with hot topics and reports clicks on them. Each cell
 * carries its text, id and kind as item roles, which the delegate reads for painting and
 * slot_getItem() for deciding what a click does. When there are no topics, the first cell grows
 * over the whole grid and a click on it requests them again.
 */
#include "dynamic/HotTopicTableView.h"

#include "common/Dpi.h"
#include "composer/TopicRules.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicViewDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {

// Rows times columns must equal topicCount + 1, the topics and the cell that leads to all of them.
constexpr int rows = 2;
constexpr int columns = 3;
constexpr int cellWidth = 270;
constexpr int cellHeight = 39;

void putLinkCell(QStandardItemModel* model, int position, const QString& text, const QString& id)
{
    auto* item = new QStandardItem;
    item->setData(text, HotTopicTableView::TextRole);
    item->setData(id, HotTopicTableView::IdRole);
    // Positions run along the rows: position 4 lands in row 1, column 1. The row is stored as a
    // role because the delegate spaces its lines by it.
    item->setData(position / columns, HotTopicTableView::RowRole);
    item->setData(true, HotTopicTableView::OpensRole);
    model->setItem(position / columns, position % columns, item);
}

} // namespace

HotTopicTableView::HotTopicTableView(QWidget* parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(rows, columns, this))
{
    setModel(m_model);
    setItemDelegate(new HotTopicViewDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setEditTriggers(NoEditTriggers);
    // A cell leads elsewhere and is not chosen: it shows no selection and no focus frame after a click.
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setCursor(Qt::PointingHandCursor);
    setShowGrid(false);
    connect(this, &QTableView::clicked, this, &HotTopicTableView::slot_getItem);
}

void HotTopicTableView::setHotTopics(const QList<TopicData>& topics)
{
    // Going through zero rows drops the old items, including a failure cell, while the columns
    // stay. The new rows need their heights set again.
    m_model->setRowCount(0);
    m_model->setRowCount(rows);
    m_failed = false;
    fitColumns();
    for (int row = 0; row < rows; ++row)
        setRowHeight(row, dpiScale(cellHeight));

    if (topics.isEmpty()) {
        showFailure();
        return;
    }
    for (int position = 0; position < qMin(topics.size(), topicCount); ++position) {
        const TopicData& topic = topics.at(position);
        putLinkCell(m_model, position, topicTag(topic.getTopicName()), topic.getTopicId());
    }
    // The last cell keeps its place at the bottom right, even when fewer than five topics came.
    putLinkCell(m_model, topicCount, QObject::tr("moretopic"), moreTopicsId);
}

void HotTopicTableView::showFailure()
{
    auto* item = new QStandardItem;
    item->setData(QStringLiteral("热门话题加载失败"), TextRole);
    item->setData(QStringLiteral("重新加载"), LinkTextRole);
    item->setData(false, OpensRole);
    m_model->setItem(0, 0, item);
    // Must be set before fitColumns(), which chooses the layout by it and is called again on each
    // resize.
    m_failed = true;
    fitColumns();
    setRowHeight(0, rows * dpiScale(cellHeight));
}

void HotTopicTableView::fitColumns()
{
    if (m_failed) {
        setColumnWidth(0, qMin(columns * dpiScale(cellWidth), viewport()->width()));
        return;
    }
    // A viewport 600 wide gives columns of 200, one of 900 the full 270, both unscaled. The
    // remainder stays free at the right.
    const int width = qMin(dpiScale(cellWidth), viewport()->width() / columns);
    for (int column = 0; column < columns; ++column)
        setColumnWidth(column, width);
}

void HotTopicTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void HotTopicTableView::slot_getItem(const QModelIndex& index)
{
    // The cell for all topics opens too and reports moreTopicsId, which the receiver has to tell
    // from a real id.
    if (index.data(OpensRole).toBool())
        emit signal_getTopicDynamic(index.data(IdRole).toString());
    else
        DynamicManager::instance()->requestHotTopics(topicCount);
}

#include "moc_HotTopicTableView.cpp"
