/*
 * Shows a two-part button whose arrow tells whether a panel is open, and reports clicks without
 * changing the arrow itself.
 */
#include "Forum/ForumControlBtn.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/StyleSheets.h"
#include "ui_ForumControlBtn.h"

namespace {

constexpr QChar arrowLeft(0xE719);
constexpr QChar arrowRight(0xE71A);
constexpr int arrowSize = 12;

} // namespace

ForumControlBtn::ForumControlBtn(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForumControlBtn>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    const StyleValues colors{
        {"arrow", colorMidGrey}, {"text", colorGreyText}, {"background", colorWhite}, {"border", colorLightGrey}};
    setStyleSheet(loadStyleSheet("Forum/ForumControlBtn", colors));

    QFont arrowFont = CommonFun::iconFont();
    arrowFont.setPixelSize(dpiScale(arrowSize));
    m_ui->pbnIcon->setFont(arrowFont);
    // Starts with the arrow for an open panel; the owner has to call this again whenever that
    // changes.
    setPanelShown(true);

    // Both halves raise the same signal, so they act as one button.
    for (const QPushButton* half : {m_ui->pbnIcon, m_ui->pbtnShowOrHide})
        connect(half, &QPushButton::clicked, this, &ForumControlBtn::signal_controlBtnClicked);
}

// Defined here, where the generated Ui class is complete, as unique_ptr needs to delete it.
ForumControlBtn::~ForumControlBtn() = default;

void ForumControlBtn::setPanelShown(bool shown)
{
    m_ui->pbnIcon->setText(shown ? arrowRight : arrowLeft);
}

#include "moc_ForumControlBtn.cpp"
