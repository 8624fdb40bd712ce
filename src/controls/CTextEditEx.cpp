#include "controls/CTextEditEx.h"

#include "controls/CMenuEx.h"
#include "controls/Skin.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>

namespace {

constexpr QMargins menuMargins(2, 2, 2, 2);

bool clipboardHoldsText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasText() || data->hasHtml());
}

} // namespace

CTextEditEx::CTextEditEx(QWidget* parent)
    : QTextEdit(parent)
{
    setFont(controlFont());
    applyStyle();
}

void CTextEditEx::applyStyle()
{
    setStyleSheet(textFieldStyleSheet("QTextEdit"));
}

void CTextEditEx::setKeepStyle(bool keep)
{
    m_keepStyle = keep;
}

void CTextEditEx::setPasteEmitsSignal(bool emits)
{
    m_pasteEmitsSignal = emits;
}

bool CTextEditEx::event(QEvent* event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return QTextEdit::event(event);

    if (!m_keepStyle)
        applyStyle();
    return true;
}

void CTextEditEx::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new CMenuEx(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setContentsMargins(menuMargins);

    const auto addEntry = [&](const QString& text, auto slot, bool enabled, const QKeySequence& shortcut = {}) {
        menu->addAction(text, this, slot, shortcut)->setEnabled(enabled);
    };
    const bool hasContent = !document()->isEmpty();
    addEntry(QObject::tr("cut"), &QTextEdit::cut, hasSelectedText(), QKeySequence::Cut);
    addEntry(QObject::tr("duplicate"), &QTextEdit::copy, hasSelectedText(), QKeySequence::Copy);
    addEntry(QObject::tr("paste"), m_pasteEmitsSignal ? &CTextEditEx::signal_paste : &QTextEdit::paste,
             clipboardHoldsText());
    addEntry(QObject::tr("clear"), &QTextEdit::clear, hasContent);
    addEntry(QObject::tr("allSelect"), &QTextEdit::selectAll, hasContent, QKeySequence::SelectAll);

    menu->popup(event->globalPos());
}

bool CTextEditEx::hasSelectedText() const
{
    return !textCursor().selectedText().remove(QChar::ObjectReplacementCharacter).isEmpty();
}

#include "moc_CTextEditEx.cpp"
