// The modal message box: a message, a confirmation, a small input or the hot-key notice.
#pragma once

#include <QDialog>

#include <memory>

class SysUIData;

namespace Ui {
class ErrorMessage;
}

/// Every show operation but showHotKeyConflict() returns when the dialog has closed. exec() always ends as
/// rejected: the user's answer is in `accepted`.
class ErrorMessage : public QDialog
{
    Q_OBJECT

public:
    enum HotKeyKind { PickMessageHotKey = 0, ScreenCutHotKey = 1, BothHotKeys = 2 };

    ErrorMessage(const QString& acceptText, const QString& closeText, QWidget* parent = nullptr);
    ~ErrorMessage() override;

    /// Builds a dialog over the window of `over`, shows the message and returns when it is closed.
    static void inform(const QString& title, const QString& text, QWidget* over = nullptr);

    /// A rich text with the close button only.
    void showMessage(const QString& title, const QString& text);
    /// A question with both buttons.
    void showTitledMessage(const QString& title, const QString& text);
    int showKeywordPrompt();
    /// The inputs return what the field holds, trimmed, however the dialog was closed.
    QString showAutoReplyInput(const QString& title, const QString& text);
    QString showGroupNameInput(const QString& title);
    QString showTagInput(const QString& title);
    /// Returns at once. An unknown kind keeps the present page.
    void showHotKeyConflict(const QString& title, int kind);

    void setButtonTexts(const QString& acceptText, const QString& closeText);
    /// True makes Enter press the accept button, false the close button.
    void setDefaultButton(bool accept);
    void setTheme(const SysUIData& theme);

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Whether the accept button closed the dialog when it was last shown.
    bool accepted = false;

signals:
    /// The user wants to change the hot keys in the system settings.
    void signal_OpenSysSetUi();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_clickedAccptBtn();
    void slot_clickedCloseBtn();
    void slot_textChanged(const QString& text);
    void slot_linkActivated();
    void slot_paste();

private:
    void connectControls();
    void prepareNotice(const QString& title, QWidget* page);
    void prepareQuestion(const QString& title, QWidget* page);
    void prepare(const QString& title, QWidget* page, bool canAccept);
    /// Returns false when there are no texts for the hot-key kind.
    bool fillHotKeyNotice();

    std::unique_ptr<Ui::ErrorMessage> m_ui;
    int m_hotKeyKind = -1;
};
