#include "controls/LineEditWrapper.h"

#include "common/Palette.h"
#include "controls/LengthLimiter.h"
#include "controls/Skin.h"

#include <QEvent>
#include <QStyle>

LineEditWrapper::LineEditWrapper(QWidget* parent)
    : QWidget(parent)
{
}

void LineEditWrapper::wrap(QLineEdit* edit)
{
    m_edit = edit;
    m_limiter = new LengthLimiter(edit);
    edit->setFont(controlFont());
    edit->setMouseTracking(true);
    edit->installEventFilter(this);
    applyStyle();

    connect(m_limiter, &LengthLimiter::signal_textChanged, this, [this] {
        // The sheet's rule for an empty field is only matched on a polish.
        m_edit->style()->polish(m_edit);
        slot_TextChanged(m_edit->text());
    });
    connect(edit, &QLineEdit::cursorPositionChanged, this, &LineEditWrapper::cursorPositionChanged);
}

QString LineEditWrapper::text() const
{
    return m_edit->text().trimmed().replace('\n', ' ');
}

void LineEditWrapper::setMaxWidth(int limit)
{
    m_limiter->setLimit(limit, LengthLimiter::Unit::DisplayUnits);
}

void LineEditWrapper::setMaxLength(int limit)
{
    m_limiter->setLimit(limit, LengthLimiter::Unit::Characters);
}

void LineEditWrapper::setPasswordMode()
{
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setPlaceholderText(QObject::tr("inputvantapass"));
}

void LineEditWrapper::applyStyle()
{
    // A sheet's text colour goes to the placeholder too, which would then pass for typed text.
    const QString placeholderRule = QStringLiteral("QLineEdit#lineEdit[text=''] { color: %1; }").arg(colorHintGrey);
    m_edit->setStyleSheet(textFieldStyleSheet("QLineEdit#lineEdit") + placeholderRule);
}

bool LineEditWrapper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::MouseButtonRelease)
            emit signal_click();
        else if (event->type() == QEvent::HoverEnter)
            applyStyle();
        else if (event->type() == QEvent::FocusIn && !m_edit->text().isEmpty())
            emit textChanged(m_edit->text());
    }
    return QWidget::eventFilter(watched, event);
}

void LineEditWrapper::slot_TextChanged(const QString& text)
{
    emit textChanged(text);
}

#include "moc_LineEditWrapper.cpp"
