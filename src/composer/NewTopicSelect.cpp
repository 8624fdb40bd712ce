/*
 * Lists topics to choose from and sends the chosen one on as a tag. Without a search,
 * setLatestTopics() fills the top and then has the recommended classes added, at once from the
 * manager's cache or later through its signals. With a search, setSearchTopics() replaces the
 * whole list. Answers may arrive late, so m_searching, m_awaitsClasses and m_awaitedClassIds
 * record what is still wanted, and clearList() forgets the sections on their way.
 */
#include "composer/NewTopicSelect.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/SingleTopic.h"
#include "composer/TopicRules.h"
#include "composer/WidgetRow.h"
#include "controls/HoverScrollBar.h"
#include "controls/StyleSheets.h"
#include "data/SysUIData.h"
#include "dynamic/DynamicManager.h"
#include "host/MurmelEventProcess.h"
#include "ui_NewTopicSelect.h"

namespace {

constexpr int maxLatestTopics = 5;

/// The one recommended class whose section has a heading.
const QLatin1String headedClassId("1");

} // namespace

NewTopicSelect::NewTopicSelect(QWidget* parent)
    : PopupWindow(parent, Kind::Inline)
    , m_ui(std::make_unique<Ui::NewTopicSelect>())
{
    m_ui->setupUi(this);
    setWindowTitle(QObject::tr("selectTopic"));
    // Read before dpiScaleWidget(), so that the scale factor is applied to the design width just
    // once.
    const int designWidth = width();
    dpiScaleWidget(this);
    setFixedWidth(dpiScale(designWidth));
    setStyleSheet(loadStyleSheet("composer/NewTopicSelect", {{"hover", CommonFun::themeData()->getItemHoverColor()}}));
    m_ui->lineEdit->enableSearchButton();
    m_ui->lineEdit->setFocus();
    new HoverScrollBar(m_ui->listWidget);

    DynamicManager* manager = DynamicManager::instance();
    connect(m_ui->lineEdit, &CSearchLineEditEx::textChanged, this, &NewTopicSelect::slot_searchEditTextChanged);
    connect(manager, &DynamicManager::signal_getTopicClassDone, this, &NewTopicSelect::slot_getTopicClassDone);
    connect(manager, &DynamicManager::signal_getTopicListByIdDone, this, &NewTopicSelect::slot_getTopicListByIdDone);
    manager->requestLatestTopic();
}

NewTopicSelect::~NewTopicSelect() = default;

void NewTopicSelect::hideSearchEdit()
{
    m_ui->widget_2->hide();

    // The user goes on typing in the composer, which has to keep the keyboard. Changing a flag hides a window.
    const bool wasVisible = isVisible();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    if (wasVisible)
        show();
}

bool NewTopicSelect::isSearchEditVisible() const
{
    // isVisible() would be false whenever the pop-up itself is hidden; this asks only whether the
    // edit was hidden within it.
    return m_ui->widget_2->isVisibleTo(this);
}

void NewTopicSelect::resetTopics()
{
    clearList();
    m_searching = false;
    DynamicManager::instance()->requestLatestTopic();
}

void NewTopicSelect::setLatestTopics(bool ok, const QList<TopicData>& list)
{
    // An answer that comes after the user began to search would otherwise mix with the results.
    if (m_searching)
        return;
    if (ok)
        appendSection(QObject::tr("topicparticipation"), list.mid(0, maxLatestTopics));
    // If the class list is not there yet, slot_getTopicClassDone() does this step later. It is
    // tried even when the latest topics failed.
    m_awaitsClasses = !loadRecommendTopics();
}

bool NewTopicSelect::loadRecommendTopics()
{
    DynamicManager* manager = DynamicManager::instance();
    const QList<TopicClassData> classes = manager->getTopicClassList();
    for (const TopicClassData& topicClass : classes) {
        if (topicClass.getClassName() != QObject::tr("recommend"))
            continue;

        const QString classId = topicClass.getClassId();
        if (manager->isCachedTopicList(classId)) {
            appendRecommendTopics(manager->getTopicDataList(classId), classId);
        } else {
            // Noted before the request, so that the answer is recognised however soon it comes.
            m_awaitedClassIds.insert(classId);
            manager->requestTopicListById(classId);
        }
    }
    // Tells whether the classes were known, not whether one of them was recommended; with a known
    // list there is nothing to wait for.
    return !classes.isEmpty();
}

void NewTopicSelect::slot_getTopicClassDone(bool bSucced)
{
    // A failure leaves the flag set, so a later success still adds the sections, and the exchange
    // makes sure that it does so once.
    if (bSucced && std::exchange(m_awaitsClasses, false))
        loadRecommendTopics();
}

void NewTopicSelect::slot_getTopicListByIdDone(bool bSucced, const QString& classId, const QList<TopicData>& dataList)
{
    // The manager's signal also carries answers that others asked for. Only a class awaited here
    // is added, and remove() lets it through a single time.
    if (bSucced && m_awaitedClassIds.remove(classId))
        appendRecommendTopics(dataList, classId);
}

void NewTopicSelect::appendRecommendTopics(const QList<TopicData>& topics, const QString& classId)
{
    appendSection(classId == headedClassId ? QObject::tr("recommend") : QString(), topics);
}

void NewTopicSelect::slot_searchEditTextChanged(const QString& text)
{
    const QString keyword = text.trimmed();
    clearList();
    // Text made of spaces alone is no search. When offline, the flag is still set, so late topics
    // stay out of the emptied list.
    m_searching = !keyword.isEmpty();
    if (m_searching && MurmelEventProcess::isOnline())
        DynamicManager::instance()->requestSearchTopic(keyword, 0);
}

void NewTopicSelect::setSearchTopics(bool ok, const QList<TopicData>& list)
{
    // Typing "ca" and then "cat" can bring two answers; the later one replaces the earlier instead
    // of adding to it.
    clearList();
    if (ok && !list.isEmpty())
        appendSection({}, list);
    else
        appendLabel(QObject::tr("nosearchtopic"));
}

/// Skips the topics that are already listed. The heading, if there is one, comes with the first that is not.
void NewTopicSelect::appendSection(QString heading, const QList<TopicData>& topics)
{
    for (const TopicData& topic : topics) {
        if (m_listedIds.contains(topic.getTopicId()))
            continue;
        // If topic 7 is listed and topic 9 is not, 7 is skipped and the heading goes in just
        // before 9. The exchange empties it, so it appears once, and not at all when there is
        // nothing new.
        if (!heading.isEmpty())
            appendLabel(std::exchange(heading, {}));
        appendChip(topic);
    }
}

void NewTopicSelect::appendChip(const TopicData& topic)
{
    auto* row = new SingleTopic(this);
    row->setChipData(topic);
    connect(row, &SingleTopic::signal_mousePress, this, &NewTopicSelect::slot_selectTopic);
    appendWidgetRow(m_ui->listWidget, row);
    m_listedIds.insert(topic.getTopicId());
    requestMissingPicture(topic);
}

void NewTopicSelect::appendLabel(const QString& text)
{
    TopicData heading;
    heading.setName(text);
    // The row's press signal stays unconnected, so a click on a heading selects nothing.
    auto* row = new SingleTopic(this);
    row->setLabelData(heading);
    appendWidgetRow(m_ui->listWidget, row);
}

/// A section that is still on its way belongs to what is cleared.
void NewTopicSelect::clearList()
{
    m_ui->listWidget->clear();
    m_listedIds.clear();
    m_awaitedClassIds.clear();
    m_awaitsClasses = false;
}

void NewTopicSelect::slot_selectTopic(const QString& /*topicName*/, const QString& topicId)
{
    const QString tag = topicTags({topicId});
    // The count goes along only while the search edit is hidden and the count is not negative;
    // otherwise the tag is sent without one.
    if (!isSearchEditVisible() && m_replaceCount >= 0)
        emit signal_addTopicToInputWithCount(tag, m_sourceKey, m_replaceCount);
    else
        emit signal_addTopicToInput(tag, m_sourceKey);
    close();
}

#include "moc_NewTopicSelect.cpp"
