#include "composer/SingleTopic.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/TopicRules.h"
#include "controls/PlainToolTip.h"
#include "controls/Skin.h"
#include "feed/FeedFiles.h"
#include "ui_SingleTopic.h"

namespace {

constexpr int avatarSide = 40;
constexpr int textRowWidth = 160;
constexpr int chipHeight = 37;
constexpr int labelHeight = 24;
constexpr int chipNameWidth = 100;

} // namespace

SingleTopic::SingleTopic(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SingleTopic>())
{
    m_ui->setupUi(this);
    connect(m_ui->checkBtn, &QCheckBox::clicked, this, &SingleTopic::slot_checkBtnClicked);
}

SingleTopic::~SingleTopic() = default;

void SingleTopic::setTopicData(const TopicData& topic)
{
    m_topic = topic;
    m_ui->checkBtn->setStyleSheet(checkBoxStyleSheet());
    m_ui->nameLabel->setText(topicTag(topic.getTopicName()));
    setAvatar(topic.getPhotoId());
}

void SingleTopic::setChipData(const TopicData& topic)
{
    const QString name = topic.getTopicName();
    const QString shortName = QFontMetrics(controlFont()).elidedText(name, Qt::ElideRight, dpiScale(chipNameWidth));
    showTextOnly(topic, topicTag(shortName), chipHeight);
    m_ui->nameLabel->setToolTip(plainToolTip(name));
    m_isChip = true;
}

void SingleTopic::setLabelData(const TopicData& topic)
{
    showTextOnly(topic, topic.getTopicName(), labelHeight);
    m_ui->widget->setStyleSheet("#widget{background: rgba(224, 224, 224, 255);}");
    m_isChip = false;
}

void SingleTopic::showTextOnly(const TopicData& topic, const QString& text, int height)
{
    m_topic = topic;
    m_ui->checkBtn->hide();
    m_ui->headLabel->hide();
    m_ui->nameLabel->setFont(controlFont());
    m_ui->nameLabel->setText(text);

    const QSize size = dpiScaleSize(textRowWidth, height);
    setFixedSize(size);
    m_ui->widget->setFixedHeight(size.height());
    m_ui->nameLabel->setFixedHeight(size.height());
}

void SingleTopic::setAvatar(const QString& photo)
{
    // Not setHeadImage(), which would rename a cached picture whose suffix belies its content.
    const QString path = FeedFiles::topicPictureOrDefault(topicPicturePath(photo));
    m_ui->headLabel->setPixmap(CommonFun::roundPixmap(path, dpiScale(avatarSide)));
}

bool SingleTopic::isChecked() const
{
    return m_ui->checkBtn->isChecked();
}

void SingleTopic::setChecked(bool checked)
{
    m_ui->checkBtn->setChecked(checked);
}

void SingleTopic::slot_checkBtnClicked()
{
    emit signal_selectTopic(m_topic.getTopicId(), isChecked());
}

void SingleTopic::mousePressEvent(QMouseEvent* event)
{
    if (m_isChip)
        emit signal_mousePress(topicTag(m_topic.getTopicName()), m_topic.getTopicId(), true);
    QWidget::mousePressEvent(event);
}

#include "moc_SingleTopic.cpp"
