// The client of the feed service, for both the moments and the forum.
#pragma once

#include "api/FeedSignals.h"
#include "api/ServiceReply.h"
#include "http/FormCall.h"

#include <QPointer>

/// Serves one call and then deletes itself. The operations are described with HttpMgr, through which they are made.
class HttpDynamicFun : public FeedSignals
{
    Q_OBJECT

public:
    explicit HttpDynamicFun(QObject* parent = nullptr);

    void getHomeTimeline(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getSquareList(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getHotStatus(const DynamicRequestData& data, int nSendReqType);
    void getDynamic(const DynamicRequestData& data, int nSendReqType);
    void getDynamicById(const DynamicRequestData& data, int nSendReqType);
    void updateDynamic(const DynamicRequestData& data, int nSendReqType);
    void getLatestStatusId(bool isForum, int nSendReqType);
    void getCommentContent(const DynamicRequestData& data, int nSendReqType);

    void publishDynamic(const DynamicRequestData& data, int nSendReqType);
    void deleteDynamic(const DynamicRequestData& data, int nSendReqType);
    void commentDynamic(const DynamicRequestData& data, int nSendReqType);
    void deleteComment(const DynamicRequestData& data, int nSendReqType);
    void praiseDynamic(const DynamicRequestData& data, int nSendReqType);
    void cancelPraise(const DynamicRequestData& data, int nSendReqType);

    void getNoticeCount(int nSendReqType);
    void clearNotice(const DynamicRequestData& data, int nSendReqType);
    void getNoticeContent(const DynamicRequestData& data, int nSendReqType);

    void getTopicClassifyList(bool needTopic, int nSendReqType);
    void getTopicListById(const DynamicRequestData& data, const QString& classifyId, int nSendReqType);
    void searchTopic(const DynamicRequestData& data, const QString& keys, int nSendReqType);
    void getLatestTopic(bool isForum, int nSendReqType);
    void getHotTopics(const DynamicRequestData& data, int nSendReqType);

    void getForumEssenseStatus(const DynamicRequestData& data, int nSendReqType);
    void setForumTop(const QString& statusId, int top, const QString& topicId, int timeLimit);
    void setForumEssense(const QString& statusId, int essense);
    void addForumBlackList(const QString& statusId, int timeLimit);
    void queryForumAdmin();

signals:
    // Part of the interface, though no operation emits them.
    void signal_getTopicListDone(bool bSucced, int nSendReqType = 0, const QList<TopicData>& topicList = {});
    void signal_downTopicAvatarDone(bool bSucced, const QString& id, int nSendReqType = 0,
                                    const QString& filePath = {});

private:
    /// How an operation departs from the plain call.
    enum Trait {
        Plain,
        NamesClientType,   ///< Sends the header "clientType".
        Blockable,         ///< FeedCode::Blocked gives signal_inblack in place of the result.
        Deleting,          ///< FeedCode::PostDeleted is no refusal.
        Unmonitored,       ///< Leaves no monitor record.
        RefusalsUnrecorded ///< Leaves a monitor record without the service's refusal.
    };
    using ReplySlot = void (HttpDynamicFun::*)(const ServiceReply&);

    void post(const QString& url, const Form& form, int nSendReqType, ReplySlot slot, Trait trait = Plain,
              CallPolicy::Preparation prepares = {});
    /// For a call whose reply can be large: reads it ahead as its slot will, off the GUI thread when it is.
    template <typename Parser>
    static CallPolicy::Preparation
    readAhead(Parser parse, ServiceReply::MissingData missingData = ServiceReply::MissingData::IsUnreadable)
    {
        return ServiceReply::preparation(ServiceReply::MissingCode::IsUnreadable, parse, missingData);
    }
    /// Replaces the call that the object holds with a new one, ready to post.
    void resetSession(const CallPolicy& policy, FormCall::Reader reader);
    void dispatch(ReplySlot slot, Trait trait, FormReply& formReply);

private slots:
    void slot_getHomeTimelineFinished(const ServiceReply& reply);
    void slot_getSquareListFinished(const ServiceReply& reply);
    void slot_getHotStatusFinished(const ServiceReply& reply);
    void slot_GetDynamicFinished(const ServiceReply& reply);
    void slot_getDynamicByIdFinished(const ServiceReply& reply);
    void slot_updateDynamicFinished(const ServiceReply& reply);
    void slot_getLatestStatusIdFinished(const ServiceReply& reply);
    void slot_getCommentContentFinished(const ServiceReply& reply);

    void slot_publishDynamicFinished(const ServiceReply& reply);
    void slot_DeleteDynamicFinished(const ServiceReply& reply);
    void slot_commentDynamicFinished(const ServiceReply& reply);
    void slot_deleteCommentFinished(const ServiceReply& reply);
    void slot_praiseDynamicFinished(const ServiceReply& reply);
    void slot_cancelPraiseFinished(const ServiceReply& reply);

    void slot_getNoticeCountFinished(const ServiceReply& reply);
    void slot_clearNoticeFinished(const ServiceReply& reply);
    void slot_getNoticeContentFinished(const ServiceReply& reply);

    void slot_getTopicClassifyListFinished(const ServiceReply& reply);
    void slot_getTopicListByIdFinished(const ServiceReply& reply);
    void slot_searchTopicFinished(const ServiceReply& reply);
    void slot_getLatestTopicFinished(const ServiceReply& reply);
    void slot_getHotTopicsFinished(const ServiceReply& reply);

    void slot_getForumEssenseStatusFinished(const ServiceReply& reply);
    void slot_setForumTopFinished(const ServiceReply& reply);
    void slot_setForumEssenseFinished(const ServiceReply& reply);
    void slot_addForumBlackListFinished(const ServiceReply& reply);
    void slot_queryForumAdminFinished(const ServiceReply& reply);

private:
    void parseDeleteDynamic(const ServiceReply& reply);

    QPointer<FormCall> m_session;
    // What the result echoes of its request.
    int m_sendReqType = SendReqType::Moments;
    /// The caller's request key, or the user, topic or class that was asked for.
    QString m_id;
    QString m_statusId;
    QString m_ownerUid;
    int m_operateType = 0;
    DynamicRequestData::DynamicReqType m_reqType = DynamicRequestData::UserPageType;
    /// The new post or comment as it will be shown, until the reply adds its id and time.
    DynamicResponseData m_pending;
};
