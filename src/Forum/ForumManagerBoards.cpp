#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "api/HttpMgr.h"
#include "feed/FeedRequests.h"

void ForumManager::requestTopicListById(const QString& classId)
{
    if (!m_boards.isComplete(classId))
        HttpMgr::instance()->getTopicListById({}, classId, SendReqType::Forum);
}

void ForumManager::slot_getForumTopicListByIdDone(bool success, const QString& classId, int feedKind,
                                                  QList<TopicData> boards)
{
    if (feedKind != SendReqType::Forum)
        return;

    if (success) {
        // A board that the list lacks has been closed.
        const TopicCache known = m_boards;
        m_boards.forgetTopics();
        m_boards.forgetClass(classId);
        for (TopicData& board : boards) {
            if (known.lendPicture(board))
                m_boards.store(board.getTopicId(), board);
            else
                cacheBoard(board);
            m_boards.file(classId, board.getTopicId());
        }
    }
    emit signal_getTopicListByIdDone(success, classId, boards);
    ForumDialog::instance()->topicListFinished(success, classId, boards);
}

void ForumManager::cacheBoard(const TopicData& board)
{
    m_boards.store(board.getTopicId(), board);
    downTopicAvatar(board.getTopicId(), board.getPhotoId());
}

void ForumManager::requestLatestTopic()
{
    HttpMgr::instance()->getLatestTopic(SendReqType::Forum);
}

void ForumManager::slot_getForumLatestTopicDone(bool success, int feedKind, const QList<TopicData>& boards)
{
    if (feedKind != SendReqType::Forum || !success)
        return;
    for (const TopicData& board : boards) {
        if (!m_boards.contains(board.getTopicId()))
            cacheBoard(board);
    }
}

void ForumManager::requestSearchTopic(const QString& keys, int received)
{
    const bool goesOn = std::exchange(m_searchText, keys) == keys;
    if (const auto request = FeedRequests::nextTopics(goesOn ? received : 0))
        HttpMgr::instance()->searchTopic(*request, keys, SendReqType::Forum);
}

void ForumManager::slot_searchForumTopicDone(bool success, int feedKind, const QList<TopicData>& boards)
{
    if (feedKind != SendReqType::Forum || !success)
        return;
    for (const TopicData& board : boards) {
        if (getTopicData(board.getTopicId()).getTopicName().isEmpty())
            cacheBoard(board);
        m_boards.file(board.getClassifyId(), board.getTopicId());
    }
}

void ForumManager::requestQueryForumAdmin()
{
    HttpMgr::instance()->queryForumAdmin();
}

void ForumManager::slot_queryAdminTopicalsIdFinished(bool success, const QStringList& boardIds)
{
    if (success)
        m_adminTopicIds = boardIds;
    else if (std::exchange(m_mayRepeatAdminQuery, false))
        requestQueryForumAdmin();
}

void ForumManager::requestSetEssense(const QString& statusId, int operateType)
{
    HttpMgr::instance()->setForumEssense(statusId, operateType);
}

void ForumManager::slot_setForumEssenseFinished(bool success, const QString& statusId, int operateType)
{
    ForumDialog::instance()->essenseFinished(success, statusId, operateType);
}

void ForumManager::requestSetTop(const QString& statusId, int top, const QString& topicId, int timeLimit)
{
    HttpMgr::instance()->setForumTop(statusId, top, topicId, timeLimit);
}

void ForumManager::slot_stickForumFinished(bool success, int operateType, const QString& statusId)
{
    ForumDialog::instance()->stickFinished(success, operateType, statusId);
}

void ForumManager::requestAddBlackList(const QString& statusId, int days)
{
    HttpMgr::instance()->addForumBlackList(statusId, days);
}

void ForumManager::slot_addForumBlackListFinished(bool success)
{
    ForumDialog::instance()->blackListFinished(success);
}
