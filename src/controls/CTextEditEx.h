// The skinned multi-line input, with the client's own context menu.
#pragma once

#include <QTextEdit>

class CTextEditEx : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEditEx(QWidget* parent = nullptr);

    /// Colours the edit from the current skin; runs whenever the mouse enters or leaves it.
    void applyStyle();
    /// True protects a style sheet of the owner's from the mouse.
    void setKeepStyle(bool keep);
    /// True makes the menu's paste entry emit signal_paste() instead of pasting.
    void setPasteEmitsSignal(bool emits);

signals:
    void signal_paste();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool hasSelectedText() const;

    bool m_pasteEmitsSignal = false;
    bool m_keepStyle = false;
};
