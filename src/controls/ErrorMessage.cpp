#include "controls/ErrorMessage.h"

#include "common/Dpi.h"
#include "controls/DialogWindow.h"
#include "controls/LengthLimiter.h"
#include "controls/StyleSheets.h"
#include "ui_ErrorMessage.h"

#include <QClipboard>
#include <QKeyEvent>

namespace {

constexpr int titleStripHeight = 100;

// In display units.
constexpr int autoReplyLimit = 200;
constexpr int tagLimit = 14;

bool isPasteKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste);
}

} // namespace

ErrorMessage::ErrorMessage(const QString& acceptText, const QString& closeText, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ErrorMessage>())
{
    m_ui->setupUi(this);
    setUpDialogWindow(this);
    m_ui->backWidget->setTitleHeight(titleStripHeight);
    m_ui->btnClose->setUpAsCloseButton();
    (new LengthLimiter(m_ui->AutoReplytextEdit))->setLimit(autoReplyLimit, LengthLimiter::Unit::DisplayUnits);
    m_ui->AddLineEdit->setMaxWidth(tagLimit);

    setButtonTexts(acceptText, closeText);
    m_ui->acceptBtn->setStyleType(PushButtonEx::Primary);
    m_ui->acceptBtn->setButtonEnabled(false);
    connectControls();

    dpiScaleWidget(this);
    for (QWidget* unmanaged : std::initializer_list<QWidget*>{m_ui->AddLineEdit, m_ui->lblerror})
        unmanaged->move(dpiScale(unmanaged->x()), dpiScale(unmanaged->y()));
    setStyleSheet(loadStyleSheet("controls/ErrorMessage"));
}

ErrorMessage::~ErrorMessage() = default;

void ErrorMessage::connectControls()
{
    connect(m_ui->acceptBtn, &PushButtonEx::clicked, this, &ErrorMessage::slot_clickedAccptBtn);
    connect(m_ui->closeBtn, &PushButtonEx::clicked, this, &ErrorMessage::slot_clickedCloseBtn);
    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &ErrorMessage::slot_clickedCloseBtn);
    connect(m_ui->lineEdit, &CLineEditEx::textChanged, this, &ErrorMessage::slot_textChanged);
    connect(m_ui->AddLineEdit, &CLineEditEx::textChanged, this, &ErrorMessage::slot_textChanged);
    connect(m_ui->label_11, &HotLabel::linkActivated, this, &ErrorMessage::slot_linkActivated);

    m_ui->AddLineEdit->installEventFilter(this);
    for (PushButtonEx* button : {m_ui->acceptBtn, m_ui->closeBtn}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
}

void ErrorMessage::inform(const QString& title, const QString& text, QWidget* over)
{
    ErrorMessage message({}, QStringLiteral("确定"));
    placeDialogOver(&message, over);
    message.showMessage(title, text);
}

void ErrorMessage::showMessage(const QString& title, const QString& text)
{
    prepareNotice(title, m_ui->MsgShow);
    m_ui->msgLabel->setText(text);
    exec();
}

void ErrorMessage::showTitledMessage(const QString& title, const QString& text)
{
    prepareQuestion(title, m_ui->MsgShow);
    m_ui->msgLabel->setText(text);
    if (text.contains(QObject::tr("lookupHistoryMsg")))
        m_ui->acceptBtn->setText(QObject::tr("readrecord"));
    exec();
}

int ErrorMessage::showKeywordPrompt()
{
    showMessage(QObject::tr("tip"), QObject::tr("inputkeyword"));
    return result();
}

QString ErrorMessage::showAutoReplyInput(const QString& title, const QString& text)
{
    prepareQuestion(title, m_ui->TextEdit);
    // Inserted rather than set, so that a text over the limit loses its end.
    m_ui->AutoReplytextEdit->clear();
    m_ui->AutoReplytextEdit->insertPlainText(text);
    m_ui->AutoReplytextEdit->setFocus();
    exec();
    return m_ui->AutoReplytextEdit->toPlainText().trimmed();
}

QString ErrorMessage::showGroupNameInput(const QString& title)
{
    prepareQuestion(title, m_ui->LineEdit);
    m_ui->lineEdit->clear();
    m_ui->lineEdit->setFocus();
    exec();
    return m_ui->lineEdit->text();
}

QString ErrorMessage::showTagInput(const QString& title)
{
    prepare(title, m_ui->AddLabel, true);
    m_ui->lblerror->hide();
    m_ui->AddLineEdit->setPlaceholderText(QObject::tr("tagsevenwords"));
    m_ui->AddLineEdit->setFocus();
    exec();
    return m_ui->AddLineEdit->text();
}

void ErrorMessage::showHotKeyConflict(const QString& title, int kind)
{
    m_hotKeyKind = kind;
    prepareNotice(title, fillHotKeyNotice() ? m_ui->page_MsgAndScreen : m_ui->stackedWidget->currentWidget());
    show();
}

void ErrorMessage::setButtonTexts(const QString& acceptText, const QString& closeText)
{
    m_ui->acceptBtn->setText(acceptText);
    m_ui->closeBtn->setText(closeText);
}

void ErrorMessage::setDefaultButton(bool accept)
{
    (accept ? m_ui->acceptBtn : m_ui->closeBtn)->setDefault(true);
}

void ErrorMessage::setTheme(const SysUIData& theme)
{
    m_ui->backWidget->setTheme(theme);
}

bool ErrorMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (isPasteKey(*event)) {
        slot_paste();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched != m_ui->AddLineEdit)
        setDefaultButton(watched == m_ui->acceptBtn);
    return QDialog::eventFilter(watched, event);
}

void ErrorMessage::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_ui->btnClose->setUpAsCloseButton();
        fillHotKeyNotice();
    }
}

void ErrorMessage::slot_clickedAccptBtn()
{
    if (m_ui->stackedWidget->currentWidget() == m_ui->AddLabel && m_ui->AddLineEdit->text().isEmpty()) {
        m_ui->lblerror->setText(QObject::tr("tagcannotspace"));
        m_ui->lblerror->show();
        return;
    }
    accepted = true;
    close();
}

void ErrorMessage::slot_clickedCloseBtn()
{
    close();
}

void ErrorMessage::slot_textChanged(const QString& text)
{
    const bool blank = text.trimmed().isEmpty();
    m_ui->acceptBtn->setButtonEnabled(!blank);
    if (blank)
        m_ui->lblerror->hide();
}

void ErrorMessage::slot_linkActivated()
{
    emit signal_OpenSysSetUi();
    close();
}

void ErrorMessage::slot_paste()
{
    if (m_ui->stackedWidget->currentWidget() != m_ui->AddLabel)
        return;
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        m_ui->AddLineEdit->setText(text);
}

void ErrorMessage::prepareNotice(const QString& title, QWidget* page)
{
    prepare(title, page, false);
    m_ui->closeBtn->setText(QObject::tr("sure"));
}

void ErrorMessage::prepareQuestion(const QString& title, QWidget* page)
{
    prepare(title, page, true);
    m_ui->acceptBtn->setButtonEnabled(true);
}

void ErrorMessage::prepare(const QString& title, QWidget* page, bool canAccept)
{
    accepted = false;
    m_ui->titlelabel->setText(title);
    m_ui->stackedWidget->setCurrentWidget(page);
    m_ui->acceptBtn->setVisible(canAccept);
    setDefaultButton(canAccept);
}

bool ErrorMessage::fillHotKeyNotice()
{
    switch (m_hotKeyKind) {
    case PickMessageHotKey:
        m_ui->label_8->setText(QObject::tr("yourPickMsgHotKeyUsedAndRevise"));
        break;
    case ScreenCutHotKey:
        m_ui->label_8->setText(QObject::tr("yourScreenCutHotKeyUsedAndRevise"));
        break;
    case BothHotKeys:
        m_ui->label_8->setText(QObject::tr("yourHotKeyUsedAndRevise"));
        break;
    default:
        return false;
    }
    m_ui->label_9->setText(m_hotKeyKind == BothHotKeys ? QObject::tr("makeSureCanBeUsed")
                                                       : QObject::tr("makeSureFunction"));
    m_ui->label_11->setText(QObject::tr("modifyhotkey"));
    m_ui->label_10->setText(QObject::tr("period"));
    return true;
}

#include "moc_ErrorMessage.cpp"
