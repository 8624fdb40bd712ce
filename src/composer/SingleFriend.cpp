#include "composer/SingleFriend.h"

#include "common/Dpi.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "host/MurmelEventProcess.h"
#include "ui_SingleFriend.h"

namespace {

constexpr int nameWidth = 50;

} // namespace

SingleFriend::SingleFriend(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SingleFriend>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    initStyle();
}

SingleFriend::~SingleFriend() = default;

void SingleFriend::initStyle()
{
    m_ui->nameLabel->setStyleSheet(loadStyleSheet("composer/FriendName"));
    m_chosenStyle =
        QStringLiteral("QWidget#bgWidget{background-color:#ffffff;border:1px solid %1;}").arg(accentColor());
}

void SingleFriend::setFriendData(const FriendData& data)
{
    m_friend = data;
    m_ui->headLabel->setHeadImage(
        MurmelEventProcess::getHeadImagePath(data.getUserJid(), data.getVcardInfo().getAvatarPath()));

    QLabel* name = m_ui->nameLabel;
    name->ensurePolished();
    name->setText(name->fontMetrics().elidedText(data.getShowName(), Qt::ElideRight, dpiScale(nameWidth)));
}

void SingleFriend::setChecked(bool checked)
{
    if (std::exchange(m_checked, checked) != checked)
        m_ui->bgWidget->setStyleSheet(checked ? m_chosenStyle : QString());
}

void SingleFriend::toggle()
{
    setChecked(!m_checked);
    emit signal_selectFriend(m_friend.getUserJid(), m_checked);
}

void SingleFriend::slot_checkBtnClicked()
{
    if (m_checked)
        toggle();
}

void SingleFriend::mouseReleaseEvent(QMouseEvent* event)
{
    toggle();
    QWidget::mouseReleaseEvent(event);
}

#include "moc_SingleFriend.cpp"
