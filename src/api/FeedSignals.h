// The results of the feed calls: emitted by the client of each call, and again by the request manager.
#pragma once

#include "api/FeedCodes.h"
#include "data/DynamicRequestData.h"
#include "data/DynamicResponseData.h"
#include "data/TopicClassData.h"
#include "data/TopicData.h"

#include <QObject>

/// A failure echoes the values of its request and carries empty lists and records. "id" is the caller's request key.
class FeedSignals : public QObject
{
    Q_OBJECT

signals:
    void signal_getHomeTimelineFinished(bool bSucced, int nSendReqType = 0,
                                        const QList<DynamicResponseData>& dynamicDataList = {});
    void signal_getSquareListFinished(bool bSucced, int nSendReqType = 0,
                                      const QList<DynamicResponseData>& dynamicDataList = {});
    void signal_getHotStatusDone(bool bSucced, int nSendReqType = 0,
                                 const QList<DynamicResponseData>& dynamicDataList = {});
    /// "strId" is the user or topic of the page, "statuscode" the service's refusal or 0.
    void signal_getDynamicDone(bool bSucced, const QString& strId, DynamicRequestData::DynamicReqType reqType,
                               int nSendReqType = 0, const QList<DynamicResponseData>& dynamicDataList = {},
                               const TopicData& topicData = {}, int statuscode = 0);
    /// A failure names the post in the record's status id; "statuscode" is the service's refusal or 0, so that a
    /// post that is gone can be told from one that could not be fetched.
    void signal_getDynamicByIdDone(bool bSucced, int nSendReqType = 0, const DynamicResponseData& data = {},
                                   int statuscode = 0);
    void signal_updateDynamicDone(bool bSucced, const QString& id, int nSendReqType = 0,
                                  const QList<DynamicResponseData>& dynamicDataList = {});
    void signal_getLatestStatusIdDone(bool bSucced, int nSendReqType = 0, const DynamicResponseData& data = {});
    void signal_getCommentContentDone(bool bSucced, const QString& id, const QString& statusId, int nSendReqType = 0,
                                      const QString& dynamicOwnerUid = {},
                                      const QList<DynamicResponseData>& dynamicDataList = {});

    void signal_publishDynamicDone(bool bSucced, int nRepCode = 0, int nSendReqType = 0,
                                   const DynamicResponseData& repData = {});
    void signal_deleteDynamicDone(bool bSucced, const QString& statusId, int nSendReqType = 0);
    void signal_commentDynamicDone(bool bSucced, int repCode, int nSendReqType = 0, const QString& id = {},
                                   const QString& strStatusId = {}, const DynamicResponseData& repData = {});
    void signal_deleteCommentDone(bool bSucced, int errorCode, const QString& strStatusId, const QString& id,
                                  int nSendReqType = 0);
    void signal_praiseDynamicDone(bool bSucced, int repCode, const QString& id, const QString& statusId,
                                  int nSendReqType = 0, const QString& strPraiseId = {}, int praiseCount = 0);
    void signal_cancelPraiseDone(bool bSucced, int repCode, const QString& id, const QString& strStatusId,
                                 int nSendReqType = 0, int praiseCount = 0);

    void signal_getNoticeCountDone(bool bSucced, int noticeCount = 0, int nSendReqType = 0,
                                   const QString& noticeImgId = {});
    void signal_clearNoticeDone(bool bSucced, int nSendReqType = 0);
    void signal_getNoticeContentDone(bool bSucced, int nSendReqType = 0,
                                     const QList<DynamicResponseData>& dynamicDataList = {});

    void signal_getTopicClassDone(bool bSucced, int nSendReqType = 0, const QList<TopicClassData>& classList = {},
                                  const QList<TopicData>& topiclist = {});
    void signal_getTopicListByIdDone(bool bSucced, const QString& classId, int nSendReqType = 0,
                                     const QList<TopicData>& dataList = {});
    void signal_searchTopicDone(bool bSucced, int nSendReqType = 0, const QList<TopicData>& dataList = {});
    void signal_getLatestTopicDone(bool bSucced, int nSendReqType = 0, const QList<TopicData>& topicList = {});
    void signal_getHotTopicsDone(bool bSucced, int nSendReqType = 0, const QList<TopicData>& dataList = {});

    void signal_getForumEssenseStatusFinished(bool bSucceed, int nSendReqType = 0,
                                              const QList<DynamicResponseData>& dynamicDataList = {});
    void signal_setForumTopFinished(bool bSucceed, int iOperateType, const QString& strStatusId);
    void signal_setForumEssenseFinished(bool bSucceed, const QString& strStatusId, int iEssenseOperateType);
    void signal_addForumBlackListFinished(bool bSucceed);
    /// The ids of the boards that the user administers.
    void signal_queryForumAdminFinished(bool bSucceed, const QStringList& topicList = {});

    /// In place of a result: the service answered with status 490.
    void signal_UserAuthorityError(const QString& strErrorCode);
    /// In place of a list: the user is blocked.
    void signal_inblack(int nSendReqType = 0);

protected:
    using QObject::QObject;
};
