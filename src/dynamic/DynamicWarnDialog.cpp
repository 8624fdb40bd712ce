/*
 * Shows a short notice that sizes itself to its text and goes away by itself. showOver() runs the
 * whole sequence: text, icon, display, then placement over the parent. The text comes first
 * because it fixes the width, and the placement last because it needs the size.
 */
#include "dynamic/DynamicWarnDialog.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/Placement.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "ui_DynamicWarnDialog.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto shownFor = 3000ms;
constexpr int widestText = 450;
constexpr int textMargin = 50;
constexpr int textPixelSize = 20;

QString iconSheet(const QString& picture)
{
    return QStringLiteral("QLabel{border-image:url(\"%1\");}").arg(picture);
}

} // namespace

DynamicWarnDialog::DynamicWarnDialog(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DynamicWarnDialog>())
    , m_closeTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    // Closing deletes the notice, so the pointer from showOver() must not be used after the timer
    // has run out.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    // The font is set before any text, because setText() measures with the label's font.
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPixelSize(dpiScale(textPixelSize));
    m_ui->text_label->setFont(font);
    dpiScaleWidget(this);
}

// Defined here, where the Ui class is complete, as the unique_ptr needs that to delete it.
DynamicWarnDialog::~DynamicWarnDialog() = default;

DynamicWarnDialog* DynamicWarnDialog::showOver(QWidget* over, const QString& text, bool success)
{
    auto* const notice = new DynamicWarnDialog(over);
    notice->setText(text);
    notice->setIconType(success ? SuccessIcon : WarningIcon);
    notice->showDialog();
    // The widget is dereferenced here, so it must not be null. The corner turns negative when the
    // notice is the larger: 300 under 500 gives -100.
    const QPoint corner((over->width() - notice->width()) / 2, (over->height() - notice->height()) / 2);
    Placement::moveInside(notice, over->mapToGlobal(corner));
    return notice;
}

void DynamicWarnDialog::setText(const QString& text)
{
    const int width = m_ui->text_label->fontMetrics().horizontalAdvance(text);
    // Unscaled, a text 300 wide gives a label of 300 and a notice of 350; one of 700 is held to
    // 450 and 500.
    const int labelWidth = width <= dpiScale(widestText) ? width : dpiScale(widestText);
    setFixedWidth(labelWidth + dpiScale(textMargin));
    m_ui->text_label->setFixedWidth(labelWidth);

    QString fitted;
    CommonFun::fitTextToWidget(text, m_ui->text_label, &fitted, 0);
    m_ui->text_label->setText(fitted);
}

// Any other kind leaves the icon as it is.
void DynamicWarnDialog::setIconType(int kind)
{
    if (kind == WarningIcon) {
        m_ui->pic_label->setStyleSheet(
            iconSheet(QStringLiteral("Resources/images/CommonCtrls/kvim_dialog_icon_warning.png")));
    } else if (kind == SuccessIcon) {
        const bool builtIn = CommonFun::themeData()->isBuiltInSkin();
        m_ui->pic_label->setStyleSheet(
            iconSheet(builtIn ? QStringLiteral("Resources/images/CommonCtrls/kvim_dialog_icon_sucess.png")
                              : pictureInAccent("Resources/images/CommonCtrls/kvim_dialog_icon_sucess_blue.png")));
    }
}

void DynamicWarnDialog::showDialog()
{
    // Showing the notice again restarts the full time.
    m_closeTimer->start(shownFor);
    show();
    activateWindow();
}

#include "moc_DynamicWarnDialog.cpp"
