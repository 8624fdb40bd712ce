#include "controls/ListV.h"

#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/ListvDelegate.h"
#include "controls/PlainToolTip.h"
#include "controls/StyleSheets.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>

namespace {

constexpr int rowHeight = 30;

} // namespace

ListV::ListV(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new ListvDelegate(this));
    setStyleSheet(loadStyleSheet("controls/ListV", {{"border", colorLightGrey}}));
    viewport()->setAttribute(Qt::WA_Hover);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The platform's bar would stand out of the themed list; a long list shows it (setScrollBarShown).
    verticalScrollBar()->setStyleSheet(scrollBarStyle());
    fitHeightToRows();
}

QStandardItemModel* ListV::itemModel() const
{
    return m_model;
}

void ListV::addItem(const QString& text, int role)
{
    insertItem(m_model->rowCount(), text, role);
}

void ListV::insertItem(int row, const QString& text, int role)
{
    auto* item = new QStandardItem;
    item->setData(text, role);
    m_model->insertRow(qBound(0, row, m_model->rowCount()), item);
    fitHeightToRows();
}

void ListV::fitHeightToRows()
{
    setFixedHeight(dpiScale(rowHeight * m_model->rowCount()));
}

void ListV::setItemRole(int role)
{
    m_itemRole = role;
}

void ListV::setListKind(int kind)
{
    m_listKind = kind;
}

void ListV::setPressedText(const QString& text)
{
    m_pressedText = text;
}

QString ListV::pressedText() const
{
    return m_pressedText;
}

void ListV::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;

    if (m_listKind == ChoiceList) {
        m_pressedText = index.data(m_itemRole).toString();
        emit clicked(index);
        return;
    }

    const Area area = replyAreaAt(index, event->pos());
    if (area == Area::Text)
        emit signal_pressTextArea(index);
    else if (area == Area::Edit || area == Area::AddReply)
        emit signal_pressEditArea(index);
    else if (area == Area::Discard)
        emit signal_pressThrowArea(index);
}

void ListV::mouseReleaseEvent(QMouseEvent* event)
{
    // The press has said what the user wants; the view's own clicked() would pick the row on top of that.
    const QSignalBlocker blocker(this);
    QListView::mouseReleaseEvent(event);
}

void ListV::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    if (const QModelIndex index = indexAt(event->pos()); index.isValid())
        QToolTip::showText(event->globalPos(), toolTipAt(index, event->pos()));
}

ListV::Area ListV::replyAreaAt(const QModelIndex& index, const QPoint& position) const
{
    if (m_listKind != ReplyList)
        return Area::None;

    const QString text = index.data(m_itemRole).toString();
    if (text == ListvDelegate::addReplyMarker())
        return Area::AddReply;
    if (text == ListvDelegate::cannotAddMarker())
        return Area::CannotAdd;

    // The glyphs come first: on a high-DPI screen they reach into the text.
    const auto areas = ListvDelegate::areasOf(visualRect(index));
    if (areas.editGlyph.contains(position))
        return Area::Edit;
    if (areas.discardGlyph.contains(position) && index.data(NoDiscardRole).toString().isEmpty())
        return Area::Discard;
    return areas.replyText.contains(position) ? Area::Text : Area::None;
}

QString ListV::toolTipAt(const QModelIndex& index, const QPoint& position) const
{
    if (m_listKind == ChoiceList)
        return plainToolTip(index.data(m_itemRole).toString());

    switch (replyAreaAt(index, position)) {
    case Area::Text:
        return plainToolTip(index.data(ReplyTextRole).toString());
    case Area::Edit:
        return QObject::tr("edit");
    case Area::Discard:
        return QObject::tr("discard");
    case Area::AddReply:
        return ListvDelegate::addReplyMarker();
    case Area::CannotAdd:
        return QObject::tr("cannotadd");
    case Area::None:
        break;
    }
    return {};
}

#include "moc_ListV.cpp"
