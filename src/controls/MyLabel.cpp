#include "controls/MyLabel.h"

#include "common/CommonFun.h"
#include "controls/CMenuEx.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>

MyLabel::MyLabel(QWidget* parent)
    : QLabel(parent)
{
    setStyleSheet("QLabel{font-family:'Microsoft YaHei';}");
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void MyLabel::setPlainToolTip(const QString& text)
{
    setToolTip(CommonFun::escapeLessThan(text));
}

void MyLabel::setUserValue(int value)
{
    m_userValue = value;
}

int MyLabel::userValue() const
{
    return m_userValue;
}

QString MyLabel::splitIntoLines(const QString& text, int lineLength)
{
    if (lineLength < 1)
        return text;

    QStringList lines;
    for (int start = 0; start < text.size(); start += lineLength)
        lines << text.mid(start, lineLength);
    return lines.join('\n');
}

void MyLabel::focusOutEvent(QFocusEvent* event)
{
    event->ignore();
    if (!m_menu || !m_menu->isVisible())
        setSelection(0, 0);
}

void MyLabel::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_menu) {
        m_menu = new CMenuEx(this);
        m_copyAction = m_menu->addAction(QObject::tr("duplicate"), this, &MyLabel::slot_myCopy, QKeySequence::Copy);
        m_menu->addAction(QObject::tr("selectAll"), this, &MyLabel::slot_setSelectAll, QKeySequence::SelectAll);
    }
    m_copyAction->setEnabled(hasSelectedText());
    m_menu->popup(event->globalPos());
}

void MyLabel::slot_myCopy()
{
    QGuiApplication::clipboard()->setText(selectedText());
}

void MyLabel::slot_setSelectAll()
{
    setSelection(0, text().size());
}

#include "moc_MyLabel.cpp"
