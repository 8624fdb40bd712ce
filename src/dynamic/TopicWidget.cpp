#include "dynamic/TopicWidget.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "composer/LoadingMovie.h"
#include "composer/TopicRules.h"
#include "controls/HoverScrollBar.h"
#include "controls/Skin.h"
#include "controls/StyleSheets.h"
#include "data/SysUIData.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/TopicClassItem.h"
#include "host/MurmelEventProcess.h"
#include "ui_TopicWidget.h"

#include <QListWidget>
#include <QMovie>
#include <QScrollBar>

namespace {

constexpr int searchListWidth = SharedSize::topicSearchRowWidth;
constexpr int searchListMaxHeight = SharedSize::topicSearchMaxHeight;
constexpr int searchListFrame = 2;
constexpr int searchRowHeight = SharedSize::topicSearchRowHeight;

} // namespace

TopicWidget::TopicWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TopicWidget>())
    , m_currentClassId("1")
{
    m_ui->setupUi(this);
    setStyleSheet(
        loadUnscaledStyleSheet("dynamic/TopicWidget", {{"hover", CommonFun::themeData()->getItemHoverColor()}}));
    updateSkin();
    m_ui->searchlineEdit->enableSearchButton();
    createSearchList();
    m_ui->listView->viewport()->installEventFilter(this);
    installEventFilter(this);

    connect(m_ui->listView, &TopicListView::signal_click, this, &TopicWidget::signal_topicListViewClicked);
    connect(m_ui->searchlineEdit, &CSearchLineEditEx::textChanged, this, &TopicWidget::slot_searchEditTextChanged);
    connect(m_ui->retryBtn, &QPushButton::clicked, this, &TopicWidget::slot_retryBtnClicked);
}

TopicWidget::~TopicWidget() = default;

void TopicWidget::updateSkin()
{
    for (TopicClassItem* item : std::as_const(m_classItems))
        item->updateSkin();

    // No length in here, so it makes no difference whether the page has been scaled yet.
    const QString accent = QStringLiteral("color:%1;").arg(accentColor());
    m_ui->retryBtn->setStyleSheet(accent);
    m_ui->emptyNoticeText->setStyleSheet(accent);
}

void TopicWidget::setTopicClasses(const QList<TopicClassData>& classes)
{
    if (classes == m_classList)
        return;

    m_classList = classes;
    qDeleteAll(std::exchange(m_classItems, {}));
    for (const TopicClassData& topicClass : classes)
        addClassItem(topicClass.getClassId(), topicClass.getClassName());
    addClassItem(myTopicKey, QObject::tr("mytopic"));

    // A class's topics may arrive before the classes do.
    checkClass(m_checkedClassId);
}

void TopicWidget::addClassItem(const QString& classId, const QString& name)
{
    auto* item = new TopicClassItem(this);
    item->setItemData(classId, name);
    connect(item, &TopicClassItem::signal_clicked, this, &TopicWidget::slot_getTopicList);
    m_ui->classLayout->addWidget(item);
    m_classItems.append(item);
}

void TopicWidget::checkClass(const QString& classId)
{
    m_checkedClassId = classId;
    for (TopicClassItem* item : std::as_const(m_classItems))
        item->setChecked(item->classId() == classId);
}

void TopicWidget::slot_getTopicList(const QString& strTopicClassId)
{
    m_currentClassId = strTopicClassId;
    checkClass(m_currentClassId);

    const DynamicManager* manager = DynamicManager::instance();
    if (m_currentClassId != myTopicKey && manager->isCachedTopicList(m_currentClassId))
        setTopicList(true, m_currentClassId, manager->getTopicDataList(m_currentClassId), true);
    else
        requestTopics();
}

void TopicWidget::slot_retryBtnClicked()
{
    requestTopics();
}

void TopicWidget::reload()
{
    if (m_currentClassId != myTopicKey)
        DynamicManager::instance()->clearTopicList(m_currentClassId);
    requestTopics();
}

void TopicWidget::requestTopics()
{
    setState(State::Loading);
    if (m_currentClassId == myTopicKey)
        DynamicManager::instance()->requestLatestTopic();
    else
        DynamicManager::instance()->requestTopicListById(m_currentClassId);
}

void TopicWidget::setTopicList(bool ok, const QString& classId, const QList<TopicData>& topics, bool clear)
{
    if (ok && !topics.isEmpty()) {
        checkClass(classId);
        setState(State::List);
        m_ui->listView->setTopicList(topics, clear);
    } else {
        setTopicListState(classId, ok);
    }
}

void TopicWidget::setTopicListState(const QString& classId, bool empty)
{
    if (classId != m_currentClassId)
        return;
    checkClass(classId);
    setState(empty ? State::Empty : State::Failed);
}

void TopicWidget::setState(State state)
{
    m_ui->stackedWidget->setCurrentWidget(state == State::List ? m_ui->topicpage : m_ui->failpage);
    if (state == State::Loading) {
        if (!m_loadingMovie)
            m_loadingMovie = loadingMovie(m_ui->loadingLabel);
        m_loadingMovie->start();
    } else if (state == State::List && m_loadingMovie) {
        m_loadingMovie->stop();
    }
    m_ui->loadingWidget->setVisible(state == State::Loading);
    m_ui->loadFailWidget->setVisible(state == State::Empty || state == State::Failed);
    m_ui->emptyNoticeWidget->setVisible(state == State::Empty);
    m_ui->loadFailMiddle->setVisible(state == State::Failed);
}

void TopicWidget::updateTopicAvatar(const QString& topicId, const QString& path)
{
    m_ui->listView->updateAvatar(topicId, path);
}

void TopicWidget::createSearchList()
{
    m_pSearchListWidget = new QListWidget(this);
    m_pSearchListWidget->setObjectName("m_pSearchListWidget");
    m_pSearchListWidget->setEditTriggers(QListWidget::NoEditTriggers);
    m_pSearchListWidget->setFocusPolicy(Qt::NoFocus);
    m_pSearchListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSearchListWidget->setFixedWidth(searchListWidth);
    m_pSearchListWidget->hide();
    new HoverScrollBar(m_pSearchListWidget);
    connect(m_pSearchListWidget, &QListWidget::itemClicked, this, &TopicWidget::slot_searchItemClicked);
    connect(m_pSearchListWidget->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TopicWidget::slot_searchScrollChanged);
}

void TopicWidget::slot_searchEditTextChanged(const QString& strText)
{
    const QString keyword = strText.trimmed();
    if (keyword.isEmpty())
        hideSearchList();
    else if (MurmelEventProcess::isOnline())
        DynamicManager::instance()->requestSearchTopic(keyword, 0);
}

void TopicWidget::setSearchResult(bool ok, const QList<TopicData>& topics)
{
    m_pSearchListWidget->clear();
    for (const TopicData& topic : ok ? topics : QList<TopicData>()) {
        auto* item = new QListWidgetItem(topicTag(topic.getTopicName()), m_pSearchListWidget);
        item->setData(TopicListView::IdRole, topic.getTopicId());
        item->setData(TopicListView::NameRole, topic.getTopicName());
        item->setSizeHint(dpiScaleSize(searchListWidth, searchRowHeight));
    }
    if (m_pSearchListWidget->count() == 0)
        m_pSearchListWidget->addItem(QObject::tr("nosearchtopic"));
    showSearchList();
}

void TopicWidget::showSearchList()
{
    const int rowsHeight = dpiScale(searchListFrame) + m_pSearchListWidget->count() * dpiScale(searchRowHeight);
    m_pSearchListWidget->setFixedHeight(qMin(rowsHeight, dpiScale(searchListMaxHeight)));
    m_pSearchListWidget->move(m_ui->searchlineEdit->mapTo(this, QPoint(0, m_ui->searchlineEdit->height())));
    m_pSearchListWidget->show();
}

void TopicWidget::hideSearchList()
{
    m_pSearchListWidget->hide();
}

void TopicWidget::slot_searchItemClicked(QListWidgetItem* item)
{
    hideSearchList();
    m_ui->searchlineEdit->clear();
    if (!item || item->data(TopicListView::IdRole).isNull())
        return;

    const QString id = item->data(TopicListView::IdRole).toString();
    DynamicManager::instance()->pushPageHistory(true, MomentsKey::topic(id));
    DynamicDialog::instance()->showUserOrTopicPage(id, DynamicDialog::TopicPage,
                                                   item->data(TopicListView::NameRole).toString());
}

bool TopicWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched != m_ui->searchlineEdit)
        hideSearchList();
    return QWidget::eventFilter(watched, event);
}

#include "moc_TopicWidget.cpp"
