/*
 * Shows the forum's lists of posts and its boards as rows under two headers, and opens the view of
 * a clicked row through ForumDialog. The rows live in m_model, and m_rows finds them by key; both
 * are cleared and filled together. A click does not mark its row: the mark comes back through
 * setCurrentPage() once the view has changed.
 */
#include "Forum/ForumListView.h"

#include "Forum/ControlListViewDelegate.h"
#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/StyleSheets.h"

#include <QMouseEvent>
#include <QStandardItemModel>

namespace {

constexpr int headerHeight = 40;
constexpr int pageHeight = 30;
constexpr int toolTipLineWidth = 40;

bool isPageRow(const QModelIndex& index)
{
    return index.isValid() && !index.data(ForumListView::IsHeaderRole).toBool();
}

QString descriptionToolTip(const TopicData& board)
{
    // A tool tip shows character references as they stand unless it takes its text for markup.
    const QString lines = CommonFun::wrapEscapedText(board.getTopicDesc(), toolTipLineWidth);
    // An & means that the text holds character references, such as &lt; for a less-than sign. The
    // paragraph makes the tool tip read them as markup, and its white-space setting keeps the line
    // breaks made by the wrapping.
    return lines.contains('&') ? "<p style='white-space:pre'>" + lines + "</p>" : lines;
}

} // namespace

ForumListView::ForumListView(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new ControlListViewDelegate(this));
    applyStyle({});
    // The lists of posts can be reached even if the boards never arrive.
    setTopicList({});
    connect(this, &ForumListView::clicked, this, &ForumListView::slot_selectTopic);
}

void ForumListView::setTopicList(const QList<TopicData>& boards)
{
    m_model->clear();
    // Clearing the model deletes its items, so the pointers to them must go as well.
    m_rows.clear();

    addHeader(QStringLiteral("id_classify"), QObject::tr("classify"));
    addPage(ForumKey::all, QObject::tr("all"), QObject::tr("all"));
    addPage(ForumKey::timeline, QObject::tr("contactperson"), QObject::tr("contactperson"));
    addPage(ForumKey::essence, QObject::tr("essensestatus"), QObject::tr("essensestatus"));

    if (!boards.isEmpty())
        addHeader(QStringLiteral("id_panel"), QObject::tr("panels"));
    for (const TopicData& board : boards) {
        // A board that is listed twice gets one row, the first. An id equal to a key already in
        // use is skipped too, since m_rows holds one row for each key.
        if (!m_rows.contains(board.getTopicId()))
            addPage(board.getTopicId(), board.getTopicName(), descriptionToolTip(board), board.getRecommended());
    }
}

void ForumListView::addHeader(const QString& key, const QString& text)
{
    QStandardItem* const row = addRow(key, headerHeight);
    row->setData(true, IsHeaderRole);
    row->setData(key, HeaderKeyRole);
    row->setData(text, HeaderTextRole);
}

void ForumListView::addPage(const QString& key, const QString& text, const QString& toolTip, bool recommended)
{
    QStandardItem* const row = addRow(key, pageHeight);
    row->setData(false, IsHeaderRole);
    row->setData(key, KeyRole);
    row->setData(text, TextRole);
    row->setData(recommended, IsRecommendedRole);
    row->setToolTip(toolTip);
}

QStandardItem* ForumListView::addRow(const QString& key, int height)
{
    auto* const row = new QStandardItem;
    // The view stretches its rows to its own width.
    row->setSizeHint({0, dpiScale(height)});
    row->setDragEnabled(false);
    row->setData(false, IsCurrentRole);
    m_model->appendRow(row);
    m_rows.insert(key, row);
    return row;
}

void ForumListView::setCurrentPage(const QString& key)
{
    // Goes through all rows, so the old mark goes as the new one is set. A key without a row
    // leaves none marked.
    for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row)
        row.value()->setData(row.key() == key, IsCurrentRole);
}

/// The forum page marks the row once its view is in front, which it is not while the client is offline.
void ForumListView::slot_selectTopic(const QModelIndex& index)
{
    // Headers are rows of the model too and can be clicked, but open nothing.
    if (!isPageRow(index))
        return;

    const QString key = index.data(KeyRole).toString();
    // The three list keys are told apart first; what remains is a board's id.
    if (key == ForumKey::all)
        ForumDialog::instance()->showAllPage();
    else if (key == ForumKey::timeline)
        ForumDialog::instance()->showMomentPage();
    else if (key == ForumKey::essence)
        ForumDialog::instance()->showEssencePage();
    else
        ForumDialog::instance()->showTopicPage(key);
}

void ForumListView::mouseMoveEvent(QMouseEvent* event)
{
    // While a mouse button is held, moves arrive from outside the widget as well, hence the test
    // against rect().
    const bool isOverPage = rect().contains(event->pos()) && isPageRow(indexAt(event->pos()));
    setCursor(isOverPage ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QListView::mouseMoveEvent(event);
}

void ForumListView::enterEvent(QEvent*)
{
    // The scroll bar's handle shows while the mouse is over the list; leaveEvent() hides it again.
    applyStyle(scrollBarStyle());
}

void ForumListView::leaveEvent(QEvent*)
{
    applyStyle(scrollBarHiddenHandleStyle());
}

void ForumListView::applyStyle(const QString& scrollBarSheet)
{
    const StyleValues colors{{"background", colorWhite}, {"border", colorLightGrey}};
    // setStyleSheet() replaces the whole sheet, so the list's own rules must be added each time
    // the scroll bar's change.
    setStyleSheet(scrollBarSheet + loadUnscaledStyleSheet("Forum/ForumListView", colors));
}

#include "moc_ForumListView.cpp"
