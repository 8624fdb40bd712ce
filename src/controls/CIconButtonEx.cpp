/*
 * Builds a button from a background widget and an inner push button, and handles the mouse itself.
 * An event filter on both children swallows presses and turns releases into clicked(). The look
 * comes from style sheets rebuilt from the style kind, the flags and the current theme, by
 * applyStyle() on setText(), on colour or skin changes and when the mouse enters or leaves.
 * m_activeColor stays empty until such a styling fills it, so call setText() before setChecked().
 */
#include "controls/CIconButtonEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/Glyphs.h"
#include "data/SysUIData.h"
#include "ui_CIconButtonEx.h"

#include <QMouseEvent>

namespace {

constexpr int transparent = 0;
constexpr int opaque = 255;

QString glyphSheet(const QString& color)
{
    return QStringLiteral("QPushButton{color: %1;background:transparent;}").arg(color);
}

QString glyphSheet(const QString& color, const QString& hoverColor)
{
    return glyphSheet(color) + QStringLiteral("QPushButton:hover{color: %1;background:transparent;}").arg(hoverColor);
}

QString fillSheet(const QString& color, int alpha)
{
    return QStringLiteral("QWidget{border-radius:2px;background-color:rgba(%1,%2);}")
        .arg(SysUIData::toRgbText(color))
        .arg(alpha);
}

// At rest the fill has alpha 0, so whatever lies behind shows through; under the mouse it is
// solid.
QString hoverFillSheet(const QString& color)
{
    return fillSheet(color, transparent) + QStringLiteral("QWidget:hover{background-color: %1;}").arg(color);
}

} // namespace

CIconButtonEx::CIconButtonEx(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CIconButtonEx>())
    , m_normalColor(CommonFun::themeData()->getField47())
{
    m_ui->setupUi(this);
    // The mouse events reach these children rather than this widget, so both need the filter.
    m_ui->widgetBG->installEventFilter(this);
    m_ui->pushButton->installEventFilter(this);
}

CIconButtonEx::~CIconButtonEx() = default;

void CIconButtonEx::setText(const QString& text, int pixelSize, int styleKind)
{
    QFont font = CommonFun::iconFont();
    font.setPixelSize(dpiScale(pixelSize));
    m_ui->pushButton->setFont(font);
    m_ui->pushButton->setText(text);
    m_styleKind = styleKind;
    applyStyle();
}

void CIconButtonEx::setUpAsCloseButton()
{
    setText(Glyph::close, Glyph::smallSize, CloseFill);
    setToolTip(QObject::tr("close"));
    // In a dialog a push button is auto-default, and Enter could then go to the close button.
    setAutoDefault(false);
}

void CIconButtonEx::setFlatText(const QString& text)
{
    m_ui->pushButton->setText(text);
    m_ui->pushButton->setFlat(true);
}

void CIconButtonEx::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

bool CIconButtonEx::isCheckable() const
{
    return m_checkable;
}

// Ignored unless checkable. In background mode the sheet set here replaces the hover fill, so
// setBackgroundMode() must come first to have an effect.
void CIconButtonEx::setChecked(bool checked)
{
    if (!m_checkable)
        return;

    m_checked = checked;
    colorGlyph(checked);
    if (m_backgroundMode) {
        m_ui->widgetBG->setStyleSheet(checked ? fillSheet(colorSalmon, opaque)
                                              : fillSheet(CommonFun::themeData()->getField51(), transparent));
    }
}

bool CIconButtonEx::isChecked() const
{
    // Switching checkable off hides the checked state without clearing it; it shows again once the
    // button is checkable.
    return m_checkable && m_checked;
}

void CIconButtonEx::setButtonEnabled(bool enabled)
{
    m_buttonEnabled = enabled;
    setButtonDisabled(!enabled);
}

// A disabled inner button makes handleRelease() drop clicks. Its sheet has no hover rule, so the
// glyph keeps the disabled colour under the mouse.
void CIconButtonEx::setButtonDisabled(bool disabled)
{
    m_ui->pushButton->setDisabled(disabled);
    if (disabled)
        m_ui->pushButton->setStyleSheet(glyphSheet(CommonFun::themeData()->getField52()));
    else
        colorGlyph(false);
}

bool CIconButtonEx::isButtonEnabled() const
{
    return m_buttonEnabled;
}

void CIconButtonEx::setNormalColor(const QString& color)
{
    if (!color.isEmpty())
        m_normalColor = color;
    applyStyle();
}

void CIconButtonEx::setWhiteText(bool white)
{
    m_whiteText = white;
}

void CIconButtonEx::setBackgroundMode(bool filled)
{
    m_backgroundMode = filled;
}

void CIconButtonEx::setIconSize(const QSize& size)
{
    m_ui->pushButton->setIconSize(size);
}

void CIconButtonEx::setFlat(bool flat)
{
    m_ui->pushButton->setFlat(flat);
}

void CIconButtonEx::setDefault(bool isDefault)
{
    m_ui->pushButton->setDefault(isDefault);
}

void CIconButtonEx::setAutoDefault(bool autoDefault)
{
    m_ui->pushButton->setAutoDefault(autoDefault);
}

bool CIconButtonEx::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // The inner button never sees a release, so it must not go down either.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        return handleRelease(*static_cast<QMouseEvent*>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void CIconButtonEx::enterEvent(QEvent*)
{
    // After setButtonEnabled(false), restyling would overwrite the disabled colour. leaveEvent()
    // has the same test for the same reason.
    if (m_buttonEnabled)
        applyStyle();
}

void CIconButtonEx::leaveEvent(QEvent*)
{
    if (m_buttonEnabled)
        applyStyle();
}

void CIconButtonEx::followSkin()
{
    applyStyle();
}

// The filled kinds also style the background, and Constant keeps one colour even under the mouse.
// The rest refresh m_activeColor from the theme before colorGlyph() uses it. A checked Toggle thus
// gets the active colour at rest, while a kind outside the enum gets the normal one even when
// checked.
void CIconButtonEx::applyStyle()
{
    if (m_styleKind == GreyFill || m_styleKind == CloseFill) {
        applyFilledStyle();
    } else if (m_styleKind == Constant) {
        m_ui->pushButton->setStyleSheet(glyphSheet(m_normalColor));
    } else {
        m_activeColor = CommonFun::themeData()->getField48();
        colorGlyph(m_checked && (m_styleKind == Tinted || m_styleKind == Toggle));
    }
}

void CIconButtonEx::applyFilledStyle()
{
    const SysUIData& theme = *CommonFun::themeData();
    const bool closes = m_styleKind == CloseFill;

    if (m_whiteText) {
        m_ui->pushButton->setStyleSheet(glyphSheet(colorWhite, colorWhite));
    } else {
        m_activeColor = theme.getField49();
        m_ui->pushButton->setStyleSheet(glyphSheet(m_normalColor, closes ? colorWhite : m_activeColor));
    }

    // Only GreyFill uses this: green under white glyphs, otherwise a theme colour. CloseFill takes
    // its own fill in both cases.
    const QString quietFill = m_whiteText ? colorThemeGreen : theme.getField50();
    m_ui->widgetBG->setStyleSheet(hoverFillSheet(closes ? theme.getField51() : quietFill));
}

// An active glyph needs no hover rule, since it already has the colour that an inactive one takes
// under the mouse.
void CIconButtonEx::colorGlyph(bool active)
{
    m_ui->pushButton->setStyleSheet(active ? glyphSheet(m_activeColor) : glyphSheet(m_normalColor, m_activeColor));
}

// Returning true ends the event here. A disabled button and the right mouse button are swallowed
// without a signal. A release dragged off the background returns false: it goes on to the watched
// child, but does not count as a click.
bool CIconButtonEx::handleRelease(const QMouseEvent& release)
{
    if (!m_ui->pushButton->isEnabled() || release.button() == Qt::RightButton)
        return true;
    if (!m_ui->widgetBG->rect().contains(release.pos()))
        return false;

    emit clicked();
    return true;
}

#include "moc_CIconButtonEx.cpp"
