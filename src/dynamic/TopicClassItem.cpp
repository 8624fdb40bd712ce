#include "dynamic/TopicClassItem.h"

#include "common/Dpi.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "ui_TopicClassItem.h"

namespace {

constexpr QSize smallestButton(40, 30);
constexpr int textPadding = 8;

} // namespace

TopicClassItem::TopicClassItem(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TopicClassItem>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    updateSkin();
    connect(m_ui->pbtn, &QPushButton::clicked, this, &TopicClassItem::slot_clicked);
}

TopicClassItem::~TopicClassItem() = default;

void TopicClassItem::setItemData(const QString& classId, const QString& name)
{
    m_id = classId;

    const QFontMetrics metrics(controlFont());
    const int padding = dpiScale(textPadding);
    QString text = metrics.elidedText(name, Qt::ElideRight, maximumWidth() - padding);
    const QSize needed(metrics.horizontalAdvance(text) + padding, 0);
    m_ui->pbtn->setFixedSize(dpiScaleSizeKeepMax(smallestButton.width(), smallestButton.height()).expandedTo(needed));
    m_ui->pbtn->setText(text.replace('&', "&&"));
    setMinimumWidth(qMax(minimumWidth(), needed.width()));
}

void TopicClassItem::setChecked(bool checked)
{
    m_ui->pbtn->setChecked(checked);
    setStyleSheet(checked ? QStringLiteral("QWidget#widget{border:none;border-bottom:1px solid %1;}").arg(accentColor())
                          : QStringLiteral("QWidget#widget{border:0px;}"));
}

void TopicClassItem::updateSkin()
{
    m_ui->pbtn->setStyleSheet(loadStyleSheet("dynamic/TopicClassItem", {{"accent", accentColor()}}));
    setChecked(m_ui->pbtn->isChecked());
}

void TopicClassItem::slot_clicked()
{
    emit signal_clicked(m_id);
}

#include "moc_TopicClassItem.cpp"
