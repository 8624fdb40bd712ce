#include "composer/TopicSelect.h"

#include "common/Dpi.h"
#include "composer/LoadingMovie.h"
#include "composer/SingleTopic.h"
#include "composer/TopicRules.h"
#include "composer/WidgetRow.h"
#include "controls/HoverScrollBar.h"
#include "controls/StyleSheets.h"
#include "dynamic/DynamicManager.h"
#include "ui_TopicSelect.h"

#include <QPointer>
#include <QScrollBar>

namespace {

constexpr int titleHeight = 35;
constexpr QSize classRowSize(120, 40);
constexpr int classIdRole = Qt::UserRole + 8;

} // namespace

TopicSelect::TopicSelect()
    : m_ui(std::make_unique<Ui::TopicSelect>())
{
    m_ui->setupUi(this);
    setWindowTitle(QObject::tr("selectTopic"));
    m_ui->backWidget->setTitleHeight(titleHeight);
    m_ui->btnClose->setUpAsCloseButton();
    m_ui->topicListWidget->hide();
    dpiScaleWidget(this);
    setStyleSheet(loadStyleSheet("composer/TopicSelect"));
    m_ui->acceptBtn->setStyleType(PushButtonEx::Primary);
    new HoverScrollBar(m_ui->typeListWidget);
    new HoverScrollBar(m_ui->topicListWidget);

    connectSignals();
    fillClassList();
    m_awaitsClasses = m_ui->typeListWidget->count() == 0;
}

TopicSelect::~TopicSelect() = default;

TopicSelect* TopicSelect::instance()
{
    static QPointer<TopicSelect> dialog;
    if (!dialog)
        dialog = new TopicSelect;
    return dialog;
}

void TopicSelect::connectSignals()
{
    const DynamicManager* manager = DynamicManager::instance();
    connect(manager, &DynamicManager::signal_getTopicClassDone, this, &TopicSelect::slot_getTopicClassDone);
    connect(manager, &DynamicManager::signal_getTopicListByIdDone, this, &TopicSelect::slot_getTopicListByIdDone);
    connect(manager, &DynamicManager::signal_downTopicAvatarDone, this, &TopicSelect::slot_downTopicAvatarDone);

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &TopicSelect::slot_close);
    connect(m_ui->acceptBtn, &PushButtonEx::clicked, this, &TopicSelect::slot_acceptBtnClicked);
    connect(m_ui->typeListWidget, &QListWidget::itemClicked, this, &TopicSelect::slot_typeItemClicked);
    connect(m_ui->topicListWidget->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TopicSelect::slot_topicScrollChanged);
}

void TopicSelect::slot_getTopicClassDone(bool bSucced)
{
    if (bSucced && std::exchange(m_awaitsClasses, false))
        fillClassList();
}

void TopicSelect::fillClassList()
{
    QListWidget* list = m_ui->typeListWidget;
    list->clear();
    for (const TopicClassData& topicClass : DynamicManager::instance()->getTopicClassList()) {
        auto* item = new QListWidgetItem(topicClass.getClassName(), list);
        item->setData(classIdRole, topicClass.getClassId());
        item->setSizeHint(dpiScaleSize(classRowSize.width(), classRowSize.height()));
        item->setTextAlignment(Qt::AlignCenter);
    }
    list->setCurrentRow(0);
    slot_typeItemClicked(list->currentItem());
}

void TopicSelect::slot_typeItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString classId = item->data(classIdRole).toString();
    if (std::exchange(m_currentClassId, classId) == classId)
        return;
    clearTopics();
    loadClassTopics(classId);
}

void TopicSelect::loadClassTopics(const QString& classId)
{
    DynamicManager* manager = DynamicManager::instance();
    m_awaitsTopics = !manager->isCachedTopicList(classId);
    showLoading(m_awaitsTopics);
    if (m_awaitsTopics)
        manager->requestTopicListById(classId);
    else
        appendTopics(manager->getTopicDataList(classId));
}

void TopicSelect::showLoading(bool loading)
{
    showLoadingMovie(m_ui->loadingLabel, loading);
    m_ui->loadingWidget->setVisible(loading);
    m_ui->topicListWidget->setVisible(!loading);
}

void TopicSelect::slot_topicScrollChanged(int iValue)
{
    // An emptied list also ends up at its maximum, which is 0.
    if (iValue > 0 && iValue == m_ui->topicListWidget->verticalScrollBar()->maximum()) {
        m_awaitsTopics = true;
        DynamicManager::instance()->requestTopicListById(m_currentClassId);
    }
}

void TopicSelect::slot_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList)
{
    if (bSucced && classId == m_currentClassId && std::exchange(m_awaitsTopics, false)) {
        showLoading(false);
        appendTopics(dataList);
    }
}

void TopicSelect::appendTopics(const QList<TopicData>& topics)
{
    for (const TopicData& topic : topics) {
        const QString id = topic.getTopicId();
        if (m_rows.contains(id))
            continue;

        auto* row = new SingleTopic(this);
        row->setTopicData(topic);
        row->setChecked(m_selectedIds.contains(id));
        m_rows.insert(id, row);
        connect(row, &SingleTopic::signal_selectTopic, this, &TopicSelect::slot_selectTopic);
        appendWidgetRow(m_ui->topicListWidget, row);
        requestMissingPicture(topic);
    }
}

void TopicSelect::clearTopics()
{
    m_rows.clear();
    m_ui->topicListWidget->scrollToTop();
    m_ui->topicListWidget->clear();
}

void TopicSelect::slot_downTopicAvatarDone(bool bSucced, const QString& id, const QString& filePath)
{
    if (SingleTopic* row = m_rows.value(id); bSucced && row)
        row->setAvatar(filePath);
}

void TopicSelect::slot_selectTopic(const QString& topicId, bool select)
{
    if (select)
        m_selectedIds.append(topicId);
    else
        m_selectedIds.removeOne(topicId);
}

void TopicSelect::slot_acceptBtnClicked()
{
    emit signal_addTopicToInput(topicTags(m_selectedIds), m_sourceKey);
    close();
}

void TopicSelect::slot_SkinChange(const SysUIData&)
{
    update();
}

void TopicSelect::changeEvent(QEvent* event)
{
    PopupWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

#include "moc_TopicSelect.cpp"
