#include "controls/PushButtonEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "ui_PushButtonEx.h"

namespace {

constexpr auto frameTemplate = "QWidget#widgetBG{border:1px solid %1;border-radius:2px;background-color:transparent;}";

QString buttonRule(const QString& state, const QString& textColor, const QString& background)
{
    return QStringLiteral("QPushButton#btnEx%1{color:%2;background-color:%3;border-style:none;}")
        .arg(state, textColor, background);
}

} // namespace

PushButtonEx::PushButtonEx(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PushButtonEx>())
{
    m_ui->setupUi(this);
    m_ui->btnEx->setFont(controlFont());
    connect(m_ui->btnEx, &QPushButton::clicked, this, &PushButtonEx::slot_btnClicked);
    followSkin();
}

PushButtonEx::~PushButtonEx() = default;

void PushButtonEx::setStyleType(int type)
{
    m_styleType = type;
    m_ui->widgetBG->setStyleSheet(m_frameSheet);
    m_ui->btnEx->setStyleSheet(sheets().normal + sheets().hover + sheets().checked + sheets().disabled);
}

void PushButtonEx::setButtonEnabled(bool enabled)
{
    m_ui->btnEx->setEnabled(enabled);
    m_ui->btnEx->setStyleSheet(enabled ? sheets().normal + sheets().hover : sheets().disabled);
}

void PushButtonEx::setFontPixelSize(int pixelSize)
{
    QFont font = m_ui->btnEx->font();
    font.setPixelSize(dpiScale(pixelSize));
    m_ui->btnEx->setFont(font);
}

bool PushButtonEx::isButtonEnabled() const
{
    return m_ui->btnEx->isEnabled();
}

void PushButtonEx::setText(const QString& text)
{
    m_ui->btnEx->setText(text);
}

QString PushButtonEx::text() const
{
    return m_ui->btnEx->text();
}

void PushButtonEx::setAutoDefault(bool autoDefault)
{
    m_ui->btnEx->setAutoDefault(autoDefault);
}

void PushButtonEx::setDefault(bool isDefault)
{
    m_ui->btnEx->setDefault(isDefault);
}

void PushButtonEx::setFlat(bool flat)
{
    m_ui->btnEx->setFlat(flat);
}

void PushButtonEx::setCheckable(bool checkable)
{
    m_ui->btnEx->setCheckable(checkable);
}

void PushButtonEx::setChecked(bool checked)
{
    m_ui->btnEx->setChecked(checked);
}

bool PushButtonEx::isChecked() const
{
    return m_ui->btnEx->isChecked();
}

void PushButtonEx::enterEvent(QEvent*)
{
    followSkin();
}

void PushButtonEx::leaveEvent(QEvent*)
{
    followSkin();
}

void PushButtonEx::slot_btnClicked()
{
    emit clicked();
}

void PushButtonEx::buildStyleSheets()
{
    const SysUIData& theme = *CommonFun::themeData();
    m_frameSheet = QString(frameTemplate).arg(theme.getField36());

    // Despite their names, skins keep the background at rest in the "hover text" colour, and the text under the
    // mouse in the "background" colour.
    m_plainSheets = {
        .normal = buttonRule("", theme.getButtonTextColor(), theme.getButtonHoverTextColor()),
        .hover = buttonRule(":hover", theme.getButtonBackgroundColor(), theme.getButtonHoverBackgroundColor()),
        .checked = buttonRule(":checked", theme.getButtonBackgroundColor(), theme.getButtonHoverBackgroundColor()),
        .disabled = buttonRule(":disabled", theme.getField42(), theme.getField39()),
    };
    m_primarySheets = {
        .normal = buttonRule("", theme.getField46(), theme.getField43()),
        .hover = buttonRule(":hover", theme.getField46(), theme.getField44()),
        .checked = buttonRule(":checked", theme.getField46(), theme.getField44()),
        .disabled = buttonRule(":disabled", theme.getField46(), theme.getField45()),
    };
}

void PushButtonEx::followSkin()
{
    buildStyleSheets();
    setStyleType(m_styleType);
}

const PushButtonEx::Sheets& PushButtonEx::sheets() const
{
    return m_styleType == Primary ? m_primarySheets : m_plainSheets;
}

#include "moc_PushButtonEx.cpp"
