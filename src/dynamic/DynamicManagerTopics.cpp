/*
 * Loads topics, topic classes and search results, and keeps them in m_topics and m_topicClasses.
 * These requests carry SendReqType::Moments instead of a ticket, and each slot ignores answers of
 * another kind. Topics are stored by id and filed under their class, and the number filed decides
 * where the next page of that class starts.
 */
#include "dynamic/DynamicManager.h"

#include "api/HttpMgr.h"
#include "dynamic/DynamicDialog.h"
#include "feed/FeedRequests.h"

void DynamicManager::requestHotTopics(int count)
{
    HttpMgr::instance()->getHotTopics(FeedRequests::list({}, count), SendReqType::Moments);
}

void DynamicManager::requestLatestTopic()
{
    HttpMgr::instance()->getLatestTopic(SendReqType::Moments);
}

void DynamicManager::requestTopicClasses(bool needTopic)
{
    HttpMgr::instance()->getTopicClassifyList(needTopic, SendReqType::Moments);
}

// Does not wait: while no classes are cached, it starts a request and returns the empty list. The
// classes then arrive through slot_getTopicClassDone() and its signal.
QList<TopicClassData> DynamicManager::getTopicClassList()
{
    if (m_topicClasses.isEmpty())
        requestTopicClasses(false);
    return m_topicClasses;
}

void DynamicManager::requestTopicListById(const QString& classId)
{
    if (m_topics.isComplete(classId))
        return;
    // The number of topics already filed is the offset of the next page. nextTopics() may yield no
    // request, and then nothing is sent.
    if (const auto request = FeedRequests::nextTopics(m_topics.countInClass(classId)))
        HttpMgr::instance()->getTopicListById(*request, classId, SendReqType::Moments);
}

void DynamicManager::requestSearchTopic(const QString& keyword, int loadedCount)
{
    // A repeated keyword goes on after the loaded results, a new one starts over. With 20 loaded,
    // searching "a" twice continues from 20 the second time, while "b" begins at 0 whatever
    // loadedCount says.
    const bool goesOn = std::exchange(m_lastSearchKey, keyword) == keyword;
    if (const auto request = FeedRequests::nextTopics(goesOn ? loadedCount : 0))
        HttpMgr::instance()->searchTopic(*request, keyword, SendReqType::Moments);
}

void DynamicManager::cacheTopic(const TopicData& topic)
{
    m_topics.store(topic.getTopicId(), topic);
    downTopicAvatar(topic.getTopicId(), topic.getPhotoId());
}

/// A topic that is known by name keeps its record, and with that the path of its picture.
void DynamicManager::fileTopics(const QList<TopicData>& topics)
{
    for (const TopicData& topic : topics) {
        // An empty name stands for an unknown topic. The filing below is done for known topics
        // too, since they may not yet be listed under this class.
        if (getTopicData(topic.getTopicId()).getTopicName().isEmpty())
            cacheTopic(topic);
        m_topics.file(topic.getClassifyId(), topic.getTopicId());
    }
}

void DynamicManager::slot_getHotTopicsDone(bool success, int feedKind, const QList<TopicData>& topics)
{
    if (feedKind != SendReqType::Moments)
        return;
    if (success)
        fileTopics(topics);
    DynamicDialog::instance()->appendHotTopics(topics);
}

void DynamicManager::slot_getLatestTopicDone(bool success, int feedKind, const QList<TopicData>& topics)
{
    if (feedKind != SendReqType::Moments)
        return;
    DynamicDialog::instance()->addLatestTopics(success, topics);
    for (const TopicData& topic : topics) {
        // The check precedes cacheTopic(), which makes the topic known. A topic already stored, or
        // listed twice in the answer, therefore gets its header shown no more than once here.
        if (success && !m_topics.contains(topic.getTopicId())) {
            DynamicDialog::instance()->showTopicHeader(topic);
            cacheTopic(topic);
        }
    }
}

void DynamicManager::slot_getTopicClassDone(bool success, int feedKind, const QList<TopicClassData>& classes,
                                            const QList<TopicData>& topics)
{
    if (feedKind != SendReqType::Moments)
        return;
    if (success) {
        m_topicClasses = classes;
        fileTopics(topics);
        DynamicDialog::instance()->appendTopicClasses(classes);
    }
    // Emitted on failure as well, so that a listener is not left waiting.
    emit signal_getTopicClassDone(success, classes, topics);
}

void DynamicManager::slot_getTopicListByIdDone(bool success, const QString& classId, int feedKind,
                                               QList<TopicData> topics)
{
    if (feedKind != SendReqType::Moments)
        return;

    // The list is taken by value because lendPicture() works on the topic itself, and the signal
    // and the page below are handed these same entries. Only a topic without a picture to borrow
    // goes through cacheTopic(), which requests a download.
    for (TopicData& topic : topics) {
        const QString topicId = topic.getTopicId();
        if (m_topics.lendPicture(topic))
            m_topics.store(topicId, topic);
        else
            cacheTopic(topic);
        m_topics.file(classId, topicId);
    }

    emit signal_getTopicListByIdDone(success, classId, topics);
    DynamicDialog::instance()->appendTopicListById(success, classId, topics, true);
    // The count covers the whole class, so an empty further page does not mark a class that
    // already has topics as empty.
    if (!success || m_topics.countInClass(classId) == 0)
        DynamicDialog::instance()->setTopicListState(classId, success);
}

void DynamicManager::slot_searchTopicDone(bool success, int feedKind, const QList<TopicData>& topics)
{
    if (feedKind != SendReqType::Moments)
        return;
    DynamicDialog::instance()->appendSearchTopics(success, topics);
    if (success)
        fileTopics(topics);
}
