#include "composer/SingleGroup.h"

#include "common/Dpi.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "ui_SingleGroup.h"

SingleGroup::SingleGroup(QWidget* parent, const QString& groupName)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SingleGroup>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    initStyle();
    setGroupName(groupName);
    connect(m_ui->checkBtn, &QCheckBox::clicked, this, &SingleGroup::slot_checkBtnClicked);
}

SingleGroup::~SingleGroup() = default;

QString SingleGroup::getGroupName() const
{
    return m_ui->nameLabel->text();
}

void SingleGroup::setGroupName(const QString& groupName)
{
    m_ui->nameLabel->setText(groupName);
}

bool SingleGroup::isChecked() const
{
    return m_ui->checkBtn->isChecked();
}

void SingleGroup::setChecked(bool checked)
{
    m_ui->checkBtn->setChecked(checked);
}

void SingleGroup::initStyle()
{
    m_ui->nameLabel->setStyleSheet(loadStyleSheet("composer/FriendName"));
    setStyleSheet(dpiScaleStyleSheet(checkBoxStyleSheet()));
}

void SingleGroup::slot_checkBtnClicked()
{
    emit signal_selectAllByGroup(getGroupName(), m_ui->checkBtn->isChecked());
}

#include "moc_SingleGroup.cpp"
