#include "controls/BaseDialogEx.h"

#include "common/Dpi.h"
#include "controls/DialogWindow.h"
#include "controls/Glyphs.h"
#include "controls/StyleSheets.h"
#include "ui_BaseDialogEx.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace {

constexpr int defaultEditMaxWidth = 32;
constexpr auto copyLink = "http://copy";

/// The text button of a flag, or null.
PushButtonEx* buttonOf(const Ui::BaseDialogEx& ui, int flag)
{
    switch (flag) {
    case BaseDialogEx::OkButton:
        return ui.m_btnOk;
    case BaseDialogEx::CancelButton:
        return ui.m_btnCancle;
    case BaseDialogEx::IgnoreButton:
        return ui.m_btnIgnore;
    default:
        return nullptr;
    }
}

} // namespace

BaseDialogEx::BaseDialogEx(QWidget* parent)
    : BaseDialogEx(parent, {}, {}, PromptPage, CloseButton | OkButton | CancelButton, NoIcon)
{
}

BaseDialogEx::BaseDialogEx(QWidget* parent, const QString& title, const QString& content, int pageKind, int buttonFlags,
                           int iconKind)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::BaseDialogEx>())
    , m_content(content)
    , m_pageKind(pageKind)
    , m_buttonFlags(buttonFlags)
    , m_iconKind(iconKind)
{
    m_ui->setupUi(this);
    setUpDialogWindow(this);
    setWindowTitle(title);
    m_ui->titleLabel->setText(title);
    setUpControls();
    dpiScaleWidget(this);
    init();
}

BaseDialogEx::~BaseDialogEx() = default;

void BaseDialogEx::setUpControls()
{
    m_ui->btnClose->setText(Glyph::close, Glyph::smallSize, CIconButtonEx::CloseFill);
    m_ui->btnMin->setText(Glyph::minimise, Glyph::smallSize, CIconButtonEx::GreyFill);
    for (CIconButtonEx* button : {m_ui->btnMin, m_ui->btnClose})
        button->setAutoDefault(false);
    for (PushButtonEx* button : {m_ui->m_btnIgnore, m_ui->m_btnOk, m_ui->m_btnCancle})
        button->setAutoDefault(false);
    setEditMaxWidth(defaultEditMaxWidth);

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &BaseDialogEx::slot_Close);
    connect(m_ui->btnMin, &CIconButtonEx::clicked, this, &BaseDialogEx::slot_Min);
    connect(m_ui->m_btnOk, &PushButtonEx::clicked, this, &BaseDialogEx::slot_Ok);
    connect(m_ui->m_btnCancle, &PushButtonEx::clicked, this, &BaseDialogEx::slot_Cancle);
    connect(m_ui->m_btnIgnore, &PushButtonEx::clicked, this, &BaseDialogEx::slot_Ignore);
    connect(m_ui->m_labContent, &QLabel::linkActivated, this, &BaseDialogEx::slot_linkActivated);
}

void BaseDialogEx::init()
{
    applyPageSize();
    applyStyleSheet();
    applyIcon();
    applyButtonFlags();
    fillPage();
}

void BaseDialogEx::applyStyleSheet()
{
    setStyleSheet(loadStyleSheet("controls/BaseDialogEx"));
}

void BaseDialogEx::applyButtonFlags()
{
    m_ui->btnMin->setVisible(m_buttonFlags & MinimiseButton);
    m_ui->btnClose->setVisible(m_buttonFlags & CloseButton);
    m_ui->m_checkBox->setVisible(m_buttonFlags & CheckBox);
    for (const int flag : {OkButton, CancelButton, IgnoreButton})
        buttonOf(*m_ui, flag)->setVisible(m_buttonFlags & flag);

    if (m_buttonFlags & (CancelButton | IgnoreButton))
        m_ui->m_btnOk->setStyleType(PushButtonEx::Primary);
}

void BaseDialogEx::setButton(int flag, const QString& text, int width, int height)
{
    if (PushButtonEx* button = buttonOf(*m_ui, flag)) {
        button->setText(text);
        button->setFixedSize(dpiScaleSizeKeepMax(width, height));
        if (flag == CancelButton)
            button->setDefault(true);
    } else if (flag == CheckBox) {
        setCheckBoxText(text);
    }
}

void BaseDialogEx::setDefaultButton(int flag)
{
    m_ui->m_btnOk->setFocus(Qt::OtherFocusReason);
    if (PushButtonEx* button = buttonOf(*m_ui, flag))
        button->setDefault(true);
    else if (flag == MinimiseButton)
        m_ui->btnMin->setDefault(true);
    else if (flag == CloseButton)
        m_ui->btnClose->setDefault(true);
}

void BaseDialogEx::setCheckBoxText(const QString& text)
{
    m_ui->m_checkBox->setText(text);
}

bool BaseDialogEx::isCheckBoxChecked() const
{
    return (m_buttonFlags & CheckBox) && m_ui->m_checkBox->isChecked();
}

void BaseDialogEx::setMailAddress(const QString& address)
{
    m_mailAddress = address;
}

void BaseDialogEx::setDeleteOnClose(bool deleteOnClose)
{
    m_deleteOnClose = deleteOnClose;
}

int BaseDialogEx::execDialog()
{
    return exec();
}

void BaseDialogEx::open()
{
    init();
    QDialog::open();
}

void BaseDialogEx::done(int result)
{
    if (m_deleteOnClose)
        deleteLater();
    QDialog::done(result);
}

void BaseDialogEx::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        slot_Ok();
    else
        QDialog::keyPressEvent(event);
}

// QDialog's own handler would turn every result into a rejection.
void BaseDialogEx::closeEvent(QCloseEvent*)
{
    if (m_deleteOnClose)
        deleteLater();
}

void BaseDialogEx::slot_Close()
{
    emit signal_CloseBtnClicked();
    close();
}

void BaseDialogEx::slot_Min()
{
    showMinimized();
}

void BaseDialogEx::slot_Ok()
{
    emit signal_OkBtnClicked();
    m_editText = m_pageKind == TextInputPage ? m_ui->setContentEdit->toPlainText() : m_ui->m_lineEdit->text();
    if (isCheckBoxChecked())
        done(AcceptedAndTicked);
    else
        accept();
}

void BaseDialogEx::slot_Cancle()
{
    emit signal_CancleBtnClicked();
    reject();
}

void BaseDialogEx::slot_Ignore()
{
    setResult(Ignored);
    close();
}

void BaseDialogEx::slot_linkActivated(const QString& link)
{
    // Wrapping the text may have broken the link over two lines.
    const QString address = link.trimmed().remove('\n');
    if (address == copyLink)
        copyMailAddress();
    else
        QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void BaseDialogEx::copyMailAddress()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(m_mailAddress);
    setContentText(clipboard->text() == m_mailAddress ? QObject::tr("copymailAddressSuccess")
                                                      : QObject::tr("copyMailAddressFail"));
}

#include "moc_BaseDialogEx.cpp"
