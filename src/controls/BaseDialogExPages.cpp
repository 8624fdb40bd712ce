// The body of BaseDialogEx: the size, icon and content of each page.
#include "controls/BaseDialogEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/Skin.h"
#include "ui_BaseDialogEx.h"

#include <QScrollBar>

#include <optional>

namespace {

// Design pixels that each prompt line after the first adds to the dialog.
constexpr int promptLineHeight = 20;
// In design pixels, so fillPromptPage() scales both coordinates before it moves the label.
constexpr QPoint promptPosition(20, 15);
constexpr int noLineLimit = 0;

/// In design pixels.
struct PageSize
{
    int width;
    int height;
    int titleHeight;
};

// The result is in design pixels, and empty for an unknown page kind. Only the prompt page grows
// with its lines: three lines give extraHeight 40, so the page is 288 by 198 with a title height
// of 140. Adding the same amount to both heights keeps the strip below the title area at 58, as
// for one line.
std::optional<PageSize> pageSizeOf(int pageKind, int promptLines)
{
    const int extraHeight = promptLineHeight * (promptLines - 1);
    switch (pageKind) {
    case BaseDialogEx::PromptPage:
        return PageSize{.width = 288, .height = 158 + extraHeight, .titleHeight = 100 + extraHeight};
    case BaseDialogEx::LineInputPage:
        return PageSize{.width = 288, .height = 158, .titleHeight = 100};
    case BaseDialogEx::BrowserPage:
        return PageSize{.width = 548, .height = 308, .titleHeight = 250};
    case BaseDialogEx::TextInputPage:
        return PageSize{.width = 243, .height = 328, .titleHeight = 185};
    default:
        return {};
    }
}

// An empty path stands for NoIcon and for unknown kinds; applyIcon() then hides the label.
QString iconPathOf(int iconKind)
{
    switch (iconKind) {
    case BaseDialogEx::FailIcon:
        return "Resources/images/CommonCtrls/kvim_dialog_icon_fail.png";
    case BaseDialogEx::InfoIcon:
        return "Resources/images/CommonCtrls/kvim_dialog_icon_info.png";
    case BaseDialogEx::QuestionIcon:
        return "Resources/images/CommonCtrls/kvim_dialog_icon_question.png";
    case BaseDialogEx::SuccessIcon:
        return "Resources/images/CommonCtrls/kvim_dialog_icon_success.png";
    case BaseDialogEx::WarningIcon:
        return "Resources/images/CommonCtrls/kvim_dialog_icon_warning.png";
    default:
        return {};
    }
}

} // namespace

// Leaves m_content alone, so fitContentHeight() still measures m_content and fillPromptPage() puts
// it back.
void BaseDialogEx::setContentText(const QString& text)
{
    m_ui->m_labContent->setText(text);
}

void BaseDialogEx::setContentLines(int lines)
{
    // At least one line, or extraHeight would turn negative and shrink the page below its one-line
    // size.
    m_contentLines = qMax(1, lines);
    applyPageSize();
}

void BaseDialogEx::fitContentHeight()
{
    if (m_pageKind != PromptPage)
        return;
    const QFontMetrics metrics(controlFont());
    // The label's present width decides where the lines break, so the label must have its final
    // width by now. A text without any line break counts 0, which setContentLines() raises to 1.
    setContentLines(CommonFun::wrapText(m_ui->m_labContent->width(), m_content, metrics, noLineLimit).count('\n'));
}

void BaseDialogEx::setEditText(const QString& text)
{
    // Kept in the member as well, because fillPage() refills the input field from it. That call
    // passes m_editText itself, and assigning a QString to itself is harmless.
    m_editText = text;
    m_ui->m_lineEdit->setText(text);
    // With everything selected, the first key typed replaces the old text.
    m_ui->m_lineEdit->selectAll();
}

QString BaseDialogEx::editText() const
{
    return m_editText;
}

void BaseDialogEx::setEditMaxWidth(int limit)
{
    m_ui->m_lineEdit->setMaxWidth(limit);
}

void BaseDialogEx::applyPageSize()
{
    const auto page = pageSizeOf(m_pageKind, m_contentLines);
    // An unknown page kind keeps the size that the dialog already has.
    if (!page)
        return;

    const QSize size = dpiScaleSizeKeepMax(page->width, page->height);
    setFixedSize(size);
    // The multi-line page is narrower than the form's own minimum.
    m_ui->backWidget->setMinimumSize(size);
    // Passed in design pixels, unlike the size above: setTitleHeight() does the scaling, and
    // scaling here too would apply the DPI factor twice.
    m_ui->backWidget->setTitleHeight(page->titleHeight);
}

void BaseDialogEx::applyIcon()
{
    // The browser page shows the logo whatever m_iconKind says.
    const QString path =
        m_pageKind == BrowserPage ? "Resources/images/icon/g_ic_logo_graphic.png" : iconPathOf(m_iconKind);
    m_ui->m_labtipIcon->setVisible(!path.isEmpty());
    if (!path.isEmpty())
        m_ui->m_labtipIcon->setStyleSheet(QStringLiteral("QLabel{image: url(%1);}").arg(path));
}

void BaseDialogEx::fillPage()
{
    switch (m_pageKind) {
    case PromptPage:
        fillPromptPage();
        break;
    case LineInputPage:
        m_ui->bodyPages->setCurrentWidget(m_ui->ModifyPage);
        m_ui->m_labEditName->setText(m_content);
        // Goes through setEditText() so that the text is also selected when the page appears.
        setEditText(m_editText);
        m_ui->m_lineEdit->setFocus();
        break;
    case BrowserPage:
        m_ui->bodyPages->setCurrentWidget(m_ui->UpDataPage);
        // Set as plain text, so any markup in the content is shown literally.
        m_ui->m_textBrowserTipString->setPlainText(m_content);
        m_ui->m_textBrowserTipString->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        break;
    case TextInputPage:
        m_ui->bodyPages->setCurrentWidget(m_ui->SetPage);
        m_ui->setNameLabel->setText(m_content);
        m_ui->setContentEdit->setPlainText(m_editText);
        m_ui->setContentEdit->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void BaseDialogEx::fillPromptPage()
{
    m_ui->bodyPages->setCurrentWidget(m_ui->PromptPage);

    QLabel* label = m_ui->m_labContent;
    // The text is measured in the font that the style sheet gives the label.
    label->ensurePolished();
    // m_content is both input and output, so from here on it holds the fitted text, and the label
    // and later measurements use that.
    const bool wrapped = CommonFun::fitTextToWidget(m_content, label, &m_content, noLineLimit);
    label->setText(m_content);
    // Lines of Chinese drawn in a fallback font are higher than the label's own font says.
    label->setFixedHeight(qMax(label->height(), label->heightForWidth(label->width())));
    // Several lines read from a common left edge, while a single line is centred.
    label->setAlignment(Qt::AlignTop | (wrapped ? Qt::AlignLeft : Qt::AlignHCenter));
    label->move(dpiScale(promptPosition.x()), dpiScale(promptPosition.y()));
}
