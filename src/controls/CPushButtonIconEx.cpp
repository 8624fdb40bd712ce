#include "controls/CPushButtonIconEx.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Palette.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "ui_CPushButtonIconEx.h"

#include <QMouseEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto clickDelay = 300ms;
constexpr int glyphSize = 14;

} // namespace

CPushButtonIconEx::CPushButtonIconEx(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CPushButtonIconEx>())
    , m_clickTimer(this)
{
    m_ui->setupUi(this);
    m_ui->pushButton->installEventFilter(this);
    m_ui->pushButton->setIconSize(iconButtonSize());
    m_ui->pushButton->setFont(controlFont());
    resetStyle();

    connect(&m_clickTimer, &QTimer::timeout, this, &CPushButtonIconEx::slot_click);
}

CPushButtonIconEx::~CPushButtonIconEx() = default;

void CPushButtonIconEx::setIconAndText(const QString& glyphs, const QString& text)
{
    m_glyphs = glyphs;
    drawIcon(colorMidGrey);
    setText(text);
}

void CPushButtonIconEx::setStyleType(int kind)
{
    m_styleKind = kind;
    showRestColors();
}

void CPushButtonIconEx::updateStyle(bool checked)
{
    const SysUIData& theme = *CommonFun::themeData();
    if (checked)
        showColors(theme.getField48(), theme.getField48());
    else
        showColors(theme.getButtonTextColor(), theme.getField47());
}

void CPushButtonIconEx::resetStyle()
{
    updateStyle(isChecked());
}

void CPushButtonIconEx::setChecked(bool checked)
{
    m_ui->pushButton->setChecked(checked);
    if (isCheckable())
        updateStyle(checked);
}

void CPushButtonIconEx::setButtonEnabled(bool enabled)
{
    m_buttonEnabled = enabled;
    m_ui->pushButton->setEnabled(enabled);

    if (enabled && isDark())
        updateStyle(false);
    else if (enabled)
        showLightColors();
    else if (isDark())
        showColors(CommonFun::themeData()->getField42(), CommonFun::themeData()->getField52());
}

bool CPushButtonIconEx::isButtonEnabled() const
{
    return m_buttonEnabled;
}

void CPushButtonIconEx::setText(const QString& text)
{
    m_ui->pushButton->setText(text);
}

QString CPushButtonIconEx::text() const
{
    return m_ui->pushButton->text();
}

void CPushButtonIconEx::setCheckable(bool checkable)
{
    m_ui->pushButton->setCheckable(checkable);
}

bool CPushButtonIconEx::isCheckable() const
{
    return m_ui->pushButton->isCheckable();
}

bool CPushButtonIconEx::isChecked() const
{
    return m_ui->pushButton->isChecked();
}

void CPushButtonIconEx::setFlat(bool flat)
{
    m_ui->pushButton->setFlat(flat);
}

void CPushButtonIconEx::setDefault(bool isDefault)
{
    m_ui->pushButton->setDefault(isDefault);
}

void CPushButtonIconEx::setAutoDefault(bool autoDefault)
{
    m_ui->pushButton->setAutoDefault(autoDefault);
}

void CPushButtonIconEx::emitClicked()
{
    emit clicked();
}

bool CPushButtonIconEx::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (!m_buttonEnabled || isChecked())
            return false;
        if (event->type() == QEvent::Enter)
            updateStyle(true);
        else
            showRestColors();
        return true;
    // A quick second press arrives as a double click, which would toggle the inner button.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return handlePress(*static_cast<QMouseEvent*>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void CPushButtonIconEx::slot_click()
{
    m_clickTimer.stop();
    emit clicked();
}

bool CPushButtonIconEx::handlePress(const QMouseEvent& press)
{
    if (!m_buttonEnabled || press.button() == Qt::RightButton || !m_ui->pushButton->rect().contains(press.pos()))
        return false;

    if (press.type() == QEvent::MouseButtonPress && !m_clickTimer.isActive())
        m_clickTimer.start(clickDelay);
    return true;
}

bool CPushButtonIconEx::isDark() const
{
    return m_styleKind == Dark || m_styleKind == AlsoDark;
}

void CPushButtonIconEx::showRestColors()
{
    if (isDark())
        updateStyle(false);
    else if (m_styleKind == Light)
        showLightColors();
}

void CPushButtonIconEx::showLightColors()
{
    const QString light = CommonFun::themeData()->getButtonHoverTextColor();
    showColors(light, light);
}

void CPushButtonIconEx::showColors(const QString& textColor, const QString& iconColor)
{
    m_ui->pushButton->setStyleSheet(QStringLiteral("border-radius:2px;color:%1;text-align:left;").arg(textColor));
    drawIcon(iconColor);
}

void CPushButtonIconEx::drawIcon(const QString& color)
{
    m_ui->pushButton->setIcon(CommonFun::iconFontPixmap(m_glyphs, color, iconButtonSize(), glyphSize));
}

#include "moc_CPushButtonIconEx.cpp"
