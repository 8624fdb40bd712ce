#include "controls/ComboboxEx.h"

#include "common/Dpi.h"
#include "controls/CIconButtonEx.h"
#include "controls/FieldButtons.h"
#include "controls/Glyphs.h"
#include "controls/ListvDelegate.h"
#include "controls/Placement.h"
#include "controls/PlainToolTip.h"
#include "controls/Skin.h"
#include "ui_ComboboxEx.h"

#include <QKeyEvent>

namespace {

constexpr int arrowSide = 20;
constexpr int arrowMargin = 1;
constexpr int autoScrollMargin = 8;
constexpr int listHeightLimit = 150;
constexpr int listBorders = 2;
/// The field's borders and the gap that it leaves on each side of its text.
constexpr int fieldPadding = 8;

} // namespace

ComboboxEx::ComboboxEx(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ComboboxEx>())
    , m_listView(std::make_unique<ListV>())
    , m_arrowButton(createFieldButton(Glyph::dropDown, arrowSide, this))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_InputMethodEnabled);
    setUpList();
    setUpField();
}

ComboboxEx::~ComboboxEx()
{
    // Field and list still send events while they are destroyed, when the members are gone.
    m_ui->lineEdit->disconnect(this);
    m_ui->lineEdit->removeEventFilter(this);
    m_listView->removeEventFilter(this);
}

void ComboboxEx::setUpList()
{
    ListV* list = view();
    list->setWindowFlags(Qt::Popup);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMouseTracking(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAutoScrollMargin(autoScrollMargin);
    list->installEventFilter(this);
    setScrollBarShown(false);

    connect(list, &ListV::clicked, this, &ComboboxEx::slot_clicked);
    connect(list, &ListV::activated, this, &ComboboxEx::slot_activated);
    connect(list, &ListV::entered, this, &ComboboxEx::slot_hovered);
    connect(list, &ListV::signal_pressTextArea, this, &ComboboxEx::slot_pressTextArea);
    connect(list, &ListV::signal_pressEditArea, this, &ComboboxEx::slot_pressEditArea);
    connect(list, &ListV::signal_pressThrowArea, this, &ComboboxEx::slot_pressThrowArea);
}

void ComboboxEx::setUpField()
{
    applyStyle();
    embedInField(m_ui->lineEdit, {m_arrowButton}, arrowMargin);
    m_ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui->lineEdit->installEventFilter(this);

    connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &ComboboxEx::slot_editingFinished);
    connect(m_arrowButton, &CIconButtonEx::clicked, this, &ComboboxEx::slot_listViewShow);
}

void ComboboxEx::applyStyle()
{
    m_ui->lineEdit->setFont(controlFont());
    m_ui->lineEdit->setStyleSheet(textFieldStyleSheet("QLineEdit#lineEdit"));
}

void ComboboxEx::setListType(int kind)
{
    m_listView->setListKind(kind);
}

void ComboboxEx::setListHeight(int height)
{
    m_listView->setFixedHeight(dpiScale(qMin(height, listHeightLimit) + listBorders));
}

void ComboboxEx::setScrollBarShown(bool shown)
{
    m_listView->setAutoScroll(shown);
    m_listView->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ComboboxEx::setPopupEnabled(bool enabled)
{
    m_popupEnabled = enabled;
}

void ComboboxEx::setArrowEnabled(bool enabled)
{
    m_arrowButton->setButtonEnabled(enabled);
}

void ComboboxEx::setFrame(bool frame)
{
    m_ui->lineEdit->setFrame(frame);
}

void ComboboxEx::setMaxLength(int length)
{
    m_ui->lineEdit->setMaxLength(length);
}

void ComboboxEx::setFont(const QFont& font)
{
    m_ui->lineEdit->setFont(font);
    m_listView->setFont(font);
}

ListV* ComboboxEx::view() const
{
    return m_listView.get();
}

QAbstractItemDelegate* ComboboxEx::itemDelegate() const
{
    return m_listView->itemDelegate();
}

void ComboboxEx::setEditText(const QString& text)
{
    m_fullText = text;
    showElidedText();
}

void ComboboxEx::setLineEditText(const QString& text)
{
    m_fullText.clear();
    m_ui->lineEdit->setText(text);
}

void ComboboxEx::clearEditText()
{
    setEditText({});
    m_currentRow = -1;
}

void ComboboxEx::showElidedText()
{
    QLineEdit* field = m_ui->lineEdit;
    const int room = field->width() - dpiScale(arrowSide) - fieldPadding;
    field->setText(field->fontMetrics().elidedText(m_fullText, Qt::ElideRight, room));
    field->setToolTip(plainToolTip(m_fullText));
}

bool ComboboxEx::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<ListV*>(watched))
        filterListEvent(*event);
    else if (event->type() == QEvent::MouseButtonPress && m_arrowButton->isButtonEnabled())
        slot_listViewShow();
    else if (event->type() == QEvent::Resize && !m_fullText.isEmpty())
        showElidedText();
    return QWidget::eventFilter(watched, event);
}

void ComboboxEx::filterListEvent(const QEvent& event)
{
    // Rows get their presses through the viewport, so this one fell outside the list.
    if (event.type() == QEvent::MouseButtonPress) {
        // Qt hands such a press on to the widget under it, and this box would open the list again.
        const QPoint position = mapFromGlobal(static_cast<const QMouseEvent&>(event).globalPos());
        m_listView->setAttribute(Qt::WA_NoMouseReplay, rect().contains(position));
        m_listView->hide();
    } else if (event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape) {
        m_listView->hide();
    } else if (event.type() == QEvent::Hide) {
        // Arrow keys move the list's current row, which must not stay apart from the row that is shown.
        m_listView->setCurrentIndex(indexOf(m_currentRow));
    }
}

void ComboboxEx::enterEvent(QEvent*)
{
    applyStyle();
}

void ComboboxEx::leaveEvent(QEvent*)
{
    applyStyle();
}

void ComboboxEx::slot_listViewShow()
{
    if (m_listView->isVisible() || count() == 0 || !m_popupEnabled) {
        m_listView->hide();
        return;
    }
    m_listView->setFixedWidth(width());
    Placement::openBelow(m_listView.get(), m_ui->lineEdit);
    m_listView->show();
}

void ComboboxEx::slot_editingFinished()
{
    const QString text = m_ui->lineEdit->text();
    const int row = text.isEmpty() ? -1 : findText(text);
    if (row >= 0 && text != itemText(currentIndex())) {
        m_listView->setCurrentIndex(indexOf(row));
        m_currentRow = row;
    }
}

void ComboboxEx::slot_clicked(const QModelIndex& index)
{
    const QString text = index.data(m_itemRole).toString();
    if (index.isValid() && text != ListvDelegate::cannotAddMarker())
        pick(index.row(), text);
}

void ComboboxEx::slot_activated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString text = index.data(m_itemRole).toString();
    m_listView->hide();
    emit activated(index.row());
    emit activated(text);
}

void ComboboxEx::slot_hovered(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString text = index.data(m_itemRole).toString();
    emit highlighted(index.row());
    emit highlighted(text);
}

void ComboboxEx::slot_pressTextArea(const QModelIndex& index)
{
    if (index.isValid())
        pick(index.row(), index.data(ListV::ReplyTextRole).toString());
}

void ComboboxEx::slot_pressEditArea(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString reply = index.data(ListV::ReplyTextRole).toString();
    emit signal_pressEditArea(index.row(), reply == ListvDelegate::addReplyMarker() ? QString() : reply);
}

void ComboboxEx::slot_pressThrowArea(const QModelIndex& index)
{
    emit signal_pressThrowArea(index.data(ListV::ReplyTextRole).toString(), index.row());
}

void ComboboxEx::pick(int row, const QString& text)
{
    m_currentRow = row;
    m_listView->hide();
    setEditText(text);

    emit currentIndexChanged(row);
    emit currentIndexChanged(text);
    emit activated(row);
    emit activated(text);
}

#include "moc_ComboboxEx.cpp"
