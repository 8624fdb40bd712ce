#include "composer/VoteWidget.h"

#include "common/Dpi.h"
#include "controls/PopupWindow.h"
#include "controls/StyleSheets.h"
#include "controls/WindowDragger.h"
#include "ui_VoteWidget.h"

namespace {

constexpr int titleHeight = 35;

} // namespace

VoteWidget::VoteWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::VoteWidget>())
{
    m_ui->setupUi(this);
    makeFrameless(this, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    new WindowDragger(this);
    m_ui->widget->setTitleHeight(titleHeight);
    m_ui->btnMin->hide();
    m_ui->btnClose->setUpAsCloseButton();
    dpiScaleWidget(this);
    setStyleSheet(loadStyleSheet("composer/VoteWidget"));

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &VoteWidget::slot_close);
}

VoteWidget::~VoteWidget() = default;

void VoteWidget::setVoteTitle(const QString& title)
{
    m_ui->voteTitle->setText(title);
}

void VoteWidget::slot_close()
{
    emit signal_deleteVote();
}

#include "moc_VoteWidget.cpp"
