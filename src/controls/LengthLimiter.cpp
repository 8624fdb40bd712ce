#include "controls/LengthLimiter.h"

#include "common/CommonFun.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace {

/// The text that has to go: from `start` up to the cursor, and from `end` on.
struct Excess
{
    int start;
    int end;
};

int lengthOf(const QString& text, LengthLimiter::Unit unit)
{
    return unit == LengthLimiter::Unit::Characters ? text.size() : CommonFun::displayWidth(text);
}

/// An insertion ends at the cursor, so the excess is taken from there backwards. Only a limit that was lowered
/// can use up all that stands before the cursor; then the end of the text goes as well.
Excess findExcess(const QString& text, int cursor, int limit, LengthLimiter::Unit unit)
{
    int surplus = lengthOf(text, unit) - limit;
    const auto dropBackwards = [&](int position, int stop) {
        while (surplus > 0 && position > stop) {
            const int size = position - 1 > stop && text[position - 1].isLowSurrogate() ? 2 : 1;
            position -= size;
            surplus -= lengthOf(text.mid(position, size), unit);
        }
        return position;
    };
    const int start = dropBackwards(cursor, 0);
    return {start, dropBackwards(text.size(), cursor)};
}

void removeText(QTextCursor& cursor, int from, int to)
{
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

LengthLimiter::LengthLimiter(QLineEdit* edit)
    : QObject(edit)
    , m_lineEdit(edit)
{
    connect(edit, &QLineEdit::textChanged, this, &LengthLimiter::slot_editChanged);
}

LengthLimiter::LengthLimiter(QTextEdit* edit)
    : QObject(edit)
    , m_textEdit(edit)
{
    connect(edit, &QTextEdit::textChanged, this, &LengthLimiter::slot_editChanged);
}

void LengthLimiter::setLimit(int limit, Unit unit)
{
    m_limit = qMax(0, limit);
    m_unit = unit;
    if (cutExcess())
        emit signal_textChanged();
}

void LengthLimiter::slot_editChanged()
{
    if (m_cutting)
        return;
    cutExcess();
    emit signal_textChanged();
}

bool LengthLimiter::cutExcess()
{
    const QString text = m_lineEdit ? m_lineEdit->text() : m_textEdit->toPlainText();
    if (lengthOf(text, m_unit) <= m_limit)
        return false;

    const QScopedValueRollback cutting(m_cutting, true);
    if (m_lineEdit) {
        const int cursor = m_lineEdit->cursorPosition();
        const auto [start, end] = findExcess(text, cursor, m_limit, m_unit);
        m_lineEdit->setText(text.left(start) + text.mid(cursor, end - cursor));
        m_lineEdit->setCursorPosition(start);
    } else {
        QTextCursor cutter = m_textEdit->textCursor();
        const int cursor = qMin(cutter.position(), text.size());
        const auto [start, end] = findExcess(text, cursor, m_limit, m_unit);
        // One undo step with the insertion, or undoing would bring the excess back.
        cutter.joinPreviousEditBlock();
        removeText(cutter, end, text.size());
        removeText(cutter, start, cursor);
        cutter.endEditBlock();
    }
    return true;
}

#include "moc_LengthLimiter.cpp"
