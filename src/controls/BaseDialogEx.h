// The general prompt dialog, with its own title bar, one of four pages and a choice of buttons.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class BaseDialogEx;
}

class BaseDialogEx : public QDialog
{
    Q_OBJECT

public:
    enum PageKind { PromptPage = 180, LineInputPage = 200, BrowserPage = 260, TextInputPage = 275 };
    enum ButtonFlag {
        MinimiseButton = 1,
        CloseButton = 2,
        OkButton = 4,
        CancelButton = 8,
        IgnoreButton = 16,
        CheckBox = 32
    };
    enum IconKind { NoIcon = 0, FailIcon, InfoIcon, QuestionIcon, SuccessIcon, WarningIcon };
    /// What exec() returns beside Rejected and Accepted.
    enum Result { Ignored = 2, AcceptedAndTicked = 3 };

    /// An empty prompt with the close, OK and cancel buttons.
    explicit BaseDialogEx(QWidget* parent = nullptr);
    BaseDialogEx(QWidget* parent, const QString& title, const QString& content, int pageKind, int buttonFlags,
                 int iconKind);
    ~BaseDialogEx() override;

    /// Relabels a control of the bottom row. The size, in design pixels, applies to the buttons only.
    void setButton(int flag, const QString& text, int width, int height);
    void setDefaultButton(int flag);
    void setCheckBoxText(const QString& text);
    bool isCheckBoxChecked() const;

    /// Changes what the prompt page shows until the next open().
    void setContentText(const QString& text);
    /// Makes the prompt page high enough for the lines.
    void setContentLines(int lines);
    void fitContentHeight();

    void setEditText(const QString& text);
    /// What the input page held when OK was pressed.
    QString editText() const;
    /// The one-line field's limit in display units.
    void setEditMaxWidth(int limit);

    /// What the link "http://copy" puts on the clipboard.
    void setMailAddress(const QString& address);
    void setDeleteOnClose(bool deleteOnClose);
    void applyStyleSheet();
    int execDialog();

    /// Fills the page afresh before it shows the dialog.
    void open() override;
    void done(int result) override;

signals:
    void signal_OkBtnClicked();
    void signal_CancleBtnClicked();
    void signal_CloseBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slot_Close();
    void slot_Min();
    void slot_Ok();
    void slot_Cancle();
    void slot_Ignore();
    void slot_linkActivated(const QString& link);

private:
    void setUpControls();
    void init();
    void applyPageSize();
    void applyIcon();
    void applyButtonFlags();
    void fillPage();
    void fillPromptPage();
    void copyMailAddress();

    std::unique_ptr<Ui::BaseDialogEx> m_ui;
    QString m_content;
    QString m_editText;
    QString m_mailAddress;
    int m_pageKind;
    int m_buttonFlags;
    int m_iconKind;
    int m_contentLines = 1;
    bool m_deleteOnClose = false;
};
