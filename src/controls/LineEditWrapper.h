// What the one-line inputs share: a skinned QLineEdit with a length limit, and its forwarded operations.
#pragma once

#include <QLineEdit>
#include <QWidget>

class LengthLimiter;

class LineEditWrapper : public QWidget
{
    Q_OBJECT
    // So that a form's placeholder reaches the inner edit.
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    QLineEdit* lineEdit() const { return m_edit; }

    /// Trimmed, with blanks for line feeds.
    QString text() const;
    /// Limits the text in display units, in which a Chinese character counts twice.
    void setMaxWidth(int limit);
    /// Limits the text in characters.
    void setMaxLength(int limit);
    void setPasswordMode();
    /// Colours the field from the current skin; runs whenever the mouse enters it.
    void applyStyle();

    void clear() { m_edit->clear(); }
    void clearFocus() { m_edit->clearFocus(); }
    int cursorPosition() const { return m_edit->cursorPosition(); }
    void selectAll() { m_edit->selectAll(); }
    void setContextMenuPolicy(Qt::ContextMenuPolicy policy) { m_edit->setContextMenuPolicy(policy); }
    void setCursorPosition(int position) { m_edit->setCursorPosition(position); }
    void setEchoMode(QLineEdit::EchoMode mode) { m_edit->setEchoMode(mode); }
    void setEnabled(bool enabled) { m_edit->setEnabled(enabled); }
    void setFocus() { m_edit->setFocus(Qt::OtherFocusReason); }
    void setFrame(bool frame) { m_edit->setFrame(frame); }
    QString placeholderText() const { return m_edit->placeholderText(); }
    void setPlaceholderText(const QString& text) { m_edit->setPlaceholderText(text); }
    void setReadOnly(bool readOnly) { m_edit->setReadOnly(readOnly); }
    void setText(const QString& text) { m_edit->setText(text); }
    void setValidator(const QValidator* validator) { m_edit->setValidator(validator); }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Also emitted when a field that holds text gets the focus, so that listeners refresh.
    void textChanged(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    /// A mouse button was released in the field.
    void signal_click();

protected:
    explicit LineEditWrapper(QWidget* parent);

    /// A subclass hands over its form's edit before anything else.
    void wrap(QLineEdit* edit);
protected slots:
    virtual void slot_TextChanged(const QString& text);

private:
    QLineEdit* m_edit = nullptr;
    LengthLimiter* m_limiter = nullptr;
};
