// The one object through which the controllers call the services and hear the results.
#pragma once

#include "api/DirectoryTypes.h"
#include "api/FeedSignals.h"
#include "data/ContactGroupInfo.h"
#include "data/FavoriteData.h"
#include "data/HttpResponseData.h"
#include "data/LabelData.h"
#include "data/OrgElement.h"
#include "data/SearchOutsideFriendData.h"
#include "data/SearchResponseData.h"
#include "data/SeqRegionData.h"
#include "data/ServerMessageData.h"
#include "data/VcardInfo.h"
#include "data/VcardRequestData.h"

class HttpDynamicFun;

/// Each operation starts a client of its own, which ends by itself, and returns at once. Results reach every listener,
/// whoever made the call: "nSendReqType" tells the two feeds apart.
class HttpMgr : public FeedSignals
{
    Q_OBJECT

public:
    /// Created on first use and never deleted.
    static HttpMgr* instance();

    explicit HttpMgr(QObject* parent = nullptr);

    void getHomeTimeline(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getSquareList(const DynamicRequestData& data, bool autoFresh, int nSendReqType);
    void getHotStatus(const DynamicRequestData& data, int nSendReqType);
    /// The page of a user or of a topic, as the request's kind says.
    void getDynamic(const DynamicRequestData& data, int nSendReqType);
    void getDynamicById(const DynamicRequestData& data, int nSendReqType);
    /// The current counts, likes and comments of posts that are shown already.
    void updateDynamic(const DynamicRequestData& data, int nSendReqType);
    void getLatestStatusId(bool isForum, int nSendReqType);
    void getCommentContent(const DynamicRequestData& data, int nSendReqType);

    void publishDynamic(const DynamicRequestData& data, int nSendReqType);
    /// Sends and reports nothing for the status id "0".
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
    /// The topics or boards in which the user has lately taken part.
    void getLatestTopic(int nSendReqType);
    void getHotTopics(const DynamicRequestData& data, int nSendReqType);

    void getForumEssenseStatus(const DynamicRequestData& data, int nSendReqType);
    /// Sticks a post for a number of days (top 1) or unsticks it (2).
    void setForumTop(const QString& statusId, int top, const QString& topicId, int timeLimit);
    /// Sets the mark (essense 1) or takes it off (2).
    void setForumEssense(const QString& statusId, int essense);
    /// Blocks the post's author for a number of days, or for good with -1.
    void addForumBlackList(const QString& statusId, int timeLimit);
    void queryForumAdmin();

    // The directory: contacts, outside friends, cards and labels, the organisation, group files, message history,
    // favourites and avatars. Each result comes under the name that its client gives it.
    void getGroupList(int nVersion);
    void createGroup(const QString& groupName, bool bInnerGroup);
    void changeGroupName(const QString& groupId, const QString& newGroupName, bool bInnerGroup);
    void deleteGroupById(const QString& groupId, bool bInnerGroup);
    void addFriend(const QString& userIdToAdd, const QString& nickNameToAdd, const QString& groupId,
                   const QString& groupName);
    void deleteFriend(const QString& userIdToDel);
    void moveFriend(const QString& userIdsToMove, const QString& oldGroupId, const QString& newGroupId,
                    bool bInnerGroup);
    void changeRemark(const QString& frdJid, const QString& newNickName, const QString& userIdToEdit);
    void batchAddFriend(const QStringList& userIdToAdd, const QString& groupId, const QString& groupName);
    void searchOutsideFriend(const QString& searchText);
    void addOutsideFriend(const QString& friendUserId, const QString& reason);
    void deleteOutsideFriend(const QString& friendUserId);
    void getOutsideFriendList(int nVersion);
    void confirmOutsideFriend(const QString& inviteRequestId, int status);

    void getVcardInfo(const VcardRequestData& data);
    void updateVcard(const QString& vCardJson);
    void getUserLabels(const QString& userId, const QString& confirm);
    void addUserLabels(const QString& labelFlag, const QString& label, const QString& userId,
                       const QString& friendOrSource);
    void deleteLabel(const QString& labelId, const QString& userId);
    void confirmLabel(const QString& labelId, const QString& userId);
    void getEmails(const QString& ids, bool byRoom);

    void searchOrg(const QString& orgId, const QString& companyCode);
    void locateOrg(const QString& empId, bool isOrg);
    void fuzzySearchOrg(const QString& searchText, const int& containOrg, const int& pageNo, const int& pageSize);

    /// The first two arguments of the group-file operations are the caller's and are not read.
    void upLoadShareFile(const QString& first, const QString& second, const QString& fileDownId,
                         const QString& fileName, const QString& roomJid, const QString& fileSize);
    void downLoadShareFile(const QString& first, const QString& second, const QString& roomJid, const QString& index,
                           const QString& page);
    void downLoadAllShareFile(const QString& first, const QString& second, const QString& roomJid, const QString& index,
                              const QString& page, const QString& value);
    void deleLoadShareFile(const QString& first, const QString& second, const QString& roomJid, const QString& fileId);

    void getServerMessage(const QString& sessionId, const QList<SeqRegionData>& seqRegions, const QString& fromClass);
    void deleteMessageBySequence(const QString& sessionId, const QString& startSeq, const QString& endSeq);
    void deleteMessageByTime(const QString& sessionId, const QString& startTime, const QString& endTime);
    void deleteMessageBySequenceList(const QString& sessionId, const QStringList& seqList);

    void getFavoriteList(int pageNo, int pageSize, const QString& searchText);
    void deleteFavorite(qint64 favoriteCode);

    /// Into the file path, which gets ".jpg" when its file name has no extension.
    void downloadAvatar(const QString& transferId, const QString& photoName, const QString& filePath, int tag,
                        const QString& callerData);

signals:
    void signal_GroupList(const GroupInfoList& grouplist, int nVersion);
    void signal_getGroupFail();
    void signal_groupCreated(bool bSuccess, const QString& groupname, const QString& groupid, bool bInnerGroup);
    void signal_groupDeleted(bool bSuccess, const QString& strGroupId, bool bInnerGroup);
    void signal_groupNameChanged(bool bSuccess, const QString& strGroupId, const QString& strNewName, bool bInnerGroup);
    void signal_friendAdded(const QString& frdjid, const QString& remarkname, const QString& groupid,
                            const QString& strGroupName, bool bInnerFriend);
    void signal_addFriendFail(const QString& frdjid, const QString& remarkname, const QString& groupid,
                              const QString& strGroupName);
    void signal_friendBatchAdded(const QStringList& userIdToAdd, const QString& groupid, const QString& strGroupName);
    void signal_batchAddFriendFail(const QStringList& userIdToAdd, const QString& groupid, const QString& strGroupName);
    void signal_friendDeleted(const QString& frdjid);
    void signal_delFriendFail(const QString& frdjid);
    void signal_friendMoved(bool bSuccess, const QString& frdjid, const QString& oldgroupId, const QString& newgroupId,
                            bool bInnerGroup);
    void signal_remarkNameChanged(const QString& frdjid, const QString& remarkname);
    void signal_changeRemarkNameFail(const QString& frdjid, const QString& remarkname);
    void signal_getVcardInfo(const VcardInfo& info);
    void signal_getVcardInfoFail(const QString& username);
    void signal_getVcardInfoSuccess(const QString& username);
    void signal_updateVcard();
    void signal_updateVcardFail();
    void signal_getConfirmLabels(const QString& jid, const QMap<QString, QString>& labels);
    void signal_getUnconfirmLabels(const QMap<QString, QStringList>& idsBySource, const QMap<QString, QString>& labels);
    void siganl_getUserLabelsFail();
    void signal_addUserLabels(const LabelData& label);
    void signal_addUserLabelsFail();
    void signal_deleteLabel();
    void signal_deleteLabelFail();
    void signal_confirmLabel();
    void signal_confirmLabelFail();
    void signal_downloadAvatarFinished(const HttpResponseData& data);
    void signal_searchOrgElements(const OrgElementList& orgElementList, const QString& strCompanyCode);
    void searchOrgFail(const QString& strSearchOrgElementId, int nStatusCode);
    void signal_searchFinished(const SearchResponseData& searchResData, int iOrgCount,
                               const OrgElementList& orgElementList, const QString& strSearchText = QString());
    void signal_fuzzySearchFail(const QString& strSearch);
    void signal_locateOrgElements(const OrgElementList& orgElementList, const QString& strFrdJid);
    void signal_locateOrgFail(const QString& strFrdJid);
    void signal_noLocate(int nStatusCode);
    void signal_mucShareFileUploadSuccess(const QString& roomjid, const QString& deleid, const QString& fileid);
    void signal_searchFileInfoRecved(const QString& strRoomJid, const SharedFileListing& listing);
    void signal_searchfileInfosFailed(const QString& roomjid);
    void signal_mucpageFileInfoRecved(const QString& roomjid, const SharedFileListing& listing);
    void signal_downPagefileInfosFailed(const QString& roomjid);
    void signal_deleteSuccess(const QString& strRoomJid, const QString& fileid);
    void signal_deleteFailed(const QString& strRoomJid, const QString& fileid);
    void signal_getServerMessageFinished(bool bSucced, const QString& strSessionId, const QString& strFromClass,
                                         const QList<ServerMessageData>& msgDataList);
    void signal_getEmailResult(const QString& strEmail);
    void signal_getFavoriteListFinished(bool bSucced, int nPageNumber, int nPageSize, int nTotalCount,
                                        const QList<FavoriteData>& favoriteDataList);
    void signal_deleteFavoriteFinished(bool bSucced, qint64 nFavoriteCode);
    void signal_searchOutsideFriend(const SearchOutsideFriendData& searchData, bool bSuccess);
    void signal_addOutsideFriend(const QString& strUid, bool bSuccess, int nCode);
    void signal_deleteOutsideFriend(const QString& strUid, bool bSuccess);
    void signal_getOutsideFriendList(const GroupInfoList& grouplist, int nVersion, bool bSuccess);
    void signal_confirmOutsideFriend(const QString& strInviteRequestId, int nConfirmStatus, bool bSuccess, int nCode);

private:
    /// A new client of which just these signals are passed on.
    template <typename... Signals>
    HttpDynamicFun* feedClient(Signals... relayed);
};
